// Plays Tessaro through its real main window, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <random>
#include <set>

#include "cardkit/ProgramFolder.h"
#include "cardkit/SiteLinks.h"
#include "cards/Random.h"
#include "poker/Category.h"
#include "poker/PayTable.h"
#include "poker/analysis/HoldValues.h"
#include "store/SettingsStore.h"
#include "tessaro/AboutDialog.h"
#include "tessaro/AnalysisPanel.h"
#include "tessaro/CountUp.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/ExitDialog.h"
#include "tessaro/OptionsDialog.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/PokerTableView.h"
#include "tessaro/ScaledView.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyPanel.h"
#include "tessaro/TableArt.h"
#include "tessaro/TessaroLinks.h"
#include "tessaro/TessaroWindow.h"
#include "tessaro_files/TrainerStatsFile.h"
#include "tests/poker/HandText.h"
#include "tutor/StrategyList.h"

using tessaro::TessaroWindow;

namespace {

// Waits and flights run at a fiftieth of their real length: flights still
// fly a few frames, and a count-up's steps can be watched.
constexpr double kFastPace = 0.02;

QColor labelBack(TessaroWindow& w, int category) {
    return w.strategyPanel()->label(category - 1)->palette().color(QPalette::Window);
}

// Waits until the table has shown everything the round did: nothing in the
// window waits, so input returns at once and its animations follow.
void settle(TessaroWindow& w) {
    if (!QTest::qWaitFor([&] { return !w.isAnimating(); }, 20000)) qWarning("the table is still animating");
}

void clickCard(TessaroWindow& w, int slot, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w.table(), button, {}, w.table()->slotPlace(slot).center());
    settle(w);
}

void clickDeck(TessaroWindow& w) {
    QTest::mouseClick(w.table(), Qt::LeftButton, {}, w.table()->deckPlace().center());
    settle(w);
}

void pressKey(TessaroWindow& w, Qt::Key key) {
    QTest::keyClick(&w, key);
    settle(w);
}

// A click where the player sees a point of the table, in the scaled window.
void clickScaled(TessaroWindow& w, QPoint onTable) {
    tessaro::ScaledView* view = w.scaledView();
    const QPoint inContent = w.table()->mapTo(view->content(), onTable);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewportPoint(inContent));
    settle(w);
}

// What the player's hold gives up against the best hold, in credits of the
// 5-credit hand, counted independently of the window.
double exactCost(const char* dealt, unsigned heldMask) {
    const auto cards = pokertest::cardsOf(dealt);
    poker::analysis::Hand hand{};
    for (int i = 0; i < 5; ++i) hand[i] = cards[i];
    const auto values = poker::analysis::valueAllHolds(hand);
    return (poker::analysis::bestHold(values).value() - values[heldMask].value()) * 5;
}

void savePicture(const QString& path, QSize size) {
    QPixmap picture(size);
    picture.fill(QColor(90, 30, 30));
    QVERIFY(picture.save(path));
}

// Chooses a row of the Statistics dialog's latest mistakes with a click.
void clickMistake(tessaro::StatisticsDialog* dialog, int row) {
    QListWidget* list = dialog->mistakesList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Answers the question asked before a replay throws away the hand in play.
void answerReplay(QMessageBox::StandardButton answer) {
    QMessageBox* box = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "msgReplay" && top->isVisible()) box = qobject_cast<QMessageBox*>(top);
        }
        return box != nullptr;
    });
    if (!box) {
        qWarning("no question before the replay");
        return;
    }
    box->button(answer)->click();
}

// Every distinct text the credit total shows while `action` runs.
QStringList totalsShownDuring(TessaroWindow& w, const std::function<void()>& action) {
    QStringList seen;
    QTimer poll;
    const auto look = [&] {
        const QString t = w.strategyPanel()->totalValue()->text();
        if (seen.isEmpty() || seen.back() != t) seen << t;
    };
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start(1);
    action();
    look();  // the table may have come to rest between two looks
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
        const auto store = store::openSettingsStore(tessaro_files::kTessaroStore);
        store->clear();
        for (const auto& [key, value] : values) store::writeText(*store, key, value);
        QVERIFY(store::saveStore(*store).ok());
    }
    QString storedText(const char* key) {
        const auto store = store::openSettingsStore(tessaro_files::kTessaroStore);
        return store::readText(*store, key, "<absent>");
    }
    std::unique_ptr<TessaroWindow> openWindow() {
        auto w = std::make_unique<TessaroWindow>();
        w->setTimeScale(kFastPace);
        w->setExitDialogEnabled(false);
        w->loadAndStart();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
        settle(*w);
        return w;
    }

private slots:
    void initTestCase() {
        store::setSettingsFolder(settingsDir_.path());
        cardkit::setProgramFolder(programDir_.path());
        QSettings links(programDir_.filePath("links.ini"), QSettings::IniFormat);
        links.setValue("Sites/maker", "https://maker.test");
        links.setValue("Sites/poker", "https://cardroom.test");
        links.setValue("Sites/referral", "tessaro");
        links.sync();
        tessaro::setErrorBoxSink([this](const QString& text) { errors_ << text; });
        cardkit::setUrlOpener([this](const QUrl& url) {
            opened_ << url;
            return true;
        });
        random_ = std::make_shared<pokertest::StackedRandom>();
        cards::setProgramRandom(random_);
    }

    void cleanupTestCase() {
        cards::setProgramRandom(nullptr);
        tessaro::setErrorBoxSink(nullptr);
        cardkit::setUrlOpener(nullptr);
        store::setSettingsFolder({});
        cardkit::setProgramFolder({});
    }

    void init() {
        errors_.clear();
        opened_.clear();
    }
    void cleanup() { QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n'))); }

    void playsHandsWithHoldsRefusalPayoutAndCountUp() {
        storeSettings({{"prfPokerAutoDeal", "False"}, {"prfAnimationDelay", "260"}});
        // Jacks with junk; the draw brings nothing new. Then a dealt full house.
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        random_->queue(pokertest::deckStartingWith("KC KH 3S 3D KD"));
        auto w = openWindow();
        QCOMPARE(w->windowTitle(), QString("Jacks or Better 9/6 \u2014 Tessaro"));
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

        pressKey(*w, Qt::Key_5);  // let the nine go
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
        pressKey(*w, Qt::Key_Space);
        QCOMPARE(w->round().bestCategory(), int16_t(poker::kFullHouse));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-5"));
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5}) pressKey(*w, k);
        const QStringList fullHouse = totalsShownDuring(*w, [&] { pressKey(*w, Qt::Key_Return); });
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
        clickDeck(*w);                        // all trash: holding nothing is right
        QVERIFY(w->round().isDrawPending());  // the next hand is already dealt
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-10"));
    }

    void firstStartCalibratesAndEverythingIsWrittenAtExit() {
        storeSettings({{"prfCardOutlineColor", "255"}, {"prfPKBackFace", "0"}, {"prfPKBackground", "missing.jpg"}});
        {
            auto w = openWindow();
            QVERIFY(w->settings().flightDelay >= 0);
            QCOMPARE(w->settings().backDesign, 65);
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
        QCOMPARE(again->settings().flightDelay, 123);
        again->close();
    }

    void unreadableSettingsAndAMissingPictureLetTheGameGoOn() {
        storeSettings({{"prfPKBackFace", "abc"},
                       {"prfAnimationDelay", "xyz"},
                       {"prfCardOutlineColor", "green"},
                       {"prfPKBackground", ""}});
        auto w = openWindow();
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->settings().backDesign, 65);
        QCOMPARE(w->settings().outlineColor, 0x00FF00);
        QCOMPARE(w->table()->holdColour(), QColor(0, 255, 0));
    }

    void menusAndStatusBarOpenTheirPages() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        auto w = openWindow();
        // Captions exactly as players know them, blanks and the small k included.
        const std::pair<int, const char*> captions[] = {{0, "Royal "},
                                                        {4, "4 To a Royal "},
                                                        {11, "3 To a Royal "},
                                                        {14, "4 To Outside  Straight"},
                                                        {18, "10/J 10/Q 10/k (Suited)"},
                                                        {20, "All Trash"}};
        for (const auto& [index, caption] : captions) {
            QCOMPARE(w->strategyPanel()->label(index)->text(), QString(caption));
        }
        const std::pair<const char*, const char*> items[] = {
            {"mnuPoker", "Play &Video Poker"}, {"mnuExit", "E&xit"},          {"mnuContents", "&Contents"},
            {"mnuAbout", "&About Tessaro..."}, {"mnuSites0", "&Video Poker"}, {"mnuSites4", "&Slots"}};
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
        QCOMPARE(tessaro::exitOfferAddress("United States"), QString("https://maker.test/"));
        QCOMPARE(tessaro::exitOfferAddress("Germany"), QString("https://cardroom.test/?sr=tessaro"));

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

    // With the generated pictures of the program folder: the table is laid out
    // on the background.
    void backgroundPictureSetsTheTable() {
        const QString folder = qEnvironmentVariable("LARKSPIN_TEST_PROGRAM_DIR");
        const QString picture = folder + "/pics/vpokerwood.jpg";
        if (!QFile::exists(picture)) QSKIP("the program folder has no pictures yet");
        cardkit::setProgramFolder(folder);
        storeSettings({{"prfAnimationDelay", "270"}, {"prfPokerAutoDeal", "False"}, {"prfSound", "False"}});
        random_->queue(pokertest::deckStartingWith("AH KH QH JH 4H"));
        auto w = openWindow();
        // The table keeps its design size; the picture is scaled and cropped to cover it.
        const QSize design = tessaro::builtInTablePicture().size();
        QCOMPARE(w->table()->width(), design.width());
        QCOMPARE(w->table()->height(), design.height() + tessaro::StatusStrip::kHeight + tessaro::kBorderTopHeight);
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
            pressKey(*w, Qt::Key_Space);  // a deal at its real pace
            tessaro::CardSprites sprites;
            tessaro::ExitDialog offer(sprites);
            offer.show();
            offer.grab().save(dir + "/tessaro-frmExit.png");
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top != w.get())
                    top->grab().save(dir + "/tessaro-" + top->objectName() + ".png");
            }
        }
        cardkit::setProgramFolder(programDir_.path());
    }

    // At its first size the window shows the table exactly as designed.
    void firstWindowShowsTheDesignSize() {
        storeSettings({{"prfPokerAutoDeal", "False"}});
        auto w = openWindow();
        tessaro::ScaledView* view = w->scaledView();
        QCOMPARE(view->scale(), 1.0);
        QCOMPARE(view->size(), view->content()->size());
        QCOMPARE(view->viewportPoint(QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 view->content()->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(w->minimumWidth() <= w->width() * 3 / 4 + 1);
        QVERIFY(w->minimumWidth() >= view->content()->width() / 2);
        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            w->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/tessaro-design-size.png");
        }
    }

    void scaledWindowStillPlays_data() {
        QTest::addColumn<bool>("maximize");
        QTest::newRow("1920x1080") << false;
        QTest::newRow("maximized") << true;
    }

    // Larger or maximised, the table grows with the window, centred on the
    // background, and clicks where the cards show hold them and deal.
    void scaledWindowStillPlays() {
        QFETCH(bool, maximize);
        storeSettings({{"prfPokerAutoDeal", "False"}, {"prfSound", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        random_->queue(pokertest::deckStartingWith("KC KH 3S 3D KD"));
        auto w = openWindow();
        const QSize designWindow = w->size();
        if (maximize) {
            w->showMaximized();
        } else {
            w->resize(1920, 1080);
        }
        QTRY_VERIFY(w->size() != designWindow);
        QTRY_COMPARE(w->scaledView()->size(), w->centralWidget()->size());
        tessaro::ScaledView* view = w->scaledView();
        const QSize design = view->content()->size();
        const double expected =
            std::min(double(view->width()) / design.width(), double(view->height()) / design.height());
        QTRY_VERIFY(std::abs(view->scale() - expected) < 1e-9);
        QVERIFY(view->scale() != 1.0);
        // Letterboxed: equal margins on both sides of the scaled table.
        const QPoint topLeft = view->viewportPoint(QPoint(0, 0));
        const QPoint bottomRight = view->viewportPoint(QPoint(design.width(), design.height()));
        QVERIFY(std::abs(topLeft.x() - (view->width() - bottomRight.x())) <= 2);
        QVERIFY(std::abs(topLeft.y() - (view->height() - bottomRight.y())) <= 2);
        if (!maximize && qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            w->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/tessaro-1920x1080.png");
        }

        // Dialogs still open centred on the window (a window larger than the
        // screen has them kept on the screen instead).
        if (QGuiApplication::primaryScreen()->availableGeometry().contains(w->geometry())) {
            w->findChild<QAction*>("mnuAbout")->trigger();
            auto* about = w->findChild<tessaro::AboutDialog*>();
            QVERIFY(about);
            QTRY_VERIFY(about->isVisible());
            QVERIFY((about->geometry().center() - w->geometry().center()).manhattanLength() < 40);
            about->close();
        }

        QVERIFY(w->round().isDrawPending());
        for (int slot : {0, 1, 3, 3}) clickScaled(*w, w->table()->slotPlace(slot).center());
        QVERIFY(w->table()->holdMarksShown(0) && w->table()->holdMarksShown(1));
        QVERIFY(!w->table()->holdMarksShown(3));
        clickScaled(*w, w->table()->deckPlace().center());
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->table()->faceOf(0), pokertest::cardsOf("JH")[0]);
        QVERIFY(w->table()->faceOf(2) != pokertest::cardsOf("4D")[0]);
        clickScaled(*w, w->table()->deckPlace().center());
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->table()->faceOf(0), pokertest::cardsOf("KC")[0]);

        // A new design size (the analysis panel) keeps the window as the player set it.
        const QSize chosen = w->size();
        const double scale = view->scale();
        w->analysisAction()->trigger();
        QVERIFY(w->analysisPanel()->isVisible());
        QTRY_VERIFY(view->content()->width() > design.width());
        if (maximize) {
            QCOMPARE(w->size(), chosen);
        } else {
            QVERIFY(w->width() > chosen.width());
            QVERIFY(std::abs(view->scale() - scale) < 0.01);
        }
        w->analysisAction()->trigger();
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
        QVERIFY(!w->isAnimating());
        QVERIFY(!w->isVisible());
    }

    void newScreenKeepsCountersAndDropsTheHolds() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S"));
        auto w = openWindow();
        clickCard(*w, 0);
        w->findChild<QAction*>("mnuPoker")->trigger();
        settle(*w);
        QVERIFY(!w->table()->holdMarksShown(0));
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-10"));
    }

    // A refused hold: the best play's cards framed on the table, the status
    // line naming the play and the exact cost of the player's hold.
    void refusalFramesTheBestPlayAndNamesItsCost() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("KH QH JH TH 4S"));
        auto w = openWindow();
        QCOMPARE(w->statusStrip()->text(), QString("Click the cards to hold, then the Deck to draw"));
        clickCard(*w, 4);
        clickDeck(*w);  // the four to the royal let go for the spade
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->table()->adviceFrames(), 0b01111u);
        const QString cost = QString::number(exactCost("KH QH JH TH 4S", 0b10000), 'f', 2);
        QCOMPARE(w->statusStrip()->text(),
                 QString("Best play: 4 To a Royal \u2014 hold K\u2665 Q\u2665 J\u2665 10\u2665\n"
                         "Your hold costs %1 credits")
                     .arg(cost));
        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            w->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/tessaro-refusal-explained.png");
        }
        clickDeck(*w);  // the second request draws what is held
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->table()->adviceFrames(), 0u);
        QVERIFY(w->statusStrip()->text().endsWith("Click the Deck to deal the next hand"));
    }

    // K Q J unsuited: the list asks for two of them, but all three are worth more.
    void exactBestHoldPassesInListModeAndExactModeJudgesByValue() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("KH QD JC 5S 2H"));
        random_->queue(pokertest::deckStartingWith("KH QD JC 5S 2H"));
        auto w = openWindow();
        for (int slot : {0, 1, 2}) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->statusStrip()->text(), QString("Best play by exact value; the strategy list prefers 2 High\n"
                                                   "Click the Deck to deal the next hand"));

        auto* options = w->showOptions();
        auto* mode = options->findChild<QComboBox*>("cboTutorMode");
        mode->setCurrentIndex(mode->findData("exact"));
        QCOMPARE(storedText("prfTutorMode"), QString("exact"));
        options->close();
        clickDeck(*w);
        for (int slot : {0, 1}) clickCard(*w, slot);  // the list's play falls short by value
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->table()->adviceFrames(), 0b00111u);
        QVERIFY2(w->statusStrip()->text().startsWith(QString("Best play: hold K\u2665 Q\u2666 J\u2663\n")),
                 qPrintable(w->statusStrip()->text()));
    }

    // Each option takes effect at once and is stored at once.
    void optionsTakeEffectAndAreStored() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S"));
        auto w = openWindow();
        w->findChild<QAction*>("mnuOptions")->trigger();
        auto* options = w->findChild<tessaro::OptionsDialog*>("frmOptions");
        QVERIFY(options && options->isVisible());
        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            options->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/tessaro-options.png");
        }
        const struct {
            std::function<void()> change;
            const char* key;
            const char* stored;
            std::function<bool()> inEffect;
        } cases[] = {
            {[&] { options->findChild<QCheckBox*>("ckSound")->setChecked(false); }, "prfSound", "False",
             [&] { return !w->settings().soundOn; }},
            {[&] { options->findChild<QCheckBox*>("ckAutoDeal")->setChecked(true); }, "prfPokerAutoDeal", "True",
             [&] { return w->round().autoDeal(); }},
            {[&] { options->findChild<QSpinBox*>("spnAutoDealPause")->setValue(750); }, "prfAutoDealPause", "750",
             [&] { return w->settings().autoDealPause == 750; }},
            {[&] { options->findChild<QSlider*>("sldPace")->setValue(0); }, "prfPace", "0",
             [&] { return w->settings().pace == 0; }},
            {[&] { options->findChild<QCheckBox*>("ckAnimation")->setChecked(false); }, "prfAnimation", "False",
             [&] { return !w->settings().flightsAnimated; }},
            {[&] { options->findChild<QComboBox*>("cboBestPlay")->setCurrentIndex(1); }, "prfShowPokerPlay", "False",
             [&] { return !w->settings().showBestPlay; }},
            {[&] { options->findChild<QComboBox*>("cboBestPlay")->setCurrentIndex(2); }, "prfHideBestPlay", "True",
             [&] { return w->settings().hideBestPlay; }},
            {[&] { options->findChild<QSpinBox*>("spnCoins")->setValue(2); }, "prfCoins", "2",
             [&] { return w->settings().coins == 2; }},
            {[&] { options->findChild<QDoubleSpinBox*>("spnTolerance")->setValue(0.01); }, "prfExactTolerance", "100",
             [&] { return w->advisor().exactTolerance() == 0.01; }},
        };
        for (const auto& c : cases) {
            c.change();
            QVERIFY2(c.inEffect(), c.key);
            QCOMPARE(storedText(c.key), QString(c.stored));
        }
        QCOMPARE(w->settings().flightDelay, 0);  // the options leave the calibrated pace alone
    }

    // The pay table stands on the table; the winning row lights at the payout.
    void payTableShowsTheGameAndLightsTheWin() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("KC KH 3S 3D KD"));
        auto w = openWindow();
        const auto& rows = w->payTable()->rows();
        QVERIFY(w->payTable()->isVisible());
        QCOMPARE(rows.size(), size_t(9));
        QCOMPARE(rows.front().caption, QString("Royal Flush"));
        QCOMPARE(rows.front().credits, 4000);
        QCOMPARE(rows.back().caption, QString("Jacks or Better"));
        QCOMPARE(rows.back().credits, 5);
        QCOMPARE(w->payTable()->litRow(), -1);
        for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(w->payTable()->litRow() >= 0);
        QCOMPARE(rows[w->payTable()->litRow()].caption, QString("Full House"));
        QCOMPARE(rows[w->payTable()->litRow()].credits, 45);
        QVERIFY(w->statusStrip()->text().startsWith("Full House pays 45 credits"));
        // Nothing on the table is covered by the pay table.
        const QRect pay = w->payTable()->geometry();
        QVERIFY(!pay.intersects(w->table()->deckPlace()));
        for (int slot = 0; slot < 5; ++slot) QVERIFY(!pay.intersects(w->table()->slotPlace(slot)));
        QVERIFY(!pay.intersects(w->strategyPanel()->geometry()));
        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            w->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/tessaro-paytable.png");
        }
    }

    // Hostile settings give their defaults and a playable window: a flight
    // ends in bounded time whatever the stored pause factor, and a background
    // of any shape or a name outside pics/ leaves the table's design size.
    void hostileSettingsLeaveAPlayableWindow() {
        QDir program(programDir_.path());
        QVERIFY(program.mkpath("pics/folder.jpg"));
        savePicture(program.filePath("pics/small.png"), QSize(300, 200));
        savePicture(program.filePath("pics/tall.png"), QSize(677, 1400));
        savePicture(program.filePath("outside.png"), QSize(800, 600));
        const QSize design = tessaro::builtInTablePicture().size();
        const struct {
            const char* delay;
            const char* background;
            const char* storedBackground;  // what the window keeps
        } cases[] = {
            {"200000000", "small.png", "small.png"},
            {"2147483647", "tall.png", "tall.png"},
            {"260", "../outside.png", "vpokerwood.jpg"},
            {"260", "folder.jpg", "folder.jpg"},
        };
        for (const auto& c : cases) {
            storeSettings({{"prfAnimationDelay", c.delay}, {"prfPKBackground", c.background}});
            random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S  5D 8S TC 6H KH"));
            auto w = openWindow();
            QVERIFY2(w->round().isDrawPending(), c.background);
            QCOMPARE(w->settings().tableBackground, QString(c.storedBackground));
            QCOMPARE(w->table()->width(), design.width());
            QCOMPARE(w->table()->height(), design.height() + tessaro::StatusStrip::kHeight + tessaro::kBorderTopHeight);
            const QRect status = w->statusStrip()->geometry();
            QVERIFY(w->table()->rect().contains(status));
            for (int slot = 0; slot < 5; ++slot) QVERIFY(w->table()->slotPlace(slot).bottom() < status.top());
            clickDeck(*w);  // draws and deals the next hand
            QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
            // Closing in the middle of a flight ends it at once.
            QTimer::singleShot(1, w.get(), [&] { w->close(); });
            clickDeck(*w);
            QVERIFY(!w->isAnimating());
        }
    }

    // Other games pay by their own tables at the coins bet; the column shows
    // the game's own strategy list once it is made.
    void otherGamesPayByTheirTableAtTheCoinsBet() {
        const struct {
            const char* game;
            const char* coins;
            const char* dealt;
            const char* line;
            int won;
        } cases[] = {
            {"deuces-wild-full", "1", "2H 2S 2D 2C 5H", "Four Deuces", 200},
            {"deuces-wild-full", "5", "2H 2S 2D 2C 5H", "Four Deuces", 1000},
            {"double-double-bonus-9-6", "1", "AH AS AD AC 2H", "Four Aces with 2, 3 or 4", 400},
            {"double-double-bonus-9-6", "5", "AH AS AD AC 2H", "Four Aces with 2, 3 or 4", 2000},
            {"double-double-bonus-9-6", "5", "KH KS KD KC 9H", "Four 5s thru Kings", 250},
        };
        for (const auto& c : cases) {
            const QString trace = QString("%1 at %2 coins: %3").arg(c.game, c.coins, c.dealt);
            storeSettings({{"prfAnimationDelay", "0"},
                           {"prfPokerAutoDeal", "False"},
                           {"prfGame", c.game},
                           {"prfCoins", c.coins},
                           {"prfTutorMode", "exact"}});
            random_->queue(pokertest::deckStartingWith(c.dealt));
            auto w = openWindow();
            const int coins = QString(c.coins).toInt();
            QCOMPARE(w->strategyPanel()->totalValue()->text(), QString::number(-coins));
            QTRY_VERIFY2_WITH_TIMEOUT(w->strategyPanel()->label(0) && w->strategyPanel()->label(0)->isVisible(),
                                      qPrintable(trace), 120000);
            QCOMPARE(w->advisor().mode(), tutor::TutorMode::Exact);
            for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
            clickDeck(*w);
            QVERIFY2(!w->round().isDrawPending(), qPrintable(trace));
            QCOMPARE(w->strategyPanel()->totalValue()->text(), QString::number(c.won - coins));
            const int lit = w->payTable()->litRow();
            QVERIFY2(lit >= 0, qPrintable(trace));
            QCOMPARE(w->payTable()->rows()[lit].caption, QString(c.line));
            QCOMPARE(w->payTable()->rows()[lit].credits, c.won);
        }
    }

    // A mistake and its hand are recorded, survive a restart, replay on the
    // table, and go only with a confirmed reset.
    void statisticsLastAcrossRunsAndReplayMistakes() {
        QFile::remove(tessaro_files::statsFilePath());
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        {
            auto w = openWindow();
            clickCard(*w, 0);
            clickDeck(*w);  // one jack of the pair: refused
            clickDeck(*w);  // drawn as held
            w->close();
        }
        auto w = openWindow();
        const auto& games = w->stats().games();
        QCOMPARE(games.size(), size_t(1));
        const tutor::GameStats& job = games.at("job-9-6");
        QCOMPARE(job.hands, int64_t(1));
        QCOMPARE(job.creditsBet, int64_t(5));
        QCOMPARE(job.mistakes, int64_t(1));
        QVERIFY(std::abs(job.mistakeCost - exactCost("JH JS 4D 7C 9S", 0b00001)) < 1e-9);
        QCOMPARE(job.rowsOf("written")[poker::kHighPair - 1].hands, int64_t(1));
        QCOMPARE(job.rowsOf("written")[poker::kHighPair - 1].mistakes, int64_t(1));
        QCOMPARE(w->stats().mistakes().size(), size_t(1));
        const tutor::Mistake& m = w->stats().mistakes().front();
        QCOMPARE(m.heldMask, 0b00001u);
        QCOMPARE(m.bestMask, 0b00011u);
        QVERIFY(m.bestValue > m.heldValue);

        auto* dialog = w->showStatistics();
        QCOMPARE(dialog->gamesTable()->rowCount(), 1);
        QCOMPARE(dialog->gamesTable()->item(0, 5)->text(), QString("1"));
        QCOMPARE(dialog->mistakesList()->count(), 1);
        QVERIFY(w->round().isDrawPending());
        clickMistake(dialog, 0);  // the hand comes back to the table, in place of the hand in play
        answerReplay(QMessageBox::Yes);
        settle(*w);
        QVERIFY(w->round().isDrawPending());
        for (int slot = 0; slot < 5; ++slot) QCOMPARE(w->table()->faceOf(slot), m.dealt[slot]);
        if (qEnvironmentVariableIsSet("TESSARO_SCREENSHOT_DIR")) {
            dialog->grab().save(qEnvironmentVariable("TESSARO_SCREENSHOT_DIR") + "/tessaro-statistics.png");
        }

        for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QTimer::singleShot(0, [answer] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box) box->button(answer)->click();
            });
            dialog->findChild<QPushButton*>("cmdReset")->click();
            QCOMPARE(w->stats().games().empty(), answer == QMessageBox::Yes);
        }
        QVERIFY(w->stats().mistakes().empty());
        QCOMPARE(dialog->mistakesList()->count(), 0);
        w->close();
        QVERIFY(openWindow()->stats().games().empty());
    }

    // While cards fly, the Deck and the cards take no input: a second deal
    // or draw does not start, and no hold changes under a moving card.
    void clicksDuringAnimationsAreRefused() {
        storeSettings({{"prfAnimationDelay", "260"}, {"prfPokerAutoDeal", "False"}, {"prfSound", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S"));
        auto w = openWindow();
        w->setTimeScale(0.25);  // slow enough that the clicks below land mid-flight
        clickCard(*w, 0);
        clickCard(*w, 1);
        QTest::keyClick(w.get(), Qt::Key_Return);  // the draw begins
        QVERIFY(w->isAnimating());
        QTest::mouseClick(w->table(), Qt::LeftButton, {}, w->table()->deckPlace().center());
        QTest::mouseClick(w->table(), Qt::LeftButton, {}, w->table()->slotPlace(2).center());
        settle(*w);
        QCOMPARE(w->round().counters().hands, 1);
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("1"));

        QTest::keyClick(w.get(), Qt::Key_Space);  // the deal begins
        QVERIFY(w->isAnimating());
        QTest::mouseClick(w->table(), Qt::LeftButton, {}, w->table()->slotPlace(2).center());
        QTest::keyClick(w.get(), Qt::Key_3);
        QTest::keyClick(w.get(), Qt::Key_Space);
        settle(*w);
        QCOMPARE(w->round().counters().hands, 2);
        QVERIFY(w->round().isDrawPending());
        QVERIFY(!w->round().isHeld(2));
        QVERIFY(!w->table()->holdMarksShown(2));
    }

    // The game and the coins belong to the hand from its deal: a change in
    // Options during the hand pays it by its own table, lights that table's
    // row, records it once in its own game, and applies from the next deal.
    void aChangeOfGameDuringAHandAppliesFromTheNextDeal() {
        QFile::remove(tessaro_files::statsFilePath());
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("KC KH 3S 3D KD"));
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S"));
        auto w = openWindow();
        const auto changeGame = [&](const char* game, int coins) {
            auto* options = w->showOptions();
            auto* games = options->findChild<QComboBox*>("cboGame");
            games->setCurrentIndex(games->findData(game));
            options->findChild<QSpinBox*>("spnCoins")->setValue(coins);
            options->close();
        };
        changeGame("double-double-bonus-9-6", 1);
        QCOMPARE(w->payTable()->rows().front().credits, 4000);  // the hand's table stays up
        for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("40"));
        const int lit = w->payTable()->litRow();
        QVERIFY(lit >= 0);
        QCOMPARE(w->payTable()->rows()[lit].caption, QString("Full House"));
        QCOMPARE(w->payTable()->rows()[lit].credits, 45);

        // The next hand is bet and judged in the new game; a change back
        // during it leaves its single refused hold as one mistake.
        clickDeck(*w);
        QCOMPARE(w->round().game(), poker::GameId::DoubleDoubleBonus96);
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("39"));
        QCOMPARE(w->payTable()->rows().front().credits, 250);
        changeGame("job-9-6", 5);
        clickCard(*w, 0);
        clickDeck(*w);  // one jack of the pair: refused
        QVERIFY(w->round().isDrawPending());
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        const auto& games = w->stats().games();
        QCOMPARE(games.at("job-9-6").hands, int64_t(1));
        QCOMPARE(games.at("job-9-6").mistakes, int64_t(0));
        QCOMPARE(games.at("double-double-bonus-9-6").hands, int64_t(1));
        QCOMPARE(games.at("double-double-bonus-9-6").creditsBet, int64_t(1));
        QCOMPARE(games.at("double-double-bonus-9-6").mistakes, int64_t(1));
        QCOMPARE(w->stats().mistakes().size(), size_t(1));
        QCOMPARE(w->stats().mistakes().front().coins, 1);

        clickDeck(*w);
        QCOMPARE(w->round().game(), poker::GameId::JacksOrBetter96);
        QCOMPARE(w->round().coins(), 5);
        QCOMPARE(w->payTable()->rows().front().credits, 4000);
    }

    // However many steps a payout counts, its count-up ends within 3 s and
    // its sounds keep their gap; small payouts keep every step and sound.
    void countUpPlansStayShort_data() {
        QTest::addColumn<QString>("dealt");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<int>("soundEvery");
        QTest::newRow("full house") << "KC KH 3S 3D KD" << 2 << 1000.0 << 1;
        QTest::newRow("royal") << "AH KH QH JH TH" << 160 << 3000.0 << 8;
    }
    void countUpPlansStayShort() {
        QFETCH(QString, dealt);
        QFETCH(int, steps);
        QFETCH(double, milliseconds);
        QFETCH(int, soundEvery);
        const auto cards = pokertest::cardsOf(dealt.toStdString());
        const auto payout =
            poker::payoutIn(poker::kDefaultGame, {cards[0], cards[1], cards[2], cards[3], cards[4]}, poker::kMaxCoins);
        QVERIFY(payout.has_value());
        const tessaro::CountUpPlan plan = tessaro::planCountUp(-5, *payout, 500, 1.0);
        QCOMPARE(int(plan.totals.size()), steps);
        QCOMPARE(plan.totals.back(), -5 + payout->credits);
        QCOMPARE(plan.milliseconds, milliseconds);
        QVERIFY(plan.milliseconds <= tessaro::kLongestCountUpMs);
        QCOMPARE(plan.soundEvery, soundEvery);
        QVERIFY(plan.milliseconds / steps * plan.soundEvery >= tessaro::kCountUpSoundGapMs);
        QCOMPARE(tessaro::planCountUp(-5, *payout, 500, 0.0).milliseconds, 0.0);
    }

    // A royal's count-up runs at the window's own pace; a key completes it
    // at once, and so does a click.
    void anyKeyOrClickCompletesTheCountUp() {
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}, {"prfSound", "False"}});
        random_->queue(pokertest::deckStartingWith("AH KH QH JH TH"));
        random_->queue(pokertest::deckStartingWith("AS KS QS JS TS"));
        auto w = openWindow();
        const std::function<void()> completions[] = {
            [&] { QTest::keyClick(w.get(), Qt::Key_A); },
            [&] { QTest::mouseClick(w->table(), Qt::LeftButton, {}, w->table()->slotPlace(2).center()); },
        };
        int won = 0;
        for (const auto& complete : completions) {
            for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
            const int before = w->round().counters().total;
            w->setTimeScale(1.0);
            QTest::keyClick(w.get(), Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] {
                const int shown = w->strategyPanel()->totalValue()->text().toInt();
                return shown > before && shown < before + 4000;
            }));
            complete();
            QCOMPARE(w->strategyPanel()->totalValue()->text(), QString::number(before + 4000));
            QCOMPARE(w->strategyPanel()->wonValue()->text(), QString::number(++won));
            QCOMPARE(w->round().phase(), poker::RoundPhase::Drawn);
            QVERIFY(!w->isAnimating());
            QVERIFY(!w->round().isHeld(2));
            w->setTimeScale(kFastPace);
            clickDeck(*w);
        }
    }

    // Bringing the Statistics dialog to the front, or its list taking the
    // focus, replays nothing: the hand in play stays, and no bet is taken.
    void statisticsInFrontReplayNothing() {
        QFile::remove(tessaro_files::statsFilePath());
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S"));
        auto w = openWindow();
        clickCard(*w, 0);
        clickDeck(*w);  // refused: one mistake
        clickDeck(*w);
        clickDeck(*w);  // the hand in play
        QCOMPARE(w->stats().mistakes().size(), size_t(1));
        const std::array<int, 5> inPlay = {w->table()->faceOf(0), w->table()->faceOf(1), w->table()->faceOf(2),
                                           w->table()->faceOf(3), w->table()->faceOf(4)};
        auto* dialog = w->showStatistics();
        w->activateWindow();
        dialog->activateWindow();
        dialog->raise();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->mistakesList()->setFocus();
        w->showStatistics();
        QTest::qWait(50);
        settle(*w);
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-10"));
        for (int slot = 0; slot < 5; ++slot) QCOMPARE(w->table()->faceOf(slot), inPlay[slot]);
        QVERIFY(!w->findChild<QMessageBox*>("msgReplay"));
    }

    // Replaying a mistake asks before it gives up the hand in play, and
    // deals the mistake's hand in its own game and coins.
    void aReplayAsksFirstAndDealsInTheMistakesGame() {
        QFile::remove(tessaro_files::statsFilePath());
        storeSettings({{"prfAnimationDelay", "0"},
                       {"prfPokerAutoDeal", "False"},
                       {"prfGame", "double-double-bonus-9-6"},
                       {"prfCoins", "2"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        {
            auto w = openWindow();
            clickCard(*w, 0);
            clickDeck(*w);  // refused: one mistake
            clickDeck(*w);
            w->close();
        }
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("2S 4H 7C 9D 3S"));
        auto w = openWindow();
        QCOMPARE(w->stats().mistakes().size(), size_t(1));
        const tutor::Mistake m = w->stats().mistakes().front();
        QCOMPARE(m.game, std::string("double-double-bonus-9-6"));
        auto* dialog = w->showStatistics();

        clickMistake(dialog, 0);
        answerReplay(QMessageBox::No);  // the hand in play stays
        settle(*w);
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("1"));
        QCOMPARE(w->table()->faceOf(0), pokertest::cardsOf("2S")[0]);
        QCOMPARE(w->round().game(), poker::GameId::JacksOrBetter96);

        QTest::qWait(QApplication::doubleClickInterval() + 50);  // a new click, not a double click
        clickMistake(dialog, 0);
        answerReplay(QMessageBox::Yes);
        settle(*w);
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("2"));
        QCOMPARE(w->strategyPanel()->totalValue()->text(), QString("-7"));
        QCOMPARE(w->round().game(), poker::GameId::DoubleDoubleBonus96);
        QCOMPARE(w->round().coins(), 2);
        QCOMPARE(w->payTable()->rows().front().credits, 500);
        // The tutor judges by the replayed hand's game: exactly until that
        // game's own list is made, then by that list, never by the chosen game's.
        const auto doubleDoubleList = [] {
            return tutor::keptStrategyList(poker::GameId::DoubleDoubleBonus96, tutor::ListKind::Generated);
        };
        QVERIFY(w->advisor().list() == nullptr || w->advisor().list() == doubleDoubleList());
        QCOMPARE(w->advisor().mode(), w->advisor().list() ? tutor::TutorMode::StrategyList : tutor::TutorMode::Exact);
        QTRY_VERIFY_WITH_TIMEOUT(w->advisor().list() && w->advisor().list() == doubleDoubleList(), 180000);
        QCOMPARE(w->advisor().mode(), tutor::TutorMode::StrategyList);
        QVERIFY(w->round().isDrawPending());
        for (int slot = 0; slot < 5; ++slot) QCOMPARE(w->table()->faceOf(slot), m.dealt[slot]);

        // With no hand in play the choice deals at once.
        for (int slot = 0; slot < 5; ++slot) clickCard(*w, slot);
        // Drawn at once, or at the second request when the tutor refuses the hold.
        for (int tries = 0; tries < 2 && w->round().isDrawPending(); ++tries) clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        clickMistake(dialog, 0);
        QVERIFY(QTest::qWaitFor([&] { return w->round().isDrawPending(); }));
        settle(*w);
        QCOMPARE(w->strategyPanel()->handsValue()->text(), QString("3"));
        QVERIFY(!w->findChild<QMessageBox*>("msgReplay"));
    }

    // Closing the Statistics dialog after one of its mistakes was replayed
    // and played leaves the window whole (this once crashed in Qt Widgets).
    void closingStatisticsAfterAReplayedMistakeIsSafe() {
        QFile::remove(tessaro_files::statsFilePath());
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        random_->queue(pokertest::deckStartingWith("JH JS 4D 7C 9S  2C 3D 5H 6S 8C"));
        auto w = openWindow();
        clickCard(*w, 0);
        clickDeck(*w);  // refused: one mistake
        clickDeck(*w);
        QPointer<tessaro::StatisticsDialog> dialog = w->showStatistics();
        for (int round = 0; round < 2; ++round) {
            clickMistake(dialog, 0);
            QVERIFY(QTest::qWaitFor([&] { return w->round().isDrawPending(); }));
            settle(*w);
            clickCard(*w, 0);
            clickDeck(*w);  // the same mistake again: recorded, the list refreshed
            clickDeck(*w);
            QVERIFY(!w->round().isDrawPending());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        }
        QCOMPARE(dialog->mistakesList()->count(), 3);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        QTRY_VERIFY(dialog.isNull());
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        dialog = w->showStatistics();
        clickMistake(dialog, 0);
        answerReplay(QMessageBox::Yes);
        settle(*w);
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        w->close();
    }

    // Random input through the real window, with automatic dealing on and
    // off: the counters on the table are the round's, the cards shown are
    // the round's, and the credits move only by the bets and the payouts.
    void randomInputKeepsTheTableTrue() {
        std::mt19937 rng(13);
        for (const char* autoDeal : {"False", "True"}) {
            QFile::remove(tessaro_files::statsFilePath());
            storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", autoDeal}, {"prfSound", "False"}});
            auto w = openWindow();
            for (int input = 0; input < 40; ++input) {
                const int what = static_cast<int>(rng() % 8);
                if (what < 5) {
                    clickCard(*w, what);
                } else if (what == 5) {
                    clickDeck(*w);
                } else {
                    pressKey(*w, what == 6 ? Qt::Key_Space : Qt::Key_Return);
                }
                const poker::Counters& c = w->round().counters();
                QCOMPARE(w->strategyPanel()->handsValue()->text(), QString::number(c.hands));
                QCOMPARE(w->strategyPanel()->totalValue()->text(), QString::number(c.total));
                QCOMPARE(w->strategyPanel()->wonValue()->text(), QString::number(c.won));
                std::set<int> shown;
                for (int slot = 0; slot < 5; ++slot) {
                    shown.insert(w->table()->faceOf(slot));
                    QCOMPARE(w->table()->faceOf(slot), w->round().pokerHand()[slot].value);
                    QCOMPARE(w->table()->holdMarksShown(slot), w->round().isHeld(slot));
                }
                QCOMPARE(shown.size(), size_t(5));
                if (w->round().phase() == poker::RoundPhase::Drawn) {
                    int64_t net = 0;
                    for (const auto& [key, g] : w->stats().games()) net += g.creditsWon - g.creditsBet;
                    QCOMPARE(int64_t(c.total), net);
                }
            }
            w->close();
        }
    }

    void unreadableStatisticsAreKeptAsBackup() {
        const QString path = tessaro_files::statsFilePath();
        QFile::remove(path + ".bak");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{ this is not what the trainer writes");
        file.close();
        storeSettings({{"prfAnimationDelay", "0"}, {"prfPokerAutoDeal", "False"}});
        auto w = openWindow();
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(errors_.size(), 1);
        QVERIFY(errors_.front().contains(path + ".bak"));
        errors_.clear();
        QVERIFY(w->stats().games().empty());
        QFile kept(path + ".bak");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{ this is not what the trainer writes"));
    }
};

QTEST_MAIN(TessaroWindowTest)
#include "window_test.moc"
