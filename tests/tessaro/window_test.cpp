// Plays Tessaro through its real main window, offscreen.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "cards/Random.h"
#include "poker/Category.h"
#include "records/SettingsStore.h"
#include "cardkit/ProgramFolder.h"
#include "tests/poker/HandText.h"
#include "tessaro/AnalysisPanel.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/ExitDialog.h"
#include "tessaro/PokerTableView.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyPanel.h"
#include "tessaro/TessaroLinks.h"
#include "tessaro/TableArt.h"
#include "tessaro/TessaroWindow.h"

using tutor::TessaroWindow;

namespace {

// Waits and flights run at a fiftieth of their real length: flights still
// fly a few frames, and a count-up's steps can be watched.
constexpr double kFastPace = 0.02;

QColor labelBack(TessaroWindow& w, int category) {
    return w.strategyPanel()->label(category - 1)->palette().color(QPalette::Window);
}

void clickCard(TessaroWindow& w, int slot, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w.table(), button, {}, w.table()->slotPlace(slot).center());
}

void clickDeck(TessaroWindow& w) {
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, w.table()->deckPlace().center());
}

// Every distinct text the credit total shows while `action` runs.
QStringList totalsShownDuring(TessaroWindow& w, const std::function<void()>& action) {
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString t = w.strategyPanel()->totalValue()->text();
        if (seen.isEmpty() || seen.back() != t) seen << t;
    });
    poll.start(1);
    action();
    return seen;
}

}  // namespace

class TessaroWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    QTemporaryDir programDir_;
    std::shared_ptr<pokertest::StackedRandom> random_;
    QStringList errors_;
    QList<QUrl> opened_;

    void storeSettings(std::initializer_list<std::pair<const char*, const char*>> values) {
        const auto store = records::openSettingsStore(records::kTessaroStore);
        store->clear();
        for (const auto& [key, value] : values) records::writeText(*store, key, value);
        store->sync();
    }
    QString storedText(const char* key) {
        const auto store = records::openSettingsStore(records::kTessaroStore);
        return records::readText(*store, key, "<absent>");
    }
    std::unique_ptr<TessaroWindow> openWindow() {
        auto w = std::make_unique<TessaroWindow>();
        w->setTimeScale(kFastPace);
        w->setExitDialogEnabled(false);
        w->Form_Load();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
        return w;
    }

private slots:
    void initTestCase() {
        records::setSettingsFolder(settingsDir_.path());
        table::setProgramFolder(programDir_.path());
        QSettings links(programDir_.filePath("links.ini"), QSettings::IniFormat);
        links.setValue("Sites/maker", "https://maker.test");
        links.setValue("Sites/poker", "https://cardroom.test");
        links.setValue("Sites/referral", "tessaro");
        links.sync();
        tutor::setErrorBoxSink([this](const QString& text) { errors_ << text; });
        tutor::setUrlOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
        random_ = std::make_shared<pokertest::StackedRandom>();
        cards::setProgramRandom(random_);
    }

    void cleanupTestCase() {
        cards::setProgramRandom(nullptr);
        tutor::setErrorBoxSink(nullptr);
        tutor::setUrlOpener(nullptr);
        records::setSettingsFolder({});
        table::setProgramFolder({});
    }

    void init() { errors_.clear(); opened_.clear(); }
    void cleanup() { QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n'))); }

    void playsHandsWithHoldsRefusalPayoutAndCountUp() {
        storeSettings({{"prfPokerAutoDeal", "False"}, {"prfAnimationDelay", "260"}});
        // Jacks with junk; the draw brings nothing new. Then a dealt full house.
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        random_->queue(pokertest::deckStartingWith("KC KH 3S 3D KD"));
        auto w = openWindow();
        QCOMPARE(w->windowTitle(), QString("Jacks or Better Tessaro"));
        QVERIFY(w->isVisible());
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("1"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-5"));
        QCOMPARE(w->table()->faceOf(0), pokertest::cardsOf("JH")[0]);
        QCOMPARE(labelBack(*w, poker::kHighPair), QColor(0xFF, 0xC0, 0xC0));

        // Holds by clicks, any button; a second press lets the card go.
        clickCard(*w, 0);
        clickCard(*w, 1, Qt::RightButton);
        clickCard(*w, 4);
        clickCard(*w, 3);
        clickCard(*w, 3);
        QVERIFY(w->table()->holdMarksShown(0) && w->table()->holdMarksShown(1));
        QVERIFY(w->table()->holdMarksShown(4));
        QVERIFY(!w->table()->holdMarksShown(3));

        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT")) {
            w->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT"));
        }

        // Jacks plus a nine: refused, with the best play in red and the hand still open.
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(labelBack(*w, poker::kHighPair), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(w->table()->faceOf(4), pokertest::cardsOf("9S")[0]);

        QTest::keyClick(w.get(), Qt::Key_5);  // let the nine go
        QVERIFY(!w->round().isHeld(4));
        const QStringList pairPaid = totalsShownDuring(*w, [&] { clickDeck(*w); });
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->table()->faceOf(2), pokertest::cardsOf("5H")[0]);  // deck position 7
        QCOMPARE(w->table()->faceOf(4), pokertest::cardsOf("8C")[0]);  // deck position 9
        QVERIFY(w->table()->hasOverlay(0) && w->table()->hasOverlay(4));
        QCOMPARE(pairPaid.back(), QString("0"));
        QCOMPARE(w->strategyPanel()->wonValue()->text(), QString("1"));
        QCOMPARE(labelBack(*w, poker::kHighPair), QColor(0x00, 0xC0, 0x00));

        // Automatic dealing is off: Space deals the next hand, keys hold, Enter draws.
        QTest::keyClick(w.get(), Qt::Key_Space);
        QCOMPARE(w->round().bestCategory(), int16_t(poker::kFullHouse));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-5"));
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}) QTest::keyClick(w.get(), k);
        const QStringList fullHouse = totalsShownDuring(*w, [&] { QTest::keyClick(w.get(), Qt::Key_Return); });
        QCOMPARE(fullHouse, (QStringList{"-5", "20", "40"}));
        QCOMPARE(w->strategyPanel()->wonValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));

        // Idle with automatic dealing off: nothing happens until the player deals.
        QTest::qWait(50);
        QVERIFY(!w->round().isDrawPending());
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("3"));
    }

    void automaticDealingDealsTheNextHandItself() {
        storeSettings({{"prfAnimationDelay", "260"}});
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S  5D 8S TC 6H KH"));
        auto w = openWindow();
        QVERIFY(w->round().autoDeal());
        QVERIFY(w->round().isDrawPending());
        clickDeck(*w);  // all trash: holding nothing is right
        QVERIFY(w->round().isDrawPending());  // the next hand is already dealt
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-10"));
    }

    void firstStartCalibratesAndEverythingIsWrittenAtExit() {
        storeSettings({{"prfCardOutlineColor", "255"}, {"prfPKBackFace", "0"},
                       {"prfPKBackground", "missing.jpg"}});
        {
            auto w = openWindow();
            QVERIFY(w->settings().prfAnimationDelay >= 0);
            QCOMPARE(w->settings().prfPKBackFace, 65);
            QCOMPARE(w->table()->width(), 677);  // the built-in table picture stays
            QCOMPARE(w->table()->holdColour(), QColor(255, 0, 0));
            w->close();
        }
        bool ok = false;
        const int calibrated = storedText("prfAnimationDelay").toInt(&ok);
        QVERIFY(ok && calibrated >= 0);
        qInfo("calibrated pause factor: %d", calibrated);
        QCOMPARE(storedText("prfPKBackFace"), QString("65"));
        QCOMPARE(storedText("prfPKBackground"), QString("missing.jpg"));
        QCOMPARE(storedText("prfCardOutlineColor"), QString("255"));
        QCOMPARE(storedText("prfSound"), QString("True"));

        // The second start keeps the stored pace.
        storeSettings({{"prfAnimationDelay", "123"}});
        auto again = openWindow();
        QCOMPARE(again->settings().prfAnimationDelay, 123);
        again->close();
    }

    void unreadableSettingsAndAMissingPictureLetTheGameGoOn() {
        storeSettings({{"prfPKBackFace", "abc"}, {"prfAnimationDelay", "xyz"},
                       {"prfCardOutlineColor", "green"}, {"prfPKBackground", ""}});
        auto w = openWindow();
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->settings().prfPKBackFace, 65);
        QCOMPARE(w->settings().prfCardOutlineColor, 0x00FF00);
        QCOMPARE(w->table()->holdColour(), QColor(0, 255, 0));
    }

    void menusAndStatusBarOpenTheirPages() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        auto w = openWindow();
        // Captions exactly as players know them, blanks and the small k included.
        const std::pair<int, const char*> captions[] = {
            {0, "Royal "}, {4, "4 To a Royal "}, {11, "3 To a Royal "},
            {14, "4 To Outside  Straight"}, {18, "10/J 10/Q 10/k (Suited)"}, {20, "All Trash"}};
        for (const auto& [index, caption] : captions) {
            QCOMPARE(w->strategyPanel()->label(index)->text(), QString(caption));
        }
        const std::pair<const char*, const char*> items[] = {
            {"mnuPoker", "Play &Video Poker"}, {"mnuExit", "E&xit"}, {"mnuContents", "&Contents"},
            {"mnuAbout", "About Tessaro"}, {"mnuSites0", "Video Poker"}, {"mnuSites4", "Slots"}};
        for (const auto& [name, text] : items) {
            QCOMPARE(w->findChild<QAction*>(name)->text(), QString(text));
        }
        for (int i = 0; i < 5; ++i) {
            w->findChild<QAction*>(QStringLiteral("mnuSites%1").arg(i))->trigger();
        }
        QTest::mouseClick(w->statusStrip(), Qt::LeftButton);
        QCOMPARE(opened_.size(), 6);
        for (const QUrl& url : opened_) {
            QCOMPARE(url, QUrl("https://maker.test/texas-holdem-poker-online.html"));
        }
        QCOMPARE(tutor::exitOfferAddress("United States"), QString("https://maker.test/"));
        QCOMPARE(tutor::exitOfferAddress("Germany"), QString("https://cardroom.test/?sr=tessaro"));

        QFile help(programDir_.filePath("tessaro.hlp"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html><body><a name=\"contents\"></a><h1>Contents</h1></body></html>");
        help.close();
        w->findChild<QAction*>("mnuContents")->trigger();
        auto* browser = w->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QCOMPARE(browser->source().fragment(), QString("contents"));

        // The analysis panel sits beside the table only on request.
        QVERIFY(!w->analysisAction()->isChecked());
        const int narrow = w->width();
        w->analysisAction()->trigger();
        QVERIFY(w->analysisPanel()->isVisible());
        QVERIFY(w->width() > narrow);
        w->analysisAction()->trigger();
        QVERIFY(!w->analysisPanel()->isVisible());
        QCOMPARE(w->width(), narrow);
    }

    // With the generated pictures of the program folder: the window takes the
    // background's size and the table is laid out on it.
    void backgroundPictureSetsTheTable() {
        const QString folder = qEnvironmentVariable("LARKSPIN_TEST_PROGRAM_DIR");
        const QString picture = folder + "/pics/vpokerwood.jpg";
        if (!QFile::exists(picture)) QSKIP("the program folder has no pictures yet");
        table::setProgramFolder(folder);
        storeSettings({{"prfAnimationDelay", "270"}, {"prfPokerAutoDeal", "False"}, {"prfSound", "False"}});
        random_->queue(pokertest::deckStartingWith("AH KH QH JH 4H"));
        auto w = openWindow();
        QImage loaded(picture);
        if (loaded.width() > 677) loaded = loaded.scaledToWidth(677);  // no wider than the built-in table
        const QSize size = loaded.size();
        QCOMPARE(w->table()->width(), std::max(640, size.width()));
        QCOMPARE(w->table()->height(), size.height() + tutor::StatusStrip::kHeight + tutor::kBorderTopHeight);
        for (int slot : {0, 1, 2, 3}) clickCard(*w, slot);
        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            const QString dir = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
            w->grab().save(dir + "/tessaro-background.png");
            clickCard(*w, 4);
            clickDeck(*w);  // five held: refused, four to a royal is the best play
            w->grab().save(dir + "/tessaro-refused.png");
            clickDeck(*w);
            w->grab().save(dir + "/tessaro-finished.png");
            w->findChild<QAction*>("mnuAbout")->trigger();
            w->findChild<QAction*>("mnuContents")->trigger();
            w->analysisAction()->trigger();
            w->grab().save(dir + "/tessaro-analysis.png");
            w->analysisAction()->trigger();
            w->setTimeScale(1.0);
            QTimer::singleShot(1500, w.get(), [&] { w->grab().save(dir + "/tessaro-flight.png"); });
            QTest::keyClick(w.get(), Qt::Key_Space);  // a deal at its real pace
            tutor::CardSprites sprites;
            tutor::ExitDialog offer(sprites);
            offer.show();
            offer.grab().save(dir + "/tessaro-frmExit.png");
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top != w.get()) top->grab().save(dir + "/tessaro-" + top->objectName() + ".png");
            }
        }
        table::setProgramFolder(programDir_.path());
    }

    // Closing the window in the middle of a deal leaves the hand without a
    // message and without touching the closed window's cards again.
    void closingMidHandIsQuiet() {
        storeSettings({{"prfAnimationDelay", "260"}});
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S  5D 8S TC 6H KH"));
        auto w = openWindow();
        QVERIFY(w->round().isDrawPending());
        QTimer::singleShot(5, w.get(), [&] { w->close(); });
        clickDeck(*w);  // the draw and the automatic deal after it are cut short
        QVERIFY(!w->round().isPokerBusy());
        QVERIFY(!w->isVisible());
    }

    void newScreenKeepsCountersAndDropsTheHolds() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S"));
        auto w = openWindow();
        clickCard(*w, 0);
        w->findChild<QAction*>("mnuPoker")->trigger();
        QVERIFY(!w->table()->holdMarksShown(0));
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-10"));
    }
};

QTEST_MAIN(TessaroWindowTest)
#include "window_test.moc"
