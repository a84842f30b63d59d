#pragma once
// Where the table draws the cards of a hand: one place for each of slots 0-9,
// parallel to the engine's slots. The engine's cards say which card a slot
// holds; only the table says where that slot lies. (Slot 10, the drawn card,
// has a draw slot of its own.)
#include <array>

namespace table {

struct CardPlace {
    int left = 0;   // x of the left edge on the surface of the hand holding it
    int right = 0;  // x where the clickable strip ends
    int top = 0;    // y of the top edge
};

// How the table spaces the cards of a hand, in pixels.
struct HandSpacing {
    int cardSpacing = 25;  // step between the cards of a hand
    int cardRaise = 32;    // the player's cards rest this far below the top of their box
    int cardWidth = 118;   // card width
};

inline constexpr int kHandPlaces = 10;
using HandPlaces = std::array<CardPlace, kHandPlaces>;

}  // namespace table
