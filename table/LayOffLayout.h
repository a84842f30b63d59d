#pragma once
// The knocker's cards at the end of a hand where the defender laid off: each
// meld with the defender's cards it took beside it, then the deadwood, with a
// half step between the groups.
#include <cstdint>
#include <vector>

namespace table {

struct LaidOutCard {
    int value = -1;
    int left = 0;          // x in the hand
    bool laidOff = false;  // the defender's card on this meld
    bool unmelded = false;
};

// knockerCards: the knocker's ten cards (bit = card value); knockerMelds as
// the settlement formed them; laidOff: the defender's cards laid off.
std::vector<LaidOutCard> knockerWithLayOffs(uint64_t knockerCards, const std::vector<uint64_t>& knockerMelds,
                                            uint64_t laidOff, int cardSpacing);

}  // namespace table
