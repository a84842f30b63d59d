// Waits and flights let window events through: a new hand (or the window
// closing) can arrive while the computer's turn or the deal is suspended.
// The suspended procedure must leave quietly, without touching the new hand.
#include <gtest/gtest.h>

#include "FakeTable.h"
#include "LogWatch.h"

namespace play {
namespace {

using testing::cardsInPlay;
using testing::FakeTable;
using testing::fullDeck;
using testing::useDebugDeal;

constexpr const char* kComputerKnockDeal = "3H 3S 3D 8H 8S 8D KH KS KD 5C  AS 2D 4H 6C 7S 9D TH JC QS 5H  2C AH AC";

class ReentrancyTest : public ::testing::Test {
protected:
    void SetUp() override {
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(7));
        game.attachView(&table);
        game.setVariant(Variant::Standard);
        useDebugDeal(game, kComputerKnockDeal);
    }
    void TearDown() override {
        const std::string text = log_.logged();
        if (!text.empty())
            ADD_FAILURE() << "an abandoned procedure was logged"
                          << ":\n"
                          << text;
        cards::setProgramRandom(nullptr);
    }

    // The next wait (or flight) starts a fresh, shuffled hand, once.
    std::function<void()> newHandOnce() {
        return [this] {
            if (fired_) return;
            fired_ = true;
            game.options().prfDebugMode = false;
            game.mnuPlayRummy_Click();
        };
    }

    bool fired_ = false;
    testing::LogWatch log_{"engine-reentry-"};
    FakeTable table;
    GinGame game;
};

TEST_F(ReentrancyTest, NewHandDuringTheComputersWaitAbandonsTheOldTurn) {
    game.mnuPlayRummy_Click();
    game.picDeal_Click();
    table.onWait = newHandOnce();  // the computer's wait before its draw
    game.DiscardPlayerCard(cards::kDrawnSlot);
    ASSERT_TRUE(fired_);

    // The old turn would have knocked for 63 points; it never got that far.
    EXPECT_EQ(game.prfComputerBank + game.prfPlayerBank == 0, !game.state().isHandOver);
    EXPECT_EQ(game.handSerial(), 2u);
    if (!game.state().isHandOver) {
        // The new hand was opened by the computer, which drew and discarded once.
        EXPECT_FALSE(game.state().isComputerTurn);
        EXPECT_TRUE(game.state().isHandInProgress);
        EXPECT_EQ(game.state().cards.dealDeck.size() + game.state().cards.rejectStack.size(), 33u);
        EXPECT_EQ(cardsInPlay(game), fullDeck());
    }
}

TEST_F(ReentrancyTest, NewHandDuringThePlayersDrawFlightSkipsTheOldEvaluation) {
    game.mnuPlayRummy_Click();
    table.onFlight = newHandOnce();
    game.picDeal_Click();
    ASSERT_TRUE(fired_);
    EXPECT_FALSE(game.state().hasDrawn);
    EXPECT_EQ(game.state().cards.dealDeck.size() + game.state().cards.rejectStack.size(), 33u);
    EXPECT_EQ(game.scorePanel().lblKnock, "");
}

TEST_F(ReentrancyTest, NewHandDuringTheEndOfHandWaitKeepsTheScoreOnce) {
    game.mnuPlayRummy_Click();
    game.picDeal_Click();
    // The first wait comes before the computer's draw, the second inside the
    // end-of-hand fanfare after the knock has been scored.
    int waits = 0;
    table.onWait = [&] {
        if (++waits == 2) newHandOnce()();
    };
    game.DiscardPlayerCard(cards::kDrawnSlot);
    ASSERT_TRUE(fired_);
    // The knock was scored before the wait; the new hand leaves it alone.
    EXPECT_EQ(game.prfComputerBank, 63);
    EXPECT_EQ(game.handSerial(), 2u);
}

// A table whose status line lets clicks through while the text fades in.
class ClickingTable : public FakeTable {
public:
    std::function<void()> onStatus;
    void ShowStatus(const std::string& text) override {
        FakeTable::ShowStatus(text);
        if (onStatus) {
            auto once = std::move(onStatus);
            onStatus = nullptr;
            once();
        }
    }
};

TEST_F(ReentrancyTest, ASecondPlayerActionWhileTheDrawIsStillRunningIsRefused) {
    ClickingTable clicking;
    game.attachView(&clicking);
    game.mnuPlayRummy_Click();
    // The discard hint fades in while the draw has not yet looked at the hand.
    clicking.onStatus = [&] {
        game.DiscardPlayerCard(cards::kDrawnSlot);
        game.picDeal_Click();
        game.PlayerKnocks();
    };
    game.picDeal_Click();
    EXPECT_TRUE(game.state().hasDrawn);
    EXPECT_FALSE(game.state().isComputerTurn);
    EXPECT_EQ(game.state().cards.dealDeck.size(), 30u);
    EXPECT_EQ(game.state().cards.rejectStack.size(), 2u);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
    EXPECT_TRUE(clicking.messages.empty());

    // Once the draw is over the discard goes through.
    game.DiscardPlayerCard(cards::kDrawnSlot);
    EXPECT_FALSE(game.state().hasDrawn);
    game.attachView(&table);
}

TEST_F(ReentrancyTest, DrawsDuringTheDealAreRefused) {
    // A click on the piles while the cards are still flying out must not take
    // the upcard-to-be from the Deck or the placeholder from the Reject stack.
    table.onResetGraphics = [&] {
        game.picDeal_Click();
        game.picReject_Click();
    };
    game.mnuPlayRummy_Click();
    EXPECT_FALSE(game.state().hasDrawn);
    EXPECT_TRUE(game.state().cards.handplayer[cards::kDrawnSlot].isEmpty());
    EXPECT_EQ(game.state().cards.dealDeck.size(), 31u);
    EXPECT_EQ(game.state().cards.rejectStack.size(), 2u);
    EXPECT_EQ(cardsInPlay(game), fullDeck());
}

TEST_F(ReentrancyTest, ClosingDuringTheDealLeavesEverythingAlone) {
    table.onResetGraphics = [&] { game.closing(); };
    game.mnuPlayRummy_Click();
    EXPECT_TRUE(game.isClosing());
    // The deal was not evaluated and no side was asked to move.
    EXPECT_EQ(game.state().playerDeadwood.size(), 1u);
    EXPECT_FALSE(game.state().isHandInProgress);
    EXPECT_TRUE(table.statuses.empty());

    const size_t deck = game.state().cards.dealDeck.size();
    game.picDeal_Click();
    game.mnuPlayRummy_Click();
    EXPECT_EQ(game.state().cards.dealDeck.size(), deck);
    EXPECT_EQ(game.handSerial(), 2u);
}

}  // namespace
}  // namespace play
