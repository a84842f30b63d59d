#pragma once
// One playing card and its place on the table, shared by both games.
#include <cstdint>

namespace cards {

// Card identity: cardvalue 0..51, rank-major (0-3 the aces, 48-51 the kings),
// suit = cardvalue mod 4. Suits 0 and 2 are drawn red, 1 and 3 black.
struct Card {
    int32_t left = 0;   // x of the left edge on the surface of the hand holding it
    int32_t right = 0;  // x where the clickable strip ends
    int32_t top = 0;    // y of the top edge
    int16_t cardvalue = 0;
    int16_t rank = 0;  // 1..13, ace low; 0 marks an empty slot
    int16_t suit = 0;  // 0..3
    int16_t mark = 0;  // the computer's keep value, 0..10

    bool isEmpty() const { return rank == 0; }

    static Card fromValue(int value) {
        Card c;
        c.cardvalue = static_cast<int16_t>(value);
        c.rank = static_cast<int16_t>(value / 4 + 1);
        c.suit = static_cast<int16_t>(value % 4);
        return c;
    }

    // Moves identity only; position belongs to the slot and mark to the computer.
    void takeIdentityOf(const Card& other) {
        cardvalue = other.cardvalue;
        rank = other.rank;
        suit = other.suit;
    }
};

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSlots = 11;  // 0-9 the hand, 10 the card drawn this turn
inline constexpr int kDrawnSlot = 10;

inline bool isRedSuit(int suit) { return suit == 0 || suit == 2; }

}  // namespace cards
