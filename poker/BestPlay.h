#pragma once
// The cards the best play of a dealt hand keeps.
#include <cstdint>

#include "poker/PokerHand.h"

namespace poker {

struct BestPlay {
    int16_t category = 0;   // of the dealt hand
    unsigned heldMask = 0;  // bit i set: keep slot i
};

// The dealt hand's category and the first set of its cards (in slot order)
// that forms that category by itself with exactly CardsToHand cards.
BestPlay bestPlayOf(const PokerHand& dealt);

}  // namespace poker
