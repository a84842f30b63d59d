#pragma once
// What a finished five-card hand pays in jacks-or-better with the 9/6 table.

#include <array>
#include <cstdint>
#include <string_view>

namespace poker::analysis {

// The finished hands that matter to the payout, worst first.
enum class Outcome : uint8_t {
    Nothing,
    JacksOrBetter,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

inline constexpr int kOutcomeCount = 10;

// Credits returned per credit staked. The royal's 800 is the 4000 paid for the
// full 5-credit stake, the only stake the game takes.
inline constexpr std::array<int64_t, kOutcomeCount> kPayPerCredit = {0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

inline constexpr int kCreditsPerHand = 5;

inline constexpr int64_t payPerCredit(Outcome o) { return kPayPerCredit[static_cast<int>(o)]; }

inline constexpr std::array<std::string_view, kOutcomeCount> kOutcomeNames = {
    "Nothing", "Jacks or Better", "Two Pair",       "Three of a Kind", "Straight",
    "Flush",   "Full House",      "Four of a Kind", "Straight Flush",  "Royal Flush",
};

inline constexpr std::string_view outcomeName(Outcome o) { return kOutcomeNames[static_cast<int>(o)]; }

// Cards are numbered 0-51: rank index v / 4 (0 the ace ... 12 the king), suit v % 4.
using Hand = std::array<int, 5>;

}  // namespace poker::analysis
