#pragma once
// The text splitter the program reads its small text files with. Pieces go
// into a collection in order, keyed "String1", "String2", ...
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace records {

struct KeyedPiece {
    QString key;
    QString text;
};
using PieceCollection = std::vector<KeyedPiece>;

// Options: the low two bits pick the delimiter kind, bits 2-4 hold at most one
// modifier. Higher bits are ignored.
enum SplitOptions : int32_t {
    kSplitAtAnyChar = 1,    // every character of the delimiter text ends a piece
    kSplitAtWholeText = 2,  // each occurrence of the whole delimiter text ends a piece
    kSplitIgnoreCase = 4,   // delimiters match without regard to case
    kSplitKeepEmpty = 8,    // empty pieces between delimiters are kept
    kSplitTrimPieces = 16,  // blanks around each piece are removed (all-blank pieces dropped)
};

// Splits `text` and appends the pieces to `collection`. On a failure (an
// invalid options value) the user is told through the error hook, the pieces
// added so far are removed and the whole text is added as "String1".
void SplitString(PieceCollection& collection, const QString& text, const QString& delimiter, int32_t options);

// The message box the Qt side shows on a failure (error icon, OK button).
// Until one is set, the failure only goes to the error log.
using SplitErrorHook = std::function<void(const QString& title, const QString& text)>;
void setSplitStringErrorHook(SplitErrorHook hook);

// The message text of a failure, for the hook.
QString splitErrorMessage(const QString& text, const QString& source, int number, const QString& description);
inline const QString kSplitErrorTitle = QStringLiteral("SplitString Error: Invalid Argument");

// Just the pieces, in order.
std::vector<QString> pieceTexts(const PieceCollection& collection);

}  // namespace records
