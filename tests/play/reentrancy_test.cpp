// The engine never waits, so nothing can arrive in the middle of a command
// but from an event handler. A command given from there (a new hand during
// the computer's turn or the deal, a second click while a draw runs) is
// refused as busy and changes nothing; the running command goes on as if it
// had never been given. The window queues or refuses input while it plays
// the events; these tests hold the engine to its side of that.
#include <gtest/gtest.h>

#include "FakeTable.h"
#include "LogWatch.h"

namespace play {
namespace {

using testing::cardsInPlay;
using testing::FakeTable;
using testing::fullDeck;
using testing::panel;
using testing::useDebugDeal;

constexpr const char* kComputerKnockDeal = "3H 3S 3D 8H 8S 8D KH KS KD 5C  AS 2D 4H 6C 7S 9D TH JC QS 5H  2C AH AC";

class ReentrancyTest : public ::testing::Test {
protected:
    void SetUp() override {
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(7));
        game.attachEvents(&table);
        game.setVariant(Variant::Standard);
        useDebugDeal(game, kComputerKnockDeal);
    }
    void TearDown() override {
        const std::string text = log_.logged();
        if (!text.empty()) ADD_FAILURE() << "a refused command was logged:\n" << text;
        cards::setProgramRandom(nullptr);
    }

    // The next event tries to start a fresh, shuffled hand, once.
    std::function<void()> newHandOnce() {
        return [this] {
            if (fired_) return;
            fired_ = true;
            game.options().debugDeal = false;
            refusal_ = game.newHand().refusal;
        };
    }

    bool fired_ = false;
    Refusal refusal_ = Refusal::None;
    testing::LogWatch log_{"engine-reentry-"};
    FakeTable table;
    GinGame game;
};

TEST_F(ReentrancyTest, NewHandDuringTheComputersPauseIsRefusedAndTheTurnGoesOn) {
    game.newHand();
    game.drawFromDeck();
    table.onPause = newHandOnce();  // the computer's pause before its draw
    game.discard(cards::kDrawnSlot);
    ASSERT_TRUE(fired_);
    EXPECT_EQ(refusal_, Refusal::Busy);

    // The turn knocked for 63 points, in the hand it belongs to.
    EXPECT_EQ(game.computerBank, 63);
    EXPECT_EQ(game.phase(), Phase::HandOver);
    EXPECT_EQ(game.handSerial(), 1u);
    EXPECT_EQ(table.results.size(), 1u);
}

TEST_F(ReentrancyTest, NewHandDuringThePlayersDrawMoveIsRefused) {
    game.newHand();
    table.onMove = newHandOnce();
    game.drawFromDeck();
    ASSERT_TRUE(fired_);
    EXPECT_EQ(refusal_, Refusal::Busy);
    EXPECT_EQ(game.phase(), Phase::PlayerDiscards);
    EXPECT_EQ(game.state().cards.dealDeck.size() + game.state().cards.rejectStack.size(), 32u);
    EXPECT_EQ(panel(game).knock, "");
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(ReentrancyTest, NewHandDuringTheEndOfHandPauseKeepsTheScoreOnce) {
    game.newHand();
    game.drawFromDeck();
    // The first pause comes before the computer's draw, the second inside the
    // end-of-hand fanfare after the knock has been scored.
    int pauses = 0;
    table.onPause = [&] {
        if (++pauses == 2) newHandOnce()();
    };
    game.discard(cards::kDrawnSlot);
    ASSERT_TRUE(fired_);
    EXPECT_EQ(refusal_, Refusal::Busy);
    EXPECT_EQ(game.computerBank, 63);
    EXPECT_EQ(game.handSerial(), 1u);
    // Once the command is over, the new hand is taken.
    EXPECT_TRUE(game.newHand());
    EXPECT_EQ(game.handSerial(), 2u);
    EXPECT_EQ(game.computerBank, 63);
}

// A table whose status line lets clicks through while the text fades in.
class ClickingTable : public FakeTable {
public:
    std::function<void()> onStatus;
    void statusChanged(const StatusLine& line) override {
        FakeTable::statusChanged(line);
        if (onStatus) {
            auto once = std::move(onStatus);
            onStatus = nullptr;
            once();
        }
    }
};

TEST_F(ReentrancyTest, ASecondPlayerActionWhileTheDrawIsStillRunningIsRefused) {
    ClickingTable clicking;
    game.attachEvents(&clicking);
    game.newHand();
    // The discard hint fades in while the draw has not yet looked at the hand.
    std::vector<Refusal> refusals;
    clicking.onStatus = [&] {
        refusals.push_back(game.discard(cards::kDrawnSlot).refusal);
        refusals.push_back(game.drawFromDeck().refusal);
        refusals.push_back(game.knock().refusal);
    };
    game.drawFromDeck();
    EXPECT_EQ(refusals, (std::vector<Refusal>{Refusal::Busy, Refusal::Busy, Refusal::Busy}));
    EXPECT_EQ(game.phase(), Phase::PlayerDiscards);
    EXPECT_EQ(game.state().cards.dealDeck.size(), 30u);
    EXPECT_EQ(game.state().cards.rejectStack.size(), 2u);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
    EXPECT_TRUE(clicking.messages.empty());

    // Once the draw is over the discard goes through.
    EXPECT_TRUE(game.discard(cards::kDrawnSlot));
    EXPECT_NE(game.phase(), Phase::PlayerDiscards);
    game.attachEvents(&table);
}

TEST_F(ReentrancyTest, DrawsDuringTheDealAreRefused) {
    // A click on the piles while the cards are still going out must not take
    // the upcard-to-be from the Deck or the placeholder from the Reject stack.
    table.onDeal = [&] {
        EXPECT_EQ(game.phase(), Phase::Dealing);
        EXPECT_FALSE(game.drawFromDeck());
        EXPECT_FALSE(game.takeUpcard());
    };
    game.newHand();
    EXPECT_EQ(game.phase(), Phase::PlayerDraws);
    EXPECT_TRUE(game.state().cards.playerHand[cards::kDrawnSlot].isEmpty());
    EXPECT_EQ(game.state().cards.dealDeck.size(), 31u);
    EXPECT_EQ(game.state().cards.rejectStack.size(), 2u);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(ReentrancyTest, ClosingDuringTheDealRefusesEverythingAfterIt) {
    table.onDeal = [&] { game.closing(); };
    game.newHand();
    EXPECT_TRUE(game.isClosing());

    const size_t deck = game.state().cards.dealDeck.size();
    EXPECT_EQ(game.drawFromDeck().refusal, Refusal::Closing);
    EXPECT_EQ(game.newHand().refusal, Refusal::Closing);
    EXPECT_EQ(game.state().cards.dealDeck.size(), deck);
    EXPECT_EQ(game.handSerial(), 1u);
    EXPECT_TRUE(game.legalCommands().empty());
}

}  // namespace
}  // namespace play
