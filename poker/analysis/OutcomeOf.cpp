/*
 * Classifies five cards into the jacks-or-better payout classes using bit sets of ranks and suits.
 * Flushes and straights are checked first. A hand with five distinct ranks and neither of these
 * pays nothing. Every other hand is judged by counting cards per rank.
 */
#include "poker/analysis/OutcomeOf.h"

#include <bit>

#include "poker/RankMask.h"

namespace poker::analysis {
namespace {

// Bits are rank indices (0 the ace, 12 the king), so bits 10–12 are the jack, queen and king.
constexpr unsigned kHighCardMask = kAceRankBit | (0x7u << 10);  // ace, jack, queen, king

Outcome outcomeOfGroups(const int (&rankCount)[13]) {
    int pairs = 0;
    int highPairs = 0;
    bool trips = false;
    for (int r = 0; r < 13; ++r) {
        switch (rankCount[r]) {
            // Four of a kind returns at once; with five cards, no other group can matter.
            case 4: return Outcome::FourOfAKind;
            case 3: trips = true; break;
            case 2:
                ++pairs;
                if (kHighCardMask & (1u << r)) ++highPairs;
                break;
            default: break;
        }
    }
    if (trips) return pairs ? Outcome::FullHouse : Outcome::ThreeOfAKind;
    if (pairs == 2) return Outcome::TwoPair;
    // Reached only with at most one pair. It pays only when that pair is an ace, jack, queen or
    // king.
    if (highPairs == 1) return Outcome::JacksOrBetter;
    return Outcome::Nothing;
}

}  // namespace

Outcome outcomeOf(const Hand& cards) {
    unsigned rankMask = 0;
    unsigned suits = 0;
    int rankCount[13] = {};
    for (int v : cards) {
        // v >> 2 is the rank (v / 4) and v & 3 is the suit (v % 4).
        rankMask |= 1u << (v >> 2);
        suits |= 1u << (v & 3);
        ++rankCount[v >> 2];
    }
    const bool flush = std::popcount(suits) == 1;
    const bool straight = isStraightRanks(rankMask);
    if (flush && straight) return rankMask == kBroadwayRanks ? Outcome::RoyalFlush : Outcome::StraightFlush;
    if (flush) return Outcome::Flush;
    if (straight) return Outcome::Straight;
    // Five distinct ranks with no flush and no straight cannot hold any pair or group.
    if (std::popcount(rankMask) == 5) return Outcome::Nothing;
    return outcomeOfGroups(rankCount);
}

}  // namespace poker::analysis
