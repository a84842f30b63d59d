// Thousands of random clicks, double clicks, keys and menu commands on
// Tessaro's window, many of them while the table is still showing the last
// one. Each run follows a seed, so a failing run can be replayed:
// TESSARO_EVENTS_SEED=N runs that seed alone, and a failure names its seed.
// Whenever a hand is over, every hand dealt was scored once: the statistics
// count as many hands as the counters, and the credits they record add up to
// the counters' total. The run deals and scores hands.
#include <QAction>
#include <QTest>
#include <numeric>
#include <random>

#include "cards/Random.h"
#include "poker/PokerRound.h"
#include "tests/tessaro/TrainerFixture.h"

namespace {

constexpr int kEvents = 3000;

struct Totals {
    int64_t hands = 0;
    int64_t credits = 0;
};

Totals statisticsTotals(const tutor::TrainerStats& stats) {
    Totals t;
    for (const auto& [game, g] : stats.games()) {
        t.hands += g.hands;
        t.credits += g.creditsWon - g.creditsBet;
    }
    return t;
}

}  // namespace

class WindowRandomEventsTest : public QObject {
    Q_OBJECT
    trainertest::TrainerFixture fixture_;

private slots:
    void init() { fixture_.setUp(); }
    void cleanup() { fixture_.tearDownExpectingNoErrors(); }

    void everyHandIsScoredOnce_data() {
        QTest::addColumn<unsigned>("seed");
        if (qEnvironmentVariableIsSet("TESSARO_EVENTS_SEED")) {
            const unsigned seed = qEnvironmentVariable("TESSARO_EVENTS_SEED").toUInt();
            QTest::addRow("seed %u", seed) << seed;
            return;
        }
        for (unsigned seed : {1u, 7u, 20261213u}) QTest::addRow("seed %u", seed) << seed;
    }

    void everyHandIsScoredOnce() {
        QFETCH(unsigned, seed);
        // The deals follow the seed too.
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
        fixture_.storeSettings({});
        auto w = fixture_.openWindow();
        poker::PokerRound& round = w->round();
        trainertest::playHandOut(*w);  // the hand dealt at the start: counted from here on
        trainertest::settle(*w);
        const poker::Counters start = round.counters();
        const Totals before = statisticsTotals(w->stats());
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        QWidget* table = w->table();
        auto pointIn = [&](const QRect& r) { return r.topLeft() + QPoint(pick(r.width()), pick(r.height())); };
        const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_Space, Qt::Key_Return};

        int handsOver = 0;
        for (int step = 0; step < kEvents; ++step) {
            const int choice = pick(10);
            switch (choice) {
                case 0:
                case 1: QTest::mouseClick(table, Qt::LeftButton, {}, pointIn(w->table()->deckPlace())); break;
                case 2:
                case 3: QTest::mouseClick(table, Qt::LeftButton, {}, pointIn(w->table()->slotPlace(pick(5)))); break;
                case 4: QTest::mouseDClick(table, Qt::LeftButton, {}, pointIn(w->table()->slotPlace(pick(5)))); break;
                case 5: QTest::mouseClick(table, Qt::RightButton, {}, pointIn(table->rect())); break;
                case 6: QTest::mouseClick(table, Qt::LeftButton, {}, pointIn(table->rect())); break;
                case 7: QTest::keyClick(w.get(), static_cast<Qt::Key>(keys[pick(7)])); break;
                case 8: QTest::mouseMove(table, pointIn(table->rect())); break;
                case 9:
                    if (pick(20) == 0) w->analysisAction()->toggle();
                    QTest::qWait(0);  // the table gets on with what it shows
                    break;
            }
            const poker::RoundPhase phase = round.phase();
            if (phase != poker::RoundPhase::WaitingToDeal && phase != poker::RoundPhase::Drawn) continue;
            const Totals now = statisticsTotals(w->stats());
            const poker::Counters& c = round.counters();
            QVERIFY2(now.hands - before.hands == c.hands - start.hands,
                     qPrintable(QString("seed %1 step %2: %3 hands scored, %4 dealt")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(now.hands - before.hands)
                                    .arg(c.hands - start.hands)));
            QVERIFY2(now.credits - before.credits == int64_t{c.total} - start.total,
                     qPrintable(QString("seed %1 step %2: statistics %3 credits, counters %4")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(now.credits - before.credits)
                                    .arg(int64_t{c.total} - start.total)));
            handsOver = static_cast<int>(now.hands - before.hands);
        }
        trainertest::settle(*w);
        QVERIFY2(handsOver > 0, qPrintable(QString("seed %1: no hand was scored").arg(seed)));
        qInfo("seed %u: %d hands scored", seed, handsOver);
    }
};

QTEST_MAIN(WindowRandomEventsTest)
#include "window_random_events_test.moc"
