// The review of a hand from the engine's move log: the player's draws and
// discards in order, and the Master's other choice where it has one.
#include <gtest/gtest.h>

#include <bit>

#include "EngineTest.h"
#include "FakeTable.h"
#include "play/HandReview.h"

namespace play {
namespace {

using testing::value;
using Kind = MoveRecord::Kind;

// The computer holds nothing that melds; the player three groups and a 4;
// the upcard is the 3H and the 9C lies on top of the Deck.
constexpr const char* kPlayerKnockDeal = "AS 3D 5C 6H 8S TC JH KS 4H 9H  2H 2S 2D 7H 7S 7D QH QS QD 4C  3H 9C";

class HandReviewTest : public testing::EngineTest {
protected:
    HandReviewTest() : EngineTest("engine-review-") {}

    int slotOf(const char* card) const {
        for (int slot = 0; slot < cards::kHandSlots; ++slot) {
            if (state().cards.playerHand[slot].value == value(card)) return slot;
        }
        return -1;
    }
};

TEST_F(HandReviewTest, AThrowThatBreaksASetIsAMistakeWithTheMastersChoiceAndBothExpectations) {
    deal(kPlayerKnockDeal);
    game.drawFromDeck();
    const opponent::CardMask eleven = game.situationOf(opponent::Seat::Player).hand;
    ASSERT_TRUE(game.discard(slotOf("QH")));
    ASSERT_EQ(game.phase(), Phase::PlayerDraws);
    game.takeUpcard();  // takes back a card the computer threw, or the QH
    const int taken = state().cards.playerHand[cards::kDrawnSlot].value;
    game.discard(cards::kDrawnSlot);

    const std::vector<ReviewEntry> review = reviewHand(game.moves());
    ASSERT_EQ(review.size(), 4u);
    EXPECT_EQ(review[0].played.kind, Kind::DrawFromDeck);
    EXPECT_EQ(review[0].played.card, value("9C"));
    EXPECT_EQ(review[0].upcard, value("3H"));
    EXPECT_EQ(std::popcount(review[0].handBefore), 10);

    const ReviewEntry& mistake = review[1];
    EXPECT_EQ(mistake.played.kind, Kind::Discard);
    EXPECT_EQ(mistake.played.card, value("QH"));
    EXPECT_EQ(mistake.handBefore, eleven);
    EXPECT_FALSE(mistake.masterAgrees);
    EXPECT_NE(mistake.master.card, value("QH"));
    EXPECT_TRUE(mistake.handBefore & opponent::bitOf(mistake.master.card));
    EXPECT_LT(mistake.expectedMaster, mistake.expectedPlayed);
    EXPECT_FALSE(mistake.masterReason.empty());

    EXPECT_EQ(review[2].played.kind, Kind::TakeUpcard);
    EXPECT_EQ(review[2].played.card, taken);
    // Throwing back the upcard just taken is never the Master's choice.
    EXPECT_EQ(review[3].played.card, taken);

    // The same log gives the same review.
    const std::vector<ReviewEntry> again = reviewHand(game.moves());
    ASSERT_EQ(again.size(), review.size());
    for (size_t i = 0; i < review.size(); ++i) {
        EXPECT_EQ(again[i].master.card, review[i].master.card);
        EXPECT_EQ(again[i].masterAgrees, review[i].masterAgrees);
    }
}

TEST_F(HandReviewTest, AKnockIsOneEntryWithTheDeadwoodKnockedWith) {
    deal(kPlayerKnockDeal);
    game.drawFromDeck();
    ASSERT_TRUE(game.knock());
    const std::vector<ReviewEntry> review = reviewHand(game.moves());
    ASSERT_EQ(review.size(), 2u);
    EXPECT_EQ(review[1].played.kind, Kind::Knock);
    EXPECT_EQ(review[1].played.card, value("9C"));
    EXPECT_DOUBLE_EQ(review[1].expectedPlayed, 4.0);
    // The computer's moves are not the player's to review.
    EXPECT_TRUE(reviewHand({}).empty());
}

}  // namespace
}  // namespace play
