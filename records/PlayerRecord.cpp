#include "records/PlayerRecord.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <limits>

#include "diag/ErrorTail.h"
#include "records/RegularFile.h"
#include "records/Scrambler.h"
#include "records/SplitString.h"
#include "records/TextLine.h"

namespace records {

namespace {

// A bank as the record holds it: decimal, optionally signed, 32 bits.
int32_t bankFromText(const QString& piece) {
    bool ok = false;
    const qint64 value = piece.toLongLong(&ok, 10);
    if (!ok) throw diag::AppError(13, "Type mismatch: '" + piece.toStdString() + "'");
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw diag::AppError(6, "Overflow: " + piece.toStdString());
    }
    return static_cast<int32_t>(value);
}

diag::AppError accessError(const QString& path, const QString& reason) {
    return diag::AppError(75, "Path/File access error: " + path.toStdString() + ": " + reason.toStdString());
}

}  // namespace

bool isSafePlayerName(const QString& currentPlayer) {
    if (currentPlayer.isEmpty() || currentPlayer == "." || currentPlayer == "..") return false;
    for (const QChar ch : currentPlayer) {
        if (ch == '/' || ch == '\\' || ch.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

QString playerRecordPath(const QString& dataFolder, const QString& currentPlayer) {
    return QDir(QDir(dataFolder).filePath(currentPlayer)).filePath(currentPlayer + ".txt");
}

RecordLoad banksFromRecord(const QByteArray& content, PlayerBanks& banks) {
    if (content.isEmpty()) return RecordLoad::NoRecord;
    RecordLoad result = RecordLoad::Ignored;
    const bool finished = diag::guarded("frmMain", "GetSavedScores", [&] {
        const QByteArray clear = RotateLeft(firstLine(content), kRecordReadRotation);
        PieceCollection pieces;
        SplitString(pieces, QString::fromLatin1(clear), ", ", kSplitAtAnyChar);
        if (pieces.size() != 2) return;
        // Both banks or neither: a record that is half readable changes nothing.
        const int32_t player = bankFromText(pieces[0].text);
        const int32_t computer = bankFromText(pieces[1].text);
        banks.prfPlayerBank = player;
        banks.prfComputerBank = computer;
        result = RecordLoad::Loaded;
    });
    return finished ? result : RecordLoad::Failed;
}

RecordLoad GetSavedScores(const QString& dataFolder, const QString& currentPlayer, PlayerBanks& banks) {
    QByteArray content;
    const bool read = diag::guarded("frmMain", "GetSavedScores", [&] {
        if (!isSafePlayerName(currentPlayer)) return;
        QFile file(playerRecordPath(dataFolder, currentPlayer));
        if (!isReadableRegularFile(file.fileName())) return;
        if (file.size() <= 0) return;
        if (!file.open(QIODevice::ReadOnly)) {
            throw diag::AppError(75, "Path/File access error: " + file.fileName().toStdString() + ": " +
                                         file.errorString().toStdString());
        }
        content = file.readAll();
    });
    return read ? banksFromRecord(content, banks) : RecordLoad::Failed;
}

bool saveTopScores(const QString& dataFolder, const QString& currentPlayer, const PlayerBanks& banks) {
    return diag::guarded("frmMain", "saveTopScores", [&] {
        const QByteArray clear =
            QByteArray::number(banks.prfPlayerBank) + ' ' + QByteArray::number(banks.prfComputerBank);
        if (!isSafePlayerName(currentPlayer)) {
            throw diag::AppError(52, "Bad file name or number: '" + currentPlayer.toStdString() + "'");
        }
        const QString path = playerRecordPath(dataFolder, currentPlayer);
        // The new record replaces the old one only once it is complete on disk.
        // A short write (a full disk) shows up only when the buffer is flushed,
        // and commit() alone would still put the cut record in place.
        const QByteArray line = RotateLeft(clear, kRecordWriteRotation) + "\r\n";
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw accessError(path, file.errorString());
        if (file.write(line) != line.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            file.commit();  // discards the cut copy; the old record stays
            throw accessError(path, reason);
        }
        if (!file.commit()) throw accessError(path, file.errorString());
    });
}

}  // namespace records
