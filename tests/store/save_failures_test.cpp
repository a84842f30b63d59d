// Every file the programs write, under every way a save can fail: a file-size
// limit, a full disk, a read-only folder and a save cut off by the end of the
// process. Each time the file saved before stays byte for byte, the result
// names the file and the reason the player is told, and the next save after
// the trouble is gone goes through.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "ShrunkenDisk.h"
#include "diag/ErrorLog.h"
#include "poker/PayTableFile.h"
#include "records/MatchFile.h"
#include "records/PlayerRecord.h"
#include "records/StatisticsFile.h"
#include "records/VellacardSettings.h"
#include "store/FileSave.h"
#include "store/SettingsStore.h"
#include "tessaro_files/TessaroSettings.h"
#include "tessaro_files/TrainerStatsFile.h"
#include "tests/common/SavedFiles.h"

namespace {

// Player name used for the per-player folder and files.
constexpr const char* kPlayer = "Ada";

// One kind of file: where it lives when the settings and the data share
// `folder`, how a program saves its `round`-th content, and what the start
// does about interrupted saves.
struct FileKind {
    // Shown by SCOPED_TRACE for each kind.
    const char* name;
    const char* what;  // as the player's message says it
    // Some kinds ignore the folder, because their path comes from the settings folder or from a
    // fixed function.
    std::function<QString(const QString& folder)> path;
    // Each round saves different content, so rounds 1, 2 and 3 give different bytes.
    std::function<store::SaveResult(const QString& folder, int round)> save;
    // The step a program takes at start to remove files left by an interrupted save.
    std::function<void(const QString& folder)> cleanUpAtStart;
};

// A scored knock won by the player for the given points, used to make the statistics grow each
// round.
rules::HandResult wonHand(int points) {
    rules::HandResult result;
    result.scored = true;
    result.end = rules::HandEnd::Knock;
    result.winner = rules::Side::Player;
    result.points = points;
    return result;
}

// Built once, on the first call, and shared by both tests; it holds seven kinds, each checked in
// turn.
const std::vector<FileKind>& fileKinds() {
    static const std::vector<FileKind> kinds = {
        {"Vellacard settings", "preferences",
         [](const QString&) { return store::settingsFilePath(records::kVellacardStore); },
         [](const QString&, int round) {
             records::VellacardSettings settings;
             // cardSpacing becomes 10 + round, so each round stores a different value.
             settings.cardSpacing = static_cast<int16_t>(10 + round);
             const auto settingsStore = store::openSettingsStore(records::kVellacardStore);
             return records::saveVellacardSettings(*settingsStore, settings);
         },
         [](const QString&) { store::removeInterruptedStoreSaves(records::kVellacardStore); }},
        {"Tessaro settings", "settings",
         [](const QString&) { return store::settingsFilePath(tessaro_files::kTessaroStore); },
         [](const QString&, int round) {
             tessaro_files::TessaroSettings settings;
             // coins is 1 + round % 5: rounds 1, 2 and 3 give 2, 3 and 4.
             settings.coins = 1 + round % 5;
             const auto settingsStore = store::openSettingsStore(tessaro_files::kTessaroStore);
             return tessaro_files::saveTessaroSettings(*settingsStore, settings);
         },
         [](const QString&) { tessaro_files::removeInterruptedSaves(); }},
        {"player record", "totals", [](const QString& folder) { return records::playerRecordPath(folder, kPlayer); },
         [](const QString& folder, int round) {
             // Round 2 saves top scores of 1000002 and -1000002.
             return records::saveTopScores(folder, kPlayer, {1000000 + round, -1000000 - round});
         },
         [](const QString& folder) { records::removeInterruptedPlayerSaves(folder, kPlayer); }},
        {"statistics", "statistics",
         [](const QString& folder) { return records::playerFilePath(folder, kPlayer, records::kStatisticsFileName); },
         [](const QString& folder, int round) {
             play::Statistics statistics;
             // Round r records r + 1 hands worth 10 to 10 + r points.
             for (int hand = 0; hand <= round; ++hand) statistics.recordHand({}, wonHand(10 + hand));
             return records::saveStatistics(records::playerFilePath(folder, kPlayer, records::kStatisticsFileName),
                                            statistics);
         },
         [](const QString& folder) { records::removeInterruptedPlayerSaves(folder, kPlayer); }},
        {"match", "match",
         [](const QString& folder) { return records::playerFilePath(folder, kPlayer, records::kMatchFileName); },
         [](const QString& folder, int round) {
             // round + 1 identical lines, so the file grows with the round.
             std::vector<play::MatchLine> lines(static_cast<size_t>(round + 1), play::MatchLine{5, 0, false});
             return records::saveMatch(records::playerFilePath(folder, kPlayer, records::kMatchFileName), lines);
         },
         [](const QString& folder) { records::removeInterruptedPlayerSaves(folder, kPlayer); }},
        {"custom pay table", "pay table",
         [](const QString& folder) { return QDir(folder).filePath("Corner.paytable"); },
         [](const QString& folder, int round) {
             poker::PayTableDefinition table = poker::standardPayTable(poker::PayFamily::JacksOrBetter);
             // Round 1 sets this entry to 6, round 3 sets it to 8.
             table.perCoinAtMaxCoins[3] = 5 + round;
             const QString path = QDir(folder).filePath("Corner.paytable");
             const diag::WholeFileWrite written =
                 poker::writePayTableFile(QFile::encodeName(path).toStdString(), table);
             // The pay table writer's result is turned into a SaveResult, so this kind is checked
             // like the others.
             return store::SaveResult{path, written.problem, QString::fromStdString(written.detail)};
         },
         [](const QString& folder) {
             // For pay tables the start-up step is registering the files in the folder, and the
             // interrupted-save test expects this to clear the half-written copy.
             poker::registerPayTableFiles(QFile::encodeName(folder).toStdString(), ".paytable");
         }},
        {"trainer statistics", "statistics", [](const QString&) { return tessaro_files::statsFilePath(); },
         [](const QString&, int round) {
             tutor::TrainerStats stats;
             // Round r deals r + 1 hands into the trainer statistics.
             for (int hand = 0; hand <= round; ++hand) stats.handDealt("job-9-6", 5, 3);
             return tessaro_files::saveStats(tessaro_files::statsFilePath(), stats);
         },
         [](const QString&) { tessaro_files::removeInterruptedSaves(); }},
    };
    return kinds;
}

using savetest::bytesOf;

// Files beside the target whose names start with the target's.
QStringList leftOvers(const QString& path) {
    const QFileInfo target(path);
    // The pattern needs a dot after the full name, so it matches copies such as "Program.ini.bak"
    // but not the target itself; hidden files are included.
    QStringList found = target.dir().entryList({target.fileName() + ".*"}, QDir::Files | QDir::Hidden);
    found.removeAll(target.fileName() + ".lock");  // QSettings' own lock file while reading
    return found;
}

// Three ways a save fails in-process; a process ending mid-write is tested separately below.
enum class Trouble { SizeLimit, FullDisk, ReadOnlyFolder };

// The settings and the player's files in one folder that can be shrunk.
class SaveFailures : public ::testing::TestWithParam<Trouble> {
protected:
    // Logs go to their own subfolder of the temporary folder; the settings and the player's folder
    // live in folder(), under the ShrunkenDisk.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        diag::setLogFolder(dir_.filePath("log").toStdString());
        QDir().mkpath(dir_.filePath("log"));
        disk_ = std::make_unique<ShrunkenDisk>(folder());
        QDir(folder()).mkpath(kPlayer);
        store::setSettingsFolder(folder());
    }
    void TearDown() override {
        // Teardown undoes SetUp in reverse: the disk first, then the settings and log folders.
        disk_.reset();
        store::setSettingsFolder({});
        diag::setLogFolder({});
    }
    QString folder() const { return dir_.filePath("data"); }

    // Saves under the trouble; the file-size limit holds only for the save itself.
    store::SaveResult saveInTrouble(const FileKind& kind, Trouble trouble) {
        // A full disk or a read-only folder is set up before the save and undone by restore()
        // afterwards.
        switch (trouble) {
            case Trouble::FullDisk: disk_->fill(); break;
            case Trouble::ReadOnlyFolder: disk_->makeReadOnly(); break;
            case Trouble::SizeLimit: break;
        }
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default, going past RLIMIT_FSIZE ends the process with SIGXFSZ; ignored, the write
        // fails with EFBIG instead, and the save can report it.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (trouble == Trouble::SizeLimit) {
            rlimit tiny = saved;
            // Only the soft limit is lowered, to 16 bytes, so any larger save hits it, and the
            // saved limit can be put back afterwards.
            tiny.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &tiny);
        }
        // The save under trouble always uses round 2, between the clean rounds 1 and 3.
        const store::SaveResult result = kind.save(folder(), 2);
        // The limit, the signal handler and the disk are put back before returning, so the later
        // saves and gtest's own output are unaffected.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        disk_->restore();
        return result;
    }

    QTemporaryDir dir_;
    std::unique_ptr<ShrunkenDisk> disk_;
};

store::SaveProblem expectedProblem(Trouble trouble) {
    switch (trouble) {
        case Trouble::SizeLimit: return store::SaveProblem::FileSizeLimit;
        case Trouble::FullDisk: return store::SaveProblem::DiskFull;
        case Trouble::ReadOnlyFolder: return store::SaveProblem::ReadOnly;
    }
    // Reached only for a value outside the three enumerators.
    return store::SaveProblem::Other;
}

// The phrase the player's message must contain for each trouble.
const char* reasonText(Trouble trouble) {
    switch (trouble) {
        case Trouble::SizeLimit: return "the file size limit was reached";
        case Trouble::FullDisk: return "the disk is full";
        case Trouble::ReadOnlyFolder: return "the folder cannot be written to";
    }
    return "";
}

// For each kind: a clean save of round 1, round 2 under the trouble, then round 3 once the trouble
// is gone.
TEST_P(SaveFailures, ThePreviousFileStaysAndThePlayerIsToldWhy) {
    const Trouble trouble = GetParam();
    for (const FileKind& kind : fileKinds()) {
        SCOPED_TRACE(kind.name);
        const QString path = kind.path(folder());
        ASSERT_TRUE(kind.save(folder(), 1).ok());
        const QByteArray before = bytesOf(path);

        const store::SaveResult result = saveInTrouble(kind, trouble);
        EXPECT_EQ(result.problem, expectedProblem(trouble)) << result.detail.toStdString();
        // The failed save must leave the previous file byte for byte.
        EXPECT_EQ(bytesOf(path), before);
        // No temporary or partial copy may be left beside the target.
        EXPECT_TRUE(leftOvers(path).isEmpty()) << leftOvers(path).join(' ').toStdString();
        const QString message = store::saveFailureMessage(result, kind.what);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(reasonText(trouble))) << message.toStdString();
        EXPECT_TRUE(message.contains(kind.what)) << message.toStdString();

        // The trouble is gone: the next save goes through.
        ASSERT_TRUE(kind.save(folder(), 3).ok());
        // Round 3's content differs from round 1's, so a save that went through shows in the
        // bytes.
        EXPECT_NE(bytesOf(path), before);
    }
}

// The name generator gives each instance a readable name, such as
// EveryFileKind/SaveFailures.ThePreviousFileStaysAndThePlayerIsToldWhy/FullDisk.
INSTANTIATE_TEST_SUITE_P(EveryFileKind, SaveFailures,
                         ::testing::Values(Trouble::SizeLimit, Trouble::FullDisk, Trouble::ReadOnlyFolder),
                         [](const ::testing::TestParamInfo<Trouble>& info) {
                             switch (info.param) {
                                 case Trouble::SizeLimit: return "SizeLimit";
                                 case Trouble::FullDisk: return "FullDisk";
                                 case Trouble::ReadOnlyFolder: return "ReadOnlyFolder";
                             }
                             return "";
                         });

// The process ends halfway through the write, as at a power cut: the
// previous file is intact, and the next start clears the half-written copy.
TEST(InterruptedSaves, LeaveThePreviousFileAndAreClearedAtTheNextStart) {
    // A plain test with its own folder and no ShrunkenDisk, since only the process ending is under
    // test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("data");
    QDir().mkpath(QDir(folder).filePath(kPlayer));
    store::setSettingsFolder(folder);
    diag::setLogFolder(dir.path().toStdString());
    for (const FileKind& kind : fileKinds()) {
        SCOPED_TRACE(kind.name);
        const QString path = kind.path(folder);
        ASSERT_TRUE(kind.save(folder, 1).ok());
        const QByteArray before = bytesOf(path);

        // The save runs in a child process, so the ending it causes does not end the test.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The fault is armed only in the child. The parent expects exit status 9 during the
            // write, so reaching _exit(0) counts as a failure.
            store::injectWriteFault({0, true});
            kind.save(folder, 2);
            _exit(0);  // not reached: the write ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Exit status 9 tells the injected ending apart from _exit(0) and from a death by signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);

        EXPECT_EQ(bytesOf(path), before);
        // The interrupted save must leave exactly one file beside the target: its half-written
        // copy.
        ASSERT_EQ(leftOvers(path).size(), 1);
        // The start-up cleanup must remove that copy and leave the previous file as it was.
        kind.cleanUpAtStart(folder);
        EXPECT_TRUE(leftOvers(path).isEmpty()) << leftOvers(path).join(' ').toStdString();
        EXPECT_EQ(bytesOf(path), before);
    }
    store::setSettingsFolder({});
    diag::setLogFolder({});
}

}  // namespace
