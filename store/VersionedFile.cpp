/*
 * Loads and saves small versioned JSON files. A read accepts only a regular file within the size
 * limit that parses as one object, names no key twice and carries the exact version. A write
 * stamps the version into a copy of the content and hands the indented text to saveWholeFile.
 * keepAsBackup moves an unreadable file aside so that a fresh one can take its place.
 */
#include "store/VersionedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <vector>

#include "diag/RegularFile.h"
#include "store/FileSave.h"

namespace store {

namespace {

constexpr auto kVersionKey = "version";

// A key's text as the parser reads it: escapes decoded, so that "a\u0062"
// and "ab" are the same key.
QString keyText(const QByteArray& quoted) {
    // Without a backslash, the key is the bytes between the quotes. Otherwise the quoted key is
    // wrapped in an array and parsed, so the parser does the decoding.
    if (!quoted.contains('\\')) return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return QJsonDocument::fromJson('[' + quoted + ']').array().at(0).toString();
}

}  // namespace

// Scans the bytes with a stack of open containers. Inside an object, a string is a key only right
// after "{" or ",", and each level keeps the decoded keys it has seen. The caller parses the text
// first, so the text is well-formed here.
bool repeatsAKey(const QByteArray& json) {
    struct Level {
        bool isObject;
        bool expectsKey;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    for (qsizetype i = 0; i < json.size(); ++i) {
        switch (json[i]) {
            case '{': levels.push_back({true, true, {}}); break;
            case '[': levels.push_back({false, false, {}}); break;
            case '}':
            case ']':
                if (!levels.empty()) levels.pop_back();
                break;
            case ',':
                if (!levels.empty() && levels.back().isObject) levels.back().expectsKey = true;
                break;
            case '"': {
                const qsizetype start = i;
                // A backslash skips the next byte, so an escaped quote does not end the string.
                for (++i; i < json.size() && json[i] != '"'; ++i)
                    if (json[i] == '\\') ++i;
                if (levels.empty() || !levels.back().expectsKey) break;
                Level& object = levels.back();
                object.expectsKey = false;
                const QString key = keyText(json.mid(start, i - start + 1));
                if (object.keys.contains(key)) return true;
                object.keys.insert(key);
                break;
            }
            default: break;
        }
    }
    return false;
}

FileLoad readVersionedFile(const QString& path, int version, QJsonObject& content) {
    if (path.isEmpty()) return FileLoad::NoFile;
    // Only a regular file is opened: a FIFO or a device under the name would never end.
    switch (diag::fileKind(QFile::encodeName(path).toStdString())) {
        case diag::FileKind::Missing: return FileLoad::NoFile;
        case diag::FileKind::Other: return FileLoad::Unreadable;
        case diag::FileKind::Regular: break;
    }
    // The size is checked before opening, and the read is capped as well, so a file that grows in
    // between is still read only up to the limit.
    if (QFileInfo(path).size() > kMaxVersionedFileBytes) return FileLoad::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileLoad::Unreadable;
    const QByteArray text = file.read(kMaxVersionedFileBytes);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || repeatsAKey(text))
        return FileLoad::Unreadable;
    const QJsonObject object = document.object();
    // toInt(-1) turns a missing or non-integer version into -1.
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
    // The older copy is removed first, because QFile::rename does not overwrite an existing file.
    QFile::remove(backup);
    return QFile::rename(path, backup) ? backup : QString();
}

}  // namespace store
