/*
 * Reads and writes the small JSON objects kept in a player's folder, each stamped with a "version"
 * number. A read succeeds only for a regular file within the size limit that parses as an object
 * carrying exactly the asked version; on Unreadable a caller can move the file aside with
 * keepAsBackup and write a fresh one. Writes go through QSaveFile, so the previous file stays in
 * place until the new bytes are committed.
 */
#include "records/VersionedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

#include "diag/ErrorTail.h"
#include "diag/RegularFile.h"
#include "records/PlayerRecord.h"

namespace records {

namespace {

constexpr auto kVersionKey = "version";

}  // namespace

QString playerFilePath(const QString& dataFolder, const QString& currentPlayer, const QString& fileName) {
    // The empty result makes readVersionedFile return NoFile and writeVersionedFile fail with
    // error 52.
    if (!isSafePlayerName(currentPlayer)) return {};
    return QDir(QDir(dataFolder).filePath(currentPlayer)).filePath(fileName);
}

FileLoad readVersionedFile(const QString& path, int version, QJsonObject& content) {
    if (path.isEmpty()) return FileLoad::NoFile;
    // Only a regular file is opened: a FIFO or a device under the name would never end.
    switch (diag::fileKind(path.toStdString())) {
        case diag::FileKind::Missing: return FileLoad::NoFile;
        case diag::FileKind::Other: return FileLoad::Unreadable;
        case diag::FileKind::Regular: break;
    }
    // The size is checked before opening and the read below is capped at the same limit, so a file
    // that grows in between is never read past it.
    if (QFileInfo(path).size() > kMaxVersionedFileBytes) return FileLoad::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileLoad::Unreadable;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxVersionedFileBytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return FileLoad::Unreadable;
    const QJsonObject object = document.object();
    // A missing or non-numeric version reads as -1, so it matches only a request for version -1.
    if (object.value(kVersionKey).toInt(-1) != version) return FileLoad::Unreadable;
    // content is changed only here; every other outcome leaves the caller's object as it was.
    content = object;
    return FileLoad::Loaded;
}

bool writeVersionedFile(const QString& path, int version, QJsonObject content, const char* procedure) {
    return diag::guarded("frmMain", procedure, [&] {
        if (path.isEmpty()) throw diag::AppError(52, "Bad file name or number");
        content.insert(kVersionKey, version);
        const QByteArray bytes = QJsonDocument(content).toJson(QJsonDocument::Indented);
        QSaveFile file(path);
        const auto fail = [&](const QString& reason) {
            return diag::AppError(75, "Path/File access error: " + path.toStdString() + ": " + reason.toStdString());
        };
        if (!file.open(QIODevice::WriteOnly)) throw fail(file.errorString());
        if (file.write(bytes) != bytes.size()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw fail(reason);
        }
        if (!file.commit()) throw fail(file.errorString());
    });
}

QString keepAsBackup(const QString& path) {
    const QString backup = path + ".bak";
    // QFile::rename does not replace an existing target, so any older backup is removed first; if
    // the rename still fails, that older backup is already gone and the result is empty.
    QFile::remove(backup);
    return QFile::rename(path, backup) ? backup : QString();
}

}  // namespace records
