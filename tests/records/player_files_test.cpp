/*
 * Exercises the player's record file, the byte-rotation scrambler it is written with, the
 * fixed-record stats.dat table and the test.txt debug-deal reader. The fixture gives a temporary
 * data folder with an Ada player folder and points the error log there. Helpers write raw bytes
 * and read them back, so a test can feed malformed content directly and compare file bytes
 * exactly. Failures are checked twice: by the returned outcome and by lines that appear in
 * debug.txt.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <csignal>

#include "diag/ErrorLog.h"
#include "records/DebugDeal.h"
#include "records/PlayerRecord.h"
#include "records/Scrambler.h"
#include "records/StatsTable.h"

namespace {

using records::PlayerBanks;
using records::RecordLoad;

// A data folder with one player's folder in it, and the error log beside them.
class PlayerFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath("Ada"));
        diag::setLogFolder(dir_.path().toStdString());
    }
    // Resets the log folder, so no later test writes into the removed temporary folder.
    void TearDown() override { diag::setLogFolder({}); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        // The "<missing>" marker tells a file that was never created apart from an empty one.
        // Comparing log() to it shows that nothing was logged.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QByteArray log() const { return readFile("debug.txt"); }
    void writeRecordText(const QByteArray& clear) {
        // Builds the record as the saver writes it, rotated clear text plus CRLF, so that the
        // parse cases can supply any clear text.
        writeFile("Ada/Ada.txt", records::RotateLeft(clear, records::kRecordWriteRotation) + "\r\n");
    }

    QTemporaryDir dir_;
};

// ---- the scrambler ----

TEST(RotateLeft, CountZeroAndComplementaryCountsGiveTheTextBack) {
    // Holds every byte value once, so each rotation is checked on all 256 inputs.
    QByteArray every(256, '\0');
    for (int c = 0; c < 256; ++c) every[c] = static_cast<char>(c);
    EXPECT_EQ(records::RotateLeft(every, 0), every);
    EXPECT_EQ(records::RotateLeft(every, 8), every);  // only the low three bits count
    for (int count = 1; count < 8; ++count) {
        SCOPED_TRACE(count);
        const QByteArray once = records::RotateLeft(every, count);
        EXPECT_EQ(once.size(), every.size());
        // The two rotations add up to 8, a full turn: for example 3 and then 5.
        EXPECT_EQ(records::RotateLeft(once, 8 - count), every);
    }
    // 0x81 is 1000 0001, and shifting it left one place moves the top bit to the bottom, giving
    // 0000 0011.
    EXPECT_EQ(records::RotateLeft("\x81", 1), QByteArray("\x03"));  // the top bit comes round
}

TEST(RotateLeft, RecordCharactersNeverBecomeLineBreaks) {
    // Digits, space and minus are the characters a saved record uses. None of them may rotate into
    // CR or LF, or the one-line record would split.
    const QByteArray scrambled = records::RotateLeft("0123456789 -", records::kRecordWriteRotation);
    EXPECT_FALSE(scrambled.contains('\n'));
    EXPECT_FALSE(scrambled.contains('\r'));
}

// ---- the player record ----

TEST_F(PlayerFilesTest, BanksSurviveASaveAndALoad) {
    // The cases include zero, a negative bank and both ends of the 32-bit range.
    const PlayerBanks cases[] = {{0, 0}, {-250, 1000}, {INT_MAX, INT_MIN}};
    for (const PlayerBanks& saved : cases) {
        SCOPED_TRACE(saved.playerBank);
        ASSERT_TRUE(records::saveTopScores(dir_.path(), "Ada", saved).ok());
        // Starting from 7,7 makes a load that leaves the banks untouched show up as a mismatch.
        PlayerBanks loaded{7, 7};
        EXPECT_EQ(records::GetSavedScores(dir_.path(), "Ada", loaded), RecordLoad::Loaded);
        EXPECT_EQ(loaded.playerBank, saved.playerBank);
        EXPECT_EQ(loaded.computerBank, saved.computerBank);
    }
}

TEST_F(PlayerFilesTest, RecordIsOneScrambledLine) {
    ASSERT_TRUE(records::saveTopScores(dir_.path(), "Ada", {0, 0}).ok());
    // The whole file is compared, which shows that the second save replaces the line rather than
    // appending to it.
    EXPECT_EQ(readFile("Ada/Ada.txt"), records::RotateLeft("0 0", records::kRecordWriteRotation) + "\r\n");
    ASSERT_TRUE(records::saveTopScores(dir_.path(), "Ada", {100, -30}).ok());
    EXPECT_EQ(readFile("Ada/Ada.txt"), records::RotateLeft("100 -30", records::kRecordWriteRotation) + "\r\n");
}

// A wrong count of pieces gives Ignored, while a piece that is not a number or overflows 32 bits
// gives Failed. In every case the banks stay 5 and 6.
TEST_F(PlayerFilesTest, UnusableRecordsLeaveTheBanksAlone) {
    const struct {
        const char* name;
        QByteArray clear;
        RecordLoad result;
    } cases[] = {
        {"three pieces", "10 20 30", RecordLoad::Ignored},    {"truncated", "10", RecordLoad::Ignored},
        {"nothing but blanks", "   ", RecordLoad::Ignored},   {"second piece corrupt", "10 2x", RecordLoad::Failed},
        {"first piece corrupt", "?? 20", RecordLoad::Failed}, {"beyond 32 bits", "99999999999 1", RecordLoad::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRecordText(c.clear);
        PlayerBanks banks{5, 6};
        EXPECT_EQ(records::GetSavedScores(dir_.path(), "Ada", banks), c.result);
        EXPECT_EQ(banks.playerBank, 5);
        EXPECT_EQ(banks.computerBank, 6);
    }
    // The log is checked only for the two failure numbers, not for which case wrote each of them.
    EXPECT_TRUE(log().contains("[Module-frmMain]Procedure-GetSavedScores]theErrNum-13]"));
    EXPECT_TRUE(log().contains("Procedure-GetSavedScores]theErrNum-6]"));
}

TEST_F(PlayerFilesTest, CommaSeparatedAndUnendedRecordsStillRead) {
    // The record has no CRLF and mixes commas with spaces. ",12, 7," still reads as 12 and 7, so
    // both characters delimit and empty pieces are skipped.
    writeFile("Ada/Ada.txt", records::RotateLeft(",12, 7,", records::kRecordWriteRotation));
    PlayerBanks banks;
    EXPECT_EQ(records::GetSavedScores(dir_.path(), "Ada", banks), RecordLoad::Loaded);
    EXPECT_EQ(banks.playerBank, 12);
    EXPECT_EQ(banks.computerBank, 7);
}

TEST_F(PlayerFilesTest, MissingOrEmptyRecordKeepsTheBanks) {
    PlayerBanks banks{3, 4};
    // No file and an empty file both give NoRecord, and neither writes anything to the log.
    EXPECT_EQ(records::GetSavedScores(dir_.path(), "Ada", banks), RecordLoad::NoRecord);
    writeFile("Ada/Ada.txt", "");
    EXPECT_EQ(records::GetSavedScores(dir_.path(), "Ada", banks), RecordLoad::NoRecord);
    EXPECT_EQ(banks.playerBank, 3);
    EXPECT_EQ(banks.computerBank, 4);
    EXPECT_EQ(log(), "<missing>");
}

TEST_F(PlayerFilesTest, TwoPlayersKeepSeparateBanks) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("Bo"));
    ASSERT_TRUE(records::saveTopScores(dir_.path(), "Ada", {40, -40}).ok());
    ASSERT_TRUE(records::saveTopScores(dir_.path(), "Bo", {-5, 5}).ok());
    PlayerBanks ada, bo;
    // The outcomes are ignored here: the check is only that one player's save does not show up in
    // the other's banks.
    records::GetSavedScores(dir_.path(), "Ada", ada);
    records::GetSavedScores(dir_.path(), "Bo", bo);
    EXPECT_EQ(ada.playerBank, 40);
    EXPECT_EQ(bo.playerBank, -5);
}

TEST_F(PlayerFilesTest, SaveIntoAMissingPlayerFolderIsLogged) {
    // The save fails without creating the folder, and the failure is logged.
    EXPECT_FALSE(records::saveTopScores(dir_.path(), "Nobody", {1, 2}).ok());
    EXPECT_TRUE(log().contains("[Module-frmMain]Procedure-saveTopScores]theErrNum-75]"));
    EXPECT_FALSE(QFile::exists(path("Nobody/Nobody.txt")));
}

// A disk that fills up during the save: files may not grow past a few bytes.
TEST_F(PlayerFilesTest, SaveOnAFullDiskKeepsThePreviousRecord) {
    ASSERT_TRUE(records::saveTopScores(dir_.path(), "Ada", {1, 2}).ok());
    const QByteArray before = readFile("Ada/Ada.txt");

    // The record written beforehand, "1 2" plus CRLF, is 5 bytes. "1000000 -1000000" plus CRLF is
    // 18 bytes, past the 8-byte cap. SIGXFSZ is ignored, so the oversized write fails with an
    // error instead of the signal ending the test process.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved_ok = records::saveTopScores(dir_.path(), "Ada", {1000000, -1000000}).ok();
    // The limit and the handler are restored before any EXPECT runs, so the test's own output is
    // not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(readFile("Ada/Ada.txt"), before);
    EXPECT_EQ(QDir(path("Ada")).entryList(QDir::Files), QStringList{"Ada.txt"});  // no half copy left
    PlayerBanks banks;
    EXPECT_EQ(records::GetSavedScores(dir_.path(), "Ada", banks), RecordLoad::Loaded);
    EXPECT_EQ(banks.playerBank, 1);
    EXPECT_EQ(banks.computerBank, 2);
}

TEST_F(PlayerFilesTest, ScreenNamesCannotReachOutsideTheDataFolder) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("data/Ada"));
    const QString data = path("data");
    for (const QString name : {"", ".", "..", "../Ada", "a/b", "a\\b", "tab\there"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(records::isSafePlayerName(name));
        EXPECT_FALSE(records::saveTopScores(data, name, {1, 2}).ok());
        PlayerBanks banks{3, 4};
        EXPECT_EQ(records::GetSavedScores(data, name, banks), RecordLoad::NoRecord);
    }
    EXPECT_FALSE(QFile::exists(path("...txt")));
    EXPECT_FALSE(QFile::exists(path("Ada.txt")));
    // Rejecting the name on save is logged.
    EXPECT_TRUE(log().contains("Procedure-saveTopScores]theErrNum-52]"));
    // Non-ASCII letters, an inner dot and a space are all accepted.
    for (const QString name : {"Ada", "Zoë", "a.b", "Mr Smith"}) EXPECT_TRUE(records::isSafePlayerName(name));
}

// ---- stats.dat ----

QByteArray statsRecord(const QByteArray& name, int16_t count) {
    // Each record is 22 bytes: the name cut or padded with spaces to 20 bytes, then a 16-bit count
    // low byte first.
    QByteArray record = name.leftJustified(20, ' ', true);
    record.append(static_cast<char>(count & 0xFF));
    record.append(static_cast<char>((count >> 8) & 0xFF));
    return record;
}

TEST_F(PlayerFilesTest, StatsTableReadsTenFixedRecords) {
    QByteArray bytes;
    // For example, 300 is 0x012C, stored as 0x2C then 0x01.
    for (int i = 0; i < 10; ++i) bytes += statsRecord("player" + QByteArray::number(i), int16_t(i * 300));
    // The last record, at offset 198, becomes Zoe with count -2, stored as 0xFE 0xFF. Reading -2
    // back shows the count is signed.
    bytes.replace(9 * 22, 22, statsRecord("Zoe", -2));
    writeFile("stats.dat", bytes);
    const records::StatsTable table = records::loadStatsTable(path("stats.dat"));
    EXPECT_EQ(table[0].name, "player0");
    EXPECT_EQ(table[0].count, 0);
    EXPECT_EQ(table[1].count, 300);  // low byte first
    EXPECT_EQ(table[8].count, 2400);
    EXPECT_EQ(table[9].name, "Zoe");
    EXPECT_EQ(table[9].count, -2);
}

TEST_F(PlayerFilesTest, MissingOrShortStatsGiveTheBuiltInTable) {
    const records::StatsTable builtIn = records::defaultStatsTable();
    EXPECT_EQ(builtIn[0].name, "anonymous");
    EXPECT_EQ(builtIn[2].count, 130);
    EXPECT_EQ(builtIn[3].count, 20);
    EXPECT_EQ(builtIn[5].count, 20);
    EXPECT_EQ(builtIn[6].count, 100);
    EXPECT_EQ(builtIn[8].name, "anonymous");
    EXPECT_EQ(builtIn[9].name, "");
    EXPECT_EQ(builtIn[9].count, 0);

    // 219 bytes is one short of 10 × 22 = 220. A short file therefore falls back to the whole
    // built-in table, as a missing file does.
    writeFile("stats.dat", QByteArray(219, 'x'));
    for (const QString& file : {QString("stats.dat"), QString("absent.dat")}) {
        const records::StatsTable table = records::loadStatsTable(path(file));
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(table[i].name, builtIn[i].name);
            EXPECT_EQ(table[i].count, builtIn[i].count);
        }
    }
}

// ---- test.txt ----

TEST_F(PlayerFilesTest, DebugDealLines) {
    // Holds sixty values, taken modulo 52, so the first 52 are 0 through 51.
    QByteArray sixty;
    for (int i = 0; i < 60; ++i) sixty += QByteArray::number(i % 52) + " ";
    const struct {
        const char* name;
        QByteArray content;
        std::vector<int16_t> values;
        const char* logged;  // the failure number logged, or nullptr
    } cases[] = {
        {"commas and blanks", "5,4 3", {5, 4, 3}, nullptr},
        {"only the first line", "1, 2\r\n3 4\r\n", {1, 2}, nullptr},
        {"runs of delimiters", " ,, 7 ,,8,", {7, 8}, nullptr},
        {"letters stop it", "1 2 x 4", {1, 2}, "theErrNum-13]"},
        {"outside 16 bits", "1 70000 3", {1}, "theErrNum-6]"},
        {"out of deck range kept", "99 -1", {99, -1}, nullptr},
        {"empty file", "", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is removed before each case, so the cases that log nothing can compare against
        // "<missing>".
        QFile::remove(path("debug.txt"));
        writeFile("test.txt", c.content);
        EXPECT_EQ(records::readData2FromFile(path("test.txt")), c.values);
        if (c.logged) {
            EXPECT_TRUE(log().contains(QByteArray("[Module-frmMain]Procedure-readData2FromFile]") + c.logged));
        } else {
            EXPECT_EQ(log(), "<missing>");
        }
    }

    writeFile("test.txt", sixty);
    const std::vector<int16_t> first52 = records::readData2FromFile(path("test.txt"));
    // Past 52 values, the first 52 are kept and failure 9 is logged.
    ASSERT_EQ(first52.size(), 52u);
    for (int i = 0; i < 52; ++i) EXPECT_EQ(first52[i], i);
    EXPECT_TRUE(log().contains("Procedure-readData2FromFile]theErrNum-9]"));

    // A missing file gives an empty list.
    EXPECT_TRUE(records::readData2FromFile(path("missing.txt")).empty());
}

}  // namespace
