#include "FuzzChecks.h"

#include <QDir>
#include <QFile>

#include "records/DebugDeal.h"
#include "records/PlayerRecord.h"
#include "records/Scrambler.h"
#include "records/SplitString.h"

namespace fuzz {

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

}  // namespace

QString checkSplitString(const QByteArray& input) {
    // First byte: options; then a delimiter length and the delimiter; the rest is the text.
    if (input.size() < 2) return {};
    const int32_t options = static_cast<unsigned char>(input[0]);
    const int delimiterLength = static_cast<unsigned char>(input[1]) % 4;
    const QString delimiter = QString::fromLatin1(input.mid(2, delimiterLength));
    const QString text = QString::fromLatin1(input.mid(2 + delimiterLength));

    records::PieceCollection pieces;
    records::SplitString(pieces, text, delimiter, options);

    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].key != QStringLiteral("String%1").arg(i + 1)) return "unexpected key " + pieces[i].key;
    }
    const bool modifierValid =
        (options & 0x1C) == 0 || (options & 0x1C) == 4 || (options & 0x1C) == 8 || (options & 0x1C) == 16;
    const int kind = options & 3;
    if (!modifierValid || (kind != 1 && kind != 2)) {
        if (pieces.size() != 1 || pieces[0].text != text) return "invalid options did not restore the text";
        return {};
    }
    if (options != records::kSplitAtAnyChar) return {};

    // Character-set mode: the pieces are exactly the text without its delimiters.
    QString withoutDelimiters;
    for (const QChar ch : text) {
        if (!delimiter.contains(ch)) withoutDelimiters += ch;
    }
    QString joined;
    for (const auto& piece : pieces) {
        if (piece.text.isEmpty()) return QStringLiteral("empty piece");
        for (const QChar ch : piece.text) {
            if (delimiter.contains(ch)) return "delimiter inside piece " + piece.text;
        }
        joined += piece.text;
    }
    if (joined != withoutDelimiters) return QStringLiteral("characters lost or added");
    return {};
}

QString checkRecordReader(const QByteArray& fileContent) {
    records::PlayerBanks banks{123, -456};
    const records::RecordLoad result = records::banksFromRecord(fileContent, banks);
    if (result != records::RecordLoad::Loaded) {
        if (banks.prfPlayerBank != 123 || banks.prfComputerBank != -456) {
            return QStringLiteral("banks changed by a record that was not loaded");
        }
        return {};
    }
    // What was loaded must come back the same after being written.
    const QByteArray clear = QByteArray::number(banks.prfPlayerBank) + ' ' + QByteArray::number(banks.prfComputerBank);
    records::PlayerBanks again{0, 0};
    const QByteArray rewritten = records::RotateLeft(clear, records::kRecordWriteRotation) + "\r\n";
    if (records::banksFromRecord(rewritten, again) != records::RecordLoad::Loaded ||
        again.prfPlayerBank != banks.prfPlayerBank || again.prfComputerBank != banks.prfComputerBank) {
        return QStringLiteral("banks did not survive a save and a load");
    }
    return {};
}

QString checkDebugDealReader(const QByteArray& fileContent) {
    const std::vector<int16_t> values = records::cardNumbersFromText(fileContent);
    if (values.size() > 52) return QStringLiteral("more than 52 values");

    // Reference: the numbers on the first line, in order.
    QByteArray line = fileContent;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0) line.truncate(end);
    if (line.endsWith('\r')) line.chop(1);
    qsizetype at = 0;
    for (const QByteArray& token : line.split(' ')) {
        for (const QByteArray& number : token.split(',')) {
            if (number.isEmpty()) continue;
            if (at == static_cast<qsizetype>(values.size())) return {};
            bool ok = false;
            const int expected = number.toInt(&ok);
            if (!ok || expected != values[at]) return "value " + QString::number(at) + " differs";
            ++at;
        }
    }
    if (at != static_cast<qsizetype>(values.size())) return QStringLiteral("values read that the line does not hold");
    return {};
}

QString checkFilesOnDisk(const QByteArray& content, const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("fuzz"));
    writeFile(records::playerRecordPath(folder, QStringLiteral("fuzz")), content);
    records::PlayerBanks fromFile{1, 2}, fromMemory{1, 2};
    if (records::GetSavedScores(folder, QStringLiteral("fuzz"), fromFile) !=
            records::banksFromRecord(content, fromMemory) ||
        fromFile.prfPlayerBank != fromMemory.prfPlayerBank || fromFile.prfComputerBank != fromMemory.prfComputerBank) {
        return QStringLiteral("the record file reads differently from its content");
    }
    const QString testFile = QDir(folder).filePath(QStringLiteral("test.txt"));
    writeFile(testFile, content);
    if (records::readData2FromFile(testFile) != records::cardNumbersFromText(content)) {
        return QStringLiteral("test.txt reads differently from its content");
    }
    return {};
}

}  // namespace fuzz
