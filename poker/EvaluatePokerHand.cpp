/*
 * Sorts five cards into one of the 21 categories. One pass gathers the rank and suit counts into a
 * HandShape. The tests then run from the best category down, and the first match wins. CardsToHand
 * maps a category to the number of cards its play keeps, which bestPlayOf uses to size the held
 * sets it tries.
 */
#include "poker/EvaluatePokerHand.h"

namespace poker {
namespace {

constexpr int kRealSuits = 4;

bool isRealRank(int rank) { return rank >= 1 && rank <= 13; }
bool isRealSuit(int suit) { return suit >= 0 && suit < kRealSuits; }
bool isHighRank(int rank) { return rank == 1 || (rank >= 11 && rank <= 13); }
bool isRoyalRank(int rank) { return rank == 1 || (rank >= 10 && rank <= 13); }

// What the tests need to know about five cards, gathered in one pass.
struct HandShape {
    int sorted[kHandSize];   // ranks, ascending
    // Index 0 stays unused; the ace is rank 1 and the king is 13.
    int rankCount[14] = {};  // real ranks 1-13
    int suitCount[kRealSuits] = {};
    // Counts, per suit, of the ace and ranks 10-13, for the royal draws.
    int royalInSuit[kRealSuits] = {};
    // Counts, per suit, of the ace, jack, queen and king; tens are not included.
    int highInSuit[kRealSuits] = {};
    unsigned ranksInSuit[kRealSuits] = {};  // bit r set when rank r is in the suit
    int highCards = 0;
    int pairs = 0;  // ranks that occur exactly twice
    bool hasTrips = false;
    bool hasQuads = false;
    bool highPair = false;
    bool lowPair = false;
};

HandShape shapeOf(const PokerHand& hand) {
    HandShape s;
    for (int i = 0; i < kHandSize; ++i) {
        const int rank = hand[i].rank;
        const int suit = hand[i].suit;
        // Insertion sort keeps equal ranks in input order.
        int j = i;
        while (j > 0 && s.sorted[j - 1] > rank) {
            s.sorted[j] = s.sorted[j - 1];
            --j;
        }
        s.sorted[j] = rank;
        // Only real ranks and suits feed the counts, so an out-of-range card still sorts but adds
        // to no count.
        if (isRealRank(rank)) {
            ++s.rankCount[rank];
            if (isHighRank(rank)) ++s.highCards;
        }
        if (isRealSuit(suit)) {
            ++s.suitCount[suit];
            if (isRealRank(rank)) {
                s.ranksInSuit[suit] |= 1u << rank;
                if (isRoyalRank(rank)) ++s.royalInSuit[suit];
                if (isHighRank(rank)) ++s.highInSuit[suit];
            }
        }
    }
    // Five cards hold at most one quad or trips rank, but may hold two pair ranks, so pairs is a
    // count.
    for (int r = 1; r <= 13; ++r) {
        const int n = s.rankCount[r];
        if (n == 4) s.hasQuads = true;
        if (n == 3) s.hasTrips = true;
        if (n == 2) {
            ++s.pairs;
            (isHighRank(r) ? s.highPair : s.lowPair) = true;
        }
    }
    return s;
}

bool allOneSuit(const PokerHand& hand) {
    for (int i = 1; i < kHandSize; ++i) {
        if (hand[i].suit != hand[0].suit) return false;
    }
    return true;
}

bool isRun(const HandShape& s) {
    for (int i = 1; i < kHandSize; ++i) {
        if (s.sorted[i] != s.sorted[0] + i) return false;
    }
    return true;
}

bool isAceHighRun(const HandShape& s) {
    return s.sorted[0] == 1 && s.sorted[1] == 10 && s.sorted[2] == 11 && s.sorted[3] == 12 && s.sorted[4] == 13;
}

// The ranks set in `bits` form one unbroken run (ace low).
bool isConsecutive(unsigned bits) {
    // lowest is the lowest set bit. Adding it to a block of ones carries past the block's top,
    // leaving no bit shared with the original. Example: 0b01110 plus 0b00010 is 0b10000, which
    // shares nothing, so the ranks are consecutive. 0b01101 plus 1 is 0b01110, which shares
    // 0b01100, so they are not.
    const unsigned lowest = bits & (~bits + 1);
    return ((bits + lowest) & bits) == 0;
}

bool someSuit(auto&& test) {
    for (int suit = 0; suit < kRealSuits; ++suit) {
        if (test(suit)) return true;
    }
    return false;
}

bool isOutsideStraightDraw(const HandShape& s) {
    const int* r = s.sorted;
    // Reached only once every repeated rank has returned, so the sorted ranks are distinct here.
    // lowEnd needs the lowest four in a row, starting above the ace, so A-2-3-4 does not count;
    // highEnd needs the top four in a row. Example: 3-4-5-6-K matches lowEnd.
    const bool lowEnd = r[0] > 1 && r[1] == r[0] + 1 && r[2] == r[0] + 2 && r[3] == r[0] + 3;
    const bool highEnd = r[3] == r[4] - 1 && r[2] == r[4] - 2 && r[1] == r[4] - 3;
    return lowEnd || highEnd;
}

bool tenWithCourtOfItsSuit(const PokerHand& hand) {
    for (const auto& ten : hand) {
        if (ten.rank != 10) continue;
        for (const auto& court : hand) {
            if (court.suit == ten.suit && court.rank >= 11 && court.rank <= 13) return true;
        }
    }
    return false;
}

}  // namespace

int16_t EvaluatePokerHand(const PokerHand& hand, bool isFinalHand) {
    const HandShape s = shapeOf(hand);
    // The suit check keeps five cards of an out-of-range suit from counting as a flush.
    const bool flush = allOneSuit(hand) && isRealSuit(hand[0].suit);
    const bool run = isRun(s);

    // Each test assumes the ones above failed. Example: a dealt AH KH QH JH 5H returns
    // kFourToRoyal, because that test comes before kFlush; as a finished hand the draw is skipped
    // and it returns kFlush.
    if (flush && isAceHighRun(s)) return kRoyal;
    if (flush && run) return kStraightFlush;
    if (s.hasQuads) return kFourOfAKind;
    // pairs counts only ranks seen exactly twice, so the trips rank never doubles as the pair.
    if (s.hasTrips && s.pairs == 1) return kFullHouse;
    if (!isFinalHand && someSuit([&](int u) { return s.suitCount[u] >= 4 && s.royalInSuit[u] >= 4; }))
        return kFourToRoyal;
    if (flush) return kFlush;
    // The ace sorts as rank 1, so A-10-J-Q-K fails isRun and needs its own test.
    if (run || isAceHighRun(s)) return kStraight;
    if (s.hasTrips) return kThreeOfAKind;
    // Exactly four cards of one suit whose ranks form one block, with the ace low only. Example:
    // 5-6-7-8 of hearts.
    if (!isFinalHand && someSuit([&](int u) { return s.suitCount[u] == 4 && isConsecutive(s.ranksInSuit[u]); }))
        return kFourToStraightFlush;
    if (s.pairs >= 2) return kTwoPair;
    if (s.highPair) return kHighPair;
    if (someSuit([&](int u) { return s.suitCount[u] >= 3 && s.royalInSuit[u] >= 3; })) return kThreeToRoyal;
    if (someSuit([&](int u) { return s.suitCount[u] >= 4; })) return kFourToFlush;
    if (s.lowPair) return kLowPair;
    if (isOutsideStraightDraw(s)) return kFourToOutsideStraight;
    // Two of the ace, jack, queen and king in one suit qualify.
    if (someSuit([&](int u) { return s.highInSuit[u] >= 2; })) return kTwoHighSuited;
    if (someSuit([&](int u) { return s.suitCount[u] == 3 && isConsecutive(s.ranksInSuit[u]); }))
        return kThreeToStraightFlush;
    if (s.highCards >= 2) return kTwoHigh;
    if (tenWithCourtOfItsSuit(hand)) return kTenWithCourtSuited;
    if (s.highCards >= 1) return kOneHigh;
    return kAllTrash;
}

// kAllTrash and any value outside 1-20 keep nothing. Example: kTwoPair keeps 4 cards, its two
// pairs.
int16_t CardsToHand(int16_t category) {
    switch (category) {
        case kRoyal:
        case kStraightFlush:
        case kFullHouse:
        case kFlush:
        case kStraight: return 5;
        case kFourOfAKind:
        case kFourToRoyal:
        case kFourToStraightFlush:
        case kTwoPair:
        case kFourToFlush:
        case kFourToOutsideStraight: return 4;
        case kThreeOfAKind:
        case kThreeToRoyal:
        case kThreeToStraightFlush: return 3;
        case kHighPair:
        case kLowPair:
        case kTwoHighSuited:
        case kTwoHigh:
        case kTenWithCourtSuited: return 2;
        case kOneHigh: return 1;
        default: return 0;
    }
}

}  // namespace poker
