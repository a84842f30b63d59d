#pragma once
// Five cards' ranks as a 13-bit mask: bit r is rank index r (0 the ace, 1 the
// deuce ... 12 the king), the numbering of card values 0-51 (rank index v / 4).
#include <bit>

namespace poker {

inline constexpr unsigned kAceRankBit = 1u << 0;
inline constexpr unsigned kBroadwayRanks = kAceRankBit | (0xFu << 9);  // ace, ten, jack, queen, king

// Five distinct ranks in a row, the ace low or high.
constexpr bool isStraightRanks(unsigned rankMask) {
    if (std::popcount(rankMask) != 5) return false;
    if (rankMask == kBroadwayRanks) return true;
    const unsigned lowest = rankMask & (~rankMask + 1);
    return rankMask == lowest * 0x1Fu;
}

}  // namespace poker
