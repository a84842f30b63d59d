#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cards/GinCards.h"
#include "diag/ErrorLog.h"
#include "diag/PositionDump.h"

namespace {

namespace fs = std::filesystem;

class PositionDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("larkspin-dump-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "program");
        fs::create_directories(root_ / "data");
        diag::setLogFolder(root_ / "data");
    }
    void TearDown() override {
        diag::setLogFolder({});
        fs::remove_all(root_);
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A folder nothing can be written into: its "parent" is a plain file.
    fs::path unwritableFolder() {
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
    const std::string text = diag::positionDumpText(player, computer);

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
    EXPECT_EQ(diag::positionDumpText({}, {}), "'player hand \r\n\r\n\r\n\r\n'computer hand \r\n");
}

TEST_F(PositionDumpTest, WritesBesideTheProgramAndSaysWhere) {
    cards::Hand player{}, computer{};
    player[0] = cards::Card::fromValue(17);
    const diag::PositionDump dump = diag::savePosition(player, computer, root_ / "program", root_ / "data");
    ASSERT_TRUE(dump.written);
    EXPECT_EQ(dump.path, root_ / "program" / "bug.txt");
    EXPECT_EQ(read(dump.path), diag::positionDumpText(player, computer));
    EXPECT_EQ(dump.message, "Position saved to.. " + (root_ / "program" / "bug.txt").string() +
                                "\r\n\r\nUse this feature to report bugs\r\n"
                                "Send the file (bug.txt) with a short comment to "
                                "support@larkspin.example ");
}

TEST_F(PositionDumpTest, ReadOnlyProgramFolderSendsTheDumpToTheDataFolder) {
    std::ofstream(root_ / "data" / "bug.txt") << "an earlier dump that is longer than the new one";
    const cards::Hand empty{};
    const diag::PositionDump dump = diag::savePosition(empty, empty, unwritableFolder(), root_ / "data");
    ASSERT_TRUE(dump.written);
    EXPECT_EQ(dump.path, root_ / "data" / "bug.txt");
    EXPECT_EQ(read(dump.path), diag::positionDumpText(empty, empty));
    EXPECT_NE(dump.message.find((root_ / "data" / "bug.txt").string()), std::string::npos);
    EXPECT_FALSE(fs::exists(root_ / "data" / "debug.txt"));
}

TEST_F(PositionDumpTest, NowhereToWriteIsLoggedAndNothingClaimed) {
    const cards::Hand empty{};
    const fs::path nowhere = unwritableFolder();
    const diag::PositionDump dump = diag::savePosition(empty, empty, nowhere, nowhere / "data");
    EXPECT_FALSE(dump.written);
    EXPECT_TRUE(dump.message.empty());
    EXPECT_NE(read(root_ / "data" / "debug.txt").find("[Module-frmMain]Procedure-mnuSavePosition_Click]theErrNum-75]"),
              std::string::npos);
}

}  // namespace
