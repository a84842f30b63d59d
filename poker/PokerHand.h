#pragma once
// The five cards of a video poker hand and the filler cards that pad a set of
// held cards up to five.
#include <array>
#include <cstdint>

#include "cards/Card.h"

namespace poker {

inline constexpr int kHandSize = 5;

// Only rank and suit of each card are read by the evaluator.
using PokerHand = std::array<cards::Card, kHandSize>;

// A card that can never pair, suit, or run with a real card or another filler:
// ranks above 13 and two apart, suits above 3 and all different.
constexpr cards::Card fillerCard(int slot) {
    cards::Card c;
    c.rank = static_cast<int16_t>(99 + 2 * slot);
    c.suit = static_cast<int16_t>(152 + 3 * slot);
    c.value = static_cast<int16_t>(200 + 4 * slot);
    return c;
}

// The cards of `hand` whose bit is set in `heldMask`, in slot order, followed by fillers.
PokerHand heldSet(const PokerHand& hand, unsigned heldMask);

// A hand made of card numbers 0-51.
PokerHand handFromValues(const std::array<int, kHandSize>& values);

}  // namespace poker
