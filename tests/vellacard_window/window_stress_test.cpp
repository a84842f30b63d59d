// Commands arriving while the table still shows what went before: a new hand
// during the computer's turn or the deal, the window closing during a move
// or a pause, and a long run of random clicks, drags and menu commands, some
// of them given inside the table's pauses.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <random>

#include "WindowDriver.h"
#include "cardkit/SoundPlayer.h"
#include "cards/Random.h"
#include "play/GinGame.h"
#include "records/VellacardSettings.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"

using testing_window::WindowDriver;

namespace {

// Everything of a hand that a suspended procedure could still change.
struct HandSnapshot {
    std::vector<int> values;
    std::vector<bool> flags;
    int32_t playerBank = 0;
    int32_t computerBank = 0;
    std::string status;

    static HandSnapshot of(const play::GinGame& game, const QString& status) {
        HandSnapshot s;
        const auto& c = game.cards();
        for (const auto& card : c.computerHand) s.values.push_back(card.value);
        for (const auto& card : c.playerHand) s.values.push_back(card.value);
        s.values.push_back(-100);
        for (const auto& card : c.dealDeck) s.values.push_back(card.value);
        s.values.push_back(-200);
        for (const auto& card : c.rejectStack) s.values.push_back(card.value);
        const auto& st = game.state();
        s.flags = {game.phase() == play::Phase::PlayerDraws,
                   game.phase() == play::Phase::PlayerDiscards,
                   game.phase() == play::Phase::HandOver,
                   st.hasDrawn,
                   st.mayComputerKnock,
                   game.isDeckOut()};
        s.playerBank = game.playerBank;
        s.computerBank = game.computerBank;
        s.status = status.toStdString();
        return s;
    }
    bool operator==(const HandSnapshot&) const = default;
};

}  // namespace

class WindowStressTest : public QObject {
    Q_OBJECT

private slots:
    void newHandDuringTheComputersTurnLeavesTheNewHandAlone();
    void newHandDuringTheDealLeavesTheNewDealAlone();
    void closingDuringAFlightOrAWaitEndsCleanly_data();
    void closingDuringAFlightOrAWaitEndsCleanly();
    void legalCommandsThroughTheWindowWithAnimations();
    void randomCommandsKeepEveryCardAndScoreEachHandOnce_data();
    void randomCommandsKeepEveryCardAndScoreEachHandOnce();
};

void WindowStressTest::newHandDuringTheComputersTurnLeavesTheNewHandAlone() {
    WindowDriver d;
    d.start();
    auto& game = d.game();
    d.window().setPaceFactor(1.0);  // real moves and pauses
    // While the table shows the computer's turn, the player deals a new hand;
    // nothing of the old turn shows any more once it is dealt.
    bool fired = false;
    HandSnapshot afterNewHand;
    d.click(d.deckPoint());
    d.window().tableView().setPauseProbe([&] {
        if (fired) return;
        fired = true;
        d.autoSettle = false;
        d.trigger("mnuPlayRummy");
        d.autoSettle = true;
        afterNewHand = HandSnapshot::of(game, QString::fromStdString(game.statusText()));
    });
    d.click(d.drawSlotPoint());
    QVERIFY(fired);
    QVERIFY(d.waitForPlayer());
    // The old turn left the new hand alone, on the table as in the engine.
    QCOMPARE(HandSnapshot::of(game, d.window().tableWidget().status()), afterNewHand);
    QVERIFY(testing_window::allCardsAccountedFor(game));
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
}

void WindowStressTest::newHandDuringTheDealLeavesTheNewDealAlone() {
    WindowDriver d;
    records::VellacardSettings s = d.window().settings();
    s.dealFlightsOff = false;  // animate the deal
    s.soundOn = false;
    d.window().applySettings(s);
    d.window().setPaceFactor(0.3);
    d.start();
    auto& game = d.game();
    QVERIFY(d.waitForPlayer());
    int newHands = 0;
    HandSnapshot afterNewHand;
    // In the pause that ends the deal, as a click would come.
    d.window().tableView().setPauseProbe([&] {
        if (newHands > 0) return;
        ++newHands;
        d.autoSettle = false;
        d.trigger("mnuPlayRummy");
        d.autoSettle = true;
        afterNewHand = HandSnapshot::of(game, QString::fromStdString(game.statusText()));
    });
    const uint64_t serial = game.handSerial();
    d.trigger("mnuPlayRummy");
    QCOMPARE(newHands, 1);
    QCOMPARE(game.handSerial(), serial + 2);
    QVERIFY(d.waitForPlayer());
    QCOMPARE(HandSnapshot::of(game, d.window().tableWidget().status()), afterNewHand);
    QVERIFY(testing_window::allCardsAccountedFor(game));
    QVERIFY(game.phase() != play::Phase::Dealing);
}

void WindowStressTest::closingDuringAFlightOrAWaitEndsCleanly_data() {
    QTest::addColumn<bool>("duringFlight");
    QTest::newRow("flight") << true;
    QTest::newRow("wait") << false;
}

void WindowStressTest::closingDuringAFlightOrAWaitEndsCleanly() {
    QFETCH(bool, duringFlight);
    auto* window = new shell::MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->soundPlayer().setEnabled(false);
    window->tableView().setPromptAnswerer([](const QString&, const QString&, bool) { return false; });
    QPointer<shell::MainWindow> alive(window);
    int unloads = 0;
    connect(window, &shell::MainWindow::unloading, this, [&] { ++unloads; });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->layOutTable();
    auto& game = window->game();
    auto& view = window->tableView();
    QVERIFY(QTest::qWaitFor([&] { return game.phase() == play::Phase::PlayerDraws && !view.isAnimating(); }));

    // The player draws and discards; the close arrives inside the discard's
    // move, or inside a pause of the computer's turn.
    bool closed = false;
    bool stoppedAtOnce = false;
    bool engineClosing = false;  // read at the close: the window deletes itself soon after
    auto closeNow = [&] {
        closed = true;
        window->close();
        stoppedAtOnce = !view.isAnimating() && !window->tableWidget().hasFlight();
        engineClosing = game.isClosing();
    };
    if (!duringFlight) {
        view.setPauseProbe([&] {
            if (!closed) closeNow();
        });
    }
    auto* table = &window->tableWidget();
    const auto& layout = table->tableLayout();
    // Through the table's scale: the window may be smaller than the table.
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, table->tableToWidget(layout.deck.center()));
    QVERIFY(QTest::qWaitFor([&] { return !view.isAnimating(); }));
    QVERIFY(game.state().hasDrawn);
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, table->tableToWidget(layout.playerDraw.center()));
    if (duringFlight) {
        QVERIFY(QTest::qWaitFor([&] { return table->hasFlight() || closed; }));
        if (!closed) closeNow();
    }
    QVERIFY(QTest::qWaitFor([&] { return closed; }));
    QVERIFY(stoppedAtOnce);
    QCOMPARE(unloads, 1);
    QVERIFY(engineClosing);
    QTRY_VERIFY(alive.isNull());
}

// Commands picked from the engine's legal-command query, given the way a
// player gives them, with the moves animated: after each one has been shown
// every card is in one place, the table is at rest, and the banks have moved
// only when a hand ended.
void WindowStressTest::legalCommandsThroughTheWindowWithAnimations() {
    // The deals are repeatable too, so that the run always sees hands end.
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(2024u));
    const auto restore = qScopeGuard([] { cards::setProgramRandom(nullptr); });
    WindowDriver d;
    d.useStandardRules();
    d.window().setPaceFactor(0.05);
    d.answerYes = true;
    d.start();
    auto& game = d.game();
    std::mt19937 random(20261213u);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int handsEnded = 0;
    // At least 150 commands, and on until a hand has ended (random play is slow to end one).
    for (int i = 0; i < 150 || (handsEnded == 0 && i < 600); ++i) {
        const std::vector<play::Command> legal = game.legalCommands();
        QVERIFY(!legal.empty());
        play::Command command = legal[static_cast<size_t>(pick(static_cast<int>(legal.size())))];
        // A new hand mid-hand now and then only, so that hands get to their end.
        if (command == play::Command::NewHand && game.phase() != play::Phase::HandOver && pick(10) != 0) {
            command = legal.back();
        }
        const int32_t playerBank = game.playerBank;
        const int32_t computerBank = game.computerBank;
        const play::Phase before = game.phase();
        switch (command) {
            case play::Command::NewHand: d.trigger("mnuPlayRummy"); break;
            case play::Command::DrawFromDeck: d.click(d.deckPoint()); break;
            case play::Command::TakeUpcard: d.click(d.rejectPoint()); break;
            case play::Command::Discard:
                if (pick(3) == 0) {
                    d.click(d.drawSlotPoint());
                } else {
                    d.discard(pick(10));
                }
                break;
            case play::Command::Knock: d.trigger("mnuKnock"); break;
            case play::Command::AcceptKnockOffer:
                d.click(d.window().tableWidget().tableLayout().status.center());
                break;
            case play::Command::SortByRank: d.trigger("mnuSortRank"); break;
            case play::Command::SortBySuit: d.trigger("mnuSortSuit"); break;
            case play::Command::Peek: d.trigger("mnuPeek"); break;
            default: break;  // answered by the driver, or not a player's click
        }
        QVERIFY(d.waitForPlayer());
        QVERIFY(!d.window().tableView().isAnimating());
        QString why;
        QVERIFY2(testing_window::allCardsAccountedFor(game, &why),
                 qPrintable(QString("step %1 (%2): %3").arg(i).arg(play::commandName(command), why)));
        const bool banksMoved = game.playerBank != playerBank || game.computerBank != computerBank;
        if (banksMoved) {
            QVERIFY(before != play::Phase::HandOver);
            QVERIFY(game.phase() == play::Phase::HandOver || game.lastResult().has_value());
            ++handsEnded;
        }
    }
    QVERIFY(handsEnded > 0);
}

void WindowStressTest::randomCommandsKeepEveryCardAndScoreEachHandOnce_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 5u, 20261212u}) QTest::addRow("seed %u", seed) << seed;
}

void WindowStressTest::randomCommandsKeepEveryCardAndScoreEachHandOnce() {
    QFETCH(unsigned, seed);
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
        QVERIFY2(testing_window::allCardsAccountedFor(game, &why),
                 qPrintable(QString("step %1: %2\nlast commands: %3").arg(i).arg(why, trail.join(' '))));
        lookAtBanks();
        QVERIFY2(!scoredTwice, qPrintable(QString("a hand scored twice by step %1").arg(i)));
        hands = static_cast<int>(game.handSerial());
    }
    QTest::qWait(100);
    QVERIFY(testing_window::allCardsAccountedFor(game));
    qInfo("%d hands dealt, %zu of them scored", hands, bankChanges.size());
}

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
