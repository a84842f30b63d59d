// Whole runs of Vellacard through its start-up: login, splash, cover, the
// table with its menus, and the end with the settings and record written.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ShellFixture.h"
#include "cardkit/CardImages.h"
#include "cardkit/SiteLinks.h"
#include "play/GinGame.h"
#include "records/PlayerRecord.h"
#include "records/VellacardSettings.h"
#include "shell/BackgroundMenus.h"
#include "shell/DataFolder.h"
#include "shell/DesktopCover.h"
#include "shell/ExitDialog.h"
#include "shell/FirstRunDialog.h"
#include "shell/GuideViewer.h"
#include "shell/LoginDialog.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/PreferencesDialog.h"
#include "shell/ProgramLauncher.h"
#include "shell/SplashWindow.h"
#include "shell/Startup.h"
#include "shell/WebLinks.h"
#include "store/SettingsStore.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"

using namespace shelltest;

namespace {

// A program folder with the card faces, two backgrounds, a back and a cover picture.
struct SessionFixture : ProgramFolderFixture {
    // Serves as HOME for the whole fixture, so every test starts from an empty account whose
    // documents folder does not exist yet.
    QTemporaryDir home;

    // Each picture's size and colour is checked later: tableau2.jpg's 1024x768 becomes the table
    // size, winter.jpg's 900x700 the size after switching backgrounds, and readme.txt exists only
    // to show that the background menu leaves out files that are not pictures.
    SessionFixture() {
        addCardFaces();
        addPicture("pics/tableau2.jpg", {1024, 768}, QColor(20, 90, 50));
        addPicture("pics/winter.jpg", {900, 700}, QColor(200, 210, 230));
        addFile("pics/readme.txt", "pictures");
        addPicture("pics/backs/custom6.bmp", {118, 159}, Qt::darkRed);
        // The two cover pictures sort as 1600.jpg then stars.png, which is why
        // mnuFullScreenImage_1 is stars.png in backgroundThemeAndDesktopCover.
        addPicture("pics/fullscreen/1600.jpg", {64, 64}, Qt::darkBlue);
        addPicture("pics/fullscreen/stars.png", {64, 64}, Qt::blue);
        // The documents folder of a fresh account.
        qputenv("HOME", home.path().toLocal8Bit());
        // With XDG_CONFIG_HOME unset, Qt derives the user's configuration location from the HOME
        // set above rather than from the surrounding environment.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Ends in a slash so that a player name or file name can be appended directly, as in
    // larkspin() + "Alice1".
    QString larkspin() const { return home.path() + "/Documents/Larkspin/"; }

    // Opens the INI file the program itself reads and writes, so a test can seed preferences
    // before a start and read back what was written after the close.
    QSettings store() const { return QSettings(settingsFolder() + "/Mondrel30.ini", QSettings::IniFormat); }
};

// Logs in as `name` once the login dialog is up.
void loginAs(const QString& name) {
    // The name is put into the combo box's edit text and Play is clicked, so the dialog's own name
    // check and folder creation run as they would for a user.
    whenModalOpens([name](QWidget* modal) {
        auto* login = qobject_cast<shell::LoginDialog*>(modal);
        // On failure QVERIFY returns only from this lambda, but the failure is still recorded
        // against the running test.
        QVERIFY(login);
        login->nameBox()->setEditText(name);
        login->playButton()->click();
    });
}

// While it lives, a new player's first-run choice is answered by `choose`
// (by default "Play" with what it preselects).
struct FirstRunAnswer {
    // Checks every 10 ms whether the active modal widget is a first-run dialog; it keeps running
    // for the object's whole life, so any later first-run dialog is answered as well.
    QTimer poll;
    explicit FirstRunAnswer(std::function<void(shell::FirstRunDialog&)> choose = {}) {
        poll.setInterval(10);
        // choose is captured by value, so the callback outlives the constructor's argument; it
        // runs before Play so the test can change or inspect the choices first.
        QObject::connect(&poll, &QTimer::timeout, [choose] {
            // activeModalWidget() is null when no modal is open, and qobject_cast then yields
            // null, so most ticks do nothing.
            if (auto* first = qobject_cast<shell::FirstRunDialog*>(QApplication::activeModalWidget())) {
                if (choose) choose(*first);
                first->playButton()->click();
            }
        });
        poll.start();
    }
};

// Starts the session and lets the event loop run until the table is up or
// the start has ended; true when the table is up.
bool startAndWait(shell::Session& session, const std::function<void(shell::FirstRunDialog&)>& choose = {}) {
    // The spy exists before start() so that a finished signal emitted during the start itself is
    // counted.
    QSignalSpy finished(&session, &shell::Session::finished);
    // Built before start() because the first-run dialog can appear while start() runs or from the
    // event loop afterwards.
    const FirstRunAnswer answer(choose);
    // start() returning false means the session already ended inside it, for example when the
    // login dialog was closed.
    if (!session.start()) return false;
    // The start goes on from the event loop once the splash's time is up.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(session.isReady() || !finished.isEmpty(), 10000); }();
    // A start that ended through finished, such as a missing card picture, leaves isReady() false
    // and so returns false here.
    return session.isReady();
}

std::unique_ptr<shell::Session> startSession(const QString& name) {
    // The first start option is 0 here and 400 in the splash test, where the splash is watched;
    // "United States" is the country that selects the home-country addresses.
    auto session = std::make_unique<shell::Session>(shell::StartOptions{0, "United States"});
    // Registered before the start because the login dialog opens from within start().
    loginAs(name);
    if (!startAndWait(*session)) return nullptr;
    // Every test that waits for a deal sets the pace factor to 0.0 before doing so.
    session->window()->setPaceFactor(0.0);
    return session;
}

// Closes the main window and leaves through the exit dialog's "Exit" button.
QStringList closeThroughExitDialog(shell::Session& session) {
    // Spied before the window is closed so the wait below cannot miss the signal.
    QSignalSpy finished(&session, &shell::Session::finished);
    // Closing the main window brings up the exit dialog; its Exit button is what lets the session
    // end.
    whenModalOpens([](QWidget* modal) {
        auto* exit = qobject_cast<shell::ExitDialog*>(modal);
        QVERIFY(exit);
        exit->exitButton()->click();
    });
    // Every message box shown while the window closes and the session saves is answered and its
    // text collected, so tests can check for error reports about saving.
    QStringList messages = answerMessageBoxes([&] {
        session.window()->close();
        // Runs the event loop until the session finishes, or for at most 5 s, so the saves happen
        // inside the collection.
        finished.wait(5000);
    });
    return messages;
}

void waitForTheDeal(shell::MainWindow& window) {
    // A hand in progress and no running animation: only then are menu commands and bank edits made
    // without overlapping the deal.
    QTRY_VERIFY_WITH_TIMEOUT(window.game().isHandInProgress() && !window.tableView().isAnimating(), 10000);
}

}  // namespace

class ShellSessionTest : public QObject {
    Q_OBJECT

private slots:
    void startPlayExitWritesSettingsAndRecord();
    void closingTheLoginEndsBeforeAnythingShows();
    void splashTimeLetsEventsThroughAndEndsBeforeTheTable();
    void firstRunChoiceSetsTheRulesBeforeTheFirstDeal();
    void missingCardPictureEndsTheStart();
    void missingBackgroundAndBackGoOnQuietly();
    void backgroundThemeAndDesktopCover();
    void menuCommandsThatLeaveTheProgram();
    void foreignRecordIsReportedAndKeptAside();
    void unwritableRecordAndSettingsAreReported();
    void damagedSettingsFileIsToldOnceKeptAndReplaced();
    void unusableDocumentsFolderFallsBackToTheUsersDataFolder();
    void leftOversOfInterruptedSavesAreRemovedAtStart();
};

void ShellSessionTest::startPlayExitWritesSettingsAndRecord() {
    SessionFixture fx;
    // "Alice1" meets the name rule of three to eleven letters or digits tested in
    // shell_windows_test.
    auto session = startSession("Alice1");
    QVERIFY(session);
    shell::MainWindow& window = *session->window();
    QVERIFY(window.isVisible());
    // With the fake HOME the data folder resolves to Documents/Larkspin/ of the fresh account.
    QCOMPARE(shell::dataFolder(), fx.larkspin());
    // The player's folder exists as soon as the login is played.
    QVERIFY(QFileInfo(fx.larkspin() + "Alice1").isDir());
    // The defaults: the cover is up and the menu offers to show the desktop.
    QVERIFY(session->cover()->isVisible());
    QCOMPARE(window.action("mnuHide")->text(), QString("Show &Desktop"));
    // The default background is tableau2.jpg, so the table takes its 1024x768 size.
    QCOMPARE(window.tableWidget().tableSize(), QSize(1024, 768));

    waitForTheDeal(window);
    // Triggered after the deal, when there is a hand to sort.
    window.action("mnuSortRank")->trigger();
    // Banks are set directly so that the record written at the close has known totals.
    window.game().playerBank = 120;
    window.game().computerBank = -35;

    const QStringList messages = closeThroughExitDialog(*session);
    // QVERIFY2 prints every collected message if any appeared.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(!session->cover()->isVisible());

    QSettings store = fx.store();
    store.beginGroup("Preferences");
    QCOMPARE(store.value("player1Name").toString(), QString("Alice1"));
    QCOMPARE(store.value("prfMondrelBackground").toString(), QString("tableau2.jpg"));
    // Booleans are stored as the text "True" or "False", not as numbers.
    QCOMPARE(store.value("prfHideDesktop").toString(), QString("True"));
    QCOMPARE(store.value("prfFullScreenImage").toString(), QString("1600.jpg"));
    QCOMPARE(store.value("prfCardSpace").toString(), QString("25"));
    QCOMPARE(store.value("prfTheme").toString(), QString("cats"));
    QVERIFY(store.contains("prfMouseRightLeft "));
    // Only some preference keys are written; prfMoveDelay must not appear in the file.
    QVERIFY(!store.contains("prfMoveDelay"));

    records::PlayerBanks banks;
    // Reads the player's record back from the data folder through the same loader the program
    // uses.
    QCOMPARE(records::GetSavedScores(fx.larkspin(), "Alice1", banks), records::RecordLoad::Loaded);
    QCOMPARE(banks.playerBank, 120);
    QCOMPARE(banks.computerBank, -35);

    // The next run of the same player starts with those totals and the name offered.
    auto again = startSession("Alice1");
    QVERIFY(again);
    QCOMPARE(again->window()->game().playerBank, 120);
    QCOMPARE(again->window()->game().computerBank, -35);
    // The second session is closed the same way; its messages are not checked here.
    closeThroughExitDialog(*again);
}

void ShellSessionTest::closingTheLoginEndsBeforeAnythingShows() {
    SessionFixture fx;
    shell::Session session(shell::StartOptions{0, {}});
    // Closing the login modal instead of playing it must end the start synchronously.
    whenModalOpens([](QWidget* modal) { modal->close(); });
    QVERIFY(!session.start());
    QVERIFY(session.window() == nullptr);
    // The Guest folder is made only by Play, so a closed login leaves no player folder behind.
    QVERIFY(!QFileInfo::exists(fx.larkspin() + "Guest"));
}

void ShellSessionTest::splashTimeLetsEventsThroughAndEndsBeforeTheTable() {
    SessionFixture fx;
    // A 400 ms splash, long enough to check what happens while it is up.
    shell::Session session(shell::StartOptions{400, "United States"});
    loginAs("Hal");
    QSignalSpy ready(&session, &shell::Session::ready);
    const FirstRunAnswer answer;
    QVERIFY(session.start());
    // start() came back at once: the splash shows, the table does not yet.
    auto splashShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<shell::SplashWindow*>(w) && w->isVisible()) return true;
        }
        return false;
    };
    QVERIFY(splashShown());
    QVERIFY(session.window() == nullptr);
    bool timerRan = false;
    // This 10 ms timer can fire only if the event loop runs while the splash shows, proving the
    // splash does not block.
    QTimer::singleShot(10, [&] { timerRan = true; });
    QTRY_VERIFY(timerRan);  // the event loop runs during the splash
    QVERIFY(!session.isReady());
    // ready comes once the splash time has passed; up to 5 s is allowed.
    QVERIFY(ready.wait(5000));
    QVERIFY(!splashShown());
    QVERIFY(session.window() && session.window()->isVisible());
    session.window()->setPaceFactor(0.0);
    waitForTheDeal(*session.window());
    closeThroughExitDialog(session);
}

void ShellSessionTest::firstRunChoiceSetsTheRulesBeforeTheFirstDeal() {
    SessionFixture fx;
    shell::Session session(shell::StartOptions{0, "United States"});
    loginAs("Ivy");
    bool asked = false;
    // Starts at 1 and is overwritten in the callback: 0 if no window exists yet, otherwise the
    // current hand serial. The check at the end then needs a hand dealt after the choice, e.g.
    // serial 1 > 0 when asked before any window.
    uint64_t handsBefore = 1;
    QStringList explanations;
    QVERIFY(startAndWait(session, [&](shell::FirstRunDialog& first) {
        asked = true;
        // Asked before the first deal, with the defaults preselected and a line for each choice.
        handsBefore = session.window() ? session.window()->game().handSerial() : 0;
        // Index 0 is the Simple variant and the first difficulty, both preselected; the spread box
        // starts unchecked.
        QVERIFY(first.variantButtons()[0]->isChecked());
        QCOMPARE(first.variantButtons()[0]->text(), QString("Simple"));
        QVERIFY(first.difficultyButtons()[0]->isChecked());
        QCOMPARE(first.difficultyButtons().size(), records::kDifficultyNames.size());
        QVERIFY(!first.spreadBox()->isChecked());
        // Every line of explanation is a QLabel named "explanation", collected so their count and
        // texts can be checked after the dialog closes.
        for (const QLabel* line : first.findChildren<QLabel*>("explanation")) explanations << line->text();
        // Variant index 2 is Oklahoma and difficulty index 1 is Expert, as the comparisons after
        // the start confirm.
        first.variantButtons()[2]->setChecked(true);  // Oklahoma
        first.difficultyButtons()[1]->setChecked(true);
        first.spreadBox()->setChecked(true);
    }));
    QVERIFY(asked);
    // One explanation per variant (three), one per difficulty name and one for the spread box;
    // with N difficulty names that is 3 + N + 1 lines.
    QCOMPARE(explanations.size(), 3 + records::kDifficultyNames.size() + 1);
    for (const QString& line : explanations) QVERIFY(!line.isEmpty());
    shell::MainWindow& window = *session.window();
    window.setPaceFactor(0.0);
    QCOMPARE(window.game().options().variant, play::Variant::Oklahoma);
    QCOMPARE(window.game().options().difficulty, play::Difficulty::Expert);
    QVERIFY(window.settings().spreadHand);
    // Spreading the hand raises the card spacing above the default 25.
    QVERIFY(window.tableView().spacing().cardSpacing > 25);
    // The first hand is dealt under the chosen rules, and the status line names them.
    waitForTheDeal(window);
    QVERIFY(window.game().handSerial() > handsBefore);
    QVERIFY(window.tableWidget().rulesText().startsWith("Oklahoma rules:"));
    // The status line quotes the game's knock limit as "<limit> or less", so it follows the
    // current rules state.
    QVERIFY(window.tableWidget().rulesText().contains(QString::number(window.game().state().knockLimit) + " or less"));
    // Stored at once.
    QCOMPARE(fx.store().value("Preferences/prfOpOklahoma").toString(), QString("True"));
    QCOMPARE(fx.store().value("Preferences/prfDifficulty").toString(), QString("Expert"));
    QCOMPARE(fx.store().value("Preferences/prfSpreadHand").toString(), QString("True"));
    closeThroughExitDialog(session);

    // Known from now on: no choice at the next start.
    shell::Session again(shell::StartOptions{0, "United States"});
    loginAs("Ivy");
    asked = false;
    // The callback runs only if a first-run dialog appears, so asked stays false when it is
    // skipped.
    QVERIFY(startAndWait(again, [&](shell::FirstRunDialog&) { asked = true; }));
    QVERIFY(!asked);
    QCOMPARE(again.window()->game().options().variant, play::Variant::Oklahoma);
    again.window()->setPaceFactor(0.0);
    waitForTheDeal(*again.window());
    closeThroughExitDialog(again);
}

void ShellSessionTest::missingCardPictureEndsTheStart() {
    SessionFixture fx;
    // Card 45 lies in the court-card range 40 to 51, so the dogs theme cannot be loaded fully.
    fx.removeFile("pics/dogs/45.bmp");
    {
        QSettings store = fx.store();
        store.setValue("Preferences/prfTheme", "dogs");
    }
    shell::Session session(shell::StartOptions{0, {}});
    loginAs("Guest");
    bool started = true;
    QSignalSpy finished(&session, &shell::Session::finished);
    // The start is run inside the message collection so that the missing-picture report is
    // captured and answered.
    const QStringList messages = answerMessageBoxes([&] { started = startAndWait(session); });
    QVERIFY(!started);
    // finished is emitted exactly once and the exit status is 1, so the failed start ends the
    // program as a failure.
    QCOMPARE(finished.count(), 1);  // the program ends, and says it failed
    QCOMPARE(session.exitStatus(), 1);
    QCOMPARE(messages, QStringList{"Could not find card image, please re-install the program"});
    // The stored theme goes back to cats, so the next start does not hit the same missing picture.
    QCOMPARE(fx.store().value("Preferences/prfTheme").toString(), QString("cats"));
}

void ShellSessionTest::missingBackgroundAndBackGoOnQuietly() {
    SessionFixture fx;
    {
        QSettings store = fx.store();
        store.setValue("Preferences/prfMondrelBackground", "gone.jpg");
        store.setValue("Preferences/prfMondrelCustomBackFace", "gone.bmp");
        store.setValue("Preferences/prfCardSpace", "wide");
    }
    std::unique_ptr<shell::Session> session;
    const QStringList messages = answerMessageBoxes([&] { session = startSession("Fay"); });
    QVERIFY(session);
    QVERIFY(messages.isEmpty());
    waitForTheDeal(*session->window());
    // The non-numeric "wide" falls back to a spacing of 25.
    QCOMPARE(session->window()->settings().cardSpacing, int16_t(25));
    closeThroughExitDialog(*session);
    // The names are remembered for a later run in which the files are back.
    QSettings store = fx.store();
    // The missing file names are written back unchanged, while the spacing is rewritten as the 25
    // actually used.
    QCOMPARE(store.value("Preferences/prfMondrelBackground").toString(), QString("gone.jpg"));
    QCOMPARE(store.value("Preferences/prfMondrelCustomBackFace").toString(), QString("gone.bmp"));
    QCOMPARE(store.value("Preferences/prfCardSpace").toString(), QString("25"));
}

void ShellSessionTest::backgroundThemeAndDesktopCover() {
    SessionFixture fx;
    {
        QSettings store = fx.store();
        // Starts without the cover so the menu's caption and the toggling can be checked from the
        // other side.
        store.setValue("Preferences/prfHideDesktop", "False");
    }
    auto session = startSession("Bob");
    QVERIFY(session);
    shell::MainWindow& window = *session->window();
    waitForTheDeal(window);
    // Without the cover the menu keeps its caption.
    QVERIFY(!session->cover()->isVisible());
    QCOMPARE(window.action("mnuHide")->text(), QString("Hide &Desktop"));

    // Backgrounds: the pictures of "pics/" in name order, the readme left out.
    QAction* first = window.action("mnuBackgoundSelected_0");
    QAction* second = window.action("mnuBackgoundSelected_1");
    QCOMPARE(shell::pictureName(first), QString("tableau2.jpg"));
    QCOMPARE(shell::pictureName(second), QString("winter.jpg"));
    // The item at index 1 shows as number 2 with an access key, followed by the file's title:
    // winter.jpg becomes "&2 Winter".
    QCOMPARE(second->text(), QString("&2 Winter"));  // its title, with an access key of its own
    // Only two pictures exist in pics/, so the third menu slot is hidden; readme.txt does not take
    // it.
    QVERIFY(!window.action("mnuBackgoundSelected_2")->isVisible());
    QVERIFY(first->isChecked());
    second->trigger();
    // Choosing a background resizes the table to that picture, here winter.jpg's 900x700.
    QCOMPARE(window.tableWidget().tableSize(), QSize(900, 700));
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    QCOMPARE(window.settings().background, QString("winter.jpg"));

    // Court-card theme through the preferences dialog.
    whenModalOpens([](QWidget* modal) {
        auto* prefs = qobject_cast<shell::PreferencesDialog*>(modal);
        QVERIFY(prefs);
        // Chooses the theme by its text in the combo box and saves, which closes the modal
        // preferences dialog.
        prefs->courtTheme->setCurrentIndex(prefs->courtTheme->findText("dogs"));
        prefs->saveButton->click();
    });
    // mnuMoreOptions opens the preferences dialog modally; the callback above answers it before
    // trigger() returns.
    window.action("mnuMoreOptions")->trigger();
    QCOMPARE(window.settings().courtTheme, QString("dogs"));
    // Save wrote the file at once: a crash now keeps the new preferences.
    QCOMPARE(fx.store().value("Preferences/prfTheme").toString(), QString("dogs"));
    QCOMPARE(fx.store().value("Preferences/prfMondrelBackground").toString(), QString("winter.jpg"));
    // Card 51 is a court card and now shows the dogs picture; card 39 is below the court range 40
    // to 51 and keeps its face.
    QCOMPARE(window.cardImages().face(51).pixelColor(50, 80), QColor(Qt::yellow));
    QCOMPARE(window.cardImages().face(39).pixelColor(50, 80), QColor(Qt::white));

    // Hide Desktop shows the cover and flips the caption; Show Desktop undoes it.
    window.action("mnuHide")->trigger();
    QVERIFY(session->cover()->isVisible());
    QCOMPARE(window.action("mnuHide")->text(), QString("Show &Desktop"));
    QVERIFY(window.settings().coverDesktop);
    QCOMPARE(window.settings().coverPicture, QString("1600.jpg"));
    // The cover's picture menu, and the cover stepping aside while the window is minimised.
    QAction* stars = window.action("mnuFullScreenImage_1");
    QCOMPARE(shell::pictureName(stars), QString("stars.png"));
    stars->trigger();
    QCOMPARE(session->cover()->pictureName(), QString("stars.png"));
    QCOMPARE(window.settings().coverPicture, QString("stars.png"));
    // Minimising and restoring reach the cover through window events, hence the retrying checks.
    window.showMinimized();
    QTRY_VERIFY(!session->cover()->isVisible());
    window.showNormal();
    QTRY_VERIFY(session->cover()->isVisible());

    window.action("mnuHide")->trigger();
    QVERIFY(!session->cover()->isVisible());
    QCOMPARE(window.action("mnuHide")->text(), QString("Hide &Desktop"));
    QVERIFY(!window.settings().coverDesktop);

    // A new spacing lays the table out again.
    whenModalOpens([](QWidget* modal) {
        auto* prefs = qobject_cast<shell::PreferencesDialog*>(modal);
        QVERIFY(prefs);
        // Cleared first, then typed key by key so that the spacing field's own input handling
        // runs.
        prefs->cardSpacing->clear();
        QTest::keyClicks(prefs->cardSpacing, "31");
        prefs->saveButton->click();
    });
    window.action("mnuMoreOptions")->trigger();
    QCOMPARE(window.settings().cardSpacing, int16_t(31));
    QCOMPARE(window.tableView().spacing().cardSpacing, 31);

    // Spread over the table, the hand takes more of its width; stored at once.
    const int narrowHand = window.tableWidget().tableLayout().playerHand.width();
    whenModalOpens([](QWidget* modal) {
        auto* prefs = qobject_cast<shell::PreferencesDialog*>(modal);
        QVERIFY(prefs);
        QVERIFY(!prefs->spreadHand->isChecked());  // off by default
        prefs->spreadHand->setChecked(true);
        prefs->saveButton->click();
    });
    window.action("mnuMoreOptions")->trigger();
    QVERIFY(window.settings().spreadHand);
    // Spreading raises the spacing the table uses above the 31 chosen just before.
    QVERIFY(window.tableView().spacing().cardSpacing > 31);
    // The table is laid out again through the event loop, so the wider hand is waited for.
    QTRY_VERIFY(window.tableWidget().tableLayout().playerHand.width() > narrowHand);
    QCOMPARE(fx.store().value("Preferences/prfSpreadHand").toString(), QString("True"));

    // Save Position writes both hands into the player's data folder, never
    // into the program folder, and says where.
    const QStringList saved = answerMessageBoxes([&] { window.action("mnuSavePosition")->trigger(); });
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved[0].startsWith("Position saved to.. " + fx.larkspin() + "bug.txt"));
    QFile dump(fx.larkspin() + "bug.txt");
    QVERIFY(dump.open(QIODevice::ReadOnly));
    // The position dump begins with the player's hand.
    QVERIFY(dump.readAll().startsWith("'player hand "));
    QVERIFY(!QFile::exists(fx.programFolder() + "/bug.txt"));

    closeThroughExitDialog(*session);
    QSettings store = fx.store();
    QCOMPARE(store.value("Preferences/prfMondrelBackground").toString(), QString("winter.jpg"));
    QCOMPARE(store.value("Preferences/prfTheme").toString(), QString("dogs"));
    // The cover was switched off last, so False is what the close writes.
    QCOMPARE(store.value("Preferences/prfHideDesktop").toString(), QString("False"));
    QCOMPARE(store.value("Preferences/prfFullScreenImage").toString(), QString("stars.png"));
    QCOMPARE(store.value("Preferences/prfCardSpace").toString(), QString("31"));
}

void ShellSessionTest::menuCommandsThatLeaveTheProgram() {
    SessionFixture fx;
    // The links file the address functions read; referral is added to the poker site's addresses
    // as ?source=vc.
    fx.addFile("links.ini",
               "[Sites]\nmaker=https://maker.test\nforum=https://forum.test\n"
               "poker=https://poker.test\nreferral=vc\n");
    fx.addFile("help/quickstart.html", "<html></html>");
    // The companion program only has to exist as a file in the program folder; the starter below
    // replaces actually running it.
    fx.addFile("tessaro", "#!/bin/sh\n");
    QList<QUrl> opened;
    QStringList started;
    // Replaces the desktop's URL opener; returning true reports the address as opened.
    cardkit::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // Replaces process starting and records only the program's file name.
    shell::setProcessStarter([&](const QString& program, const QString&) {
        started << QFileInfo(program).fileName();
        return true;
    });
    auto session = startSession("Erin");
    QVERIFY(session);
    shell::MainWindow& window = *session->window();
    waitForTheDeal(window);

    // Five items in order: the local quick start guide, the forum, More Games 3 and 1 (poker site
    // and home page), and Poker, which starts tessaro instead of opening a page. That yields the
    // four addresses and one program checked below.
    window.action("mnuContents")->trigger();
    window.action("mnuForum")->trigger();
    window.action("mnuMoreGames_3")->trigger();  // "Video Poker" is the advertised site, not Tessaro
    window.action("mnuMoreGames_1")->trigger();
    window.action("mnuPoker")->trigger();
    // Updates come with the system's packages: the item says so and starts nothing.
    const QStringList updates = answerMessageBoxes([&] { window.action("mnuCheckUpdate")->trigger(); });
    QCOMPARE(updates, QStringList{shell::MenuCommands::updatesMessage()});
    QVERIFY(updates[0].contains("package manager"));
    QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(fx.programFolder() + "/help/quickstart.html"),
                                  QUrl("https://forum.test/forums/index.php"), QUrl("https://poker.test/?source=vc"),
                                  QUrl("https://maker.test/")}));
    QCOMPARE(started, QStringList{"tessaro"});
    QFile log(fx.larkspin() + "debug.txt");
    // Passes when there is no log or the log does not mention the update handler, so the item is
    // not logged as an error.
    QVERIFY(!log.open(QIODevice::ReadOnly) || !log.readAll().contains("mnuCheckUpdate_Click"));

    window.action("mnuAbout")->trigger();
    // The About dialog is a non-modal child found by its object name.
    auto* about = window.findChild<QDialog*>("frmAbout");
    QVERIFY(about && about->isVisible() && !about->isModal());
    // Asked for again while it is open, the one About window comes forward.
    window.action("mnuAbout")->trigger();
    // A second trigger brings the open dialog forward rather than creating another one.
    QCOMPARE(window.findChildren<QDialog*>("frmAbout").size(), 1);
    about->accept();

    // With nothing on the desktop to open it, the guide shows in the program's own viewer.
    cardkit::setUrlOpener([](const QUrl&) { return false; });
    window.action("mnuContents")->trigger();
    auto* guide = window.findChild<shell::GuideViewer*>("frmGuide");
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->browser()->source(), QUrl::fromLocalFile(fx.programFolder() + "/help/quickstart.html"));
    guide->close();

    // Clears both hooks so no later test runs with this test's recorders.
    cardkit::setUrlOpener(nullptr);
    shell::setProcessStarter(nullptr);
    closeThroughExitDialog(*session);
}

void ShellSessionTest::foreignRecordIsReportedAndKeptAside() {
    SessionFixture fx;
    // A record file at <player>/<player>.txt that the loader cannot read.
    QDir().mkpath(fx.larkspin() + "Carol");
    {
        QFile foreign(fx.larkspin() + "Carol/Carol.txt");
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("not a record of ours\r\n");
    }
    std::unique_ptr<shell::Session> session;
    const QStringList messages = answerMessageBoxes([&] { session = startSession("Carol"); });
    QVERIFY(session);
    QCOMPARE(messages.size(), 1);
    // The unreadable record is reported once and the player starts with a bank of 0.
    QVERIFY(messages[0].contains("could not be read"));
    QCOMPARE(session->window()->game().playerBank, 0);
    waitForTheDeal(*session->window());
    session->window()->game().playerBank = 7;

    QVERIFY(closeThroughExitDialog(*session).isEmpty());
    // At the close the foreign file is kept unchanged as .bak and a proper record with the new
    // bank is written in its place.
    QFile kept(fx.larkspin() + "Carol/Carol.txt.bak");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("not a record of ours\r\n"));
    records::PlayerBanks banks;
    QCOMPARE(records::GetSavedScores(fx.larkspin(), "Carol", banks), records::RecordLoad::Loaded);
    QCOMPARE(banks.playerBank, 7);
}

void ShellSessionTest::unwritableRecordAndSettingsAreReported() {
    SessionFixture fx;
    auto session = startSession("Dave");
    QVERIFY(session);
    waitForTheDeal(*session->window());
    // Neither file can be written any more: where each should go, something else is in the way.
    QDir(fx.larkspin() + "Dave").removeRecursively();
    QFile blocker(fx.larkspin() + "Dave");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();
    const QString storeFile = fx.settingsFolder() + "/Mondrel30.ini";
    QFile::remove(storeFile);
    QDir().mkpath(storeFile);

    const QStringList messages = closeThroughExitDialog(*session);
    // Two reports in this order: preferences first, then the totals.
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].contains("preferences could not be saved"));
    QVERIFY(messages[1].contains("totals could not be saved"));
}

void ShellSessionTest::damagedSettingsFileIsToldOnceKeptAndReplaced() {
    SessionFixture fx;
    QDir().mkpath(fx.settingsFolder());
    {
        QFile garbage(fx.settingsFolder() + "/Mondrel30.ini");
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // 4096 fixed, formula-made bytes that the program must treat as a damaged settings file.
        for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919 + 13) % 256));
        garbage.write(bytes);
    }
    std::unique_ptr<shell::Session> session;
    const QStringList told = answerMessageBoxes([&] { session = startSession("Gus"); });
    QVERIFY(session);
    QCOMPARE(told.size(), 1);
    // A single message that names the kept copy and says that defaults are used.
    QVERIFY2(told[0].contains("Mondrel30.ini.bak") && told[0].contains("defaults"), qPrintable(told[0]));
    QFile kept(fx.settingsFolder() + "/Mondrel30.ini.bak");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The damaged file is kept whole as Mondrel30.ini.bak.
    QCOMPARE(kept.size(), qint64(4096));
    shell::MainWindow& window = *session->window();
    waitForTheDeal(window);
    // The Show Hand menu's choice is the one written at close.
    answerMessageBoxes([&] { window.action("mnuShowComputerHand")->trigger(); });
    QVERIFY(!window.game().options().computerHandHidden);

    const QStringList messages = closeThroughExitDialog(*session);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QSettings store = fx.store();
    // The file rewritten at the close is readable again.
    QCOMPARE(store.status(), QSettings::NoError);
    // prfShowHide follows the Show Hand choice, and the player's name is written again.
    QCOMPARE(store.value("Preferences/prfShowHide").toString(), QString("False"));
    QCOMPARE(store.value("Preferences/player1Name").toString(), QString("Gus"));
}

void ShellSessionTest::unusableDocumentsFolderFallsBackToTheUsersDataFolder() {
    SessionFixture fx;
    {
        // A file where the Documents folder should be makes the documents location unusable.
        QFile documents(fx.home.path() + "/Documents");  // a file where the folder should be
        QVERIFY(documents.open(QIODevice::WriteOnly));
    }
    const QString userData = fx.home.path() + "/share";
    // XDG_DATA_HOME sets where the user's data folder is, so the fallback path is known in
    // advance.
    qputenv("XDG_DATA_HOME", userData.toLocal8Bit());
    const QString expected = userData + "/Larkspin/";

    std::unique_ptr<shell::Session> session;
    QStringList messages = answerMessageBoxes([&] { session = startSession("Hal"); });
    QVERIFY(session);
    QCOMPARE(messages.size(), 1);
    // The fallback is reported once and the message names the folder used.
    QVERIFY2(messages[0].startsWith("The Appdata folder does not exist") && messages[0].contains(expected),
             qPrintable(messages[0]));
    QCOMPARE(shell::dataFolder(), expected);
    QVERIFY(QFileInfo(expected + "Hal").isDir());
    waitForTheDeal(*session->window());
    session->window()->game().playerBank = 44;
    messages = closeThroughExitDialog(*session);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));

    // The next run finds the totals there again, whatever the current folder.
    QDir::setCurrent(fx.home.path());
    std::unique_ptr<shell::Session> again;
    answerMessageBoxes([&] { again = startSession("Hal"); });
    QVERIFY(again);
    QCOMPARE(again->window()->game().playerBank, 44);
    // Messages from this close are answered but not checked.
    answerMessageBoxes([&] { closeThroughExitDialog(*again); });
    // Nothing was created relative to the current folder.
    QVERIFY(!QFileInfo::exists(fx.home.path() + "/Larkspin"));
    // Restored so later tests use the default data location again.
    qunsetenv("XDG_DATA_HOME");
}

void ShellSessionTest::leftOversOfInterruptedSavesAreRemovedAtStart() {
    SessionFixture fx;
    QDir().mkpath(fx.larkspin() + "Ivy");
    QDir().mkpath(fx.settingsFolder());
    // Leftovers are the program's own settings file and player record with a random suffix added;
    // the others share the suffixes but belong to other names and must survive the start.
    const QStringList leftOvers = {fx.settingsFolder() + "/Mondrel30.ini.Ab12Cd", fx.larkspin() + "Ivy/Ivy.txt.q9W8e7"};
    const QStringList others = {fx.settingsFolder() + "/Tessaro.ini.Ab12Cd", fx.larkspin() + "Ivy/notes.txt.q9W8e7"};
    // Each file is created empty; its existence is all that is checked.
    for (const QString& name : leftOvers + others) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto session = startSession("Ivy");
    QVERIFY(session);
    for (const QString& name : leftOvers) QVERIFY2(!QFile::exists(name), qPrintable(name));
    for (const QString& name : others) QVERIFY2(QFile::exists(name), qPrintable(name));
    waitForTheDeal(*session->window());
    closeThroughExitDialog(*session);
}

QTEST_MAIN(ShellSessionTest)
#include "shell_session_test.moc"
