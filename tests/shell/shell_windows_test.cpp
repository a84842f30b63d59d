// The shell's windows one by one: login, preferences, cover, exit and About
// dialogs, picture menus, card pictures, links and companion programs.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include "ShellFixture.h"
#include "cardkit/SiteLinks.h"
#include "diag/ErrorTail.h"
#include "records/VellacardSettings.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMenus.h"
#include "shell/CardPictures.h"
#include "shell/DataFolder.h"
#include "shell/DesktopCover.h"
#include "shell/ExitDialog.h"
#include "shell/LoginDialog.h"
#include "shell/PlayerName.h"
#include "shell/PreferencesDialog.h"
#include "shell/ProgramLauncher.h"
#include "shell/WebLinks.h"

using namespace shelltest;

namespace {

// The links file shared by the address, exit dialog and About tests; the maker address has no
// trailing slash and the forum address has one.
const QByteArray kLinks =
    "[Sites]\n"
    "maker=https://maker.test\n"
    "forum=https://forum.maker.test/\n"
    "poker=https://poker.test\n"
    "pokerSignup=https://poker.test/join.html\n"
    "pokerInstaller=https://poker.test/setup.exe\n"
    "referral=vc\n";

// A function-local static list shared by the opener installed in init() and each test's checks.
QList<QUrl>& openedUrls() {
    static QList<QUrl> urls;
    return urls;
}

// When no log exists the open fails, readAll() returns nothing, and the text is empty, so
// contains() checks on it fail.
QString logText(const QString& dataFolder) {
    QFile log(dataFolder + "debug.txt");
    log.open(QIODevice::ReadOnly);
    return QString::fromLatin1(log.readAll());
}

}  // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init() before each test function, so every test starts with an empty list and a
    // recording opener.
    void init() {
        openedUrls().clear();
        cardkit::setUrlOpener([](const QUrl& url) {
            openedUrls() << url;
            return true;
        });
    }
    // Runs after each test function and removes the recording opener.
    void cleanup() { cardkit::setUrlOpener(nullptr); }

    void playerNameRule_data();
    void playerNameRule();
    void loginPlayCreatesThePlayersFolder();
    void loginRefusesInvalidNames_data();
    void loginRefusesInvalidNames();
    void loginKeyFilter();
    void loginKeyFilterWhenTheBoxHasTheFocus();
    void loginListsEarlierNamesFromFoldersOnly();
    void loginCloseBoxIsNotPlay();

    void coverPictureChoice_data();
    void coverPictureChoice();
    void coverNeverKeepsTheFocus();
    void pictureMenusOfferElevenPicturesWithoutReadme();
    void cardPicturesStopAtTheFirstMissingFile();

    void preferencesSpacingRule_data();
    void preferencesSpacingRule();
    void preferencesSaveTakesEveryChoice();
    void preferencesCancelChangesNothing();
    void preferencesBackAndThemeChoices();
    void preferencesComputerChoice();

    void webAddresses_data();
    void webAddresses();
    void unconfiguredSiteOpensNothingAndIsLogged();
    void companionPrograms();
    void exitDialogButtons();
    void aboutDialogShowsVersionAndLink();
};

// The rule: three to eleven ASCII letters or digits. "ab" (2) and "abcdefghij12" (12) fall outside
// the length; blanks, underscores, slashes, dots and accented letters are refused.
void ShellWindowsTest::playerNameRule_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << "Guest" << true;
    QTest::newRow("three") << "ab1" << true;
    QTest::newRow("eleven") << "abcdefghij1" << true;
    QTest::newRow("two") << "ab" << false;
    QTest::newRow("twelve") << "abcdefghij12" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "ann bee" << false;
    QTest::newRow("underscore") << "ann_bee" << false;
    QTest::newRow("parent folder") << "../etc" << false;
    QTest::newRow("separator") << "a/b/c" << false;
    QTest::newRow("accented letter") << "Zo\u00eb123" << false;
}

void ShellWindowsTest::playerNameRule() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(shell::isValidPlayerName(name), valid);
}

void ShellWindowsTest::loginPlayCreatesThePlayersFolder() {
    ProgramFolderFixture fx;
    // The data folder does not exist yet, as on a first run; Play must create it along with the
    // player's folder.
    const QString larkspin = fx.dataFolder() + "Larkspin/";  // not there yet: a first run
    shell::LoginDialog dialog("Guest", larkspin);
    QCOMPARE(dialog.nameBox()->currentText(), QString("Guest"));
    // With no folder to list, the combo box has no earlier names, yet shows the remembered name as
    // its text.
    QCOMPARE(dialog.nameBox()->count(), 0);
    dialog.show();
    dialog.playButton()->click();
    // playedByButton() tells a Play from a close, which also ends the dialog.
    QVERIFY(dialog.playedByButton());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.playerName(), QString("Guest"));
    QVERIFY(QFileInfo(larkspin + "Guest").isDir());
}

void ShellWindowsTest::loginRefusesInvalidNames_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("typed");
    // A short typed name, and names that arrive from the settings store past the key filter.
    QTest::newRow("two letters typed") << ""
                                       << "ab";
    QTest::newRow("stored with a blank") << "bad name"
                                         << "";
    QTest::newRow("stored path") << "../../tmp"
                                 << "";
    QTest::newRow("stored too long") << "abcdefghijkl"
                                     << "";
}

void ShellWindowsTest::loginRefusesInvalidNames() {
    QFETCH(QString, remembered);
    QFETCH(QString, typed);
    ProgramFolderFixture fx;
    shell::LoginDialog dialog(remembered, fx.dataFolder());
    dialog.show();
    // Only the typed rows replace the text; otherwise Play sees the remembered name as given.
    if (!typed.isEmpty()) {
        dialog.nameBox()->lineEdit()->clear();
        QTest::keyClicks(dialog.nameBox()->lineEdit(), typed);
    }
    const QStringList messages = answerMessageBoxes([&] { dialog.playButton()->click(); });
    QCOMPARE(messages, QStringList{"The user name is not valid"});
    QVERIFY(!dialog.playedByButton());
    QVERIFY(dialog.isVisible());
    // A refused name creates no folder at all.
    QCOMPARE(QDir(fx.dataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    // The dialog stays usable: a good name is accepted afterwards.
    dialog.nameBox()->lineEdit()->clear();
    // The same dialog accepts a valid name afterwards, so a refusal leaves it usable.
    QTest::keyClicks(dialog.nameBox()->lineEdit(), "Abc4");
    dialog.playButton()->click();
    QVERIFY(dialog.playedByButton());
    QCOMPARE(dialog.playerName(), QString("Abc4"));
}

void ShellWindowsTest::loginKeyFilter() {
    ProgramFolderFixture fx;
    shell::LoginDialog dialog("", fx.dataFolder());
    dialog.show();
    QLineEdit* edit = dialog.nameBox()->lineEdit();
    edit->clear();
    // Only letters and digits pass the filter: "ab_ c-9!" keeps a, b, c and 9, giving "abc9".
    QTest::keyClicks(edit, "ab_ c-9!");
    QCOMPARE(edit->text(), QString("abc9"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString("abc"));
    // "abc" plus "defghijk" makes eleven characters, the longest valid name.
    QTest::keyClicks(edit, "defghijk");
    QCOMPARE(edit->text(), QString("abcdefghijk"));
    // A twelfth character takes the eleventh away instead.
    QTest::keyClick(edit, 'z');
    QCOMPARE(edit->text(), QString("abcdefghij"));
    // Enter plays, like the default button.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(dialog.playedByButton());
    QCOMPARE(dialog.playerName(), QString("abcdefghij"));
}

void ShellWindowsTest::loginKeyFilterWhenTheBoxHasTheFocus() {
    // The window system hands the keys to the focused combo box, which passes
    // them on to its text field itself: the same rules hold.
    ProgramFolderFixture fx;
    shell::LoginDialog dialog("", fx.dataFolder());
    dialog.show();
    QComboBox* box = dialog.nameBox();
    box->lineEdit()->clear();
    // Keys go to the combo box itself rather than its line edit; the same filter and length rule
    // apply.
    QTest::keyClicks(box, "ab_ cdefghijk");
    QCOMPARE(box->currentText(), QString("abcdefghijk"));
    QTest::keyClick(box, 'z');
    QCOMPARE(box->currentText(), QString("abcdefghij"));
    QTest::keyClick(box, Qt::Key_Backspace);
    // Backspace still removes one character: ten become nine.
    QCOMPARE(box->currentText(), QString("abcdefghi"));
}

void ShellWindowsTest::loginListsEarlierNamesFromFoldersOnly() {
    ProgramFolderFixture fx;
    // Folders are listed only when their names are valid, so "not a name" is left out; Carol is a
    // file and is left out too.
    for (const char* folder : {"Alice", "Bob42", "not a name"}) QDir().mkpath(fx.dataFolder() + folder);
    QFile file(fx.dataFolder() + "Carol");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    shell::LoginDialog dialog("Bob42", fx.dataFolder());
    QStringList names;
    for (int i = 0; i < dialog.nameBox()->count(); ++i) names << dialog.nameBox()->itemText(i);
    // Sorted because the test does not depend on the order in which the box lists names.
    names.sort();
    QCOMPARE(names, (QStringList{"Alice", "Bob42"}));
    QCOMPARE(dialog.nameBox()->currentText(), QString("Bob42"));
}

void ShellWindowsTest::loginCloseBoxIsNotPlay() {
    ProgramFolderFixture fx;
    shell::LoginDialog dialog("Guest", fx.dataFolder());
    dialog.show();
    // The frame's close returns true and leaves the result Rejected.
    QVERIFY(dialog.close());
    QVERIFY(!dialog.playedByButton());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The rules traced: a picture named after the screen width wins (1024, 1280, 1440); a width with
// no picture, such as 1366, gets 1600.jpg; a remembered picture that exists wins; one that is gone
// falls back to the width rule; an empty folder gives an empty name.
void ShellWindowsTest::coverPictureChoice_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    const QStringList all{"1024.jpg", "1280.jpg", "1440.jpg", "1600.jpg", "stars.jpg"};
    QTest::newRow("1024 wide") << all << "" << 1024 << "1024.jpg";
    QTest::newRow("1280 wide") << all << "" << 1280 << "1280.jpg";
    QTest::newRow("1440 wide") << all << "" << 1440 << "1440.jpg";
    QTest::newRow("1366 wide") << all << "" << 1366 << "1600.jpg";
    QTest::newRow("remembered") << all << "stars.jpg" << 1024 << "stars.jpg";
    QTest::newRow("remembered but gone") << all << "moon.jpg" << 1280 << "1280.jpg";
    QTest::newRow("empty folder") << QStringList() << "" << 1024 << "";
}

void ShellWindowsTest::coverPictureChoice() {
    QFETCH(QStringList, files);
    QFETCH(QString, remembered);
    QFETCH(int, width);
    QFETCH(QString, expected);
    ProgramFolderFixture fx;
    // Only the file names matter to the choice; every picture is 64x48.
    for (const QString& name : files) fx.addPicture("pics/fullscreen/" + name, {64, 48});
    QCOMPARE(shell::chooseCoverPicture(remembered, width, fx.programFolder() + "/pics/fullscreen"), expected);
}

void ShellWindowsTest::coverNeverKeepsTheFocus() {
    ProgramFolderFixture fx;
    fx.addPicture("pics/fullscreen/stars.png", {64, 48}, Qt::blue);
    QWidget front;
    front.resize(200, 100);
    front.show();
    shell::DesktopCover cover;
    // coverScreen() returns the name of the picture it shows.
    QCOMPARE(cover.coverScreen("stars.png"), QString("stars.png"));
    QVERIFY(cover.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(cover.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(cover.windowFlags().testFlag(Qt::Tool));  // not in the task bar
    // Shown behind the other window; the window flags checked above keep it out of the focus and
    // the task bar.
    cover.showBehind(&front);
    QVERIFY(cover.isVisible());
    // A click on the cover hands the focus back to the window in front.
    QTest::mouseClick(&cover, Qt::LeftButton, {}, QPoint(10, 10));
    // Activation moves through the window system, so it is waited for.
    QTRY_COMPARE(QApplication::activeWindow(), &front);
    // Its picture is scaled to the whole screen: no black band at any edge,
    // whatever the screen's shape.
    for (const QSize screen : {QSize(800, 600), QSize(1920, 1080), QSize(600, 900)}) {
        cover.resize(screen);
        const QImage shot = cover.grab().toImage();
        QCOMPARE(shot.size(), screen);
        for (const QPoint corner : {QPoint(1, 1), QPoint(screen.width() - 2, 1), QPoint(1, screen.height() - 2),
                                    QPoint(screen.width() - 2, screen.height() - 2)}) {
            QCOMPARE(shot.pixelColor(corner), QColor(Qt::blue));
        }
    }
    // A missing picture is refused and the picture already shown stays.
    QVERIFY(!cover.showPicture("missing.jpg"));
    QCOMPARE(cover.pictureName(), QString("stars.png"));
}

void ShellWindowsTest::pictureMenusOfferElevenPicturesWithoutReadme() {
    ProgramFolderFixture fx;
    QStringList pictures;
    // Thirteen names 'a' to 'm' in name order; the menu offers the first eleven, and the readme
    // files in either case are not counted.
    for (char c = 'a'; c <= 'm'; ++c) pictures << QString("%1table.jpg").arg(c);  // 13 pictures
    for (const QString& name : pictures) fx.addPicture("pics/" + name, {8, 8});
    fx.addFile("pics/readme.txt", "About the pictures");
    fx.addFile("pics/Readme.txt", "x");
    const QStringList offered = shell::pictureMenuNames(fx.programFolder() + "/pics");
    QCOMPARE(offered, pictures.mid(0, 11));
}

void ShellWindowsTest::cardPicturesStopAtTheFirstMissingFile() {
    ProgramFolderFixture fx;
    fx.addCardFaces();
    QList<QImage> faces;
    // -1 means all 52 faces loaded.
    QCOMPARE(shell::loadCardPictures("cats", faces), -1);
    QCOMPARE(faces.size(), 52);

    fx.removeFile("pics/cats/7.bmp");
    // Returns the number of the first card whose file is missing, here 7.
    QCOMPARE(shell::loadCardPictures("cats", faces), 7);
    QCOMPARE(shell::loadCardPictures("nosuchtheme", faces), 7);

    // A theme folder without card 45: 40-44 come from the new theme, 45-51 stay.
    fx.removeFile("pics/dogs/45.bmp");
    // Every face starts red so the entries the reload replaces can be told from those it leaves.
    QList<QImage> court(52);
    for (QImage& face : court) {
        face = QImage(4, 4, QImage::Format_RGB32);
        face.fill(Qt::red);
    }
    // Returns 45, the first missing court card; 40 to 44 are already replaced when it stops.
    QCOMPARE(shell::reloadCourtCards("dogs", court), 45);
    for (int card = 40; card < 45; ++card) QCOMPARE(court[card].pixelColor(1, 1), QColor(Qt::yellow));
    for (int card = 45; card < 52; ++card) QCOMPARE(court[card].pixelColor(1, 1), QColor(Qt::red));
}

namespace {

// Counts each side effect the preferences dialog asks for, so a test can see which of them a Save
// or Cancel caused.
struct PreferencesFixture {
    ProgramFolderFixture fx;
    records::VellacardSettings settings;
    // 52 face slots, filled by the dialog when the court theme is changed.
    QList<QImage> faces = QList<QImage>(52);
    int backsSet = 0;
    int deckDrawn = 0;
    int courtReloads = 0;
    int variantCalls = 0;

    PreferencesFixture() {
        fx.addCardFaces();
        fx.addPicture("pics/backs/custom1.bmp", {118, 159}, Qt::blue);
        fx.addPicture("pics/backs/custom6.bmp", {118, 159}, Qt::green);
        fx.addPicture("pics/backs/custom7.bmp", {118, 159}, Qt::gray);
    }

    // Every effect only increments its counter, so the dialog runs without a table or deck behind
    // it.
    shell::PreferenceEffects effects() {
        shell::PreferenceEffects e;
        e.setCustomBack = [this](const QImage&) { ++backsSet; };
        e.DrawDealDeck = [this] { ++deckDrawn; };
        e.courtCardsChanged = [this] { ++courtReloads; };
        e.variantChosen = [this] { ++variantCalls; };
        return e;
    }
};

}  // namespace

// Spacing is accepted from 10 to 40 inclusive. Out-of-range values are refused and keep 25; "12.7"
// is stored as 12; text that is not a number, and an empty field, are not refused and keep 25.
void ShellWindowsTest::preferencesSpacingRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("stored");
    QTest::newRow("9") << "9" << true << 25;
    QTest::newRow("41") << "41" << true << 25;
    QTest::newRow("-5") << "-5" << true << 25;
    QTest::newRow("10") << "10" << false << 10;
    QTest::newRow("40") << "40" << false << 40;
    QTest::newRow("fraction") << "12.7" << false << 12;
    QTest::newRow("not a number") << "wide" << false << 25;
    QTest::newRow("empty") << "" << false << 25;
}

void ShellWindowsTest::preferencesSpacingRule() {
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(int, stored);
    PreferencesFixture pf;
    // Sound starts on and is switched off in the same visit, so a refused save can be seen to
    // store nothing.
    pf.settings.soundOn = true;
    shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
    dialog.show();
    QCOMPARE(dialog.cardSpacing->text(), QString("25"));
    dialog.cardSpacing->clear();
    QTest::keyClicks(dialog.cardSpacing, typed);
    dialog.soundOn->setChecked(false);  // another choice made in the same visit
    const QStringList messages = answerMessageBoxes([&] { dialog.saveButton->click(); });
    // cardSpacing is checked the same way whether the save was refused or not.
    QCOMPARE(pf.settings.cardSpacing, int16_t(stored));
    if (refused) {
        QCOMPARE(messages, QStringList{"Card space data should be a number between 10 and 40"});
        QVERIFY(dialog.isVisible());
        // After a refusal the spacing field is emptied and the dialog stays open.
        QCOMPARE(dialog.cardSpacing->text(), QString());
        QVERIFY(pf.settings.soundOn);  // nothing saved
    } else {
        QVERIFY(messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!pf.settings.soundOn);
    }
    // Any typing in the spacing field counts as a change, even when the value was refused.
    QCOMPARE(dialog.spaceChanged(), !typed.isEmpty());
}

void ShellWindowsTest::preferencesSaveTakesEveryChoice() {
    PreferencesFixture pf;
    pf.settings.debugDeal = true;
    shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
    dialog.show();
    QVERIFY(dialog.simpleRules->isChecked());
    // The debug deal box starts unchecked although the settings have it on, so Save stores it off.
    QVERIFY(!dialog.debugDeal->isChecked());  // debug mode starts unchecked each time
    QVERIFY(!dialog.pokerAutoDeal->isEnabled());
    dialog.standardRules->setChecked(true);
    dialog.sortAfterDeal->setChecked(false);
    dialog.playAnimationOff->setChecked(true);
    dialog.dealAnimationOff->setChecked(false);
    dialog.showScores->setChecked(false);
    dialog.saveButton->click();
    const records::VellacardSettings& s = pf.settings;
    QVERIFY(s.standardRules && !s.simpleRules && !s.oklahomaRules);
    // Changing the rules calls the variant effect exactly once.
    QCOMPARE(pf.variantCalls, 1);
    QVERIFY(!s.sortAfterDeal);
    QVERIFY(s.flightsOff);
    QVERIFY(!s.dealFlightsOff);
    QVERIFY(!s.showScores);
    QVERIFY(!s.debugDeal);
    QVERIFY(!dialog.spaceChanged());
    // Nothing touched on the card tab: the back and theme stay as they were.
    QCOMPARE(s.backDesign, 54);
    QCOMPARE(s.customBackPicture, QString("custom6.bmp"));
    QCOMPARE(pf.backsSet + pf.deckDrawn + pf.courtReloads, 0);
}

void ShellWindowsTest::preferencesComputerChoice() {
    PreferencesFixture pf;
    {
        // Each block makes a fresh dialog over the same settings, so what one stores is what the
        // next shows.
        shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
        dialog.show();
        QCOMPARE(dialog.difficulty->currentText(), QString("Classic"));  // the default
        QCOMPARE(dialog.difficulty->count(), 3);                         // Classic, Expert, Master
        QCOMPARE(dialog.difficulty->itemText(2), QString("Master"));
        dialog.difficulty->setCurrentIndex(dialog.difficulty->findText("Expert"));
        dialog.saveButton->click();
        QCOMPARE(pf.settings.difficulty, QString("Expert"));
    }
    {
        // The stored choice comes back; Cancel keeps it whatever was picked.
        shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
        dialog.show();
        QCOMPARE(dialog.difficulty->currentText(), QString("Expert"));
        dialog.difficulty->setCurrentIndex(0);
        dialog.cancelButton->click();
        QCOMPARE(pf.settings.difficulty, QString("Expert"));
    }
    {
        // The Master is stored by its name like the others.
        shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
        dialog.show();
        dialog.difficulty->setCurrentIndex(dialog.difficulty->findText("Master"));
        dialog.saveButton->click();
        QCOMPARE(pf.settings.difficulty, QString("Master"));
    }
}

void ShellWindowsTest::preferencesCancelChangesNothing() {
    PreferencesFixture pf;
    const records::VellacardSettings before = pf.settings;
    shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
    dialog.show();
    dialog.oklahomaRules->setChecked(true);
    dialog.soundOn->setChecked(false);
    dialog.cardSpacing->clear();
    QTest::keyClicks(dialog.cardSpacing, "30");
    dialog.courtTheme->setCurrentIndex(dialog.courtTheme->findText("dogs"));
    dialog.cancelButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel still reports the typed spacing as a change while storing nothing.
    QVERIFY(dialog.spaceChanged());  // the table is laid out again all the same
    QCOMPARE(pf.settings.simpleRules, before.simpleRules);
    QCOMPARE(pf.settings.oklahomaRules, before.oklahomaRules);
    QCOMPARE(pf.settings.soundOn, before.soundOn);
    QCOMPARE(pf.settings.cardSpacing, before.cardSpacing);
    QCOMPARE(pf.settings.courtTheme, before.courtTheme);
    // Cancel calls neither the variant nor the court-card effect.
    QCOMPARE(pf.variantCalls + pf.courtReloads, 0);
}

void ShellWindowsTest::preferencesBackAndThemeChoices() {
    PreferencesFixture pf;
    // custom1.bmp sorts first among custom1, custom6 and custom7.
    pf.settings.customBackPicture = "custom1.bmp";  // the first file of the folder
    {
        shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
        dialog.show();
        // Shown by title, chosen by file name.
        QCOMPARE(dialog.cardBack->currentText(), QString("Custom 1"));
        QCOMPARE(dialog.cardBack->currentData().toString(), QString("custom1.bmp"));
        QCOMPARE(dialog.cardBack->count(), 3);
        for (int i = 0; i < dialog.cardBack->count(); ++i) QVERIFY(!dialog.cardBack->itemText(i).contains('.'));
        QVERIFY(!dialog.backPreview->pixmap().isNull());
        QCOMPARE(dialog.courtTheme->currentText(), QString("cats"));
        // Both previews are 77x103.
        QCOMPARE(dialog.backPreview->size(), QSize(77, 103));
        QCOMPARE(dialog.themePreview->size(), QSize(77, 103));
        // Typing does not pick a back.
        QTest::keyClicks(dialog.cardBack, "custom7");
        QCOMPARE(dialog.cardBack->currentData().toString(), QString("custom1.bmp"));

        dialog.cardBack->setCurrentIndex(dialog.cardBack->findData("custom7.bmp"));
        dialog.courtTheme->setCurrentIndex(dialog.courtTheme->findText("dogs"));
        dialog.saveButton->click();
    }
    QCOMPARE(pf.settings.customBackPicture, QString("custom7.bmp"));
    QVERIFY(pf.settings.usesCustomBack);
    // A custom back sets usesCustomBack and sets backDesign to -1.
    QCOMPARE(pf.settings.backDesign, -1);
    // One new back, one redrawn deck and one court reload, each exactly once.
    QCOMPARE(pf.backsSet, 1);
    QCOMPARE(pf.deckDrawn, 1);
    QCOMPARE(pf.settings.courtTheme, QString("dogs"));
    QCOMPARE(pf.courtReloads, 1);
    QCOMPARE(pf.faces[51].pixelColor(1, 1), QColor(Qt::yellow));

    // A theme with a missing picture: the message, and the pictures loaded so far stay.
    pf.fx.addPicture("pics/cars/40.bmp", {118, 159}, Qt::cyan);
    shell::PreferencesDialog dialog(pf.settings, pf.faces, true, pf.effects());
    dialog.show();
    dialog.courtTheme->setCurrentIndex(dialog.courtTheme->findText("cars"));
    const QStringList messages = answerMessageBoxes([&] { dialog.saveButton->click(); });
    QCOMPARE(messages, QStringList{"Could not find card image, please re-install the program"});
    QCOMPARE(pf.faces[40].pixelColor(1, 1), QColor(Qt::cyan));
    QCOMPARE(pf.faces[41].pixelColor(1, 1), QColor(Qt::yellow));
}

void ShellWindowsTest::webAddresses_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("address");
    using shell::WebPage;
    // Traced from kLinks: pages join onto the maker and forum addresses with one slash each; Visit
    // Website gives the maker's home page only for "United States" exactly (the lower-case form
    // does not match), otherwise the poker site with ?source=vc; Download gives the signup page
    // with the referral for every country; More Games 1 and 2 give the maker, 0, 3 and 4 the poker
    // site.
    QTest::newRow("quick start") << int(WebPage::QuickStart) << ""
                                 << "https://maker.test/gin-rummy/gin-rummy-quickstart.html";
    QTest::newRow("forum") << int(WebPage::Forum) << ""
                           << "https://forum.maker.test/forums/index.php";
    QTest::newRow("about") << int(WebPage::AboutHome) << ""
                           << "https://maker.test/gin-rummy/gin-rummy.html";
    QTest::newRow("learn poker") << int(WebPage::LearnPoker) << ""
                                 << "https://maker.test/learn-texas-holdem-poker.html";
    QTest::newRow("visit, US") << int(WebPage::VisitWebsite) << "United States"
                               << "https://maker.test/";
    QTest::newRow("visit, elsewhere") << int(WebPage::VisitWebsite) << "Germany"
                                      << "https://poker.test/?source=vc";
    QTest::newRow("visit, unknown country") << int(WebPage::VisitWebsite) << ""
                                            << "https://poker.test/?source=vc";
    QTest::newRow("visit, lower case") << int(WebPage::VisitWebsite) << "united states"
                                       << "https://poker.test/?source=vc";
    QTest::newRow("download, US") << int(WebPage::DownloadGame) << "United States"
                                  << "https://poker.test/join.html?source=vc";
    // The installer in links.ini is a Windows program: its download page opens instead.
    QTest::newRow("download, elsewhere") << int(WebPage::DownloadGame) << "France"
                                         << "https://poker.test/join.html?source=vc";
    QTest::newRow("more games 0") << int(shell::moreGamesPage(0)) << ""
                                  << "https://poker.test/?source=vc";
    QTest::newRow("more games 1") << int(shell::moreGamesPage(1)) << ""
                                  << "https://maker.test/";
    QTest::newRow("more games 2") << int(shell::moreGamesPage(2)) << ""
                                  << "https://maker.test/";
    QTest::newRow("more games 3, Video Poker") << int(shell::moreGamesPage(3)) << ""
                                               << "https://poker.test/?source=vc";
    QTest::newRow("more games 4") << int(shell::moreGamesPage(4)) << ""
                                  << "https://poker.test/?source=vc";
}

void ShellWindowsTest::webAddresses() {
    QFETCH(int, page);
    QFETCH(QString, country);
    QFETCH(QString, address);
    ProgramFolderFixture fx;
    fx.addFile("links.ini", kLinks);
    // The country argument is left out at other calls, as for the forum page.
    QCOMPARE(shell::webAddress(static_cast<shell::WebPage>(page), country), address);
}

void ShellWindowsTest::unconfiguredSiteOpensNothingAndIsLogged() {
    ProgramFolderFixture fx;  // no links.ini
    // Directs the error log into the test's data folder so its text can be read back.
    diag::setLogFolder(fx.dataFolder().toStdString());
    // Without links.ini the address is empty.
    QCOMPARE(shell::webAddress(shell::WebPage::Forum), QString());
    shell::AboutDialog about;
    about.show();
    // Emitting linkActivated acts as a click on the About link.
    emit about.linkLabel()->linkActivated("#");
    QVERIFY(openedUrls().isEmpty());
    // The empty address opens nothing, and the click is logged under the About form's link
    // procedure.
    QVERIFY(logText(fx.dataFolder()).contains("[Module-frmAbout]Procedure-lblLink_Click]"));
    diag::setLogFolder({});
}

void ShellWindowsTest::companionPrograms() {
    ProgramFolderFixture fx;
    diag::setLogFolder(fx.dataFolder().toStdString());
    QStringList started;
    shell::setProcessStarter([&](const QString& program, const QString& folder) {
        started << program << folder;
        return true;
    });
    // Missing: logged, nothing started.
    QVERIFY(!diag::guarded("frmMain", "mnuPoker_Click", [] { shell::startCompanionProgram("tessaro"); }));
    QVERIFY(started.isEmpty());
    QVERIFY(logText(fx.dataFolder()).contains("Procedure-mnuPoker_Click]theErrNum-53]"));

    fx.addFile("tessaro", "#!/bin/sh\n");
    shell::startCompanionProgram("tessaro");
    // The starter gets the program's full path and the program folder as its second argument.
    QCOMPARE(started, (QStringList{fx.programFolder() + "/tessaro", fx.programFolder()}));
    shell::setProcessStarter(nullptr);
    diag::setLogFolder({});
}

void ShellWindowsTest::exitDialogButtons() {
    ProgramFolderFixture fx;
    fx.addFile("links.ini", kLinks);
    QWidget mainWindow;
    mainWindow.show();
    shell::ExitDialog elsewhere("Germany", &mainWindow);
    // Building the exit dialog hides the window passed to it.
    QVERIFY(!mainWindow.isVisible());  // the main window is hidden on load
    elsewhere.show();
    elsewhere.visitButton()->click();
    elsewhere.downloadButton()->click();
    elsewhere.learnButton()->click();
    // Clicking the picture opens the signup page, the same address as the Download button.
    QTest::mouseClick(elsewhere.picture(), Qt::LeftButton);
    QCOMPARE(openedUrls(),
             (QList<QUrl>{QUrl("https://poker.test/?source=vc"), QUrl("https://poker.test/join.html?source=vc"),
                          QUrl("https://maker.test/learn-texas-holdem-poker.html"),
                          QUrl("https://poker.test/join.html?source=vc")}));
    // No link button closes the dialog.
    QVERIFY(elsewhere.isVisible());  // the links leave the dialog open
    // Enter quits: the default button is Exit, and no page opens.
    QVERIFY(elsewhere.exitButton()->isDefault());
    QVERIFY(!elsewhere.visitButton()->isDefault());
    openedUrls().clear();
    // Return goes to Exit, the default button: the dialog ends Accepted and opens no page.
    QTest::keyClick(&elsewhere, Qt::Key_Return);
    QVERIFY(!elsewhere.isVisible());
    QCOMPARE(elsewhere.result(), int(QDialog::Accepted));
    QVERIFY(openedUrls().isEmpty());

    openedUrls().clear();
    shell::ExitDialog home("United States", nullptr);
    home.show();
    home.visitButton()->click();
    home.downloadButton()->click();
    // In the United States the Visit button opens the maker's home page, while Download still
    // opens the signup page.
    QCOMPARE(openedUrls(), (QList<QUrl>{QUrl("https://maker.test/"), QUrl("https://poker.test/join.html?source=vc")}));
    home.close();  // the frame's close box ends as well
    QVERIFY(!home.isVisible());

    // Escape closes the dialog like its frame, and opens nothing.
    openedUrls().clear();
    shell::ExitDialog escaped("Germany", nullptr);
    escaped.show();
    QVERIFY(QTest::qWaitForWindowExposed(&escaped));
    // Escape is tried with the focus on a link button and on Exit; the dialog is shown again
    // before each try since the previous one closed it.
    for (QWidget* focus : {static_cast<QWidget*>(escaped.learnButton()), static_cast<QWidget*>(escaped.exitButton())}) {
        escaped.show();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!escaped.isVisible());
        QCOMPARE(escaped.result(), int(QDialog::Rejected));
    }
    QVERIFY(openedUrls().isEmpty());
}

void ShellWindowsTest::aboutDialogShowsVersionAndLink() {
    ProgramFolderFixture fx;
    fx.addFile("links.ini", kLinks);
    shell::AboutDialog about;
    about.show();
    // The version reads "Version" followed by three dot-separated numbers and nothing else.
    QVERIFY(about.versionLabel()->text().contains(QRegularExpression("^Version \\d+\\.\\d+\\.\\d+$")));
    emit about.linkLabel()->linkActivated("#");
    // The About link opens the gin rummy page built from the maker address.
    QCOMPARE(openedUrls(), QList<QUrl>{QUrl("https://maker.test/gin-rummy/gin-rummy.html")});
}

QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
