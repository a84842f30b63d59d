/*
 * Splits a text into pieces keyed "String1", "String2" and onward, appended to the caller's
 * collection. SplitString checks the options first, then hands the text to a Splitter that walks
 * it either by single delimiter characters or by whole delimiter matches. The Splitter numbers
 * keys from 1 on each call, whatever the collection already holds. Any exception is logged, shown
 * through the hook if one is set, and rolled back so the call adds only the unsplit text.
 */
#include "records/SplitString.h"

#include "diag/ErrorTail.h"

namespace records {

namespace {

SplitErrorHook& errorHook() {
    static SplitErrorHook hook;
    return hook;
}

constexpr int32_t kKindBits = 0x3;
constexpr int32_t kModifierBits = 0x1C;
constexpr int kInvalidOptions = 10010;

// The kind must be exactly 1 or 2, and the modifier must be none or exactly one flag. So 6 (whole
// text, ignore case) passes, but 14 (ignore case plus keep empty, modifier 12) fails.
bool validOptions(int32_t options) {
    const int32_t kind = options & kKindBits;
    const int32_t modifier = options & kModifierBits;
    const bool kindOk = kind == kSplitAtAnyChar || kind == kSplitAtWholeText;
    const bool modifierOk =
        modifier == 0 || modifier == kSplitIgnoreCase || modifier == kSplitKeepEmpty || modifier == kSplitTrimPieces;
    return kindOk && modifierOk;
}

struct Splitter {
    PieceCollection& collection;
    int32_t options;
    int added = 0;

    // A text that ends with a delimiter ends with an empty piece, kept on request.
    bool keepsTrailingEmpty(const QString& text) const { return (options & kSplitKeepEmpty) && !text.isEmpty(); }

    // Trimming comes before the empty check, so an all-blank piece is dropped. Keys count only the
    // pieces actually added, so dropped pieces leave no gaps in the numbering.
    void add(QString piece) {
        if (options & kSplitTrimPieces) piece = piece.trimmed();
        if (piece.isEmpty() && !(options & kSplitKeepEmpty)) return;
        ++added;
        collection.push_back({QStringLiteral("String") + QString::number(added), piece});
    }

    void atAnyChar(const QString& text, const QString& delimiter, Qt::CaseSensitivity cs) {
        QString piece;
        for (const QChar ch : text) {
            // Adjacent delimiter characters produce empty pieces, which add() drops unless they
            // are kept. For example, "a,,b," split at "," gives "a","b", or "a","","b","" when
            // empty pieces are kept.
            if (delimiter.contains(ch, cs)) {
                add(piece);
                piece.clear();
            } else {
                piece += ch;
            }
        }
        // An empty text gives no piece even when empty pieces are kept, because keepsTrailingEmpty
        // needs a non-empty text.
        if (!piece.isEmpty() || keepsTrailingEmpty(text)) add(piece);
    }

    void atWholeText(const QString& text, const QString& delimiter, Qt::CaseSensitivity cs) {
        // With no delimiter the whole text is one piece, and an empty text is dropped unless empty
        // pieces are kept.
        if (delimiter.isEmpty()) {
            add(text);
            return;
        }
        qsizetype from = 0;
        // Each search resumes after the previous match, so matches never overlap: "a---b" split at
        // "--" gives "a" and "-b".
        for (qsizetype at = text.indexOf(delimiter, 0, cs); at >= 0; at = text.indexOf(delimiter, from, cs)) {
            add(text.mid(from, at - from));
            from = at + delimiter.size();
        }
        if (from < text.size() || keepsTrailingEmpty(text)) add(text.mid(from));
    }
};

}  // namespace

void setSplitStringErrorHook(SplitErrorHook hook) { errorHook() = std::move(hook); }

QString splitErrorMessage(const QString& text, const QString& source, int number, const QString& description) {
    return QStringLiteral("An error occurred while attempting to split: ") + "\n\n" + "'" + text + "'" + "\n\n" +
           source + " - " + QString::number(number) + ": " + description + "\n\n" +
           "The string has been restored and placed " + "into the collection" + "\n" + "you passed in as the first " +
           " argument to this function.";
}

// The starting size is recorded so that a failure can remove exactly the pieces this call added.
void SplitString(PieceCollection& collection, const QString& text, const QString& delimiter, int32_t options) {
    const size_t before = collection.size();
    Splitter splitter{collection, options};
    try {
        if (!validOptions(options)) {
            throw diag::AppError(kInvalidOptions, "An invalid argument was passed into the SplitOptions parameter.",
                                 "SplitString()");
        }
        const Qt::CaseSensitivity cs = (options & kSplitIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if ((options & kKindBits) == kSplitAtAnyChar) {
            splitter.atAnyChar(text, delimiter, cs);
        } else {
            splitter.atWholeText(text, delimiter, cs);
        }
    } catch (...) {
        const diag::Failure f = diag::currentFailure();
        diag::SaveError("Module3", "SplitString", f.number, f.description, f.source);
        if (errorHook()) {
            errorHook()(kSplitErrorTitle, splitErrorMessage(text, QString::fromStdString(f.source), f.number,
                                                            QString::fromStdString(f.description)));
        }
        // The caller gets the text back whole rather than half split.
        collection.resize(before);
        // The collection is cut back before the whole text is appended, so on failure the call
        // adds one piece, keyed "String1" even if earlier pieces exist.
        collection.push_back({QStringLiteral("String1"), text});
    }
}

std::vector<QString> pieceTexts(const PieceCollection& collection) {
    std::vector<QString> texts;
    texts.reserve(collection.size());
    for (const KeyedPiece& piece : collection) texts.push_back(piece.text);
    return texts;
}

}  // namespace records
