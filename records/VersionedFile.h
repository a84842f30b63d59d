#pragma once
// Small versioned JSON files in a player's folder ("match.json",
// "statistics.json"): read with every value checked, written atomically, and
// an unreadable one kept aside as "<name>.bak" before a fresh one replaces it.
#include <QJsonObject>
#include <QString>

namespace records {

enum class FileLoad {
    Loaded,      // the content was read and checked
    NoFile,      // nothing saved yet
    Unreadable,  // not a regular file, too large, not our JSON or not our version
};

// The largest file we read; ours stay far below.
inline constexpr qint64 kMaxVersionedFileBytes = 1 << 20;

// "<dataFolder>/<player>/<fileName>", or an empty text for a name that is not
// safe as a folder name.
QString playerFilePath(const QString& dataFolder, const QString& currentPlayer, const QString& fileName);

// Reads the object of a file whose "version" is exactly `version`.
FileLoad readVersionedFile(const QString& path, int version, QJsonObject& content);

// Writes `content` with "version" added; the old file stays until the new one
// is complete. Failures are logged under `procedure` and give false.
bool writeVersionedFile(const QString& path, int version, QJsonObject content, const char* procedure);

// Moves an unreadable file to "<path>.bak" (replacing an older copy) and
// returns the copy's path; empty when nothing could be kept.
QString keepAsBackup(const QString& path);

}  // namespace records
