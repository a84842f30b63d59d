#include "store/VersionedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include "diag/RegularFile.h"
#include "store/FileSave.h"

namespace store {

namespace {

constexpr auto kVersionKey = "version";

}  // namespace

FileLoad readVersionedFile(const QString& path, int version, QJsonObject& content) {
    if (path.isEmpty()) return FileLoad::NoFile;
    // Only a regular file is opened: a FIFO or a device under the name would never end.
    switch (diag::fileKind(QFile::encodeName(path).toStdString())) {
        case diag::FileKind::Missing: return FileLoad::NoFile;
        case diag::FileKind::Other: return FileLoad::Unreadable;
        case diag::FileKind::Regular: break;
    }
    if (QFileInfo(path).size() > kMaxVersionedFileBytes) return FileLoad::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileLoad::Unreadable;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxVersionedFileBytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return FileLoad::Unreadable;
    const QJsonObject object = document.object();
    if (object.value(kVersionKey).toInt(-1) != version) return FileLoad::Unreadable;
    content = object;
    return FileLoad::Loaded;
}

SaveResult writeVersionedFile(const QString& path, int version, QJsonObject content, const char* procedure) {
    content.insert(kVersionKey, version);
    return saveWholeFile(path, QJsonDocument(content).toJson(QJsonDocument::Indented), procedure);
}

QString keepAsBackup(const QString& path) {
    const QString backup = path + ".bak";
    QFile::remove(backup);
    return QFile::rename(path, backup) ? backup : QString();
}

}  // namespace store
