/*
 * Tests the position dump, which is the text listing the card slots of both hands, and saving it
 * as bug.txt beside the program or, when that folder can't be written, in the data folder. Each
 * test gets a fresh folder tree under the system temp directory, named after the test, with
 * program and data subfolders. The error log points at data for the length of the test. The
 * failure cases check that an earlier bug.txt stays whole, that no stray file is left behind, and
 * that the reason reaches the failure text or the debug.txt log.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cards/GinCards.h"
#include "diag/ErrorLog.h"
#include "diag/PositionDump.h"
#include "diag/WholeFile.h"

namespace {

namespace fs = std::filesystem;

class PositionDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name keeps the folders of separate tests apart. remove_all first clears
        // anything left by an earlier run that stopped before TearDown.
        root_ = fs::temp_directory_path() /
                ("larkspin-dump-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "data");
        // Pointing the log at data is what lets the last test read data/debug.txt. TearDown sets
        // it back to an empty path before the folder is removed.
        diag::setLogFolder(root_ / "data");
    }
    void TearDown() override {
        diag::setLogFolder({});
        fs::remove_all(root_);
    }
    static std::string read(const fs::path& file) {
        // Binary mode keeps the \r\n line ends that the tests compare exactly.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A folder nothing can be written into: its "parent" is a plain file.
    fs::path unwritableFolder() {
        // Writes below a regular file fail on the path itself, not on permission bits, so this
        // folder can't be written even when the tests run as root.
        std::ofstream(root_ / "plain-file") << "x";
        return root_ / "plain-file" / "program";
    }
    fs::path root_;
};

TEST_F(PositionDumpTest, DumpListsEverySlotOfBothHands) {
    cards::Hand player{}, computer{};
    player[0] = cards::Card::fromValue(17);
    player[10] = cards::Card::fromValue(51);
    computer[3] = cards::Card::fromValue(4);
    // Unset slots beside set ones still print, as value 0.
    const std::string text = diag::positionDumpText(player, computer);

    // Expected layout: a quoted header and a blank line, eleven handplayer(i).cardvalue lines, two
    // line ends, the computer header with one line end, then eleven handComputer lines. Only
    // player slots 0 and 10 and computer slot 3 carry non-zero values.
    std::string expected = "'player hand \r\n\r\n";
    for (int i = 0; i < 11; ++i) {
        expected += "handplayer(" + std::to_string(i) + ").cardvalue = " +
                    (i == 0    ? "17"
                     : i == 10 ? "51"
                               : "0") +
                    "\r\n";
    }
    expected += "\r\n\r\n'computer hand \r\n";
    for (int j = 0; j < 11; ++j) {
        expected += "handComputer(" + std::to_string(j) + ").cardvalue = " + (j == 3 ? "4" : "0") + "\r\n";
    }
    EXPECT_EQ(text, expected);
}

TEST_F(PositionDumpTest, EmptyHandsGiveOnlyTheHeaders) {
    // Hands given as {} produce no slot lines at all, only the two headers with their line ends.
    EXPECT_EQ(diag::positionDumpText({}, {}), "'player hand \r\n\r\n\r\n\r\n'computer hand \r\n");
}

TEST_F(PositionDumpTest, WritesBesideTheProgramAndSaysWhere) {
    cards::Hand player{}, computer{};
    player[0] = cards::Card::fromValue(17);
    // The program folder is tried first and the data folder is the fallback. The result reports
    // whether a file was written, the path used and the message for the player.
    const diag::PositionDump dump = diag::savePosition(player, computer, root_ / "program", root_ / "data");
    ASSERT_TRUE(dump.written);
    EXPECT_EQ(dump.path, root_ / "program" / "bug.txt");
    EXPECT_EQ(read(dump.path), diag::positionDumpText(player, computer));
    // The message holds the full path of the file written, then the bug-report text, with CRLF
    // line ends.
    EXPECT_EQ(dump.message, "Position saved to.. " + (root_ / "program" / "bug.txt").string() +
                                "\r\n\r\nUse this feature to report bugs\r\n"
                                "Send the file (bug.txt) with a short comment to "
                                "support@larkspin.example ");
}

TEST_F(PositionDumpTest, ReadOnlyProgramFolderSendsTheDumpToTheDataFolder) {
    // A longer earlier dump checks that the new write replaces it completely and doesn't just
    // overwrite its start.
    std::ofstream(root_ / "data" / "bug.txt") << "an earlier dump that is longer than the new one";
    const cards::Hand empty{};
    const diag::PositionDump dump = diag::savePosition(empty, empty, unwritableFolder(), root_ / "data");
    ASSERT_TRUE(dump.written);
    EXPECT_EQ(dump.path, root_ / "data" / "bug.txt");
    EXPECT_EQ(read(dump.path), diag::positionDumpText(empty, empty));
    EXPECT_NE(dump.message.find((root_ / "data" / "bug.txt").string()), std::string::npos);
    // Falling back is not an error, so nothing goes to the debug.txt log.
    EXPECT_FALSE(fs::exists(root_ / "data" / "debug.txt"));
}

// The dump is written as every saved file is: a size limit or a full disk
// leaves the earlier dump whole, and the player is told why.
TEST_F(PositionDumpTest, ASizeLimitOrAFullDiskKeepsTheEarlierDumpAndSaysWhy) {
    const std::string earlier = "an earlier dump";
    const struct {
        const char* trouble;
        int error;  // injected; 0 for a real size limit
        const char* reason;
    } cases[] = {{"size limit", 0, "the file size limit was reached"}, {"full disk", ENOSPC, "the disk is full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trouble);
        // Both folders hold an earlier dump, so damage to either target would show.
        for (const char* folder : {"program", "data"}) std::ofstream(root_ / folder / "bug.txt") << earlier;
        diag::PositionDump dump;
        {
            // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring
            // the signal turns it into a failed write, and the old handler is put back afterwards.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit tiny = saved;
            // Only the soft limit is lowered, so restoring the saved values later needs no
            // privilege.
            if (c.error == 0) tiny.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &tiny);
            // The fault is cleared with an empty value right after the call, so it and the low
            // limit apply to this one savePosition only.
            diag::injectWriteFault({c.error, false});
            const cards::Hand empty{};
            dump = diag::savePosition(empty, empty, root_ / "program", root_ / "data");
            diag::injectWriteFault({});
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        }
        EXPECT_FALSE(dump.written);
        for (const char* folder : {"program", "data"}) {
            EXPECT_EQ(read(root_ / folder / "bug.txt"), earlier);
            // Only bug.txt and the log may remain. Any other entry would be a partly written copy.
            for (const auto& entry : fs::directory_iterator(root_ / folder))  // no half-written copy is left
                EXPECT_TRUE(entry.path().filename() == "bug.txt" || entry.path().filename() == "debug.txt")
                    << entry.path();
            // The failure text must name each attempted path, the program one and the data one.
            EXPECT_NE(dump.failure.find((root_ / folder / "bug.txt").string()), std::string::npos) << dump.failure;
        }
        EXPECT_NE(dump.failure.find(c.reason), std::string::npos) << dump.failure;
    }
}

TEST_F(PositionDumpTest, NowhereToWriteIsLoggedAndNothingClaimed) {
    const cards::Hand empty{};
    const fs::path nowhere = unwritableFolder();
    // Both folders lie under a plain file, so neither can be written.
    const diag::PositionDump dump = diag::savePosition(empty, empty, nowhere, nowhere / "data");
    EXPECT_FALSE(dump.written);
    EXPECT_TRUE(dump.message.empty());
    // The log line carries the module, the procedure and error number 75, while the player message
    // stays empty.
    EXPECT_NE(read(root_ / "data" / "debug.txt").find("[Module-frmMain]Procedure-mnuSavePosition_Click]theErrNum-75]"),
              std::string::npos);
}

}  // namespace
