#pragma once
// The card collections of a gin rummy hand and the deal that fills them.
#include <array>
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "cards/Random.h"

namespace cards {

using Hand = std::array<Card, kHandSlots>;

struct GinCards {
    std::array<Card, kDeckSize> deckCards{};  // the master deck of this hand
    Hand computerHand{};
    Hand playerHand{};
    std::vector<Card> dealDeck;             // the Deck; top card last
    std::vector<Card> rejectStack{Card{}};  // element 0 is a placeholder; top card last

    bool rejectEmpty() const { return rejectStack.size() <= 1; }
    int rejectUpperBound() const { return static_cast<int>(rejectStack.size()) - 1; }
};

// Element i gets value i.
void buildDeck(GinCards& cards);
// Uniformly shuffles the master deck.
void shuffleDeck(GinCards& cards, RandomSource& random);
// Debug deal: value k of the list becomes the value of element k; the rest keep theirs.
void applyPreparedOrder(GinCards& cards, const std::vector<int16_t>& values);
// rank and suit of every deck card from its value.
void deriveRankAndSuit(GinCards& cards);
// Empties both hands and deals 0-9 to the computer and 10-19 to the player.
void dealHands(GinCards& cards);
// The Deck from deck elements 20..51 (20 on top); empty but for one blank element in poker mode.
void buildDealDeck(GinCards& cards, bool isPoker);
// The Reject stack back to its placeholder alone.
void resetRejectStack(GinCards& cards);
// Moves the top of the Deck onto the empty Reject stack.
void turnUpcard(GinCards& cards);

}  // namespace cards
