/*
 * Checks that readers of outside text keep their invariants for any bytes: INI rendering of
 * settings, the scrambled player record, the test.txt card list, and reading the same content from
 * a file versus from memory. Each check returns an empty string on success or a short description
 * of what broke. Raw input is first shaped into values (key/value pairs or file contents), then
 * passed through the reader. The result is compared against an independent reference or a second
 * round trip.
 */
#include "FuzzChecks.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "records/DebugDeal.h"
#include "records/PlayerRecord.h"
#include "records/Scrambler.h"
#include "store/IniText.h"
#include "store/SettingsStore.h"

namespace fuzz {

namespace {

// If the file can't be opened it is left as it was, and the check that follows reads that instead.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

}  // namespace

QString checkIniText(const QByteArray& input, const QString& folder) {
    // Pieces between NUL bytes alternate key and value; keys keep to what
    // the settings use (no section separators), values may be anything.
    QSettings source(QDir(folder).filePath(QStringLiteral("source.ini")), QSettings::IniFormat);
    // Clearing drops keys from an earlier input, since source.ini is reused in the same folder.
    source.clear();
    const QList<QByteArray> pieces = input.split('\0');
    // The bound i + 1 < size drops a trailing key that has no value. For example, pieces a, b, c
    // give the single pair a=b.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        // Slashes and backslashes are removed because QSettings reads them as group separators.
        // Keys left empty after trimming are skipped.
        QString key = QString::fromLatin1(pieces[i]).remove(QLatin1Char('/')).remove(QLatin1Char('\\')).trimmed();
        if (key.isEmpty()) continue;
        // i steps by 2, so i % 4 alternates between 0 and 2, and pairs go in turn to the
        // preferences section and to TopScores.
        source.setValue(store::storedKey(i % 4 ? QStringLiteral("TopScores") : store::kPreferences, key),
                        QString::fromUtf8(pieces[i + 1]));
    }
    const QString rendered = QDir(folder).filePath(QStringLiteral("rendered.ini"));
    writeFile(rendered, store::iniText(source));
    if (!store::iniFileHolds(rendered, source)) return QStringLiteral("the INI text does not read back as the store");
    return {};
}

QString checkRecordReader(const QByteArray& fileContent) {
    // Odd starting banks make any change after a refused load visible.
    records::PlayerBanks banks{123, -456};
    const records::RecordLoad result = records::banksFromRecord(fileContent, banks);
    if (result != records::RecordLoad::Loaded) {
        if (banks.playerBank != 123 || banks.computerBank != -456) {
            return QStringLiteral("banks changed by a record that was not loaded");
        }
        return {};
    }
    // What was loaded must come back the same after being written.
    const QByteArray clear = QByteArray::number(banks.playerBank) + ' ' + QByteArray::number(banks.computerBank);
    records::PlayerBanks again{0, 0};
    const QByteArray rewritten = records::RotateLeft(clear, records::kRecordWriteRotation) + "\r\n";
    if (records::banksFromRecord(rewritten, again) != records::RecordLoad::Loaded ||
        again.playerBank != banks.playerBank || again.computerBank != banks.computerBank) {
        return QStringLiteral("banks did not survive a save and a load");
    }
    return {};
}

QString checkDebugDealReader(const QByteArray& fileContent) {
    const std::vector<int16_t> values = records::cardNumbersFromText(fileContent);
    if (values.size() > 52) return QStringLiteral("more than 52 values");

    // Reference: the numbers on the first line, in order.
    QByteArray line = fileContent;
    // The reference reads only the first line, without its \r or \n.
    const qsizetype end = line.indexOf('\n');
    if (end >= 0) line.truncate(end);
    if (line.endsWith('\r')) line.chop(1);
    qsizetype at = 0;
    // Numbers are split on blanks and commas, and empty pieces from repeated separators are
    // skipped. Once the reader's values are used up, the rest of the line is ignored. The reader
    // may therefore stop early, but it may not differ from the line or run past it.
    for (const QByteArray& token : line.split(' ')) {
        for (const QByteArray& number : token.split(',')) {
            if (number.isEmpty()) continue;
            if (at == static_cast<qsizetype>(values.size())) return {};
            bool ok = false;
            const int expected = number.toInt(&ok);
            // A piece that toInt can't parse also counts as a difference.
            if (!ok || expected != values[at]) return "value " + QString::number(at) + " differs";
            ++at;
        }
    }
    if (at != static_cast<qsizetype>(values.size())) return QStringLiteral("values read that the line does not hold");
    return {};
}

QString checkFilesOnDisk(const QByteArray& content, const QString& folder) {
    // playerRecordPath is given the player "fuzz", so its folder is made first.
    QDir(folder).mkpath(QStringLiteral("fuzz"));
    writeFile(records::playerRecordPath(folder, QStringLiteral("fuzz")), content);
    // Both start at 1 and 2, so they only match when the file reader and the memory reader leave
    // the banks alone in the same way.
    records::PlayerBanks fromFile{1, 2}, fromMemory{1, 2};
    if (records::GetSavedScores(folder, QStringLiteral("fuzz"), fromFile) !=
            records::banksFromRecord(content, fromMemory) ||
        fromFile.playerBank != fromMemory.playerBank || fromFile.computerBank != fromMemory.computerBank) {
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
