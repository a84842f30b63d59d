#pragma once
// Small versioned JSON files ("match.json", "statistics.json",
// "TessaroStats.json"): read with every value checked, written through
// saveWholeFile(), and an unreadable one kept aside as "<name>.bak" before a
// fresh one replaces it.
#include <QJsonObject>
#include <QString>

#include "store/SaveResult.h"

namespace store {

enum class FileLoad {
    Loaded,      // the content was read and checked
    NoFile,      // nothing saved yet
    Unreadable,  // not a regular file, too large, not our JSON (a key named twice) or not our version
};

// The largest file we read; ours stay far below.
inline constexpr qint64 kMaxVersionedFileBytes = 1 << 20;

// True when an object of the (well-formed) JSON text names a key twice. The
// parser keeps one of the two values without a word, so such a file is not
// one we wrote and neither value can be trusted.
bool repeatsAKey(const QByteArray& json);

// Reads the object of a file whose "version" is exactly `version`.
FileLoad readVersionedFile(const QString& path, int version, QJsonObject& content);

// Writes `content` with "version" added into an existing folder; the old file
// stays unless the new one was written completely. Failures are logged under `procedure`.
SaveResult writeVersionedFile(const QString& path, int version, QJsonObject content, const char* procedure);

// Moves an unreadable file to "<path>.bak" (replacing an older copy) and
// returns the copy's path; empty when nothing could be kept.
QString keepAsBackup(const QString& path);

}  // namespace store
