// Undo in the engine: the player's draw goes back where it came from and the
// hand is no longer scored; so does a discard while the table has not yet
// issued the computer's turn. A discard the computer has answered, and every
// phase without a move to take back, are refused with the reason.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "FakeTable.h"

namespace play {
namespace {

using testing::cardsInPlay;
using testing::fullDeck;

// The computer holds nothing that melds; the player three groups and a 4;
// the upcard is the 3H and the 9C lies on top of the Deck.
constexpr const char* kPlayerKnockDeal = "AS 3D 5C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D QH QS QD 4C  3H 9C";

class UndoTest : public testing::EngineTest {
protected:
    UndoTest() : EngineTest("engine-undo-") {}

    std::vector<int> playerCards() const {
        std::vector<int> values;
        for (const cards::Card& card : state().cards.playerHand) values.push_back(card.value);
        return values;
    }
};

TEST_F(UndoTest, RefusedWithTheReasonWheneverNoDrawIsHeld) {
    EXPECT_EQ(game.undo().refusal, Refusal::NotNow);  // no hand dealt
    deal(kPlayerKnockDeal);
    EXPECT_EQ(game.undo().refusal, Refusal::NothingToUndo);

    playerDrawsAndThrowsIt();
    ASSERT_EQ(game.phase(), Phase::PlayerDraws);
    const std::vector<int> held = playerCards();
    const size_t moves = game.moves().size();
    EXPECT_EQ(game.check(Command::Undo).refusal, Refusal::ComputerMoved);
    EXPECT_EQ(game.undo().refusal, Refusal::ComputerMoved);
    EXPECT_EQ(playerCards(), held);
    EXPECT_EQ(game.moves().size(), moves);
    EXPECT_TRUE(game.isScoring);

    game.drawFromDeck();
    game.knock();
    ASSERT_EQ(game.phase(), Phase::HandOver);
    EXPECT_EQ(game.undo().refusal, Refusal::NotNow);
}

TEST_F(UndoTest, ADrawGoesBackToItsPileAndTheHandIsNoLongerScored) {
    struct Case {
        const char* name;
        bool fromDeck;
    };
    for (const Case& c : {Case{"the Deck", true}, Case{"the Reject stack", false}}) {
        SCOPED_TRACE(c.name);
        table.messages.clear();
        deal(kPlayerKnockDeal);
        const std::vector<int> held = playerCards();
        const auto deck = state().cards.dealDeck.size();
        const auto reject = state().cards.rejectStack.size();
        const int deckTop = state().cards.dealDeck.back().value;
        const int upcard = state().cards.rejectStack.back().value;
        const size_t moves = game.moves().size();
        const std::string status = table.status;
        ASSERT_TRUE(c.fromDeck ? game.drawFromDeck() : game.takeUpcard());
        EXPECT_TRUE(game.legalCommands().back() == Command::Undo);

        const int flightsBefore = table.flights;
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(game.phase(), Phase::PlayerDraws);
        EXPECT_FALSE(state().hasDrawn);
        EXPECT_EQ(playerCards(), held);
        EXPECT_EQ(state().cards.dealDeck.size(), deck);
        EXPECT_EQ(state().cards.rejectStack.size(), reject);
        EXPECT_EQ(state().cards.dealDeck.back().value, deckTop);
        EXPECT_EQ(state().cards.rejectStack.back().value, upcard);
        EXPECT_EQ(cardsInPlay(game), fullDeck());
        EXPECT_EQ(game.moves().size(), moves);
        EXPECT_FALSE(game.knockOffer().has_value());
        EXPECT_EQ(table.status, status);
        EXPECT_EQ(table.flights, flightsBefore + 1);  // the card flies back
        // Said the way Show Hand says it.
        EXPECT_EQ(table.messages, std::vector<std::string>{table::texts::kScoringDisabled});
        EXPECT_FALSE(game.isScoring);
        EXPECT_TRUE(game.moveTakenBack());
        EXPECT_EQ(game.undo().refusal, Refusal::NothingToUndo);

        // The hand goes on and is settled, but the banks stay where they were.
        game.drawFromDeck();
        game.knock();
        ASSERT_EQ(game.phase(), Phase::HandOver);
        ASSERT_FALSE(table.results.empty());
        EXPECT_FALSE(table.results.back().scored);
        EXPECT_EQ(game.playerBank, 0);
    }
    // A new hand is scored again.
    deal(kPlayerKnockDeal);
    EXPECT_TRUE(game.isScoring);
    EXPECT_FALSE(game.moveTakenBack());
}

TEST_F(UndoTest, ADrawThatLeftTheDeckDownToItsLastCardsIsTakenBackAfterTheTieIsDeclined) {
    deal(kPlayerKnockDeal);
    auto& deck = game.positionForSetUp().cards.dealDeck;
    deck.erase(deck.begin(), deck.end() - 3);
    game.drawFromDeck();
    ASSERT_EQ(game.phase(), Phase::TieOffered);
    EXPECT_EQ(game.undo().refusal, Refusal::NotNow);
    game.answerQuestion(false);
    ASSERT_TRUE(game.undo());
    EXPECT_FALSE(game.isDeckOut());
    EXPECT_EQ(state().cards.dealDeck.size(), 3u);
    EXPECT_FALSE(state().hasDrawn);
}

// Where the table issues the computer's turn, the discard waits for it: until
// then an undo puts the thrown card back in its slot, and a second undo
// takes back the draw.
TEST_F(UndoTest, ADiscardIsTakenBackUntilTheTableIssuesTheComputersTurn) {
    game.setTableIssuesComputerTurn(true);
    struct Case {
        const char* name;
        int slot;
    };
    for (const Case& c : {Case{"the drawn card", cards::kDrawnSlot}, Case{"a card of the hand", 3}}) {
        SCOPED_TRACE(c.name);
        table.messages.clear();
        game.computerStartsNext = false;
        deal(kPlayerKnockDeal);
        const std::vector<int> dealt = playerCards();
        ASSERT_TRUE(game.drawFromDeck());
        const std::vector<int> eleven = playerCards();
        const auto deck = state().cards.dealDeck.size();
        const auto reject = state().cards.rejectStack.size();
        const size_t moves = game.moves().size();
        const std::string status = table.status;

        ASSERT_TRUE(game.discard(c.slot));
        // The computer has not moved: its turn is a command of its own.
        EXPECT_EQ(game.phase(), Phase::ComputerTurn);
        EXPECT_EQ(game.moves().size(), moves + 1);
        EXPECT_EQ(state().cards.dealDeck.size(), deck);
        EXPECT_TRUE(game.check(Command::ComputerTurn));
        EXPECT_EQ(game.check(Command::DrawFromDeck).refusal, Refusal::NotNow);

        const int flightsBefore = table.flights;
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(game.phase(), Phase::PlayerDiscards);
        EXPECT_TRUE(state().hasDrawn);
        EXPECT_EQ(playerCards(), eleven);
        EXPECT_EQ(state().cards.rejectStack.size(), reject);
        EXPECT_EQ(state().cards.dealDeck.size(), deck);
        EXPECT_EQ(cardsInPlay(game), fullDeck());
        EXPECT_EQ(game.moves().size(), moves);
        EXPECT_EQ(table.status, status);
        EXPECT_EQ(table.flights, flightsBefore + 1);  // the card flies back
        EXPECT_EQ(table.messages, std::vector<std::string>{table::texts::kScoringDisabled});
        EXPECT_FALSE(game.isScoring);
        EXPECT_EQ(game.check(Command::ComputerTurn).refusal, Refusal::NotNow);

        // The draw before it goes back too.
        ASSERT_TRUE(game.undo());
        EXPECT_EQ(game.phase(), Phase::PlayerDraws);
        EXPECT_EQ(playerCards(), dealt);
        EXPECT_EQ(game.undo().refusal, Refusal::NothingToUndo);

        // Once the computer has played, the discard stands.
        ASSERT_TRUE(game.drawFromDeck());
        ASSERT_TRUE(game.discard(c.slot));
        ASSERT_TRUE(game.playComputerTurn());
        EXPECT_EQ(game.phase(), Phase::PlayerDraws);
        EXPECT_EQ(game.check(Command::Undo).refusal, Refusal::ComputerMoved);
        EXPECT_EQ(cardsInPlay(game), fullDeck());
    }
}

// The computer opening a hand waits for the table too; its turn then asks the player to draw.
TEST_F(UndoTest, TheComputersOpeningWaitsForTheTable) {
    game.setTableIssuesComputerTurn(true);
    game.computerStartsNext = true;
    deal(kPlayerKnockDeal);
    EXPECT_EQ(game.phase(), Phase::ComputerTurn);
    EXPECT_EQ(table.status, table::texts::kComputerStarts);
    EXPECT_EQ(game.undo().refusal, Refusal::NotNow);
    ASSERT_TRUE(game.playComputerTurn());
    ASSERT_EQ(game.phase(), Phase::PlayerDraws);
    EXPECT_EQ(table.status, table::texts::kPlayerStarts);
    EXPECT_EQ(game.playComputerTurn().refusal, Refusal::NotNow);
}

}  // namespace
}  // namespace play
