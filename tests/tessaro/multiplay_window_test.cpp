// Several hands at once through the real window: the hands beside the table,
// the tally by pay line, the counters, the stored choice and the credit meter.
// The program runs on two offscreen screens of its own, 800x600 and 1366x768.
#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QWindow>
#include <limits>
#include <set>

#include "cardkit/Palettes.h"
#include "poker/PayTable.h"
#include "tessaro/MultiHandPanel.h"
#include "tessaro/ScaledView.h"
#include "tessaro/SessionReportDialog.h"
#include "tessaro/StatusStrip.h"
#include "tessaro/StrategyPanel.h"
#include "tests/tessaro/TrainerFixture.h"
#include "tests/tessaro/TwoScreens.h"

using tessaro::TessaroWindow;
using trainertest::clickCard;
using trainertest::clickDeck;
using trainertest::settle;

namespace {

QScreen* screenSized(QSize size) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == size) return screen;
    return nullptr;
}

// The hand on the table as card numbers.
std::array<int, 5> tableHand(TessaroWindow& w) {
    std::array<int, 5> cards{};
    for (int slot = 0; slot < 5; ++slot) cards[slot] = w.table()->faceOf(slot);
    return cards;
}

int32_t paysOf(const std::array<int, 5>& hand) {
    const auto payout = poker::payoutIn(poker::kDefaultGame, hand, poker::kMaxCoins);
    return payout ? payout->credits : 0;
}

}  // namespace

class MultiPlayWindowTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

    // Holds the pair of jacks dealt, draws, and checks every hand against the held cards, the tally and the meter.
    void playJacksRound(TessaroWindow& w, int hands, int32_t totalBefore) {
        QCOMPARE(w.round().hands(), hands);
        QCOMPARE(w.strategyPanel()->totalValue()->text().toInt(), totalBefore - 5 * hands);
        const std::array<int, 5> dealt = tableHand(w);
        tessaro::MultiHandPanel* panel = w.multiHandPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->hands(), hands);
        for (int hand = 1; hand < hands; ++hand)
            QCOMPARE(panel->cardsOf(hand), (std::array<int, 5>{-1, -1, -1, -1, -1}));

        clickCard(w, 0);
        clickCard(w, 1);
        trainertest::playHandOut(w);
        settle(w);

        int64_t credits = paysOf(tableHand(w));
        int winners = credits > 0 ? 1 : 0;
        for (int hand = 1; hand < hands; ++hand) {
            const std::array<int, 5> cards = panel->cardsOf(hand);
            QCOMPARE(cards[0], dealt[0]);
            QCOMPARE(cards[1], dealt[1]);
            const std::set<int> distinct(cards.begin(), cards.end());
            QCOMPARE(distinct.size(), size_t(5));
            for (int slot = 2; slot < 5; ++slot)
                QVERIFY(std::find(dealt.begin(), dealt.end(), cards[slot]) == dealt.end());
            const int32_t pays = paysOf(cards);
            QVERIFY(pays >= 5);  // the jacks pay on every hand
            QCOMPARE(panel->isPaid(hand), pays > 0);
            credits += pays;
            winners += pays > 0;
        }
        QVERIFY(panel->isTallyShown());
        QCOMPARE(panel->tallyTotal(), credits);
        int byLines = 0;
        for (const tessaro::TallyRow& row : panel->tally()) byLines += row.hands;
        QCOMPARE(byLines, winners);
        QCOMPARE(w.strategyPanel()->totalValue()->text().toLongLong(), totalBefore - 5 * hands + credits);
        QVERIFY2(w.statusStrip()->text().contains(QString::number(credits)), qPrintable(w.statusStrip()->text()));
    }

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    // Whole rounds, one after the other: the second deal lays the hands out afresh.
    void playsWholeRounds_data() {
        QTest::addColumn<int>("hands");
        QTest::newRow("3 hands") << 3;
        QTest::newRow("100 hands") << 100;
    }
    void playsWholeRounds() {
        QFETCH(int, hands);
        fixture_.storeSettings({{"prfHands", QByteArray::number(hands).constData()}});
        fixture_.queueDeal("JH JS 4D 7C 9S");
        auto w = fixture_.openWindow();
        const tutor::GameStats before =
            w->stats().games().count("job-9-6") ? w->stats().games().at("job-9-6") : tutor::GameStats{};
        playJacksRound(*w, hands, 0);
        const int32_t total = w->strategyPanel()->totalValue()->text().toInt();
        QCOMPARE(w->strategyPanel()->handsValue()->text().toInt(), hands);

        fixture_.queueDeal("QC QD 2H 8S 5C");
        clickDeck(*w);
        QVERIFY(!w->multiHandPanel()->isTallyShown());
        playJacksRound(*w, hands, total);
        QCOMPARE(w->strategyPanel()->handsValue()->text().toInt(), 2 * hands);

        // The decision counts once a deal; the credits of every hand count.
        const tutor::GameStats& played = w->stats().games().at("job-9-6");
        QCOMPARE(played.hands - before.hands, int64_t(2));
        QCOMPARE(played.creditsBet - before.creditsBet, int64_t(2 * 5 * hands));
        QCOMPARE(played.creditsWon - before.creditsWon,
                 int64_t(w->strategyPanel()->totalValue()->text().toLongLong() + 2 * 5 * hands));
    }

    // A misplay on ten hands is one mistake costing its loss on every hand,
    // and the tutor and the session report say so.
    void aMisplayCountsOnceAndCostsOnEveryHand() {
        fixture_.storeSettings({{"prfHands", "10"}, {"prfTutorMode", "exact"}});
        fixture_.queueDeal("JH JS 4D 7C 9S");
        auto w = fixture_.openWindow();
        const size_t misplaysBefore = w->stats().session().misplays.size();
        clickCard(*w, 0);  // a lone jack: the pair is the better hold
        clickDeck(*w);
        QVERIFY(w->round().isDrawPending());
        QCOMPARE(w->stats().session().misplays.size(), misplaysBefore + 1);
        const tutor::Mistake& m = w->stats().session().misplays.back();
        QCOMPARE(m.hands, 10);
        QCOMPARE(m.cost(), 10 * m.handCost());
        QVERIFY(m.handCost() > 0.5);
        const QString costs = QString::number(m.cost(), 'f', 2);
        QVERIFY2(w->statusStrip()->text().contains(costs), qPrintable(w->statusStrip()->text() + " / " + costs));
        trainertest::playHandOut(*w);
        tessaro::SessionReportDialog* report = w->showSessionReport();
        const QString text = report->findChild<QTextBrowser*>("txtSessionReport")->toPlainText();
        QVERIFY2(text.contains("5 coins on 10 hands"), qPrintable(text));
        QVERIFY2(text.contains(costs), qPrintable(text));
        report->close();
    }

    // The choice is stored at once and takes effect at the next deal; a
    // single hand puts the panel away and the window back to its size.
    void theCountIsChosenFromTheMenu() {
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        QVERIFY(w->multiHandPanel()->isHidden());
        QVERIFY(w->handsAction(1)->isChecked());
        const int singleWidth = w->scaledView()->content()->width();

        w->handsAction(10)->trigger();
        QCOMPARE(w->round().hands(), 1);  // the hand in play keeps its count
        QCOMPARE(QSettings(fixture_.settingsPath() + "/Tessaro.ini", QSettings::IniFormat)
                     .value("Preferences/prfHands")
                     .toString(),
                 QStringLiteral("10"));
        trainertest::playHandOut(*w);
        clickDeck(*w);
        QCOMPARE(w->round().hands(), 10);
        QVERIFY(w->multiHandPanel()->isVisible());
        QCOMPARE(w->multiHandPanel()->hands(), 10);
        QVERIFY(w->scaledView()->content()->width() > singleWidth);

        w->handsAction(1)->trigger();
        trainertest::playHandOut(*w);
        clickDeck(*w);
        QCOMPARE(w->round().hands(), 1);
        QVERIFY(w->multiHandPanel()->isHidden());
        QCOMPARE(w->scaledView()->content()->width(), singleWidth);
    }

    // A deal the credit meter cannot take is refused, and the status line says why.
    void aDealTheMeterCannotTakeIsExplained() {
        fixture_.storeSettings({{"prfHands", "100"}});
        auto w = fixture_.openWindow();
        trainertest::playHandOut(*w);
        const int32_t floor = std::numeric_limits<int32_t>::min();
        w->round().startCountersAt({.hands = 100, .won = 0, .total = floor + 499});
        clickDeck(*w);
        QVERIFY(!w->round().isDrawPending());
        QVERIFY2(w->statusStrip()->text().contains("500"), qPrintable(w->statusStrip()->text()));
        w->handsAction(1)->trigger();
        clickDeck(*w);  // a single hand is always dealt
        QVERIFY(w->round().isDrawPending());
    }

    // 10 and 100 hands on a small and a large screen, light and dark: the
    // whole window stays on the screen. Screenshots when asked for.
    void fitsTheScreen_data() {
        QTest::addColumn<int>("hands");
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<bool>("dark");
        for (int hands : {10, 100})
            for (QSize size : {QSize(1366, 768), QSize(800, 600)})
                for (bool dark : {false, true})
                    QTest::addRow("%d hands %dx%d %s", hands, size.width(), size.height(), dark ? "dark" : "light")
                        << hands << size << dark;
    }
    void fitsTheScreen() {
        QFETCH(int, hands);
        QFETCH(QSize, screenSize);
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark) QApplication::setPalette(cardkit::darkFusionPalette());
        QScreen* screen = screenSized(screenSize);
        QVERIFY(screen);
        fixture_.storeSettings({{"prfHands", QByteArray::number(hands).constData()}});
        fixture_.queueDeal("TH JH QH 7C 2S");
        auto w = fixture_.openWindow();
        w->windowHandle()->setScreen(screen);
        w->move(screen->availableGeometry().topLeft());
        w->resize(screen->availableGeometry().size() - (w->frameGeometry().size() - w->size()));
        settle(*w);
        QVERIFY(screen->availableGeometry().contains(w->frameGeometry()));
        clickCard(*w, 0);
        clickCard(*w, 1);
        clickCard(*w, 2);
        trainertest::playHandOut(*w);
        settle(*w);
        QVERIFY(w->multiHandPanel()->isTallyShown());
        // The panel is drawn whole inside the scaled view.
        tessaro::ScaledView* view = w->scaledView();
        const QRect panel(w->multiHandPanel()->mapTo(view->content(), QPoint()), w->multiHandPanel()->size());
        QVERIFY(view->content()->rect().contains(panel));
        QVERIFY(view->scale() > 0.3);
        trainertest::saveShot(w.get(), QStringLiteral("tessaro-%1-hands-%2x%3%4.png")
                                           .arg(hands)
                                           .arg(screenSize.width())
                                           .arg(screenSize.height())
                                           .arg(dark ? "-dark" : ""));
        QApplication::setPalette(before);
    }
};

int main(int argc, char** argv) { return runOnTwoScreens<MultiPlayWindowTest>(argc, argv); }

#include "multiplay_window_test.moc"
