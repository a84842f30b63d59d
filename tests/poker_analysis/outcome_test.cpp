/*
 * Tests outcomeOf. First it classifies one hand of each kind, including the ace-low wheel,
 * ace-high straights and no wrap-around the ace. Then it classifies every five-card hand and
 * compares the counts with the standard frequencies of a 52-card deck.
 */
#include <gtest/gtest.h>

#include <map>

#include "poker/analysis/Combinations.h"
#include "poker/analysis/OutcomeOf.h"

namespace poker::analysis {
namespace {

// rank 1 = ace ... 13 = king
constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

TEST(OutcomeOf, ClassifiesEachKindOfFinishedHand) {
    struct Case {
        const char* name;
        Hand cards;
        Outcome expected;
    };
    // Tens are the highest pair that pays nothing, and Q-K-A-2-3 must not count as a straight.
    const Case cases[] = {
        {"ace-high royal", {card(1, 2), card(13, 2), card(12, 2), card(11, 2), card(10, 2)}, Outcome::RoyalFlush},
        {"wheel suited", {card(1, 1), card(2, 1), card(3, 1), card(4, 1), card(5, 1)}, Outcome::StraightFlush},
        {"nine-high suited", {card(9, 3), card(8, 3), card(7, 3), card(6, 3), card(5, 3)}, Outcome::StraightFlush},
        {"ace-high unsuited", {card(1, 0), card(13, 2), card(12, 2), card(11, 2), card(10, 2)}, Outcome::Straight},
        {"wheel unsuited", {card(1, 0), card(2, 1), card(3, 1), card(4, 1), card(5, 1)}, Outcome::Straight},
        {"no wrap round the ace", {card(12, 0), card(13, 1), card(1, 1), card(2, 1), card(3, 1)}, Outcome::Nothing},
        {"four aces", {card(1, 0), card(1, 1), card(1, 2), card(1, 3), card(5, 1)}, Outcome::FourOfAKind},
        {"full house", {card(3, 0), card(3, 1), card(3, 2), card(9, 3), card(9, 1)}, Outcome::FullHouse},
        {"flush", {card(2, 0), card(5, 0), card(9, 0), card(11, 0), card(13, 0)}, Outcome::Flush},
        {"trips", {card(7, 0), card(7, 1), card(7, 2), card(9, 3), card(13, 1)}, Outcome::ThreeOfAKind},
        {"two low pairs", {card(2, 0), card(2, 1), card(3, 2), card(3, 3), card(13, 1)}, Outcome::TwoPair},
        {"pair of jacks", {card(11, 0), card(11, 1), card(3, 2), card(4, 3), card(9, 1)}, Outcome::JacksOrBetter},
        {"pair of aces", {card(1, 0), card(1, 1), card(3, 2), card(4, 3), card(9, 1)}, Outcome::JacksOrBetter},
        {"pair of tens pays nothing",
         {card(10, 0), card(10, 1), card(3, 2), card(4, 3), card(13, 1)},
         Outcome::Nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(outcomeOf(c.cards), c.expected) << c.name;
}

// The counts of a 52-card deck that every poker text gives.
TEST(OutcomeOf, CountsOverAllDealsMatchTheKnownFrequencies) {
    // A map entry starts at zero on first access, so each outcome counts from nothing.
    std::map<Outcome, int64_t> counts;
    Hand h;
    // Strictly increasing slots visit each hand once.
    for (h[4] = 4; h[4] < 52; ++h[4])
        for (h[3] = 3; h[3] < h[4]; ++h[3])
            for (h[2] = 2; h[2] < h[3]; ++h[2])
                for (h[1] = 1; h[1] < h[2]; ++h[1])
                    for (h[0] = 0; h[0] < h[1]; ++h[0]) ++counts[outcomeOf(h)];

    EXPECT_EQ(counts[Outcome::RoyalFlush], 4);
    EXPECT_EQ(counts[Outcome::StraightFlush], 36);
    EXPECT_EQ(counts[Outcome::FourOfAKind], 624);
    EXPECT_EQ(counts[Outcome::FullHouse], 3744);
    EXPECT_EQ(counts[Outcome::Flush], 5108);
    EXPECT_EQ(counts[Outcome::Straight], 10200);
    EXPECT_EQ(counts[Outcome::ThreeOfAKind], 54912);
    EXPECT_EQ(counts[Outcome::TwoPair], 123552);
    // 4 ranks (jack to ace) × 6 suit pairs × 220 sets of three other ranks from 12 × 64 suit
    // choices for them, giving 337,920.
    EXPECT_EQ(counts[Outcome::JacksOrBetter], 4 * 6 * 220 * 64);
    int64_t total = 0;
    // Nothing has no expected count of its own but is counted in the total, so all hands must
    // still add up to choose(52, 5).
    for (const auto& [outcome, n] : counts) total += n;
    EXPECT_EQ(total, choose(52, 5));
}

}  // namespace
}  // namespace poker::analysis
