#include "cards/GinCards.h"

#include <cmath>

#include "cards/Shuffle.h"

namespace cards {

int32_t addHalfStep(int32_t x, int cardSpacing) {
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(x + cardSpacing / 2.0));
}

void buildDeck(GinCards& cards) {
    for (int i = 0; i < kDeckSize; ++i) {
        cards.deckCards[i] = Card{};
        cards.deckCards[i].cardvalue = static_cast<int16_t>(i);
    }
}

void shuffleDeck(GinCards& cards, RandomSource& random) { fisherYates(cards.deckCards, random); }

void applyPreparedOrder(GinCards& cards, const std::vector<int16_t>& values) {
    for (std::size_t k = 0; k < values.size() && k < cards.deckCards.size(); ++k) {
        cards.deckCards[k].cardvalue = values[k];
    }
}

void deriveRankAndSuit(GinCards& cards) {
    for (Card& card : cards.deckCards) {
        card.rank = static_cast<int16_t>(card.cardvalue / 4 + 1);
        card.suit = static_cast<int16_t>(card.cardvalue % 4);
    }
}

namespace {
// The extra half step separates the hand into groups as it is dealt.
void layOut(Hand& hand, const DealLayout& layout, int firstGap, int secondGap, bool player) {
    int32_t x = 0;
    for (int j = 0; j < 10; ++j) {
        hand[j].left = x;
        if (player) hand[j].top = layout.cardRaise;
        x += layout.cardSpacing;
        if (j == firstGap || j == secondGap) x = addHalfStep(x, layout.cardSpacing);
    }
    if (!player) return;
    for (int j = 0; j < 9; ++j) hand[j].right = hand[j + 1].left;
    hand[9].right = hand[9].left + layout.cWidth;
}
}  // namespace

void dealHands(GinCards& cards, const DealLayout& layout) {
    cards.handComputer.fill(Card{});
    cards.handplayer.fill(Card{});
    for (int j = 0; j < 10; ++j) {
        cards.handComputer[j].takeIdentityOf(cards.deckCards[j]);
        cards.handplayer[j].takeIdentityOf(cards.deckCards[10 + j]);
    }
    layOut(cards.handComputer, layout, 2, 5, false);
    layOut(cards.handplayer, layout, 1, 4, true);
}

void buildDealDeck(GinCards& cards, bool isPoker) {
    cards.dealDeck.assign(1, Card{});
    if (isPoker) return;
    cards.dealDeck.assign(32, Card{});
    for (int i = 20; i < kDeckSize; ++i) {
        cards.dealDeck[31 - (i - 20)].takeIdentityOf(cards.deckCards[i]);
    }
}

void resetRejectStack(GinCards& cards) { cards.rejectStack.assign(1, Card{}); }

void turnUpcard(GinCards& cards) {
    if (cards.dealDeck.empty()) return;
    cards.rejectStack.assign(2, Card{});
    cards.rejectStack[1].takeIdentityOf(cards.dealDeck.back());
    cards.dealDeck.pop_back();
}

}  // namespace cards
