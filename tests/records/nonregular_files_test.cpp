// Every file the programs read, with a FIFO in its place: the reader must
// take it for a missing file at once (a read would wait for a writer that
// never comes), log it, and a later write must leave a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "diag/ErrorLog.h"
#include "records/DebugDeal.h"
#include "records/PlayerRecord.h"
#include "records/StatsTable.h"
#include "records/VellacardSettings.h"
#include "store/InterruptedSaves.h"
#include "store/SettingsStore.h"
#include "tessaro_files/TessaroSettings.h"

namespace {

// Gives each test a temporary folder holding an Ada player folder, with the error log and the
// settings store both pointed into it.
class SpecialFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath("Ada"));
        // The log then lands in dir_/debug.txt, which is where log() reads it.
        diag::setLogFolder(dir_.path().toStdString());
        store::setSettingsFolder(dir_.path());
    }
    void TearDown() override {
        // Both folders go back to empty values, so a later test does not keep using this folder
        // after QTemporaryDir removes it.
        diag::setLogFolder({});
        store::setSettingsFolder({});
    }

    void makeFifo(const QString& name) {
        // The FIFO is created with mode 0600 under the reader's relative name, and the test stops
        // here if mkfifo fails.
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath(name)).constData(), 0600), 0);
    }
    QByteArray log() const {
        QFile file(dir_.filePath("debug.txt"));
        // A missing log reads as an empty array, so contains() is simply false.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// Pairs a path relative to the temporary folder with a check that reads the file there.
struct Reader {
    const char* file;
    // Reads the file as the program does and checks it came out as missing.
    std::function<void(const QString& folder)> readAsMissing;
};

TEST_F(SpecialFilesTest, AFifoInPlaceOfAFileReadsAsMissingAndIsLogged) {
    // Each check expects the values that a missing file yields, and for the stores a save
    // afterwards must still succeed.
    const std::vector<Reader> readers = {
        {"Mondrel30.ini",
         [](const QString&) {
             auto store = store::openSettingsStore(records::kVellacardStore);
             const auto s = records::loadVellacardSettings(*store, [] { return false; });
             EXPECT_EQ(s.courtTheme, "cats");
             EXPECT_EQ(records::readPlayerName(*store), "Guest");
             EXPECT_TRUE(records::saveVellacardSettings(*store, s).ok());
         }},
        {"Tessaro.ini",
         [](const QString&) {
             auto store = store::openSettingsStore(tessaro_files::kTessaroStore);
             const auto s = tessaro_files::loadTessaroSettings(*store);
             EXPECT_EQ(s.flightDelay, -1);
             EXPECT_TRUE(tessaro_files::saveTessaroSettings(*store, s).ok());
         }},
        {"Ada/Ada.txt",
         [](const QString& folder) {
             // The banks start at 5 and 6, so a load that does not touch them is what NoRecord
             // must mean.
             records::PlayerBanks banks{5, 6};
             EXPECT_EQ(records::GetSavedScores(folder, "Ada", banks), records::RecordLoad::NoRecord);
             EXPECT_TRUE(records::saveTopScores(folder, "Ada", {7, 8}).ok());
         }},
        {"stats.dat",
         [](const QString& folder) {
             const auto table = records::loadStatsTable(folder + "/stats.dat");
             const auto builtIn = records::defaultStatsTable();
             // Every loaded row must match the built-in table, name and count alike.
             for (size_t i = 0; i < table.size(); ++i) {
                 EXPECT_EQ(table[i].name, builtIn[i].name);
                 EXPECT_EQ(table[i].count, builtIn[i].count);
             }
         }},
        {"test.txt",
         [](const QString& folder) { EXPECT_TRUE(records::readData2FromFile(folder + "/test.txt").empty()); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.file);
        // The log is cleared before each reader, so the check below sees only that reader's
        // message.
        QFile::remove(dir_.filePath("debug.txt"));
        makeFifo(reader.file);
        reader.readAsMissing(dir_.path());
        EXPECT_TRUE(log().contains("not a regular file")) << log().toStdString();
        // Removes whatever now stands at the path, FIFO or saved file, before the next reader
        // makes its own FIFO.
        QFile::remove(dir_.filePath(reader.file));
    }
}

TEST_F(SpecialFilesTest, TheStoreWrittenInPlaceOfAFifoIsARegularFile) {
    makeFifo("Mondrel30.ini");
    {
        auto store = store::openSettingsStore(records::kVellacardStore);
        records::writePlayerName(*store, "Ada");
    }
    EXPECT_TRUE(QFileInfo(dir_.filePath("Mondrel30.ini")).isFile());
    auto store = store::openSettingsStore(records::kVellacardStore);
    EXPECT_EQ(records::readPlayerName(*store), "Ada");
}

}  // namespace

namespace {

// Only our own names followed by a dot and exactly six letters or digits are leftovers. A five- or
// seven-character suffix, a hyphen, "bak", "lock", another player's name or a prefixed name all
// stay.
TEST(InterruptedSaves, OnlyTheTemporaryFilesOfOurOwnFilesAreRemoved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList leftOvers = {"Ada.txt.a1B2c3", "Mondrel30.ini.XyZ789"};
    const QStringList kept = {"Ada.txt",         "Mondrel30.ini",     "Ada.txt.bak",    "Ada.txt.a1B2c",
                              "Ada.txt.a1B2c3d", "Bob.txt.a1B2c3",    "Ada.txt.a1-2c3", "Ada.txt.lock",
                              "XAda.txt.a1B2c3", "Mondrel30.ini.lock"};
    for (const QString& name : leftOvers + kept) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // "Folder" is also six letters, so only the entry's kind keeps this one.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ada.txt.Folder"));  // not a file: stays

    // The return value counts the removed entries: the two listed in leftOvers.
    EXPECT_EQ(store::removeInterruptedSaves(dir.path(), {"Ada.txt", "Mondrel30.ini"}), 2);
    // Folders are listed too, so the test can see that Ada.txt.Folder survived.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = kept + QStringList{"Ada.txt.Folder"};
    // Both lists are sorted, so the comparison ignores both the listing order and the order of
    // concatenation.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

}  // namespace
