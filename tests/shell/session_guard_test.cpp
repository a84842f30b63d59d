// The edges of a Vellacard session. The session ends under it (SIGTERM at
// logout, SIGHUP when its terminal goes): the table closes as by its close
// box, with a dialog open or not, the settings and the player's record are
// written, no goodbye shows, and the program quits; the next start knows the
// player. And one copy at a time plays as a player.
#include <signal.h>
#include <sys/wait.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLockFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "ShellFixture.h"
#include "cardkit/QuitOnSignal.h"
#include "records/PlayerRecord.h"
#include "records/VellacardSettings.h"
#include "shell/ExitDialog.h"
#include "shell/FirstRunDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MainWindow.h"
#include "shell/PlayerLock.h"
#include "shell/Startup.h"

using namespace shelltest;

namespace {

// A program folder with the card faces and a background, and a fresh home.
struct SessionFolders : ProgramFolderFixture {
    QTemporaryDir home;
    SessionFolders() {
        addCardFaces();
        addPicture("pics/tableau2.jpg", {1024, 768}, QColor(20, 90, 50));
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    QString larkspin() const { return home.path() + "/Documents/Larkspin/"; }
};

// Logs in as `name` when the login shows, and plays the first-run choice as it comes.
bool startAs(shell::Session& session, const QString& name) {
    whenModalOpens([name](QWidget* modal) {
        auto* login = qobject_cast<shell::LoginDialog*>(modal);
        QVERIFY(login);
        login->nameBox()->setEditText(name);
        login->playButton()->click();
    });
    QTimer firstRun;
    QObject::connect(&firstRun, &QTimer::timeout, [] {
        if (auto* first = qobject_cast<shell::FirstRunDialog*>(QApplication::activeModalWidget()))
            first->playButton()->click();
    });
    firstRun.start(10);
    if (!session.start()) return false;
    return QTest::qWaitFor([&] { return session.isReady(); }, 10000);
}

}  // namespace

class SessionGuardTest : public QObject {
    Q_OBJECT

private slots:
    void endingTheSessionSavesAndQuits_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("dialogOpen");
        QTest::newRow("SIGTERM at the table") << SIGTERM << false;
        QTest::newRow("SIGHUP at the table") << SIGHUP << false;
        QTest::newRow("SIGTERM with Preferences open") << SIGTERM << true;
    }

    void endingTheSessionSavesAndQuits() {
        QFETCH(int, signal);
        QFETCH(bool, dialogOpen);
        SessionFolders fx;
        cardkit::QuitOnSignal quitOnSignal;
        {
            shell::Session session(shell::StartOptions{0, "United States"});
            QSignalSpy finished(&session, &shell::Session::finished);
            QVERIFY(startAs(session, "Dora"));
            QVERIFY(session.window()->isVisible());
            // A change the window keeps until it closes.
            records::VellacardSettings settings = session.window()->settings();
            QVERIFY(settings.soundOn);
            settings.soundOn = false;
            session.window()->applySettings(settings);

            bool exitDialogShown = false;
            QTimer watch;  // any goodbye that shows is noted and closed
            connect(&watch, &QTimer::timeout, [&] {
                if (auto* exit = qobject_cast<shell::ExitDialog*>(QApplication::activeModalWidget())) {
                    exitDialogShown = true;
                    exit->close();
                }
            });
            watch.start(10);
            if (dialogOpen) {
                // The signal comes while the Preferences dialog runs its own loop.
                bool dialogUp = false;
                whenModalOpens([&](QWidget*) {
                    dialogUp = true;
                    QCOMPARE(::kill(::getpid(), signal), 0);
                });
                QAction* preferences = session.window()->action("mnuMoreOptions");
                QVERIFY(preferences);
                QTimer::singleShot(0, preferences, &QAction::trigger);
                QTRY_VERIFY_WITH_TIMEOUT(dialogUp, 10000);
            } else {
                QCOMPARE(::kill(::getpid(), signal), 0);
            }
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
            QVERIFY(!exitDialogShown);
            QVERIFY(!session.window()->isVisible());
        }
        QVERIFY(cardkit::sessionEnding());
        // The record the next start looks for to greet a known player.
        records::PlayerBanks banks;
        QCOMPARE(records::GetSavedScores(fx.larkspin(), "Dora", banks), records::RecordLoad::Loaded);
        QSettings store(fx.settingsFolder() + "/Mondrel30.ini", QSettings::IniFormat);
        QCOMPARE(store.value("Preferences/prfSound").toString(), QString("False"));
    }

    // A second copy that logs in as the player already playing is told so and
    // goes no further; another player starts as usual.
    void aSecondCopyOfAPlayerIsToldAndRefused() {
        SessionFolders fx;
        shell::Session first(shell::StartOptions{0, "United States"});
        QVERIFY(startAs(first, "Dora"));
        shell::Session second(shell::StartOptions{0, "United States"});
        bool started = true;
        const QStringList told = answerMessageBoxes([&] { started = startAs(second, "Dora"); });
        QVERIFY(!started);
        QCOMPARE(told, QStringList{shell::alreadyPlayingNotice("Dora")});
        QVERIFY(told.front().contains("already open for Dora"));
        QVERIFY(!second.window());
        shell::Session other(shell::StartOptions{0, "United States"});
        QVERIFY(startAs(other, "Eve"));
    }

    // The lock of a copy that crashed (its process is gone) is taken over, and
    // one that cannot be made at all keeps nobody out.
    void aCrashedCopysLockIsTakenOver() {
        QTemporaryDir data;
        const pid_t child = ::fork();
        if (child == 0) {  // takes the lock and dies without letting it go
            QLockFile held(data.filePath("Dora.lock"));
            ::_exit(held.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(data.filePath("Dora.lock")));
        shell::PlayerLock lock(data.path(), "Dora");
        QVERIFY(lock.tryLock());
        shell::PlayerLock again(data.path(), "Dora");
        QVERIFY(!again.tryLock());  // held now, by this process
        shell::PlayerLock nowhere(data.filePath("no/such/folder"), "Dora");
        QVERIFY(nowhere.tryLock());
    }
};

QTEST_MAIN(SessionGuardTest)
#include "session_guard_test.moc"
