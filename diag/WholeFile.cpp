/*
 * Writes a file by way of a freshly created temporary file in the same folder. replaceWholeFile
 * first resolves any chain of symbolic links to its final name. replaceFile then writes the
 * content, fsyncs it, reads it back and compares, copies the old permissions, runs the caller's
 * check, renames the temporary over the target and syncs the folder. Every failure returns the
 * problem, taken from problemOfErrno, with a detail naming the failed step, and the temporary file
 * is unlinked. saveWholeFile adds a log record on failure.
 */
#include "diag/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "diag/ErrorLog.h"

namespace diag {

namespace {

namespace fs = std::filesystem;

// The system follows at most this many links in one name.
constexpr int kMostLinksInAChain = 40;

// A process-wide static, copied afresh on every pass of the write loop, so injectWriteFault
// affects all later writes.
InjectedWriteFault& injected() {
    static InjectedWriteFault fault;
    return fault;
}

// Six letters or digits after the name, the pattern the clean-up at start looks for.
std::string temporaryName(const std::string& target) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    // sizeof counts the closing NUL, so the highest index is sizeof minus 2, the last digit.
    std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
    std::string name = target + '.';
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    return name;
}

WholeFileWrite systemFailure(const char* step, int error) {
    return {problemOfErrno(error), std::string(step) + ": " + std::strerror(error)};
}

bool writeAll(int fd, std::string_view content, WholeFileWrite& failure) {
    const char* data = content.data();
    const size_t size = content.size();
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        const InjectedWriteFault fault = injected();
        // A fault fires only on the first chunk of content longer than one byte, and that chunk is
        // cut to half the size. Example: with 10 bytes, 5 are written, then the process ends or
        // the injected errno is reported.
        const bool faultHere = (fault.errorNumber != 0 || fault.endProcess) && done == 0 && size > 1;
        if (faultHere) chunk = size / 2;
        const ssize_t written = ::write(fd, data + done, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            failure = systemFailure("write", errno);
            return false;
        }
        // A write that returns zero would loop forever, so it is reported as ENOSPC, a full disk.
        if (written == 0) {
            failure = systemFailure("write", ENOSPC);
            return false;
        }
        done += static_cast<size_t>(written);
        if (faultHere) {
            if (fault.endProcess) ::_exit(9);
            failure = systemFailure("write", fault.errorNumber);
            return false;
        }
    }
    return true;
}

bool readBackMatches(int fd, std::string_view content, WholeFileWrite& failure) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        failure = systemFailure("seek", errno);
        return false;
    }
    // One byte more than was written is asked for, so a file longer than the content reads back as
    // different instead of matching on its first part.
    std::string back(content.size() + 1, '\0');
    size_t done = 0;
    while (done < back.size()) {
        const ssize_t n = ::read(fd, back.data() + done, back.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = systemFailure("read back", errno);
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    back.resize(done);
    if (back == content) return true;
    failure = {SaveProblem::WrittenWrongly, "read back " + std::to_string(done) + " bytes that differ from the " +
                                                std::to_string(content.size()) + " written"};
    return false;
}

// The new file gets the old one's permissions; a first file those of a new
// file (0666 less the umask, applied by open()).
void keepPermissions(int fd, const std::string& target) {
    struct stat old {};
    // Only the permission bits are copied, and only from an existing regular target; otherwise the
    // mode that open() gave stays.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped silently, because the rename has already happened.
    if (fd < 0) return;
    ::fsync(fd);  // the rename is on disk as well; not all file systems allow it
    ::close(fd);
}

// The name a chain of symbolic links ends in: the file to replace, so that
// every link of the chain stays a link and points where it did.
WholeFileWrite followLinks(const fs::path& path, fs::path& target) {
    target = path;
    // Up to 41 names are examined; a chain that is still linking after that ends in ELOOP, which
    // maps to BadName.
    for (int hop = 0; hop <= kMostLinksInAChain; ++hop) {
        std::error_code error;
        // A name that is missing or no link is the end of the chain.
        if (!fs::is_symlink(fs::symlink_status(target, error)) || error) return {};
        const fs::path next = fs::read_symlink(target, error);
        if (error) return systemFailure("read link", error.value());
        // A relative link is resolved against the folder of the link that holds it: a/b pointing
        // to ../c gives a/../c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return systemFailure("follow links", ELOOP);
}

WholeFileWrite replaceFile(const std::string& target, std::string_view content, const WrittenFileCheck& check) {
    struct stat existing {};
    // A folder at the target fails as EISDIR (NotAFile) before anything is created.
    if (::stat(target.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return systemFailure("replace", EISDIR);

    std::string temporary;
    int fd = -1;
    // Up to 100 random names are tried. O_EXCL makes an existing name fail with EEXIST, the only
    // error that leads to another try, and 100 clashes end as EEXIST.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return systemFailure("create", errno);
    }
    if (fd < 0) return systemFailure("create", EEXIST);

    WholeFileWrite failure;
    // Each later step runs only while done is true, so the failure keeps the first error. close
    // runs in every case, so the descriptor is never left open.
    bool done = writeAll(fd, content, failure);
    // Buffers that the disk refuses show up only here on some file systems.
    if (done && ::fsync(fd) != 0) {
        failure = systemFailure("flush", errno);
        done = false;
    }
    done = done && readBackMatches(fd, content, failure);
    if (done) keepPermissions(fd, target);
    if (::close(fd) != 0 && done) {
        failure = systemFailure("close", errno);
        done = false;
    }
    // The check sees the complete, closed temporary file by its path, before the rename puts it
    // under the target name.
    if (done && check && !check(temporary)) {
        failure = {SaveProblem::WrittenWrongly, "the written file does not read back as saved"};
        done = false;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = systemFailure("rename", errno);
        done = false;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return failure;
    }
    const fs::path folder = fs::path(target).parent_path();
    syncFolder(folder.empty() ? std::string(".") : folder.string());
    return {};
}

}  // namespace

// Numbers not listed, such as EIO or EEXIST, map to Other.
SaveProblem problemOfErrno(int error) {
    switch (error) {
        case 0: return SaveProblem::None;
        case ENOSPC:
        case EDQUOT: return SaveProblem::DiskFull;
        case EFBIG: return SaveProblem::FileSizeLimit;
        case EACCES:
        case EPERM:
        case EROFS: return SaveProblem::ReadOnly;
        case ENOENT: return SaveProblem::FolderMissing;
        case ENOTDIR:
        case EISDIR: return SaveProblem::NotAFile;
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL: return SaveProblem::BadName;
        default: return SaveProblem::Other;
    }
}

std::string_view reasonText(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None: return "it was saved";
        case SaveProblem::DiskFull: return "the disk is full";
        case SaveProblem::FileSizeLimit: return "the file size limit was reached";
        case SaveProblem::ReadOnly: return "the folder cannot be written to";
        case SaveProblem::FolderMissing: return "its folder does not exist";
        case SaveProblem::NotAFile: return "a folder or another file is in the way";
        case SaveProblem::BadName: return "it has no usable name";
        case SaveProblem::WrittenWrongly: return "the disk did not keep what was written";
        case SaveProblem::Other: break;
    }
    return "the system refused the write";
}

WholeFileWrite replaceWholeFile(const fs::path& path, std::string_view content, const WrittenFileCheck& check) {
    if (path.empty()) return {SaveProblem::BadName, "no file name"};
    fs::path target;
    if (WholeFileWrite failure = followLinks(path, target); !failure.ok()) return failure;
    return replaceFile(target.string(), content, check);
}

WholeFileWrite saveWholeFile(const fs::path& path, std::string_view content, std::string_view procedure,
                             const WrittenFileCheck& check) {
    WholeFileWrite result = replaceWholeFile(path, content, check);
    if (result.ok()) return result;
    // The error numbers and texts of the programs' own log.
    const bool badName = result.problem == SaveProblem::BadName;
    // BadName is logged as number 52 and every other problem as 75, followed by the path and the
    // failed step's system text.
    SaveError("frmMain", procedure, badName ? 52 : 75,
              std::string(badName ? "Bad file name or number: " : "Path/File access error: ") + path.string() + ": " +
                  result.detail,
              "Larkspin");
    return result;
}

// The fault is stored in the static; a default fault (0 and false) switches injection off.
void injectWriteFault(const InjectedWriteFault& fault) { injected() = fault; }

}  // namespace diag
