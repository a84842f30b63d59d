// Commands arriving while the table still shows what went before: a new hand
// during the computer's turn or the deal, the window closing during a move
// or a pause, and legal commands given through the window with animations.
// (The long run of random events has a test of its own.)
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
#include "table/GinTexts.h"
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
        // Not the table's pause before the turn: a pause the turn itself shows.
        if (fired || game.phase() == play::Phase::ComputerTurn) return;
        fired = true;
        d.autoSettle = false;
        d.trigger("mnuPlayRummy");
        d.autoSettle = true;
        // A new hand the computer opens is compared once its opening turn is played.
        if (game.phase() == play::Phase::ComputerTurn) game.playComputerTurn();
        afterNewHand = HandSnapshot::of(game, QString::fromStdString(table::statusText(game.status())));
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
        afterNewHand = HandSnapshot::of(game, QString::fromStdString(table::statusText(game.status())));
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

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
