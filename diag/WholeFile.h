#pragma once
// The one way the programs write a file: the whole content goes to a
// temporary file beside the target ("<name>.XXXXXX"), is flushed to the disk,
// read back and compared, and only then renamed over the previous file. On
// any failure the previous file stays exactly as it was and the temporary
// file is removed; a save cut off by a crash leaves only the temporary file,
// which the next start clears. Plain C++, so that the core's own files (pay
// tables, the position dump) are written the same way as the Qt side's.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace diag {

enum class SaveProblem {
    None,            // saved
    DiskFull,        // no space left (or the user's quota is used up)
    FileSizeLimit,   // the process may not write a file that large
    ReadOnly,        // the folder or the file may not be written
    FolderMissing,   // the folder is not there
    NotAFile,        // a folder or another non-file has the file's name
    BadName,         // no usable file name
    WrittenWrongly,  // the file read back did not hold what was written
    Other,           // any other failure of the system
};

// The problem a system error number stands for.
SaveProblem problemOfErrno(int error);

// The reason in the player's words: "the disk is full", "the file size limit was reached", ...
std::string_view reasonText(SaveProblem problem);

struct WholeFileWrite {
    SaveProblem problem = SaveProblem::None;
    std::string detail;  // the system's own words, for the error log

    bool ok() const { return problem == SaveProblem::None; }
};

// A further look at the complete temporary file before it replaces the
// target (a settings file is parsed again); false fails the save.
using WrittenFileCheck = std::function<bool(const std::filesystem::path& temporaryPath)>;

// Replaces the file at `path` with `content`. A symbolic link, or a chain of
// them, stays as it is: the file at the end of the chain is replaced (made
// when the chain ends in a name that does not exist yet). The folder must
// exist. Nothing is logged.
WholeFileWrite replaceWholeFile(const std::filesystem::path& path, std::string_view content,
                                const WrittenFileCheck& check = {});

// replaceWholeFile, with a failure logged under `procedure` in the error log.
WholeFileWrite saveWholeFile(const std::filesystem::path& path, std::string_view content, std::string_view procedure,
                             const WrittenFileCheck& check = {});

// For tests: every write from now on fails halfway with the system error
// `errorNumber` (ENOSPC, EFBIG, EROFS...), or, with `endProcess`, ends the
// process halfway as a power cut would. 0 and false turn it off again.
struct InjectedWriteFault {
    int errorNumber = 0;
    bool endProcess = false;
};
void injectWriteFault(const InjectedWriteFault& fault);

}  // namespace diag
