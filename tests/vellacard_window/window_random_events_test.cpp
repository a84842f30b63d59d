// A long run of random clicks, drags and menu commands on Vellacard's table,
// some of them given inside the table's pauses: every card stays in one
// place, each hand is scored at most once, and hands are reached and scored.
// Each run follows its seed, deals included, so a failure can be replayed.
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "WindowDriver.h"
#include "cards/Random.h"
#include "play/GinGame.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"

using testing_window::WindowDriver;

class WindowRandomEventsTest : public QObject {
    Q_OBJECT

private slots:
    void randomCommandsKeepEveryCardAndScoreEachHandOnce_data();
    void randomCommandsKeepEveryCardAndScoreEachHandOnce();
};

// VELLACARD_EVENTS_SEED=N replays the run of that seed alone; a failure names its seed.
void WindowRandomEventsTest::randomCommandsKeepEveryCardAndScoreEachHandOnce_data() {
    QTest::addColumn<unsigned>("seed");
    if (qEnvironmentVariableIsSet("VELLACARD_EVENTS_SEED")) {
        const unsigned seed = qEnvironmentVariable("VELLACARD_EVENTS_SEED").toUInt();
        QTest::addRow("seed %u", seed) << seed;
        return;
    }
    for (unsigned seed : {1u, 2u, 5u, 20261212u}) QTest::addRow("seed %u", seed) << seed;
}

void WindowRandomEventsTest::randomCommandsKeepEveryCardAndScoreEachHandOnce() {
    QFETCH(unsigned, seed);
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(seed));
    const auto restore = qScopeGuard([] { cards::setProgramRandom(nullptr); });
    WindowDriver d;
    d.useStandardRules();
    // Moves land at once and pauses take no time, so the run is the same
    // every time; commands given inside pauses come from the pause itself.
    d.window().setPaceFactor(0);
    d.start();
    auto& game = d.game();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    d.answerYes = true;
    // Deals that end soon: the player, the computer or neither holds three melds.
    auto melds = [](std::vector<int16_t> first, std::vector<int16_t> second) {
        std::vector<int16_t> deck = first;
        deck.insert(deck.end(), second.begin(), second.end());
        for (int16_t i = 0; i < 52; ++i) {
            if (std::find(deck.begin(), deck.end(), i) == deck.end()) deck.push_back(i);
        }
        return deck;
    };
    const std::vector<int16_t> knockable = {4, 8, 12, 24, 25, 26, 41, 45, 49, 19};
    const std::vector<int16_t> junk = {1, 11, 18, 21, 29, 32, 38, 43, 44, 50};
    const std::vector<std::vector<int16_t>> deals = {melds(junk, knockable), melds(knockable, junk), {}};
    game.options().debugDeal = true;
    game.options().preparedDeck = [&] { return deals[pick(3)]; };

    const QStringList menuCommands = {"mnuKnock", "mnuPeek", "mnuSortRank", "mnuSortSuit"};
    auto randomPointIn = [&](const QRect& r) { return r.topLeft() + QPoint(pick(r.width()), pick(r.height())); };
    QStringList trail;  // the latest commands, shown when a check fails
    std::function<void()> act = [&] {
        const auto& layout = d.window().tableWidget().tableLayout();
        const int choice = pick(12);
        trail << QString("%1[hand %2 %3]").arg(choice).arg(game.handSerial()).arg(play::phaseName(game.phase()));
        if (trail.size() > 24) trail.removeFirst();
        switch (choice) {
            case 0: d.click(d.deckPoint()); break;
            case 1: d.click(d.rejectPoint()); break;
            case 2:
            case 3: d.click(randomPointIn(layout.playerHand)); break;
            case 4: d.click(randomPointIn(layout.playerHand), Qt::RightButton); break;
            case 5: d.click(d.drawSlotPoint(), pick(4) == 0 ? Qt::RightButton : Qt::LeftButton); break;
            case 6: d.drag(randomPointIn(layout.playerHand), randomPointIn(layout.playerHand)); break;
            case 7: d.doubleClick(d.tablePoint()); break;
            case 8: d.click(layout.status.center()); break;
            case 9: d.hover(randomPointIn(QRect(QPoint(0, 0), layout.area))); break;
            case 10: d.trigger(menuCommands[pick(menuCommands.size())]); break;
            case 11:
                // Now and then a new hand, or Show Hand and back, in the middle of anything.
                if (d.window().scorePanel().isVisible()) {
                    QTest::mouseClick(d.window().scorePanel().playAgainButton(), Qt::LeftButton);
                } else if (pick(6) == 0) {
                    d.trigger("mnuPlayRummy");
                } else if (pick(10) == 0) {
                    d.trigger("mnuShowComputerHand");
                    d.trigger("mnuShowComputerHand");
                }
                break;
        }
    };

    // Banks are looked at after every command and inside every pause, so that a
    // change is put down to the hand that was current when it happened.
    std::map<uint64_t, int> bankChanges;
    int32_t playerBank = game.playerBank;
    int32_t computerBank = game.computerBank;
    bool scoredTwice = false;
    auto lookAtBanks = [&] {
        if (game.playerBank == playerBank && game.computerBank == computerBank) return;
        if (++bankChanges[game.handSerial()] > 1) scoredTwice = true;
        playerBank = game.playerBank;
        computerBank = game.computerBank;
    };
    int nested = 0;
    d.window().tableView().setPauseProbe([&] {
        lookAtBanks();
        if (nested > 2 || pick(4) != 0) return;
        ++nested;
        trail << "(in a pause:";
        d.autoSettle = false;
        act();
        d.autoSettle = nested > 1;
        trail << ")";
        --nested;
    });

    int hands = 0;
    for (int i = 0; i < 3000; ++i) {
        // Some commands come from inside the table's pauses.
        act();
        QString why;
        QVERIFY2(
            testing_window::allCardsAccountedFor(game, &why),
            qPrintable(QString("seed %1 step %2: %3\nlast commands: %4").arg(seed).arg(i).arg(why, trail.join(' '))));
        lookAtBanks();
        QVERIFY2(!scoredTwice, qPrintable(QString("seed %1: a hand scored twice by step %2").arg(seed).arg(i)));
        hands = static_cast<int>(game.handSerial());
    }
    QTest::qWait(100);
    QVERIFY2(testing_window::allCardsAccountedFor(game), qPrintable(QString("seed %1 at the end").arg(seed)));
    QVERIFY2(!bankChanges.empty(), qPrintable(QString("seed %1: no hand was scored").arg(seed)));
    qInfo("%d hands dealt, %zu of them scored", hands, bankChanges.size());
}

QTEST_MAIN(WindowRandomEventsTest)
#include "window_random_events_test.moc"
