#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "rules/ExactSolver.h"
#include "tests/common/TestCards.h"

namespace rules {
namespace {

using testcards::hand;

struct ExactCase {
    const char* cards;
    int deadwood;
    const char* discard;  // "" for ten cards
};

TEST(ExactSolverTest, KnownHands) {
    const ExactCase cases[] = {
        {"AH 2H 3H 4H 7S 7D 7C KS KD KC", 0, ""},        // gin with ten cards
        {"AH 2H 3H 4H 7S 7D 7C KS KD KC QH", 0, "QH"},   // eleven: gin after the discard
        {"AH 2H 3H 4H 7S 7D 7C KS KD 5C 9D", 24, "KD"},  // K K 5 9 left over, a king goes
        {"2H 4S 6D 8C TH QS KD AC 3D 5C", 59, ""},       // nothing melds
        // The 7 of hearts belongs to the run or to the group: the run of four leaves less.
        {"5H 6H 7H 8H 7S 7D 2C 3C 9S JD", 38, ""},
    };
    for (const ExactCase& c : cases) {
        const auto cards = hand(c.cards);
        const ExactArrangement best = exactMinimum(cards);
        EXPECT_EQ(best.deadwood, c.deadwood) << c.cards;
        if (*c.discard) {
            EXPECT_EQ(best.discard, cards::parseCard(c.discard)->value) << c.cards;
        } else {
            EXPECT_EQ(best.discard, -1) << c.cards;
        }
    }
}

// Independent check: every way of assigning the cards to melds, by brute force
// over the subsets of melds, on small random hands.
int bruteForce(uint64_t hand, bool withDiscard) {
    std::vector<uint64_t> melds;
    for (int rank = 0; rank < 13; ++rank) {
        const uint64_t ofRank = hand & (uint64_t{0xF} << (rank * 4));
        for (uint64_t sub = ofRank; sub; sub = (sub - 1) & ofRank) {
            if (std::popcount(sub) >= 3) melds.push_back(sub);
        }
    }
    for (int suit = 0; suit < 4; ++suit) {
        for (int low = 0; low < 13; ++low) {
            uint64_t run = 0;
            for (int r = low; r < 13 && (hand >> (r * 4 + suit) & 1); ++r) {
                run |= uint64_t{1} << (r * 4 + suit);
                if (r - low >= 2) melds.push_back(run);
            }
        }
    }
    int best = 1000;
    const size_t n = melds.size();
    for (uint64_t pick = 0; pick < (uint64_t{1} << n); ++pick) {
        uint64_t used = 0;
        bool ok = true;
        for (size_t i = 0; i < n && ok; ++i) {
            if (!(pick >> i & 1)) continue;
            ok = (used & melds[i]) == 0;
            used |= melds[i];
        }
        if (!ok) continue;
        const uint64_t left = hand & ~used;
        int points = 0, highest = 0;
        for (int v = 0; v < 52; ++v) {
            if (left >> v & 1) {
                points += cardPoints(v);
                highest = cardPoints(v);
            }
        }
        if (withDiscard) {
            if (!left) continue;
            points -= highest;
        }
        best = std::min(best, points);
    }
    return best;
}

TEST(ExactSolverTest, AgreesWithBruteForceOnDenseRandomHands) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 300; ++round) {
        // Cards drawn from the low half of the deck make many overlapping melds.
        uint64_t mask = 0;
        const int size = round % 2 ? 11 : 10;
        while (std::popcount(mask) < size) mask |= uint64_t{1} << (random() % 28);
        if (std::popcount(mask) > 11) continue;
        ASSERT_EQ(exactMinimumDeadwood(mask, size == 11), bruteForce(mask, size == 11)) << std::hex << mask;
    }
}

}  // namespace
}  // namespace rules
