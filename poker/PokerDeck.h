#pragma once
// The deck of one video poker hand: slot i is dealt position i, and a replaced
// slot i gets position 5 + i.
#include <array>

#include "cards/Random.h"

namespace poker {

using PokerDeck = std::array<int, 52>;

// Card numbers 0-51 in a uniformly random order (Fisher-Yates from `random`).
PokerDeck shufflePokerDeck(cards::RandomSource& random);

// Deck position of the card that replaces slot `slot` at the draw.
constexpr int replacementPosition(int slot) { return 5 + slot; }

}  // namespace poker
