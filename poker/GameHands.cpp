#include "poker/GameHands.h"

#include <algorithm>
#include <bit>

#include "poker/RankMask.h"

namespace poker {
namespace {

constexpr int kRanks = 13;
constexpr int kAce = 0, kDeuce = 1, kFour = 3, kJack = 10;
constexpr int kNothing = -1;

bool isHighRank(int rank) { return rank == kAce || rank >= kJack; }
bool isLowFour(int rank) { return rank >= kDeuce && rank <= kFour; }  // the 2s, 3s and 4s
bool isAceToFour(int rank) { return rank <= kFour; }

// Some five ranks in a row (ace low or high) contain every rank of the mask.
bool fitsOneStraight(unsigned rankMask) {
    if ((rankMask & ~kBroadwayRanks) == 0) return true;
    for (int low = 0; low + 5 <= kRanks; ++low)
        if ((rankMask & ~(0x1Fu << low)) == 0) return true;
    return false;
}

struct Shape {
    int rankCount[kRanks] = {};
    unsigned rankMask = 0;
    unsigned suitMask = 0;
    int quadRank = -1;
    int kickerRank = -1;  // the fifth card beside four of a kind
    bool trips = false;
    int pairs = 0;
    bool highPair = false;
};

Shape shapeOf(const std::array<int, 5>& cards) {
    Shape s;
    for (int v : cards) {
        ++s.rankCount[v >> 2];
        s.rankMask |= 1u << (v >> 2);
        s.suitMask |= 1u << (v & 3);
    }
    for (int r = 0; r < kRanks; ++r) {
        switch (s.rankCount[r]) {
            case 4: s.quadRank = r; break;
            case 3: s.trips = true; break;
            case 2:
                ++s.pairs;
                s.highPair = s.highPair || isHighRank(r);
                break;
            case 1: s.kickerRank = r; break;
            default: break;
        }
    }
    return s;
}

// Lines shared by the three families without wild cards, counted from the full house down.
int fullHouseAndBelow(const Shape& s, bool flush, bool straight, int fullHouseLine) {
    if (s.trips && s.pairs == 1) return fullHouseLine;
    if (flush) return fullHouseLine + 1;
    if (straight) return fullHouseLine + 2;
    if (s.trips) return fullHouseLine + 3;
    if (s.pairs == 2) return fullHouseLine + 4;
    if (s.highPair) return fullHouseLine + 5;
    return kNothing;
}

int naturalLine(HandRules rules, const Shape& s) {
    const bool flush = std::popcount(s.suitMask) == 1;
    const bool straight = isStraightRanks(s.rankMask);
    if (flush && straight) return s.rankMask == kBroadwayRanks ? 0 : 1;
    switch (rules) {
        case HandRules::JacksOrBetter:
            if (s.quadRank >= 0) return 2;
            return fullHouseAndBelow(s, flush, straight, 3);
        case HandRules::Bonus:
            if (s.quadRank == kAce) return 2;
            if (s.quadRank >= 0) return isLowFour(s.quadRank) ? 3 : 4;
            return fullHouseAndBelow(s, flush, straight, 5);
        case HandRules::DoubleDoubleBonus:
            if (s.quadRank == kAce) return isLowFour(s.kickerRank) ? 2 : 4;
            if (s.quadRank >= 0 && isLowFour(s.quadRank)) return isAceToFour(s.kickerRank) ? 3 : 5;
            if (s.quadRank >= 0) return 6;
            return fullHouseAndBelow(s, flush, straight, 7);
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

int deucesWildLine(const std::array<int, 5>& cards, const Shape& s) {
    const int deuces = s.rankCount[kDeuce];
    if (deuces == 4) return kFourDeuces;
    unsigned naturalSuits = 0;
    for (int v : cards)
        if ((v >> 2) != kDeuce) naturalSuits |= 1u << (v & 3);
    const unsigned naturalRanks = s.rankMask & ~(1u << kDeuce);
    int mostOfARank = 0;
    for (int r = 0; r < kRanks; ++r)
        if (r != kDeuce) mostOfARank = std::max(mostOfARank, s.rankCount[r]);

    const bool suited = std::popcount(naturalSuits) == 1;
    const bool distinct = std::popcount(naturalRanks) == 5 - deuces;
    const bool run = distinct && fitsOneStraight(naturalRanks);
    if (deuces == 0 && suited && naturalRanks == kBroadwayRanks) return kNaturalRoyal;
    if (suited && distinct && (naturalRanks & ~kBroadwayRanks) == 0) return kWildRoyal;
    if (mostOfARank + deuces >= 5) return kFiveOfAKind;
    if (suited && run) return kWildStraightFlush;
    if (mostOfARank + deuces >= 4) return kWildFourOfAKind;
    // Two deuces or more with no four of a kind leave three different natural ranks: no full house.
    const bool fullHouse = deuces == 0 ? s.trips && s.pairs == 1 : deuces == 1 && s.pairs == 2;
    if (fullHouse) return kWildFullHouse;
    if (suited) return kWildFlush;
    if (run) return kWildStraight;
    if (mostOfARank + deuces >= 3) return kWildThreeOfAKind;
    return kNothing;
}

}  // namespace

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
    return jacks;
}

int lineOfHand(HandRules rules, const std::array<int, 5>& cards) {
    const Shape s = shapeOf(cards);
    return rules == HandRules::DeucesWild ? deucesWildLine(cards, s) : naturalLine(rules, s);
}

}  // namespace poker
