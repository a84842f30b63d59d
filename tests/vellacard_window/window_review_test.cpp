// Undo and the hand review through the real main window, offscreen, on a
// debug deal: Ctrl+Z takes back a draw, or a discard while the computer is
// still to move, and the table shows the hand as it was; "Review Hand" lists
// a throw the Master would not have made and shows the hand of each move.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <set>

#include "WindowDriver.h"
#include "opponent/MasterExplanation.h"
#include "play/GinGame.h"
#include "shell/HandReviewDialog.h"
#include "table/GinTableWidget.h"
#include "table/QtTableView.h"
#include "table/ScorePanel.h"

using testing_window::WindowDriver;

namespace {

int16_t v(int rank, int suit) { return static_cast<int16_t>((rank - 1) * 4 + suit); }

// The first cards of a debug deck (ten for the computer, ten for the player,
// the upcard, the Deck's top ...), then the rest in value order.
std::vector<int16_t> deckOf(std::vector<int16_t> first) {
    std::set<int16_t> used(first.begin(), first.end());
    for (int16_t i = 0; i < 52; ++i) {
        if (!used.count(i)) first.push_back(i);
    }
    return first;
}

// Computer: no melds. Player: 2-3-4, three sevens, J-Q-K and a five:
// deadwood 5. The upcard is a king, the Deck's top a nine, then an eight.
std::vector<int16_t> knockDeck() {
    return deckOf({v(1, 1),  v(3, 3),  v(5, 2),  v(6, 1), v(8, 1),  v(9, 0), v(10, 2), v(11, 3),
                   v(12, 0), v(13, 2), v(2, 0),  v(3, 0), v(4, 0),  v(7, 0), v(7, 1),  v(7, 2),
                   v(11, 1), v(12, 1), v(13, 1), v(5, 3), v(13, 3), v(9, 3), v(8, 2)});
}

bool enabled(WindowDriver& d, const char* name) { return d.window().action(QString::fromLatin1(name))->isEnabled(); }

void pressUndo(WindowDriver& d) {
    QTest::keyClick(&d.window(), Qt::Key_Z, Qt::ControlModifier);
    d.settle();
}

int slotOf(const play::GinGame& game, int value) {
    for (int slot = 0; slot < cards::kHandSlots; ++slot) {
        if (game.cards().playerHand[slot].value == value) return slot;
    }
    return -1;
}

std::vector<int> elevenHeld(const play::GinGame& game) {
    std::vector<int> values;
    for (const cards::Card& card : game.cards().playerHand) values.push_back(card.value);
    return values;
}

std::vector<int> shownValues(const std::vector<table::ShownCard>& shown) {
    std::vector<int> values;
    for (const table::ShownCard& card : shown) values.push_back(card.cardNumber);
    return values;
}

}  // namespace

class WindowReviewTest : public QObject {
    Q_OBJECT

private slots:
    void undoTakesBackTheDrawOnTheTableAndTheHandIsNotScored();
    void undoTakesBackADiscardWhileTheComputerIsStillToMove();
    void theReviewListsAThrowTheMasterWouldNotHaveMadeAndStepsThroughTheHand();
    void theComputersLaidOffCardsStandOnThePlayersMelds();
    void aHintAskedAgainInThePlaceGivesItsFigures();
};

void WindowReviewTest::undoTakesBackTheDrawOnTheTableAndTheHandIsNotScored() {
    WindowDriver d;
    d.setDebugDeck(knockDeck());
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    QTRY_VERIFY(!enabled(d, "mnuUndo"));
    const std::vector<int> held = d.playerValues();
    const auto shownBefore = shownValues(d.window().tableWidget().shownHand(false));
    const size_t deck = game.cards().dealDeck.size();

    d.click(d.deckPoint());
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    QVERIFY(d.window().tableWidget().drawSlot(false).has_value());
    QTRY_VERIFY(enabled(d, "mnuUndo"));

    // The player is asked before the hand stops counting; Cancel keeps the draw and the score.
    d.answerYes = false;
    pressUndo(d);
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    QVERIFY(game.isScoring);
    QCOMPARE(d.messages.count("Scoring will be disabled for this hand"), 1);
    d.answerYes = true;
    pressUndo(d);
    QCOMPARE(d.messages.count("Scoring will be disabled for this hand"), 2);  // asked once more, not told again
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    QCOMPARE(d.playerValues(), held);
    QCOMPARE(game.cards().dealDeck.size(), deck);
    QCOMPARE(int(game.cards().dealDeck.back().value), int(v(9, 3)));
    QVERIFY(testing_window::allCardsAccountedFor(game));
    // The table shows the hand as it was and an empty draw slot.
    QVERIFY(!d.window().tableWidget().drawSlot(false).has_value());
    QCOMPARE(shownValues(d.window().tableWidget().shownHand(false)), shownBefore);
    // Not scored, said as Show Hand says it.
    QVERIFY(!game.isScoring);
    QVERIFY(d.messages.contains("Scoring will be disabled for this hand"));
    QCOMPARE(d.window().tableWidget().notice(), QString("This hand is not scored: a move was taken back"));
    QTRY_VERIFY(!enabled(d, "mnuUndo"));

    // After a discard the computer has moved: Ctrl+Z changes nothing.
    d.click(d.rejectPoint());
    QTRY_VERIFY(enabled(d, "mnuUndo"));
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    const std::vector<int> afterDiscard = d.playerValues();
    // Undo stays offered and says why it takes nothing back.
    QTRY_VERIFY(enabled(d, "mnuUndo"));
    pressUndo(d);
    QCOMPARE(d.playerValues(), afterDiscard);
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    QVERIFY2(d.window().tableWidget().status().contains("computer has already answered"),
             qPrintable(d.window().tableWidget().status()));

    // The knock settles the hand, and neither bank moves.
    d.click(d.deckPoint());
    d.doubleClick(d.tablePoint());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QVERIFY(game.lastResult() && !game.lastResult()->scored);
    QCOMPARE(game.playerBank, 0);
    QCOMPARE(game.computerBank, 0);
}

void WindowReviewTest::undoTakesBackADiscardWhileTheComputerIsStillToMove() {
    WindowDriver d;
    d.setDebugDeck(knockDeck());
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    auto& table = d.window().tableWidget();
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    d.click(d.deckPoint());
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    const std::vector<int> eleven = elevenHeld(game);
    const auto shownBefore = shownValues(table.shownHand(false));
    const QString statusBefore = table.status();
    const size_t deck = game.cards().dealDeck.size();
    const size_t moves = game.moves().size();
    const int upcard = game.cards().rejectStack.back().value;

    // The table's pause before the computer's turn is held open until the undo.
    bool computerWaits = false;
    d.window().tableView().setPauseProbe([&] {
        if (computerWaits || game.phase() != play::Phase::ComputerTurn) return;
        computerWaits = true;
        d.window().setPaceFactor(1000);
    });
    d.autoSettle = false;
    d.discard(slotOf(game, v(5, 3)));
    QTRY_VERIFY(computerWaits);
    QTRY_VERIFY(enabled(d, "mnuUndo"));
    QCOMPARE(game.phase(), play::Phase::ComputerTurn);
    QCOMPARE(game.cards().dealDeck.size(), deck);  // the computer has not drawn
    QCOMPARE(int(game.cards().rejectStack.back().value), int(v(5, 3)));
    d.window().tableView().setPauseProbe(nullptr);
    d.window().setPaceFactor(0.02);
    d.autoSettle = true;

    d.answerYes = true;  // the hand may stop counting
    pressUndo(d);
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    QCOMPARE(elevenHeld(game), eleven);
    QCOMPARE(game.cards().dealDeck.size(), deck);
    QCOMPARE(game.moves().size(), moves);
    QCOMPARE(int(game.cards().rejectStack.back().value), upcard);
    QVERIFY(testing_window::allCardsAccountedFor(game));
    // The table shows the eleven again: the hand as it was, the drawn nine in its slot, the status line as before.
    QCOMPARE(shownValues(table.shownHand(false)), shownBefore);
    QVERIFY(table.drawSlot(false).has_value());
    QCOMPARE(table.drawSlot(false)->cardNumber, int(v(9, 3)));
    QCOMPARE(table.status(), statusBefore);
    QCOMPARE(table.notice(), QString("This hand is not scored: a move was taken back"));
    // The computer's turn was withdrawn with the discard.
    QTest::qWait(100);
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    QCOMPARE(game.cards().dealDeck.size(), deck);

    // Thrown again and answered by the computer, the discard stands.
    d.click(d.drawSlotPoint());
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    QVERIFY(game.moves().size() > moves + 1);
    QCOMPARE(game.check(play::Command::Undo).refusal, play::Refusal::ComputerMoved);
    const std::vector<int> answered = d.playerValues();
    pressUndo(d);
    QCOMPARE(d.playerValues(), answered);
    QVERIFY2(table.status().contains("computer has already answered"), qPrintable(table.status()));
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
}

void WindowReviewTest::theReviewListsAThrowTheMasterWouldNotHaveMadeAndStepsThroughTheHand() {
    WindowDriver d;
    d.setDebugDeck(knockDeck());
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    QTRY_VERIFY(!enabled(d, "mnuReviewHand"));

    // Drawing the nine, the player keeps it and throws the five: the Master
    // would let the nine go, or knock with it.
    d.click(d.deckPoint());
    const opponent::CardMask eleven = game.situationOf(opponent::Seat::Player).hand;
    d.discard(slotOf(game, v(5, 3)));
    QVERIFY(d.waitForPlayer());
    QCOMPARE(game.phase(), play::Phase::PlayerDraws);
    d.click(d.deckPoint());
    d.doubleClick(d.tablePoint());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QTRY_VERIFY(enabled(d, "mnuReviewHand"));
    QVERIFY(d.window().scorePanel().reviewHandButton()->isEnabled());

    QTest::mouseClick(d.window().scorePanel().reviewHandButton(), Qt::LeftButton);
    auto* review = d.window().findChild<shell::HandReviewDialog*>();
    QVERIFY(review);
    QVERIFY(review->isVisible());
    QListWidget* list = review->entryList();
    QCOMPARE(list->count(), 4);  // draw, throw, draw, knock
    const QString five = QString::fromStdString(opponent::cardName(v(5, 3)));
    const QString nine = QString::fromStdString(opponent::cardName(v(9, 3)));
    QCOMPARE(list->item(0)->text(), "1. Drew " + nine + " from the Deck");
    QVERIFY2(list->item(1)->text().startsWith("2. Threw " + five + "  \u2014  the Master: "),
             qPrintable(list->item(1)->text()));
    QVERIFY(list->item(1)->text().contains(nine));
    QVERIFY(list->item(3)->text().startsWith("4. Knocked, throwing "));

    // Each entry shows the hand of its move.
    list->setCurrentRow(1);
    std::vector<int> shown = review->handView().shownCards();
    QCOMPARE(shown.size(), std::size_t(11));
    for (int card : shown) QVERIFY(eleven & opponent::bitOf(card));
    QVERIFY(review->findChild<QLabel*>("lblReviewDetail")->text().contains("expected deadwood"));
    QTest::mouseClick(review->findChild<QPushButton*>("cmdReviewPrevious"), Qt::LeftButton);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(review->handView().shownCards().size(), std::size_t(10));

    // The menu opens the one review again; a new hand has nothing to review.
    d.trigger("mnuReviewHand");
    QTRY_COMPARE(d.window().findChildren<shell::HandReviewDialog*>().size(), qsizetype(1));
    d.trigger("mnuPlayRummy");
    QVERIFY(d.waitForPlayer());
    QTRY_VERIFY(!enabled(d, "mnuReviewHand"));
}

void WindowReviewTest::theComputersLaidOffCardsStandOnThePlayersMelds() {
    WindowDriver d;
    // As above, but the computer holds the 5 that extends the player's run
    // 2-3-4 and the fourth seven.
    const std::vector<int16_t> deck =
        deckOf({v(1, 1),  v(3, 3),  v(5, 0),  v(6, 1), v(8, 1),  v(9, 0), v(7, 3), v(11, 3),
                v(12, 0), v(13, 2), v(2, 0),  v(3, 0), v(4, 0),  v(7, 0), v(7, 1), v(7, 2),
                v(11, 1), v(12, 1), v(13, 1), v(5, 3), v(13, 3), v(9, 3), v(8, 2)});
    d.setDebugDeck(deck);
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    d.click(d.deckPoint());
    d.doubleClick(d.tablePoint());
    QCOMPARE(game.phase(), play::Phase::HandOver);
    QVERIFY(game.lastResult());
    QCOMPARE(game.lastResult()->laidOff.size(), std::size_t(2));

    const int raise = d.window().tableView().spacing().cardRaise;
    const auto& knocker = d.window().tableWidget().shownHand(false);
    QCOMPARE(knocker.size(), std::size_t(12));
    auto at = [&](int16_t card) {
        return std::find_if(knocker.begin(), knocker.end(),
                            [&](const table::ShownCard& c) { return c.cardNumber == card; });
    };
    for (int16_t laid : {v(5, 0), v(7, 3)}) {
        const auto card = at(laid);
        QVERIFY(card != knocker.end());
        QCOMPARE(card->pos.y(), 0);  // toward the computer's side
        QVERIFY(!card->inverted);
    }
    // The 5 right after 4 of its run, the seven after the other three.
    QCOMPARE(at(v(5, 0)) - at(v(4, 0)), 1);
    QVERIFY(at(v(7, 3)) > at(v(7, 2)) && at(v(7, 3)) - at(v(7, 0)) == 3);
    QCOMPARE(at(v(4, 0))->pos.y(), raise);
    const auto& defender = d.window().tableWidget().shownHand(true);
    QCOMPARE(defender.size(), std::size_t(8));
    for (const table::ShownCard& c : defender) QVERIFY(c.cardNumber != v(5, 0) && c.cardNumber != v(7, 3));
}

// The hint (H) gives the move and its reason; asked again before a move, it
// adds the next-best choices with the figures the Master weighed them by.
void WindowReviewTest::aHintAskedAgainInThePlaceGivesItsFigures() {
    WindowDriver d;
    d.setDebugDeck(knockDeck());
    d.useStandardRules();
    d.start();
    auto& game = d.game();
    d.click(d.deckPoint());  // eleven cards: the nine drawn
    QCOMPARE(game.phase(), play::Phase::PlayerDiscards);
    table::GinTableWidget& table = d.window().tableWidget();
    QTest::keyClick(&d.window(), Qt::Key_H);
    const QString reason = table.status();
    QVERIFY(!reason.isEmpty());
    QVERIFY(!reason.contains("Next:"));
    QTest::keyClick(&d.window(), Qt::Key_H);
    const QString figures = table.status();
    QVERIFY2(figures.startsWith(reason.section(" Click here", 0, 0)), qPrintable(figures));
    QVERIFY2(figures.contains("Yours: ") && figures.contains(" Next: ") && figures.contains("points"),
             qPrintable(figures));
    QVERIFY(!figures.contains('\n'));
    // A move made, the next hint starts again from its reason.
    d.discard(slotOf(game, v(5, 3)));
    QVERIFY(d.waitForPlayer());
    QTest::keyClick(&d.window(), Qt::Key_H);
    QVERIFY(!table.status().contains("Next:"));
}

QTEST_MAIN(WindowReviewTest)
#include "window_review_test.moc"
