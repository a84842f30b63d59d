/*
 * Classifies a path from its followed status without opening it. Readers treat anything other than
 * an existing regular file as absent, and only the non-regular case is logged.
 */
#include "diag/RegularFile.h"

#include <system_error>

#include "diag/ErrorLog.h"

namespace diag {

FileKind fileKind(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A status error, or a name that does not exist (a dangling link included), gives Missing.
    if (error || !std::filesystem::exists(status)) return FileKind::Missing;
    return std::filesystem::is_regular_file(status) ? FileKind::Regular : FileKind::Other;
}

bool isReadableRegularFile(const std::filesystem::path& path) {
    switch (fileKind(path)) {
        case FileKind::Regular: return true;
        case FileKind::Missing: return false;
        case FileKind::Other: break;
    }
    SaveError("modFiles", "isReadableRegularFile", 75,
              "Path/File access error: not a regular file, treated as missing: " + path.string(), "Larkspin");
    return false;
}

}  // namespace diag
