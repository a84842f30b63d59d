/*
 * Pins the debug log's record format and its failure handling. Each test points the log at a fresh
 * folder of its own and reads debug.txt back whole. Every record is a single bracketed line of
 * module, procedure, error number, description and source, followed by an empty line. guarded runs
 * a body, returns whether it finished, and turns an exception into such a record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diag/ErrorTail.h"

namespace {

namespace fs = std::filesystem;

class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed and test name together give each test its own folder, and removing it first clears
        // whatever an earlier run left behind.
        folder_ = fs::temp_directory_path() /
                  ("larkspin-diag-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        diag::setLogFolder(folder_);
    }
    void TearDown() override {
        diag::setLogFolder({});
        fs::remove_all(folder_);
    }
    std::string log() const {
        // Binary mode keeps the \r\n line ends exactly as written for the comparison.
        std::ifstream in(folder_ / "debug.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder_;
};

TEST_F(ErrorLogTest, RecordsFollowEachOtherWithAnEmptyLineEach) {
    diag::SaveError("frmMain", "PlayerKnocks", 9, "Subscript out of range", "Vellacard");
    diag::ShowError("frmMain", "Form_Load", -3, "", "");
    // ShowError writes the same record shape as SaveError, and the negative number -3 prints right
    // after the dash as theErrNum--3.
    EXPECT_EQ(log(),
              "[Module-frmMain]Procedure-PlayerKnocks]theErrNum-9]theDescrip-Subscript out of "
              "range]theSource-Vellacard]\r\n\r\n"
              "[Module-frmMain]Procedure-Form_Load]theErrNum--3]theDescrip-]theSource-]\r\n\r\n");
}

TEST_F(ErrorLogTest, GuardedBodyKeepsWhatItSetAndLogsTheFailure) {
    int result = 0;
    // The body assigns before it throws, which shows that its effects stay. std::out_of_range is
    // recorded as error number 9.
    const bool finished = diag::guarded("frmMain", "getDeadWoodCount", [&] {
        result = 12;
        throw std::out_of_range("slot 11");
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(result, 12);
    EXPECT_NE(log().find("[Module-frmMain]Procedure-getDeadWoodCount]theErrNum-9]"), std::string::npos);
}

TEST_F(ErrorLogTest, OwnFailureNumbersAreNarrowedWithoutLosingTheValue) {
    diag::guarded("Module3", "SplitString", [] {
        throw diag::AppError(10010, "An invalid argument was passed into the SplitOptions parameter.", "SplitString()");
    });
    diag::guarded("frmMain", "Big", [] { throw diag::AppError(70000, "huge"); });
    const std::string text = log();
    EXPECT_NE(text.find("theErrNum-10010]theDescrip-An invalid argument was passed into the "
                        "SplitOptions parameter.]theSource-SplitString()]"),
              std::string::npos);
    // 10010 fits and is kept. 70000 exceeds 32767, so the record shows 32767 and appends the real
    // number to the description.
    EXPECT_NE(text.find("theErrNum-32767]theDescrip-huge (number 70000)]"), std::string::npos);
}

TEST_F(ErrorLogTest, UnwritableLogDoesNotRecurseOrThrow) {
    // The folder does not exist, so the write fails; the call must still return normally.
    diag::setLogFolder(folder_ / "missing" / "deeper");
    EXPECT_NO_THROW(diag::SaveError("frmMain", "X", 1, "d", "s"));
}

}  // namespace
