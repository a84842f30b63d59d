/*
 * Reads a debug deal's card numbers from the first line of a text file. readData2FromFile loads
 * the bytes inside a guarded block. cardNumbersFromText then splits them on blanks and commas and
 * converts each piece to 16 bits. An AppError thrown inside a guarded block ends that block, and
 * numbers already pushed are kept.
 */
#include "records/DebugDeal.h"

#include <QFile>
#include <QRegularExpression>
#include <limits>

#include "cards/Card.h"
#include "diag/ErrorTail.h"
#include "records/TextLine.h"
#include "store/RegularFile.h"

namespace records {

namespace {

int16_t cardNumberFromText(const QString& piece) {
    bool ok = false;
    // Base-10 conversion. A piece that is not a number raises error 13, and one outside int16_t,
    // such as "40000", raises error 6.
    const qlonglong value = piece.toLongLong(&ok, 10);
    if (!ok) throw diag::AppError(13, "Type mismatch: '" + piece.toStdString() + "'");
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        throw diag::AppError(6, "Overflow: " + piece.toStdString());
    }
    return static_cast<int16_t>(value);
}

}  // namespace

std::vector<int16_t> cardNumbersFromText(const QByteArray& content) {
    std::vector<int16_t> values;
    diag::guarded("frmMain", "readData2FromFile", [&] {
        // Blanks and commas, in any number, separate the numbers.
        static const QRegularExpression separators(QStringLiteral("[ ,]"));
        const QStringList pieces = QString::fromLatin1(firstLine(content)).split(separators, Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            // The check comes before the push, so 52 numbers pass and the 53rd raises error 9.
            if (values.size() == cards::kDeckSize) {
                throw diag::AppError(9, "Subscript out of range: more than 52 card numbers");
            }
            values.push_back(cardNumberFromText(piece));
        }
    });
    return values;
}

std::vector<int16_t> readData2FromFile(const QString& testFilePath) {
    QByteArray content;
    diag::guarded("frmMain", "readData2FromFile", [&] {
        QFile file(testFilePath);
        // A missing, non-regular or empty file leaves `content` empty, which yields no numbers.
        if (!store::isReadableRegularFile(testFilePath)) return;
        if (file.size() <= 0) return;
        if (!file.open(QIODevice::ReadOnly)) {
            throw diag::AppError(75, "Path/File access error: " + file.fileName().toStdString() + ": " +
                                         file.errorString().toStdString());
        }
        content = file.readAll();
    });
    // Parsing runs outside the read's guarded block, so a failed read still returns an empty
    // vector.
    return cardNumbersFromText(content);
}

}  // namespace records
