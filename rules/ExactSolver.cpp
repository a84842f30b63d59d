/*
 * Finds the least deadwood of a hand given as a 64-bit mask of card values, where bit v is the
 * card of rank v / 4 + 1 and suit v & 3. allMelds lists every meld the hand holds. Search then
 * walks every set of disjoint melds depth first, in list order, and keeps the first arrangement of
 * least deadwood, optionally after letting go of the highest leftover card. meldShapes and
 * everyMeld reuse the same meld list: the first counts how many melds fit together and which long
 * shapes exist.
 */
#include "rules/ExactSolver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace rules {
namespace {

constexpr int kMaxMelds = 64;

// Sums cardPoints over the set bits, clearing the lowest bit each turn; an empty mask gives 0.
int maskPoints(uint64_t mask) {
    int points = 0;
    while (mask) {
        points += cardPoints(std::countr_zero(mask));
        mask &= mask - 1;
    }
    return points;
}

// Callers pass a non-empty mask; consider checks for an empty leftover before calling this.
int highestCard(uint64_t mask) { return 63 - std::countl_zero(mask); }

// A fixed-size list of melds with each meld's points worked out once, so the search adds them
// without recounting.
struct MeldList {
    std::array<uint64_t, kMaxMelds> mask{};
    std::array<int, kMaxMelds> points{};
    int count = 0;
    void add(uint64_t m) {
        if (count == kMaxMelds) return;  // unreachable with a hand of eleven cards
        mask[count] = m;
        points[count++] = maskPoints(m);
    }
};

// Four bits per rank, one per suit: the king of suit 3 is bit (13 - 1) * 4 + 3 = 51.
uint64_t bit(int rank, int suit) { return uint64_t{1} << ((rank - 1) * 4 + suit); }

int bitCount(uint64_t mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) ++n;
    return n;
}

// Every group of three or four and every run of three or more in the hand.
MeldList allMelds(uint64_t hand) {
    MeldList melds;
    std::array<uint32_t, 4> suitRanks{};  // bit r: the card of rank r + 1 in that suit
    for (uint64_t rest = hand; rest; rest &= rest - 1) {
        const int v = std::countr_zero(rest);
        // v >> 2 is the rank index and v & 3 the suit.
        suitRanks[v & 3] |= uint32_t{1} << (v >> 2);
    }
    for (int rank = 1; rank <= 13; ++rank) {
        const uint64_t ofRank = hand & (uint64_t{0xF} << ((rank - 1) * 4));
        const int n = bitCount(ofRank);
        // Four of a rank yields five melds: the four itself and each three that leaves one suit
        // out.
        if (n == 4) {
            melds.add(ofRank);
            for (int suit = 0; suit < 4; ++suit) melds.add(ofRank & ~bit(rank, suit));
        } else if (n == 3) {
            melds.add(ofRank);
        }
    }
    for (int suit = 0; suit < 4; ++suit) {
        const uint32_t ranks = suitRanks[suit];
        // Starts of three in a row; nothing to do in a suit without one.
        if ((ranks & ranks >> 1 & ranks >> 2) == 0) continue;
        // Lists every run of three or more from each starting rank: with 5 to 8 of a suit, low 5
        // adds 5-7 and 5-8 and low 6 adds 6-8, so shorter runs inside a long one are listed too.
        for (int low = 1; low <= 11; ++low) {
            uint64_t run = 0;
            // The run stops growing at the first rank the suit lacks.
            for (int rank = low; rank <= 13 && (ranks >> (rank - 1) & 1); ++rank) {
                run |= bit(rank, suit);
                if (rank - low >= 2) melds.add(run);
            }
        }
    }
    return melds;
}

struct Search {
    const MeldList& melds;
    uint64_t hand;
    int total;
    bool withDiscard;
    ExactArrangement best;
    std::array<uint64_t, 4> chosen{};
    int depth = 0;

    // Deadwood is the hand's total points minus the melded points. With a discard the highest
    // leftover goes; points never fall as the value rises, so it is the leftover worth most. Only
    // a strictly lower deadwood replaces best, so among equals the first found is kept.
    void consider(uint64_t used, int meldedPoints) {
        const uint64_t left = hand & ~used;
        int deadwood = total - meldedPoints;
        int discard = -1;
        if (withDiscard) {
            if (left == 0) return;  // a card must go; a smaller meld set covers that case
            discard = highestCard(left);
            deadwood -= cardPoints(discard);
        }
        if (deadwood < best.deadwood) {
            best.deadwood = deadwood;
            best.discard = discard;
            best.leftovers = left;
            best.melds = chosen;
            best.meldCount = depth;
        }
    }

    // Each call scores the path as it stands, then extends it by every later meld disjoint from
    // used; starting at from visits each set of melds once. Zero deadwood cannot be beaten, so the
    // search stops there.
    void run(int from, uint64_t used, int meldedPoints) {
        consider(used, meldedPoints);
        if (best.deadwood == 0) return;
        for (int i = from; i < melds.count; ++i) {
            if (melds.mask[i] & used) continue;
            // With eleven cards three disjoint melds use at least nine and a fourth would need
            // twelve, so chosen's four slots hold any path.
            chosen[depth++] = melds.mask[i];
            run(i + 1, used | melds.mask[i], meldedPoints + melds.points[i]);
            --depth;
            if (best.deadwood == 0) return;
        }
    }
};

}  // namespace

uint64_t cardMask(std::span<const cards::Card> hand) {
    uint64_t mask = 0;
    for (const cards::Card& card : hand) {
        // Empty slots (rank 0) and values outside 0 to 51 are left out.
        if (card.rank > 0 && card.value >= 0 && card.value < 52) mask |= uint64_t{1} << card.value;
    }
    return mask;
}

ExactArrangement exactMinimum(uint64_t hand, bool withDiscard) {
    const MeldList melds = allMelds(hand);
    // The discard flag is dropped for an empty hand, so the root call, with no melds, always
    // records an arrangement.
    Search search{melds, hand, maskPoints(hand), withDiscard && hand != 0, {}};
    // A start above any hand's total points, so the root's arrangement always replaces it.
    search.best.deadwood = 1 << 20;
    search.run(0, 0, 0);
    return search.best;
}

ExactArrangement exactMinimum(std::span<const cards::Card> hand) {
    const uint64_t mask = cardMask(hand);
    // Eleven cards mean the hand still holds the card it must let go.
    return exactMinimum(mask, bitCount(mask) == 11);
}

int exactMinimumDeadwood(uint64_t hand, bool withDiscard) { return exactMinimum(hand, withDiscard).deadwood; }

namespace {
// The most pairwise disjoint melds from index from on, counting depth already taken. The loop
// stops once three are reached, so the result never exceeds three.
int mostDisjoint(const MeldList& melds, int from, uint64_t used, int depth) {
    int best = depth;
    for (int i = from; i < melds.count && best < 3; ++i) {
        if (melds.mask[i] & used) continue;
        best = std::max(best, mostDisjoint(melds, i + 1, used | melds.mask[i], depth + 1));
    }
    return best;
}
}  // namespace

MeldShapes meldShapes(uint64_t hand) {
    MeldShapes shapes;
    const MeldList melds = allMelds(hand);
    for (int i = 0; i < melds.count; ++i) {
        const uint64_t m = melds.mask[i];
        const int size = bitCount(m);
        // A meld's cards share a rank exactly when they lie in one nibble.
        const bool group = (m >> (std::countr_zero(m) & ~3)) < 16;
        if (size >= 4) shapes.meldOfFour = true;
        if (size >= 5 && !group) shapes.runOfFive = true;
    }
    // At most three, as mostDisjoint stops searching there.
    shapes.disjointMelds = mostDisjoint(melds, 0, 0, 0);
    return shapes;
}

}  // namespace rules

namespace rules {

std::vector<uint64_t> everyMeld(uint64_t hand) {
    const MeldList melds = allMelds(hand);
    // Only the first count entries are filled.
    return {melds.mask.begin(), melds.mask.begin() + melds.count};
}

}  // namespace rules
