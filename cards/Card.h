#pragma once
// One playing card, shared by both games: its identity alone. Where a card
// lies on the table is the table's, and how much the computer values it is
// the computer's.
#include <cstdint>

namespace cards {

// Card identity: value 0..51, rank-major (0-3 the aces, 48-51 the kings),
// suit = value mod 4. Suits 0 and 2 are drawn red, 1 and 3 black.
struct Card {
    int16_t value = 0;
    int16_t rank = 0;  // 1..13, ace low; 0 marks an empty slot
    int16_t suit = 0;  // 0..3

    bool isEmpty() const { return rank == 0; }

    static Card fromValue(int value) {
        Card c;
        c.value = static_cast<int16_t>(value);
        c.rank = static_cast<int16_t>(value / 4 + 1);
        c.suit = static_cast<int16_t>(value % 4);
        return c;
    }
};

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSlots = 11;  // 0-9 the hand, 10 the card drawn this turn
inline constexpr int kDrawnSlot = 10;

}  // namespace cards
