// The smaller faults of the trainer's window, each driven through the real window.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>

#include "poker/Games.h"
#include "poker/analysis/HoldValues.h"
#include "tessaro/HelpViewer.h"
#include "tessaro/OptionsDialog.h"
#include "tessaro/PayTablePanel.h"
#include "tessaro/StatisticsDialog.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyPanel.h"
#include "tests/tessaro/TrainerFixture.h"

using trainertest::clickCard;
using trainertest::clickDeck;

namespace {

// Builds the title from the data pointer and an explicit length, so the text need not be
// terminated; the tests compare it with the pay table's title and the window title.
QString titleOf(poker::GameId game) {
    const auto title = poker::gameInfo(game).title;
    return QString::fromUtf8(title.data(), static_cast<int>(title.size()));
}

// Chooses a game and a bet in the open options dialog.
void choose(tessaro::OptionsDialog* options, poker::GameId game, int coins) {
    // Games are found by their key stored as item data, not by their caption; a key the combo box
    // lacks gives findData -1, which leaves it with no game selected.
    auto* games = options->findChild<QComboBox*>("cboGame");
    const auto key = poker::gameInfo(game).key;
    games->setCurrentIndex(games->findData(QString::fromUtf8(key.data(), static_cast<int>(key.size()))));
    // The game is set before the coins, so the bet lands on the game just chosen.
    options->findChild<QSpinBox*>("spnCoins")->setValue(coins);
}

}  // namespace

// Qt Test calls init before and cleanup after every private slot, so each test starts from a
// freshly set-up fixture and ends by checking that no error was reported.
class TrainerFaultsTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    // Every caption and its pay fit their boxes side by side, in every game at
    // every bet; the title too; and the table stays clear of the strategy panel.
    void payTableFitsEveryGameAtEveryBet() {
        // No stored values, so the window starts from its defaults.
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        // With no hand in play, a change in Options shows at once; during a hand the hand's own
        // table would stay up until the next deal.
        trainertest::playHandOut(*w);
        auto* options = w->showOptions();
        const tessaro::PayTablePanel* panel = w->payTable();
        for (const poker::GameInfo& game : poker::allGames()) {
            // Both bounds are included, so every bet from the smallest to the largest is laid out
            // and checked.
            for (int coins = poker::kMinCoins; coins <= poker::kMaxCoins; ++coins) {
                choose(options, game.id, coins);
                const QString where = titleOf(game.id) + QStringLiteral(", %1 coins").arg(coins);
                QVERIFY2(panel->title().startsWith(titleOf(game.id)), qPrintable(where));
                // A fit bought by shrinking the rows below the panel's smallest size fails here.
                QVERIFY2(panel->rowFont().pixelSize() >= tessaro::PayTablePanel::kSmallestPixelSize, qPrintable(where));
                const QFontMetrics titleMetrics(panel->titleFont());
                QVERIFY2(titleMetrics.horizontalAdvance(panel->title()) <= panel->titleBox().width(),
                         qPrintable(where));
                const QFontMetrics metrics(panel->rowFont());
                // One row per pay line of the game, so a dropped or extra row fails before the
                // per-row checks.
                QCOMPARE(panel->rows().size(), game.lines.size());
                for (int row = 0; row < static_cast<int>(panel->rows().size()); ++row) {
                    const tessaro::PayRow& pay = panel->rows()[row];
                    const QRect caption = panel->captionBox(row);
                    const QRect credits = panel->payBox(row);
                    const QString what = where + ": " + pay.caption;
                    // Widths are measured with the font the panel actually paints its rows in.
                    QVERIFY2(metrics.horizontalAdvance(pay.caption) <= caption.width(), qPrintable(what));
                    QVERIFY2(metrics.horizontalAdvance(QString::number(pay.credits)) <= credits.width(),
                             qPrintable(what));
                    // Strictly less than, so a caption touching its pay column also fails.
                    QVERIFY2(caption.right() < credits.left(), qPrintable(what));
                    QVERIFY2(panel->rect().contains(caption) && panel->rect().contains(credits), qPrintable(what));
                    // A line of text may stand up to 2 pixels taller than its box.
                    QVERIFY2(metrics.height() <= caption.height() + 2, qPrintable(what));
                }
                QVERIFY2(panel->geometry().right() < w->strategyPanel()->geometry().left(), qPrintable(where));
            }
        }
        // After the sweep, Double Double Bonus at one coin is left up for the picture.
        choose(options, poker::GameId::DoubleDoubleBonus96, 1);
        trainertest::saveShot(w.get(), "tessaro-paytable-ddb.png");
    }

    // The title follows the game chosen.
    void windowTitleNamesTheGame() {
        // The game is read from its stored key at start, and the title shows from the first paint.
        fixture_.storeSettings({{"prfGame", "bonus-8-5"}});
        auto w = fixture_.openWindow();
        QCOMPARE(w->windowTitle(), QString("Bonus Poker 8/5 \u2014 Tessaro"));
        // Playing the hand out first lets each choice below retitle the window at once.
        trainertest::playHandOut(*w);
        auto* options = w->showOptions();
        for (const poker::GameInfo& game : poker::allGames()) {
            choose(options, game.id, 5);
            QCOMPARE(w->windowTitle(), titleOf(game.id) + QString(" \u2014 Tessaro"));
        }
    }

    // The help shipped with the program covers every feature of the trainer
    // and no longer says a hand always costs 5 credits.
    void helpCoversEveryFeature() {
        // QFile::copy does not overwrite, so any help file left behind is removed before the
        // shipped one is copied in.
        QFile::remove(tessaro::helpFilePath());
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_HELP_SOURCE), tessaro::helpFilePath()));
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        // The first text browser found is taken to be the help viewer.
        w->findChild<QAction*>("mnuContents")->trigger();
        auto* browser = w->findChild<QTextBrowser*>();
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        for (const char* topic : {"Games and coins", "Deuces Wild", "1 to 5 coins", "Tutor modes", "Exact", "tolerance",
                                  "Statistics", "Practice", "weak spots", "Custom pay tables", "Analyze a hand"}) {
            QVERIFY2(text.contains(QString(topic)), topic);
        }
        QVERIFY(!text.contains("Every hand costs 5 credits"));
    }

    // One Enter in the confirmation keeps the statistics: No is the default.
    void statisticsResetDefaultsToNo() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        // With default settings the first click on the Deck scores the dealt hand, so there are
        // statistics to reset.
        clickDeck(*w);
        QVERIFY(!w->stats().games().empty());
        auto* dialog = w->showStatistics();
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The first callback opens the confirmation; the second answers it while it is modal.
        trainertest::answerModal([&] { dialog->findChild<QPushButton*>("cmdReset")->click(); },
                                 [&](QWidget* modal) {
                                     auto* box = qobject_cast<QMessageBox*>(modal);
                                     // Any other modal window is left alone.
                                     if (!box) return;
                                     defaultButton = box->standardButton(box->defaultButton());
                                     // Return activates the default button, so statistics that
                                     // survive show that the default was No.
                                     QTest::keyClick(box, Qt::Key_Return);
                                 });
        QCOMPARE(defaultButton, QMessageBox::No);
        QVERIFY(!w->stats().games().empty());
    }

    // The exact tutor lets K Q through for K Q J, but says what it was not.
    void forgivenHoldNamesTheBestPlayAndItsCost() {
        // The stored tolerance is in ten-thousandths: 1000 gives 0.1, as the check below shows,
        // and 10 gives 0.001 further down.
        fixture_.storeSettings({{"prfTutorMode", "exact"}, {"prfExactTolerance", "1000"}});
        // Ten cards: the first five are dealt and the next five fill the draw.
        fixture_.queueDeal("KH QD JC 5S 2H  3C 4D 6S 7C 8D");  // the draw pays nothing
        auto w = fixture_.openWindow();
        QCOMPARE(w->advisor().exactTolerance(), 0.1);
        // Slots 0 and 1 hold K and Q, mask 0b00011; the best hold adds the jack in slot 2, mask
        // 0b00111.
        for (int slot : {0, 1}) clickCard(*w, slot);
        clickDeck(*w);
        // Drawn at the first request, so the hold was let through and not refused.
        QVERIFY(!w->round().isDrawPending());
        poker::analysis::Hand hand{};
        const auto cards = pokertest::cardsOf("KH QD JC 5S 2H");
        for (int i = 0; i < 5; ++i) hand[i] = cards[i];
        const auto values = poker::analysis::valueAllHolds(hand);
        // Bit i of a mask stands for slot i; the difference in value is scaled by 5 for the 5-coin
        // bet, the same scaling the window's own test uses.
        const double cost = (values[0b00111].value() - values[0b00011].value()) * 5;
        // Positive proves K Q is not the best hold; the upper bound keeps it a small loss.
        QVERIFY(cost > 0 && cost < 0.5);
        // The cost is shown to two decimals, as arg(cost, 0, 'f', 2) formats it.
        QVERIFY2(
            w->statusStrip()->text().startsWith(
                QString("Within tolerance: the best play was K\u2665 Q\u2666 J\u2663 (costs %1)").arg(cost, 0, 'f', 2)),
            qPrintable(w->statusStrip()->text()));
    }

    // A refused hold pressed through a second time is drawn as held: the note
    // says so and keeps its cost, it does not call the hold within tolerance.
    void holdDrawnAfterARefusalIsNotCalledWithinTolerance() {
        fixture_.storeSettings(
            {{"prfGame", "double-double-bonus-9-6"}, {"prfTutorMode", "exact"}, {"prfExactTolerance", "10"}});
        // Slots 0, 2 and 3 hold 7D 6C 6H; the best play keeps only the pair of sixes.
        fixture_.queueDeal("7D 3C 6C 6H QS  2S 9D 4H 8S KC");
        auto w = fixture_.openWindow();
        QCOMPARE(w->advisor().exactTolerance(), 0.001);
        for (int slot : {0, 2, 3}) clickCard(*w, slot);
        clickDeck(*w);
        // A cost of 1.03 credits is far beyond a tolerance of 0.001, so the first request is
        // refused.
        QVERIFY(w->round().isDrawPending());
        QVERIFY2(w->statusStrip()->text().contains("Your hold costs 1.03 credits"),
                 qPrintable(w->statusStrip()->text()));
        // The second request draws what is held anyway.
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        const QString note = w->statusStrip()->text();
        QVERIFY2(note.startsWith("Drawn as you held, against the advice: the best play was 6\u2663 6\u2665 "
                                 "(your hold costs 1.03 credits)"),
                 qPrintable(note));
        QVERIFY(!note.contains("Within tolerance"));
        // The pressed-through hold still counts as exactly one mistake.
        QCOMPARE(w->stats().games().at("double-double-bonus-9-6").mistakes, int64_t(1));
    }

    // A pay says "credit" for one and "credits" for more.
    void payNoteCountsCreditsInWords_data() {
        // The column names must match the QFETCH names in the test below.
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("note");
        // A pair of jacks pays one credit per coin, so the credits equal the coins bet and only
        // one coin takes the singular.
        QTest::newRow("1 coin") << 1 << "Jacks or Better pays 1 credit\n";
        QTest::newRow("2 coins") << 2 << "Jacks or Better pays 2 credits\n";
        QTest::newRow("5 coins") << 5 << "Jacks or Better pays 5 credits\n";
    }
    void payNoteCountsCreditsInWords() {
        QFETCH(int, coins);
        QFETCH(QString, note);
        // The coins are stored as text, like every other setting.
        fixture_.storeSettings({{"prfCoins", QByteArray::number(coins).constData()}});
        // Holding the jacks draws 2C 3D 5H, which leaves the pair unimproved.
        fixture_.queueDeal("JH JS 4D 7C 9S  2C 3D 5H 6S 8C");
        auto w = fixture_.openWindow();
        for (int slot : {0, 1}) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        // The trailing newline in each note pins the pay line as the first line of the status
        // text.
        QVERIFY2(w->statusStrip()->text().startsWith(note), qPrintable(w->statusStrip()->text()));
    }

    // What the last hand paid is not left under another game's table.
    void payNoteGoesWithItsTable() {
        fixture_.storeSettings({});
        fixture_.queueDeal("JH JS 4D 7C 9S  2C 3D 5H 6S 8C");
        auto w = fixture_.openWindow();
        for (int slot : {0, 1}) clickCard(*w, slot);
        clickDeck(*w);
        QVERIFY(w->statusStrip()->text().contains("pays 5 credits"));
        auto* options = w->showOptions();
        // The same game at the same bet leaves the note as it was.
        choose(options, poker::GameId::JacksOrBetter96, 5);  // the same table: the note stays
        QVERIFY(w->statusStrip()->text().contains("pays 5 credits"));
        // After the draw no hand is in play, so the change of table shows at once and clears the
        // old pay note.
        choose(options, poker::GameId::DoubleDoubleBonus96, 5);
        QVERIFY(w->payTable()->title().startsWith("Double Double Bonus"));
        QVERIFY2(!w->statusStrip()->text().contains("pays"), qPrintable(w->statusStrip()->text()));
        QCOMPARE(w->statusStrip()->text(), QString("Click the Deck to deal the next hand"));
    }

    // Every message box has a title: the error box the program's name.
    void errorBoxIsTitled() {
        // With no sink the error box really opens, so its window title can be read.
        tessaro::setErrorBoxSink(nullptr);
        QString title;
        trainertest::answerModal([] { tessaro::showErrorBox("The statistics could not be saved."); },
                                 [&](QWidget* modal) {
                                     title = modal->windowTitle();
                                     // Accepting closes the modal so that answerModal returns.
                                     qobject_cast<QMessageBox*>(modal)->accept();
                                 });
        QCOMPARE(title, QString("Tessaro"));
    }

    // About names the games the program plays, not one family for all nine.
    void aboutNamesTheGames() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        w->findChild<QAction*>("mnuAbout")->trigger();
        auto* text = w->findChild<QLabel*>("lblDescription");
        QVERIFY(text);
        // The lowercase, hyphenated game key must not stand in for the names of the games.
        QVERIFY(!text->text().contains("jacks-or-better", Qt::CaseInsensitive));
        for (const char* family : {"Jacks or Better", "Bonus Poker", "Double Double Bonus", "Deuces Wild"})
            QVERIFY2(text->text().simplified().contains(family), family);
    }

    // The tolerance field can be used exactly when the exact tutor judges the game.
    void toleranceIsUsableWheneverTheExactTutorJudges() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        trainertest::playHandOut(*w);
        auto* options = w->showOptions();
        auto* mode = options->findChild<QComboBox*>("cboTutorMode");
        auto* tolerance = options->findChild<QDoubleSpinBox*>("spnTolerance");
        int exactlyJudged = 0;
        // The tutor modes are picked by their item data, "list" and "exact".
        for (const char* tutor : {"list", "exact"}) {
            mode->setCurrentIndex(mode->findData(tutor));
            for (const poker::GameInfo& game : poker::allGames()) {
                choose(options, game.id, 5);
                // The game's list may still be in the making: until then the exact tutor judges.
                const auto exact = [&] { return w->advisor().mode() == tutor::TutorMode::Exact; };
                // 120 s leaves room for a strategy list still being made in the background.
                QTRY_VERIFY2_WITH_TIMEOUT(tolerance->isEnabled() == exact(), qPrintable(titleOf(game.id) + " " + tutor),
                                          120000);
                exactlyJudged += exact();
            }
        }
        // The exact pass alone should add one per game, so the sum is at least the number of
        // games; the list pass adds more for games whose list is not yet made.
        QVERIFY(exactlyJudged >= static_cast<int>(poker::allGames().size()));
    }

    // Slow at the left, fast at the right: a click right of the knob speeds the game up.
    void speedSliderRunsFromSlowToFast() {
        fixture_.storeSettings({{"prfPace", "50"}});
        auto w = fixture_.openWindow();
        auto* options = w->showOptions();
        // Waiting for the dialog to be exposed means its layout is done before positions are
        // compared and clicks are placed.
        QVERIFY(QTest::qWaitForWindowExposed(options));
        auto* slow = options->findChild<QLabel*>("lblSlow");
        auto* fast = options->findChild<QLabel*>("lblFast");
        auto* slider = options->findChild<QSlider*>("sldPace");
        QCOMPARE(slow->text(), QString("Slow"));
        QCOMPARE(fast->text(), QString("Fast"));
        QVERIFY(slow->mapTo(options, QPoint()).x() < slider->mapTo(options, QPoint()).x());
        QVERIFY(fast->mapTo(options, QPoint()).x() > slider->mapTo(options, QPoint()).x());
        // A click 3 pixels inside the right end; a lower pace value stands for a faster game.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
        QVERIFY2(w->settings().pace < 50, qPrintable(QString::number(w->settings().pace)));
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(3, slider->height() / 2));
        // One click to the left may only bring the knob back as far as 50; the second carries it
        // past 50.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(3, slider->height() / 2));
        QVERIFY2(w->settings().pace > 50, qPrintable(QString::number(w->settings().pace)));
    }
};

// QTEST_MAIN supplies main, creating the application and running every private slot; the moc
// include is needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TrainerFaultsTest)
#include "trainer_faults_test.moc"
