/*
 * Locates, reads and writes a player's record of two banks, kept in a folder named after the
 * player. Each entry point screens the name with isSafePlayerName before building a path. The
 * record is rotated by RotateLeft on write and read with separate constants, and it is parsed so
 * that both banks change or neither does. removeInterruptedPlayerSaves clears leftovers of the
 * player's four files.
 */
#include "records/PlayerRecord.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <limits>

#include "diag/ErrorTail.h"
#include "records/MatchFile.h"
#include "records/Scrambler.h"
#include "records/StatisticsFile.h"
#include "records/TextLine.h"
#include "store/FileSave.h"
#include "store/InterruptedSaves.h"
#include "store/RegularFile.h"

namespace records {

namespace {

// A bank as the record holds it: decimal, optionally signed, 32 bits.
int32_t bankFromText(const QString& piece) {
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok, 10);
    // A non-number raises error 13; a value outside int32_t, such as "3000000000", raises error 6.
    if (!ok) throw diag::AppError(13, "Type mismatch: '" + piece.toStdString() + "'");
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw diag::AppError(6, "Overflow: " + piece.toStdString());
    }
    return static_cast<int32_t>(value);
}

}  // namespace

bool isSafePlayerName(const QString& currentPlayer) {
    // Rejecting empty, "." and "..", separators and control characters keeps the name a single
    // path component inside dataFolder.
    if (currentPlayer.isEmpty() || currentPlayer == "." || currentPlayer == "..") return false;
    for (const QChar ch : currentPlayer) {
        if (ch == '/' || ch == '\\' || ch.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

QString playerRecordPath(const QString& dataFolder, const QString& currentPlayer) {
    // Gives dataFolder/name/name.txt. The name is not checked here; every caller in this file
    // checks it first.
    return QDir(QDir(dataFolder).filePath(currentPlayer)).filePath(currentPlayer + ".txt");
}

RecordLoad banksFromRecord(const QByteArray& content, PlayerBanks& banks) {
    // Empty content means no record, and the guarded parse is skipped.
    if (content.isEmpty()) return RecordLoad::NoRecord;
    RecordLoad result = RecordLoad::Ignored;
    // `guarded` returns false when the block threw. A record without exactly two pieces leaves
    // `result` as Ignored.
    const bool finished = diag::guarded("frmMain", "GetSavedScores", [&] {
        const QByteArray clear = RotateLeft(firstLine(content), kRecordReadRotation);
        // Blanks and commas, in any number, separate the banks.
        static const QRegularExpression separators(QStringLiteral("[, ]"));
        const QStringList pieces = QString::fromLatin1(clear).split(separators, Qt::SkipEmptyParts);
        // "100 -5" or "100,,-5" gives two pieces; one or three pieces change nothing.
        if (pieces.size() != 2) return;
        // Both banks or neither: a record that is half readable changes nothing.
        const int32_t player = bankFromText(pieces[0]);
        const int32_t computer = bankFromText(pieces[1]);
        // The banks are assigned only after both parsed, so a throw on the second leaves `banks`
        // untouched.
        banks.playerBank = player;
        banks.computerBank = computer;
        result = RecordLoad::Loaded;
    });
    return finished ? result : RecordLoad::Failed;
}

RecordLoad GetSavedScores(const QString& dataFolder, const QString& currentPlayer, PlayerBanks& banks) {
    QByteArray content;
    const bool read = diag::guarded("frmMain", "GetSavedScores", [&] {
        // An unsafe name, a missing file or an empty file each leave `content` empty, so the
        // result is NoRecord.
        if (!isSafePlayerName(currentPlayer)) return;
        QFile file(playerRecordPath(dataFolder, currentPlayer));
        if (!store::isReadableRegularFile(file.fileName())) return;
        if (file.size() <= 0) return;
        if (!file.open(QIODevice::ReadOnly)) {
            throw diag::AppError(75, "Path/File access error: " + file.fileName().toStdString() + ": " +
                                         file.errorString().toStdString());
        }
        content = file.readAll();
    });
    return read ? banksFromRecord(content, banks) : RecordLoad::Failed;
}

QString playerFilePath(const QString& dataFolder, const QString& currentPlayer, const QString& fileName) {
    // An empty path for an unsafe name, so no file outside the data folder is named.
    if (!isSafePlayerName(currentPlayer)) return {};
    return QDir(QDir(dataFolder).filePath(currentPlayer)).filePath(fileName);
}

void removeInterruptedPlayerSaves(const QString& dataFolder, const QString& currentPlayer) {
    if (!isSafePlayerName(currentPlayer)) return;
    // Only the player's record, match, statistics and log files are looked for in the player's
    // folder.
    store::removeInterruptedSaves(
        QDir(dataFolder).filePath(currentPlayer),
        {currentPlayer + ".txt", kMatchFileName, kStatisticsFileName, currentPlayer + ".log"});
}

store::SaveResult saveTopScores(const QString& dataFolder, const QString& currentPlayer, const PlayerBanks& banks) {
    // The banks are written as "player computer" with one blank, which banksFromRecord splits back
    // into two pieces.
    const QByteArray clear = QByteArray::number(banks.playerBank) + ' ' + QByteArray::number(banks.computerBank);
    // An unsafe name gives no path, which the save refuses.
    const QString path = isSafePlayerName(currentPlayer) ? playerRecordPath(dataFolder, currentPlayer) : QString();
    // The CR LF goes after rotation, so it is written as is; firstLine on reading is what ends the
    // record line.
    return store::saveWholeFile(path, RotateLeft(clear, kRecordWriteRotation) + "\r\n", "saveTopScores");
}

}  // namespace records
