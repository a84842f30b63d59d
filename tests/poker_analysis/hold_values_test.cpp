/*
 * Tests valueAllHolds and bestHold against published hand values and against a brute-force
 * reference. plainOutcome classifies a finished hand without any code under test. bruteForce deals
 * every possible draw for one hold and counts the outcomes, which must match each of the 32 holds
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "poker/analysis/HoldValues.h"

namespace poker::analysis {
namespace {

// rank 1 = ace ... 13 = king
constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

// A royal flush dealt in suit 3, kept whole.
constexpr Hand kDealtRoyal = {card(10, 3), card(11, 3), card(12, 3), card(13, 3), card(1, 3)};
// Ace, king, queen, jack of one suit and the ace of another.
constexpr Hand kRoyalDrawWithAces = {card(1, 0), card(13, 0), card(12, 0), card(11, 0), card(1, 1)};
constexpr Hand kLowPair = {card(5, 0), card(5, 1), card(2, 2), card(8, 3), card(9, 0)};
constexpr Hand kTrash = {card(2, 0), card(3, 1), card(4, 2), card(8, 3), card(10, 0)};

TEST(HoldValues, KnownHandsHaveTheirPublishedValuesAndBestHolds) {
    struct Case {
        const char* name;
        Hand dealt;
        unsigned hold;
        double value;  // per credit
        bool isBest;
    };
    const Case cases[] = {
        {"dealt royal, keep all", kDealtRoyal, 0b11111, 800.0, true},
        // 47 draws: 1 royal (800), 8 flushes (6), 3 tens for a straight (4), 11 high pairs (1).
        {"four to a royal", kRoyalDrawWithAces, 0b01111, 871.0 / 47, true},
        {"the pair of aces instead", kRoyalDrawWithAces, 0b10001, 1.5365, false},
        {"low pair", kLowPair, 0b00011, 0.823682, true},
        {"low pair kept with a kicker", kLowPair, 0b10011, 0.675301, false},
        {"trash, draw five", kTrash, 0b00000, 0.359738, true},
    };
    for (const Case& c : cases) {
        const HoldValues holds = valueAllHolds(c.dealt);
        // Values are per credit; the 5e-5 tolerance allows for the rounding of the published
        // figures.
        EXPECT_NEAR(holds[c.hold].value(), c.value, 5e-5) << c.name;
        EXPECT_EQ(bestHold(holds).heldMask == c.hold, c.isBest) << c.name;
    }
}

TEST(HoldValues, ValuesDoNotDependOnTheOrderOfTheSlots) {
    const Hand reordered = {kRoyalDrawWithAces[4], kRoyalDrawWithAces[2], kRoyalDrawWithAces[0], kRoyalDrawWithAces[3],
                            kRoyalDrawWithAces[1]};
    const HoldValues holds = valueAllHolds(reordered);
    EXPECT_EQ(bestHold(holds).heldMask, 0b11110u);  // the same four cards, now in slots 1-4
    // Moving the cards to other slots changes only the mask, not the value.
    EXPECT_DOUBLE_EQ(bestHold(holds).value(), 871.0 / 47);
}

// An evaluator written as plainly as possible, independent of the one under test.
Outcome plainOutcome(Hand cards) {
    // Rank is v/4+1 and suit is v%4, the inverse of card().
    std::vector<int> ranks;
    bool flush = true;
    for (int v : cards) {
        ranks.push_back(v / 4 + 1);
        // A flush needs every suit to equal the first card's.
        flush = flush && v % 4 == cards[0] % 4;
    }
    std::sort(ranks.begin(), ranks.end());
    const bool distinct = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
    const bool royalRanks = ranks == std::vector<int>{1, 10, 11, 12, 13};
    // Distinct ranks with a span of 4 cover A-2-3-4-5 up to 9-K. Ace-high sorts as 1,10,11,12,13
    // with a span of 12, so it needs royalRanks. Q-K-A-2-3 also spans 12 and is not royal ranks,
    // so it is no straight.
    const bool straight = distinct && (ranks[4] - ranks[0] == 4 || royalRanks);
    if (flush && royalRanks) return Outcome::RoyalFlush;
    if (flush && straight) return Outcome::StraightFlush;
    std::vector<int> sizes;
    int highPairs = 0;
    for (int r = 1; r <= 13; ++r) {
        const auto n = std::count(ranks.begin(), ranks.end(), r);
        if (n > 1) sizes.push_back(static_cast<int>(n));
        // sizes collects groups of two or more, and highPairs counts only pairs of aces or jacks
        // to kings.
        if (n == 2 && (r == 1 || r >= 11)) ++highPairs;
    }
    // Sorting in descending order makes a full house {3,2} whichever rank is larger.
    std::sort(sizes.rbegin(), sizes.rend());
    if (sizes == std::vector<int>{4}) return Outcome::FourOfAKind;
    if (sizes == std::vector<int>{3, 2}) return Outcome::FullHouse;
    // Flush and straight are tested after quads and full house but before trips, following the pay
    // order.
    if (flush) return Outcome::Flush;
    if (straight) return Outcome::Straight;
    if (sizes == std::vector<int>{3}) return Outcome::ThreeOfAKind;
    if (sizes == std::vector<int>{2, 2}) return Outcome::TwoPair;
    // Only a high pair pays; a low pair falls through to Nothing.
    return highPairs ? Outcome::JacksOrBetter : Outcome::Nothing;
}

// Tries every draw of every hold one by one.
std::array<int64_t, kOutcomeCount> bruteForce(const Hand& dealt, unsigned hold) {
    // Only the 47 undealt cards can be drawn; discarded cards never come back.
    std::vector<int> unseen;
    for (int v = 0; v < 52; ++v)
        if (std::find(dealt.begin(), dealt.end(), v) == dealt.end()) unseen.push_back(v);
    std::vector<int> kept;
    for (int slot = 0; slot < 5; ++slot)
        if (hold & (1u << slot)) kept.push_back(dealt[slot]);
    const int need = 5 - static_cast<int>(kept.size());

    std::array<int64_t, kOutcomeCount> outcomes{};
    std::vector<bool> pick(unseen.size(), false);
    // pick starts with need trues at the front. prev_permutation walks down through every
    // arrangement until the trues sit at the end, so each set of need cards is drawn once; need 3
    // gives 16,215 draws. With need 0 the body runs once, for the kept hand.
    std::fill(pick.begin(), pick.begin() + need, true);
    do {
        Hand final;
        int n = 0;
        // Kept cards come first, then drawn ones; plainOutcome does not depend on order.
        for (int v : kept) final[n++] = v;
        for (size_t i = 0; i < unseen.size(); ++i)
            if (pick[i]) final[n++] = unseen[i];
        ++outcomes[static_cast<int>(plainOutcome(final))];
    } while (std::prev_permutation(pick.begin(), pick.end()));
    return outcomes;
}

TEST(HoldValues, EveryHoldMatchesDrawingEveryCardOneByOne) {
    // Two hands, all 32 holds each, compared count for count.
    for (const Hand& dealt : {kLowPair, kTrash}) {
        const HoldValues holds = valueAllHolds(dealt);
        for (unsigned hold = 0; hold < 32; ++hold) {
            EXPECT_EQ(holds[hold].outcomes, bruteForce(dealt, hold)) << "hold " << hold << " of hand " << dealt[0];
        }
    }
}

}  // namespace
}  // namespace poker::analysis
