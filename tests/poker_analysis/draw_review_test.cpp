/*
 * Tests reviewDraw, which compares a player's hold on a dealt hand with the best hold and, when
 * given, with a set of holds a strategy list accepts. It also tests SessionTally, which adds such
 * reviews over many hands. Costs are in credits on a five-credit hand.
 */
#include <gtest/gtest.h>

#include "poker/analysis/DrawReview.h"

namespace poker::analysis {
namespace {

// Rank 1 (ace) to 13 and suit 0 to 3 give a card number from 0 to 51.
constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

// Ace, king, queen, jack of one suit (slots 0-3) and the ace of another (slot 4).
constexpr Hand kRoyalDrawWithAces = {card(1, 0), card(13, 0), card(12, 0), card(11, 0), card(1, 1)};
// Bit i keeps slot i: 0b01111 keeps the four royal cards and 0b10001 keeps the two aces.
constexpr unsigned kRoyalDraw = 0b01111;
constexpr unsigned kAces = 0b10001;

TEST(DrawReview, CostIsTheValueGivenUpOnTheFiveCreditHand) {
    const DrawReview right = reviewDraw(kRoyalDrawWithAces, kRoyalDraw);
    EXPECT_TRUE(right.isExact());
    EXPECT_EQ(right.costCredits(), 0.0);

    const DrawReview wrong = reviewDraw(kRoyalDrawWithAces, kAces);
    EXPECT_FALSE(wrong.isExact());
    EXPECT_EQ(wrong.bestMask, kRoyalDraw);
    // Cost is the best value minus the kept value, per credit, times five. (871/47 - 1.5365) * 5
    // is about (18.532 - 1.537) * 5, roughly 84.98 credits; the tolerance is the per-credit one
    // scaled by five.
    EXPECT_NEAR(wrong.costCredits(), (871.0 / 47 - 1.5365) * 5, 5 * 5e-5);
}

TEST(DrawReview, SaysHowTheStrategyListComparesWithTheBestHold) {
    struct Case {
        uint32_t listMasks;
        ListVerdict expected;
    };
    // listMasks has bit m set for each accepted hold mask m. The player holds the aces in every
    // row: an empty set gives Unknown, the best hold alone gives Agrees, only the worse hold gives
    // MissesBest, and both give AcceptsWorse.
    const Case cases[] = {
        {0, ListVerdict::Unknown},
        {1u << kRoyalDraw, ListVerdict::Agrees},
        {1u << kAces, ListVerdict::MissesBest},
        {(1u << kRoyalDraw) | (1u << kAces), ListVerdict::AcceptsWorse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reviewDraw(kRoyalDrawWithAces, kAces, c.listMasks).verdict, c.expected) << c.listMasks;
    }
    const DrawReview both = reviewDraw(kRoyalDrawWithAces, kAces, (1u << kRoyalDraw) | (1u << kAces));
    EXPECT_EQ(both.bestListHold().heldMask, kRoyalDraw);
    EXPECT_EQ(both.worstListHold().heldMask, kAces);
}

TEST(SessionTally, AddsUpCostAgainstEveryCreditStaked) {
    SessionTally tally;
    EXPECT_EQ(tally.costShareOfStake(), 0.0);

    const DrawReview right = reviewDraw(kRoyalDrawWithAces, kRoyalDraw);
    const DrawReview wrong = reviewDraw(kRoyalDrawWithAces, kAces);
    tally.add(right);
    tally.add(wrong);
    tally.add(wrong);

    EXPECT_EQ(tally.hands(), 3);
    EXPECT_EQ(tally.exactHands(), 1);
    // Three hands at five credits stake 15; only the two wrong draws add cost, so the share is 2 ×
    // 84.98 / 15, about 11.33.
    EXPECT_EQ(tally.stakedCredits(), 15);
    EXPECT_NEAR(tally.costCredits(), 2 * wrong.costCredits(), 1e-9);
    EXPECT_NEAR(tally.costShareOfStake(), 2 * wrong.costCredits() / 15, 1e-12);
}

TEST(DrawReview, HoldBitsBeyondTheFiveSlotsAreIgnored) {
    // Bits 5 to 31 are set, and all are dropped, leaving the royal draw as the player's mask.
    EXPECT_EQ(reviewDraw(kRoyalDrawWithAces, 0xFFFFFFE0u | kRoyalDraw).playerMask, kRoyalDraw);
}

}  // namespace
}  // namespace poker::analysis
