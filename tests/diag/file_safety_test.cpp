// The start-up guard against SIGXFSZ and the regular-file check, each in the
// situation that used to end or block the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "diag/ErrorLog.h"
#include "diag/FileSizeSignal.h"
#include "diag/RegularFile.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "diag-files-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place and creates the folder, which is why the name is
        // built in a mutable string.
        path_ = ::mkdtemp(name.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing when removal fails.
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Runs `body` in a child process with a file-size limit of a few bytes and
// gives the child's wait status.
template <class Body>
int runWithTinyFileSizeLimit(Body body) {
    // Forking confines the lowered limit and any signal setting to the child. The parent only
    // waits and returns the raw status for the WIF macros.
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit tiny{};
        ::getrlimit(RLIMIT_FSIZE, &tiny);
        // Only the soft limit drops, to 8 bytes, so a 64-byte write is sure to exceed it.
        tiny.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(FileSizeSignal, AWritePastTheLimitFailsInsteadOfEndingTheProgram) {
    ScratchFolder scratch;
    const std::string file = (scratch.path() / "big.txt").string();
    const int status = runWithTinyFileSizeLimit([&] {
        // Without this call, the default SIGXFSZ action would end the child and WIFEXITED would be
        // false.
        diag::ignoreFileSizeSignal();
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const char bytes[64] = {};
        const ssize_t written = ::write(fd, bytes, sizeof bytes);
        ::close(fd);
        // With the signal ignored, write returns a short count or -1; either is below 64 and
        // counts as success.
        return written < static_cast<ssize_t>(sizeof bytes);  // cut short or refused
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(RegularFile, OnlyRegularFilesAreReadAndEverythingElseIsLogged) {
    ScratchFolder scratch;
    // The log folder is set before the checks, because the non-regular files they meet are
    // expected to appear in the log.
    diag::setLogFolder(scratch.path());
    const fs::path regular = scratch.path() / "links.ini";
    std::ofstream(regular) << "[Sites]\n";
    const fs::path fifo = scratch.path() / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path linkToDevice = scratch.path() / "device.ini";
    // A link that leads to a device must count as Other, like the FIFO and the folder itself.
    fs::create_symlink("/dev/zero", linkToDevice);

    const struct {
        fs::path path;
        diag::FileKind kind;
    } cases[] = {
        {regular, diag::FileKind::Regular},      {scratch.path() / "absent.ini", diag::FileKind::Missing},
        {fifo, diag::FileKind::Other},           {linkToDevice, diag::FileKind::Other},
        {scratch.path(), diag::FileKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(diag::fileKind(c.path), c.kind);
        EXPECT_EQ(diag::isReadableRegularFile(c.path), c.kind == diag::FileKind::Regular);
    }
    // logFilePath follows the folder set above, so this reads what the checks just wrote.
    std::ifstream log(diag::logFilePath());
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("fifo.ini"), std::string::npos);
    EXPECT_NE(text.find("device.ini"), std::string::npos);
    // An absent file is not logged; only present entries of the wrong kind are.
    EXPECT_EQ(text.find("absent.ini"), std::string::npos);
    // Resetting the log folder stops later tests from writing into this folder, which
    // ScratchFolder removes on leaving the scope.
    diag::setLogFolder({});
}

}  // namespace
