/*
 * Fills the collections of a gin rummy hand in dependent steps. The deck is built, then shuffled
 * or preset by value, and rank and suit are derived afterward. Only then are the hands, the Deck
 * and the upcard copied from it.
 */
#include "cards/GinCards.h"

#include "cards/Shuffle.h"

namespace cards {

void buildDeck(GinCards& cards) {
    for (int i = 0; i < kDeckSize; ++i) {
        // Rank stays 0, marking the card empty, until deriveRankAndSuit runs.
        cards.deckCards[i] = Card{};
        cards.deckCards[i].value = static_cast<int16_t>(i);
    }
}

void shuffleDeck(GinCards& cards, RandomSource& random) { fisherYates(cards.deckCards, random); }

void applyPreparedOrder(GinCards& cards, const std::vector<int16_t>& values) {
    for (std::size_t k = 0; k < values.size() && k < cards.deckCards.size(); ++k) {
        cards.deckCards[k].value = values[k];
    }
}

void deriveRankAndSuit(GinCards& cards) {
    for (Card& card : cards.deckCards) {
        card.rank = static_cast<int16_t>(card.value / 4 + 1);
        card.suit = static_cast<int16_t>(card.value % 4);
    }
}

void dealHands(GinCards& cards) {
    cards.computerHand.fill(Card{});
    cards.playerHand.fill(Card{});
    // Slot 10, the drawn card, is left empty.
    for (int j = 0; j < 10; ++j) {
        cards.computerHand[j] = cards.deckCards[j];
        cards.playerHand[j] = cards.deckCards[10 + j];
    }
}

void buildDealDeck(GinCards& cards, bool isPoker) {
    cards.dealDeck.assign(1, Card{});
    if (isPoker) return;
    cards.dealDeck.assign(32, Card{});
    for (int i = 20; i < kDeckSize; ++i) {
        // Deck element 20 lands at index 31, the top, and element 51 at index 0.
        cards.dealDeck[31 - (i - 20)] = cards.deckCards[i];
    }
}

void resetRejectStack(GinCards& cards) { cards.rejectStack.assign(1, Card{}); }

void turnUpcard(GinCards& cards) {
    if (cards.dealDeck.empty()) return;
    // The upcard sits above the placeholder, at index 1.
    cards.rejectStack.assign(2, Card{});
    cards.rejectStack[1] = cards.dealDeck.back();
    cards.dealDeck.pop_back();
}

}  // namespace cards
