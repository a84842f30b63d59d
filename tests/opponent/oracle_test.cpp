// The pattern tests search a fixed set of shapes; whatever they report must
// be a real arrangement of the cards held and can never beat the exact minimum.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "opponent/KnockPatterns.h"
#include "rules/Deadwood.h"
#include "rules/ExactSolver.h"
#include "rules/MeldSearch.h"

namespace opponent {
namespace {

// Deals random hands of ten or eleven cards, runs the pattern evaluation on each, and checks its
// report against the exact solver. A reported arrangement must split the hand into disjoint real
// melds and leftovers that together cover exactly the held cards. A non-gin finding may never
// report less deadwood than the exact minimum. maskOf turns a card array into a bitmask indexed by
// card value, skipping entries of rank zero, so overlap and coverage become bit tests.
uint64_t maskOf(const rules::CardArray& cards) {
    uint64_t mask = 0;
    for (const cards::Card& c : cards) {
        if (c.rank > 0) mask |= uint64_t{1} << c.value;
    }
    return mask;
}

// A first card of rank zero marks an empty place. Otherwise the meld needs at least three cards,
// either all of one rank or, once sorted by rank, all of one suit with each rank one above the
// last: 4-5-6 of one suit passes, 4-5-7 fails.
bool isRealMeld(const rules::CardArray& meld) {
    if (meld[0].rank == 0) return true;  // no meld in this place
    std::vector<cards::Card> cards(meld.begin(), meld.end());
    if (cards.size() < 3) return false;
    const bool group = std::all_of(cards.begin(), cards.end(), [&](auto& c) { return c.rank == cards[0].rank; });
    if (group) return true;
    std::sort(cards.begin(), cards.end(), [](auto& a, auto& b) { return a.rank < b.rank; });
    for (size_t i = 1; i < cards.size(); ++i) {
        if (cards[i].suit != cards[0].suit || cards[i].rank != cards[i - 1].rank + 1) return false;
    }
    return true;
}

class OracleTest : public ::testing::TestWithParam<int> {};

TEST_P(OracleTest, ReportedArrangementsAreRealAndNeverBelowTheExactMinimum) {
    const int handSize = GetParam();
    // The seed depends only on the hand size, so each parameter replays the same 20000 deals every
    // run.
    std::mt19937_64 random(handSize * 1000 + 17);
    std::vector<int> deck(52);
    for (int round = 0; round < 20000; ++round) {
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        std::vector<cards::Card> hand;
        for (int i = 0; i < handSize; ++i) hand.push_back(cards::Card::fromValue(deck[i]));
        const uint64_t handMask = rules::cardMask(hand);

        rules::HandState state;
        KeepValues keep{};
        // Alternating the turn flag checks the computer's and the player's deadwood arrays on
        // alternate rounds.
        state.isComputerTurn = round % 2 == 0;
        const KnockFinding f = evaluateHand(state, hand, keep);

        // The ten-card evaluations must never count a card that is not held.
        for (const cards::Card& c : state.isComputerTurn ? state.computerDeadwood : state.playerDeadwood) {
            if (c.rank > 0) {
                ASSERT_TRUE(handMask >> c.value & 1) << "foreign deadwood card";
            }
        }
        // A finding with no test carries no arrangement to check.
        if (f.test == KnockTest::None) continue;

        const uint64_t melds[] = {maskOf(f.meld1), maskOf(f.meld2), maskOf(f.meld3)};
        uint64_t used = 0;
        for (const uint64_t m : melds) {
            ASSERT_EQ(used & m, 0u) << "melds overlap";
            used |= m;
        }
        ASSERT_TRUE(isRealMeld(f.meld1) && isRealMeld(f.meld2) && isRealMeld(f.meld3));
        ASSERT_EQ(used | maskOf(f.leftovers), handMask) << testName(f.test);
        ASSERT_EQ(used & maskOf(f.leftovers), 0u);

        // A gin finding needs an exact minimum of zero; any other finding's deadwood may equal the
        // minimum but never fall below it.
        const int exact = rules::exactMinimumDeadwood(handMask, handSize == 11);
        if (f.isGin) {
            ASSERT_EQ(exact, 0) << testName(f.test);
        } else {
            ASSERT_GE(f.k, exact) << testName(f.test);
        }
    }
}

// Runs the whole check once with ten-card hands and once with eleven.
INSTANTIATE_TEST_SUITE_P(HandSizes, OracleTest, ::testing::Values(10, 11));

}  // namespace
}  // namespace opponent
