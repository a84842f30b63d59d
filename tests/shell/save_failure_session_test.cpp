// A whole Vellacard run while files may not grow past a few bytes: a counted
// hand saves the statistics and the match, the close saves the preferences
// and the totals. Every file saved before stays byte for byte, and each one
// that could not be saved is named once, with the reason.
#include <sys/resource.h>

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ShellFixture.h"
#include "diag/FileSizeSignal.h"
#include "play/GinGame.h"
#include "play/Statistics.h"
#include "records/MatchFile.h"
#include "records/PlayerRecord.h"
#include "records/StatisticsFile.h"
#include "records/VellacardSettings.h"
#include "shell/ExitDialog.h"
#include "shell/FirstRunDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MainWindow.h"
#include "shell/MatchKeeper.h"
#include "shell/Startup.h"
#include "store/SettingsStore.h"
#include "tests/common/SavedFiles.h"

using namespace shelltest;

namespace {

// Each file written in this run is longer than this.
constexpr rlim_t kSizeLimit = 8;

using savetest::bytesOf;
using savetest::FileSizeLimit;

rules::HandResult playerKnocks() {
    rules::HandResult r;
    r.scored = true;
    r.end = rules::HandEnd::Knock;
    r.knocker = rules::Side::Player;
    r.winner = rules::Side::Player;
    r.knockerDeadwood = 3;
    r.defenderDeadwood = 20;
    r.points = 17;
    return r;
}

}  // namespace

class SaveFailureSessionTest : public QObject {
    Q_OBJECT

private slots:
    void aRunUnderAFileSizeLimitKeepsEveryFileAndNamesIt() {
        diag::ignoreFileSizeSignal();  // as the program does at start
        ProgramFolderFixture fx;
        fx.addCardFaces();
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        const QString player = home.path() + "/Documents/Larkspin/Ada/";
        QVERIFY(QDir().mkpath(player));
        // What an earlier run left.
        {
            const auto settingsStore = store::openSettingsStore(records::kVellacardStore);
            store::writeText(*settingsStore, "prfMatchPlay", "True");
            store::writeText(*settingsStore, "prfHideDesktop", "False");
            QVERIFY(store::saveStore(*settingsStore).ok());
            QVERIFY(records::saveTopScores(home.path() + "/Documents/Larkspin", "Ada", {120, -35}).ok());
            play::Statistics statistics;
            statistics.recordHand({}, playerKnocks());
            QVERIFY(records::saveStatistics(player + records::kStatisticsFileName, statistics).ok());
            QVERIFY(records::saveMatch(player + records::kMatchFileName, {{17, 0, false}}).ok());
        }
        const QStringList files = {store::settingsFilePath(records::kVellacardStore),
                                   player + records::kStatisticsFileName, player + records::kMatchFileName,
                                   player + "Ada.txt"};

        auto session = std::make_unique<shell::Session>(shell::StartOptions{0, "United States"});
        whenModalOpens([](QWidget* modal) {
            auto* login = qobject_cast<shell::LoginDialog*>(modal);
            QVERIFY(login);
            login->nameBox()->setEditText("Ada");
            login->playButton()->click();
        });
        // A new player is offered the choice of rules first: the defaults are played.
        QTimer firstRun;
        QObject::connect(&firstRun, &QTimer::timeout, [] {
            if (auto* first = qobject_cast<shell::FirstRunDialog*>(QApplication::activeModalWidget())) {
                first->playButton()->click();
            }
        });
        firstRun.start(10);
        QVERIFY(session->start());
        QTRY_VERIFY_WITH_TIMEOUT(session->isReady(), 10000);
        firstRun.stop();
        shell::MainWindow& window = *session->window();
        window.setPaceFactor(0.0);
        QTRY_VERIFY_WITH_TIMEOUT(
            window.game().phase() == play::Phase::PlayerDraws || window.game().phase() == play::Phase::PlayerDiscards,
            10000);
        QList<QByteArray> before;
        for (const QString& file : files) before << bytesOf(file);

        QStringList messages;
        {
            const FileSizeLimit limit(kSizeLimit);
            // The hand ends as the game reports it: the keeper counts and saves it.
            messages = answerMessageBoxes([&] {
                session->matchKeeper()->countHand(playerKnocks());
                QTest::qWait(600);
            });
            QCOMPARE(session->matchKeeper()->statistics().lines().size(), size_t(1));  // kept in memory
            QSignalSpy finished(session.get(), &shell::Session::finished);
            whenModalOpens([](QWidget* modal) {
                if (auto* exit = qobject_cast<shell::ExitDialog*>(modal)) exit->exitButton()->click();
            });
            messages += answerMessageBoxes([&] {
                window.close();
                finished.wait(5000);
            });
        }
        for (int i = 0; i < files.size(); ++i) QCOMPARE(bytesOf(files[i]), before[i]);
        // The hand's two files in either order, then the preferences and the totals at the close.
        QCOMPARE(messages.size(), 4);
        const bool handInOrder = messages[0].contains(files[1]);
        const QStringList expected = {files[handInOrder ? 1 : 2], files[handInOrder ? 2 : 1], files[0], files[3]};
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(messages[i].contains(expected[i]) && messages[i].contains("the file size limit was reached"),
                     qPrintable(messages[i]));
        }
    }
};

QTEST_MAIN(SaveFailureSessionTest)
#include "save_failure_session_test.moc"
