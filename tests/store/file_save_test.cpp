// The one writer every saved file goes through.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "diag/ErrorLog.h"
#include "store/FileSave.h"
#include "store/SaveNotices.h"

namespace {

// Each test gets a fresh temporary folder that also receives the error log, so logging can be
// checked alongside the saved files.
class FileSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Failed saves are logged to debug.txt in this folder, which is why the file listings
        // below expect it next to the saved file.
        diag::setLogFolder(dir_.path().toStdString());
    }
    void TearDown() override {
        // Clears any injected fault and the log folder so neither carries into the next test, even
        // when an assertion ended this one early.
        store::injectWriteFault({});
        diag::setLogFolder({});
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QByteArray bytesOf(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden is included so a leftover temporary file whose name starts with a dot would show up
    // and fail the listing checks.
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
};

TEST_F(FileSaveTest, ReplacesTheWholeFileInItsFolder) {
    // Missing parent folders are not created: the save reports FolderMissing until mkpath has made
    // them.
    EXPECT_EQ(store::saveWholeFile(path("a/b/file.txt"), "x", "test").problem, store::SaveProblem::FolderMissing);
    ASSERT_TRUE(QDir().mkpath(path("a/b")));
    ASSERT_TRUE(store::saveWholeFile(path("a/b/file.txt"), "a longer first content", "test").ok());
    // Shorter content after longer content would leave the tail of the first text behind if the
    // file were only overwritten in place.
    ASSERT_TRUE(store::saveWholeFile(path("a/b/file.txt"), "short", "test").ok());
    EXPECT_EQ(bytesOf("a/b/file.txt"), "short");
    // Only the target remains, so no temporary or backup copy stays beside it.
    EXPECT_EQ(QDir(path("a/b")).entryList(QDir::Files), QStringList{"file.txt"});
}

// Each system error is the reason the player reads; the file stays, no copy is left.
TEST_F(FileSaveTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
    const struct {
        int error;
        store::SaveProblem problem;
        const char* reason;
    } cases[] = {
        {ENOSPC, store::SaveProblem::DiskFull, "the disk is full"},
        {EDQUOT, store::SaveProblem::DiskFull, "the disk is full"},
        {EFBIG, store::SaveProblem::FileSizeLimit, "the file size limit was reached"},
        {EROFS, store::SaveProblem::ReadOnly, "the folder cannot be written to"},
        {EIO, store::SaveProblem::Other, "the system refused the write"},
    };
    ASSERT_TRUE(store::saveWholeFile(path("file.txt"), "kept", "test").ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The fault applies to this one save and is cleared at once, so the checks and the next
        // case run without it.
        store::injectWriteFault({c.error, false});
        const store::SaveResult result = store::saveWholeFile(path("file.txt"), "lost content", "test");
        store::injectWriteFault({});
        EXPECT_EQ(result.problem, c.problem);
        EXPECT_EQ(result.path, path("file.txt"));
        EXPECT_EQ(bytesOf("file.txt"), "kept");
        // debug.txt appears because each failure is logged; no other file may appear.
        EXPECT_EQ(files(), (QStringList{"debug.txt", "file.txt"}));
        EXPECT_TRUE(store::saveFailureMessage(result, "statistics").contains(c.reason));
    }
    // The logged line carries the third argument of saveWholeFile, here test, as its procedure
    // name.
    EXPECT_TRUE(bytesOf("debug.txt").contains("[Module-frmMain]Procedure-test]theErrNum-75]"));
}

TEST_F(FileSaveTest, SomethingInTheWayIsNamed) {
    QDir().mkpath(path("folder.json"));
    // A folder standing where the file should go, and below it a plain file standing where a
    // folder should be, both give NotAFile.
    EXPECT_EQ(store::saveWholeFile(path("folder.json"), "x", "test").problem, store::SaveProblem::NotAFile);
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(store::saveWholeFile(path("plain/below.json"), "x", "test").problem, store::SaveProblem::NotAFile);
    // An empty path is refused as BadName.
    EXPECT_EQ(store::saveWholeFile({}, "x", "test").problem, store::SaveProblem::BadName);
}

TEST_F(FileSaveTest, AFileThatDoesNotReadBackAsMeantIsNotPutInPlace) {
    ASSERT_TRUE(store::saveWholeFile(path("file.txt"), "kept", "test").ok());
    const store::SaveResult result =
        store::saveWholeFile(path("file.txt"), "new", "test", [](const QString&) { return false; });
    EXPECT_EQ(result.problem, store::SaveProblem::WrittenWrongly);
    EXPECT_EQ(bytesOf("file.txt"), "kept");
    EXPECT_EQ(files(), (QStringList{"debug.txt", "file.txt"}));
}

TEST_F(FileSaveTest, ALinkStaysALinkAndPermissionsStay) {
    ASSERT_TRUE(store::saveWholeFile(path("real.txt"), "one", "test").ok());
    // A mode other than the default shows whether the replacement keeps the original file's
    // permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(path("real.txt")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(path("real.txt"), path("link.txt")));
    ASSERT_TRUE(store::saveWholeFile(path("link.txt"), "two", "test").ok());
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(bytesOf("real.txt"), "two");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("real.txt")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Tessaro.ini -> hop.ini -> real/Tessaro.ini: the file at the end of the
// chain is replaced, every link stays; a chain that never ends is refused.
TEST_F(FileSaveTest, AChainOfLinksIsFollowedToItsEnd) {
    ASSERT_TRUE(QDir().mkpath(path("real")));
    ASSERT_TRUE(store::saveWholeFile(path("real/Tessaro.ini"), "old", "test").ok());
    // A relative link target, resolved against the folder of hop.ini; saving must resolve it the
    // same way to reach real/Tessaro.ini.
    ASSERT_TRUE(QFile::link("real/Tessaro.ini", path("hop.ini")));  // relative to the link's folder
    ASSERT_TRUE(QFile::link(path("hop.ini"), path("Tessaro.ini")));
    ASSERT_TRUE(store::saveWholeFile(path("Tessaro.ini"), "new", "test").ok());
    EXPECT_TRUE(QFileInfo(path("Tessaro.ini")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("hop.ini")).isSymLink());
    EXPECT_EQ(bytesOf("real/Tessaro.ini"), "new");
    // No temporary copy is left beside the file at the end of the chain.
    EXPECT_EQ(QDir(path("real")).entryList(QDir::Files), QStringList{"Tessaro.ini"});

    // A chain ending in a name not made yet makes that file.
    ASSERT_TRUE(QFile::link(path("real/first.ini"), path("dangling.ini")));
    // The dangling link is followed and the missing target file is created, while the link itself
    // stays a link.
    ASSERT_TRUE(store::saveWholeFile(path("dangling.ini"), "first", "test").ok());
    EXPECT_TRUE(QFileInfo(path("dangling.ini")).isSymLink());
    EXPECT_EQ(bytesOf("real/first.ini"), "first");

    ASSERT_TRUE(QFile::link(path("loop-b"), path("loop-a")));
    ASSERT_TRUE(QFile::link(path("loop-a"), path("loop-b")));
    // Two links pointing at each other never reach a file, so the save gives BadName and both
    // links stay as they were.
    EXPECT_EQ(store::saveWholeFile(path("loop-a"), "x", "test").problem, store::SaveProblem::BadName);
    EXPECT_TRUE(QFileInfo(path("loop-a")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("loop-b")).isSymLink());
}

// A full disk after every hand brings one message, and one more only after a
// save went through in between.
TEST(SaveNotices, TellEachFailingFileOnce) {
    store::SaveNotices notices;
    // Two DiskFull results for different paths and a successful one for the first path drive the
    // notices.
    const store::SaveResult full{"/data/statistics.json", store::SaveProblem::DiskFull, {}};
    const store::SaveResult otherFile{"/data/match.json", store::SaveProblem::DiskFull, {}};
    const store::SaveResult saved{"/data/statistics.json", store::SaveProblem::None, {}};
    EXPECT_FALSE(notices.messageFor(full, "statistics").isEmpty());
    // The same failure for the same path brings no second message.
    EXPECT_TRUE(notices.messageFor(full, "statistics").isEmpty());
    // A different path has its own notice.
    EXPECT_FALSE(notices.messageFor(otherFile, "match").isEmpty());
    // A success brings no message but lets the next failure for that path be reported again.
    EXPECT_TRUE(notices.messageFor(saved, "statistics").isEmpty());
    EXPECT_FALSE(notices.messageFor(full, "statistics").isEmpty());
}

}  // namespace
