/*
 * Judges a finished five-card hand for a family of games and returns its index into that family's
 * caption list, or -1. One pass turns the cards into rank bitmasks layered by how often each rank
 * occurs: Shape, or WildShape with the deuces counted apart. naturalLine serves the three families
 * without wild cards, which share their lines from the full house down, while deucesWildLine tests
 * the wild lines from best down. Straight tests read tables built at compile time over all 8192
 * rank masks. Returned numbers must follow the caption order in lineCaptions.
 */
#include "poker/GameHands.h"

#include <algorithm>
#include <bit>

#include "poker/RankMask.h"

namespace poker {
namespace {

constexpr int kRanks = 13;
constexpr int kAce = 0, kDeuce = 1, kJack = 10;
constexpr int kNothing = -1;

// Bit 0 is the ace and bits 10-12 are jack to king, the ranks whose pair pays.
constexpr unsigned kHighRanks = 1u << kAce | 0x7u << kJack;
constexpr unsigned kLowFours = 0x7u << kDeuce;  // the 2s, 3s and 4s
constexpr unsigned kDeuceBit = 1u << kDeuce;

// Some five ranks in a row (ace low or high) contain every rank of the mask.
constexpr bool fitsOneStraight(unsigned rankMask) {
    if ((rankMask & ~kBroadwayRanks) == 0) return true;
    // Windows run from ace-low (bits 0-4) to 9-K (bits 8-12). Example: 3, 5 and 7 fit the window
    // that starts at the 3.
    for (int low = 0; low + 5 <= kRanks; ++low)
        if ((rankMask & ~(0x1Fu << low)) == 0) return true;
    return false;
}

// Both rank tests by table: the evaluator runs over every hand of every analysis.
struct RankTables {
    std::array<bool, 1u << kRanks> straight{};
    std::array<bool, 1u << kRanks> fitsStraight{};
    // kRankTables is constexpr, so both 8192-entry tables are filled while compiling and cost
    // nothing at run time.
    constexpr RankTables() {
        for (unsigned m = 0; m < (1u << kRanks); ++m) {
            straight[m] = isStraightRanks(m);
            fitsStraight[m] = fitsOneStraight(m);
        }
    }
};

constexpr RankTables kRankTables;

// Five cards as rank sets: atLeast[k - 1] holds the ranks that occur k times or more.
struct Shape {
    std::array<unsigned, 4> atLeast{};
    unsigned suits = 0;

    // Ranks in atLeast[k - 1] but not in atLeast[k]; at k = 4 no higher set exists. Example: kings
    // over fives give atLeast = {K5, K5, K, none}, so exactly(3) = K and exactly(2) = 5.
    unsigned exactly(int k) const { return atLeast[k - 1] & (k < 4 ? ~atLeast[k] : ~0u); }
};

Shape shapeOf(const std::array<int, 5>& cards) {
    Shape s;
    for (int v : cards) {
        const unsigned bit = 1u << (v >> 2);
        // The highest level updates first, so each card lifts its rank by one level only. A third
        // king reaches atLeast[2] because an earlier king already set atLeast[1].
        s.atLeast[3] |= s.atLeast[2] & bit;
        s.atLeast[2] |= s.atLeast[1] & bit;
        s.atLeast[1] |= s.atLeast[0] & bit;
        s.atLeast[0] |= bit;
        s.suits |= 1u << (v & 3);
    }
    return s;
}

// True when exactly one suit bit is set: nonzero and a power of two.
bool oneSuit(unsigned suits) { return suits != 0 && (suits & (suits - 1)) == 0; }

// Lines shared by the three families without wild cards, counted from the full house down.
int fullHouseAndBelow(const Shape& s, bool flush, bool straight, int fullHouseLine) {
    const bool trips = s.exactly(3) != 0;
    const unsigned pairs = s.exactly(2);
    // Callers return on four of a kind first, so exactly(3) here is a real trips rank.
    if (trips && pairs) return fullHouseLine;
    if (flush) return fullHouseLine + 1;
    if (straight) return fullHouseLine + 2;
    if (trips) return fullHouseLine + 3;
    if (std::popcount(pairs) == 2) return fullHouseLine + 4;
    // Two pairs returned just above, so this is one pair of jacks, queens, kings or aces.
    if (pairs & kHighRanks) return fullHouseLine + 5;
    return kNothing;
}

int naturalLine(HandRules rules, const Shape& s) {
    const bool flush = oneSuit(s.suits);
    const bool straight = kRankTables.straight[s.atLeast[0]];
    if (flush && straight) return s.atLeast[0] == kBroadwayRanks ? 0 : 1;
    const unsigned quads = s.atLeast[3];
    // Five cards allow only one quad rank, so quadBit is that rank. kicker is the rank of the
    // fifth card.
    const unsigned quadBit = quads & (~quads + 1);
    const unsigned kicker = s.atLeast[0] & ~quads;
    switch (rules) {
        case HandRules::JacksOrBetter:
            if (quads) return 2;
            return fullHouseAndBelow(s, flush, straight, 3);
        case HandRules::Bonus:
            if (quadBit == 1u << kAce) return 2;
            // Bonus lines: 2 for four aces, 3 for four 2s-4s, 4 for any other four.
            if (quads) return (quadBit & kLowFours) ? 3 : 4;
            return fullHouseAndBelow(s, flush, straight, 5);
        case HandRules::DoubleDoubleBonus:
            if (quadBit == 1u << kAce) return (kicker & kLowFours) ? 2 : 4;
            if (quadBit & kLowFours) return (kicker & (kLowFours | 1u << kAce)) ? 3 : 5;
            if (quads) return 6;
            return fullHouseAndBelow(s, flush, straight, 7);
        // lineOfHand sends deuces games to deucesWildLine, so this case is never judged here.
        case HandRules::DeucesWild: break;
    }
    return kNothing;
}

enum DeucesLine {
    kNaturalRoyal,
    kFourDeuces,
    kWildRoyal,
    kFiveOfAKind,
    kWildStraightFlush,
    kWildFourOfAKind,
    kWildFullHouse,
    kWildFlush,
    kWildStraight,
    kWildThreeOfAKind,
};

// The natural cards as rank sets (as Shape), and the deuces counted apart.
struct WildShape {
    std::array<unsigned, 4> atLeast{};
    unsigned naturalSuits = 0;
    int deuces = 0;
};

WildShape wildShapeOf(const std::array<int, 5>& cards) {
    WildShape s;
    for (int v : cards) {
        // Deuces leave the rank sets and naturalSuits untouched, so they fill whatever the natural
        // cards need.
        if ((v >> 2) == kDeuce) {
            ++s.deuces;
            continue;
        }
        const unsigned bit = 1u << (v >> 2);
        s.atLeast[3] |= s.atLeast[2] & bit;
        s.atLeast[2] |= s.atLeast[1] & bit;
        s.atLeast[1] |= s.atLeast[0] & bit;
        s.atLeast[0] |= bit;
        s.naturalSuits |= 1u << (v & 3);
    }
    return s;
}

bool severalBits(unsigned mask) { return (mask & (mask - 1)) != 0; }

int deucesWildLine(const WildShape& s) {
    const int deuces = s.deuces;
    if (deuces == 4) return kFourDeuces;
    const unsigned naturalRanks = s.atLeast[0];
    int mostOfARank = 0;
    while (mostOfARank < 4 && s.atLeast[static_cast<size_t>(mostOfARank)]) ++mostOfARank;

    const bool suited = oneSuit(s.naturalSuits);
    const bool distinct = s.atLeast[1] == 0;  // no natural rank twice
    // Deuces fill the gaps of any five-rank window. Example: 5, 7 and 8 with two deuces fit the
    // window 4-8.
    const bool run = distinct && kRankTables.fitsStraight[naturalRanks];
    if (deuces == 0 && suited && naturalRanks == kBroadwayRanks) return kNaturalRoyal;
    // Suited, distinct naturals all among the royal ranks, with deuces completing the royal; the
    // natural royal returned just above.
    if (suited && distinct && (naturalRanks & ~kBroadwayRanks) == 0) return kWildRoyal;
    // Example: three 9s and two deuces give 3 + 2 = 5.
    if (mostOfARank + deuces >= 5) return kFiveOfAKind;
    if (suited && run) return kWildStraightFlush;
    if (mostOfARank + deuces >= 4) return kWildFourOfAKind;
    // Below four of a kind: with no deuce, three of a rank and a pair; with one, two pairs.
    // Two deuces or more leave three different natural ranks: no full house.
    const unsigned pairs = s.atLeast[1] & ~s.atLeast[2];
    // Example: with one deuce, 8-8-5-5 has two pair bits and makes a full house.
    const bool fullHouse = deuces == 0 ? s.atLeast[2] != 0 && pairs != 0 : deuces == 1 && severalBits(pairs);
    if (fullHouse) return kWildFullHouse;
    if (suited) return kWildFlush;
    if (run) return kWildStraight;
    if (mostOfARank + deuces >= 3) return kWildThreeOfAKind;
    return kNothing;
}

}  // namespace

// Each list is built once on its first use and lives for the whole run, so callers may keep the
// returned reference.
const std::vector<std::string_view>& lineCaptions(HandRules rules) {
    static const std::vector<std::string_view> jacks = {
        "Royal Flush", "Straight Flush",  "Four of a Kind", "Full House",      "Flush",
        "Straight",    "Three of a Kind", "Two Pair",       "Jacks or Better",
    };
    static const std::vector<std::string_view> bonus = {
        "Royal Flush", "Straight Flush", "Four Aces",       "Four 2s, 3s, 4s", "Four 5s thru Kings", "Full House",
        "Flush",       "Straight",       "Three of a Kind", "Two Pair",        "Jacks or Better",
    };
    static const std::vector<std::string_view> doubleDouble = {
        "Royal Flush",     "Straight Flush",  "Four Aces with 2, 3 or 4", "Four 2s, 3s, 4s with A, 2, 3 or 4",
        "Four Aces",       "Four 2s, 3s, 4s", "Four 5s thru Kings",       "Full House",
        "Flush",           "Straight",        "Three of a Kind",          "Two Pair",
        "Jacks or Better",
    };
    static const std::vector<std::string_view> deuces = {
        "Natural Royal Flush", "Four Deuces", "Wild Royal Flush", "Five of a Kind",  "Straight Flush", "Four of a Kind",
        "Full House",          "Flush",       "Straight",         "Three of a Kind",
    };
    switch (rules) {
        case HandRules::JacksOrBetter: return jacks;
        case HandRules::Bonus: return bonus;
        case HandRules::DoubleDoubleBonus: return doubleDouble;
        case HandRules::DeucesWild: return deuces;
    }
    // Reached only for a value outside the enumerators.
    return jacks;
}

int lineOfHand(HandRules rules, const std::array<int, 5>& cards) {
    if (rules == HandRules::DeucesWild) return deucesWildLine(wildShapeOf(cards));
    return naturalLine(rules, shapeOf(cards));
}

}  // namespace poker
