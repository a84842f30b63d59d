#pragma once
// Every file the programs read (settings, links, player records, score and
// statistics files) is opened only when it is a regular file: a FIFO under
// one of those names would block the read for good and a device would never
// end. Anything else under the name counts as missing and is logged.
#include <filesystem>

namespace diag {

enum class FileKind { Missing, Regular, Other };

// What the path names, following symbolic links; never blocks.
FileKind fileKind(const std::filesystem::path& path);

// True for an existing regular file. Something else under the name (a FIFO,
// a device, a folder) gives false and one record in the error log.
bool isReadableRegularFile(const std::filesystem::path& path);

}  // namespace diag
