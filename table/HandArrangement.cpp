/*
 * Computes card places for a hand and reorders the first ten slots of the player's hand. Every
 * layout walks slots 0-9 from left to right, and each card's left edge is the previous card's
 * right edge, optionally widened by a half step. The reorderings build the new order in a scratch
 * array and copy it back. Callers reorder first and lay out afterwards, so the places follow the
 * new order. smartSpacer finds its gaps by testing runs of cards from the left with rules::isSet.
 */
#include "table/HandArrangement.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "rules/MeldSearch.h"
#include "table/TableLayout.h"

namespace table {

namespace {

void checkHandIndex(int index) {
    // Only slots 0-9 can be reordered, so the drawn card in slot 10 is left alone; any other index
    // throws out_of_range.
    if (index < 0 || index > 9) throw std::out_of_range("Subscript out of range");
}

// The cards back into slots 0-9 in their new order.
void takeOrder(cards::Hand& hand, const std::array<cards::Card, 10>& order) {
    std::copy(order.begin(), order.end(), hand.begin());
}

bool formsMeld(const cards::Hand& hand, int from, int count) {
    // A run shorter than three cards, or one reaching past slot 9, never counts.
    if (count < 3 || from + count > 10) return false;
    return rules::isSet(std::span<const cards::Card>(hand.data() + from, count));
}

}  // namespace

HandPlaces dealtComputerPlaces(int cardSpacing) {
    const HandPositions pos = handPositions(cardSpacing, 2, 5);
    HandPlaces places{};
    for (int i = 0; i < kHandPlaces; ++i) places[i].left = pos.left[i];
    return places;
}

HandPlaces dealtPlayerPlaces(int cardSpacing, int cardRaise, int cardWidth) {
    const HandPositions pos = handPositions(cardSpacing, 1, 4, cardWidth);
    HandPlaces places{};
    for (int i = 0; i < kHandPlaces; ++i) places[i] = CardPlace{pos.left[i], pos.right[i], cardRaise};
    return places;
}

void evenLayout(HandPlaces& places, int cardSpacing, int cardRaise, int cardWidth) {
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        places[i].left = x;
        places[i].top = cardRaise;
        // Each card but the last owns a strip one step wide, ending where the next card starts;
        // the uncovered last card is clickable over its full width. With cardSpacing 25 and
        // cardWidth 118, slot 9 spans 225 to 343.
        places[i].right = i == 9 ? x + cardWidth : x + cardSpacing;
        x = places[i].right;
    }
}

std::pair<int, int> smartSpacerGaps(const cards::Hand& hand) {
    // Longest first, so a five-card meld at the left wins over a shorter meld inside it. With
    // melds only in slots 0-3 and 4-6, the gaps follow cards 3 and 6. With melds in 0-4 and 5-9,
    // the second gap would follow slot 9, so it is -1.
    for (int first : {5, 4, 3}) {
        if (!formsMeld(hand, 0, first)) continue;
        for (int second : {5, 4, 3}) {
            if (!formsMeld(hand, first, second)) continue;
            const int end = first + second - 1;
            return {first - 1, end == 9 ? -1 : end};
        }
        // A first meld alone: the second gap three cards further on.
        return {first - 1, first + 2};
    }
    return {2, 5};
}

void spaceCards(HandPlaces& places, int gapA, int gapB, int cardSpacing, int cardRaise, int cardWidth) {
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        places[i].left = x;
        places[i].top = cardRaise;
        if (i == 9) {
            places[i].right = x + cardWidth;
        } else {
            places[i].right = x + cardSpacing;
            // The gap widens the strip of the card before it, so a click in the gap still hits
            // that card.
            if (i == gapA || i == gapB) places[i].right += roundHalfEven(cardSpacing / 2.0);
        }
        x = places[i].right;
    }
}

void smartSpacer(const cards::Hand& hand, HandPlaces& places, int cardSpacing, int cardRaise, int cardWidth) {
    const auto [gapA, gapB] = smartSpacerGaps(hand);
    spaceCards(places, gapA, gapB, cardSpacing, cardRaise, cardWidth);
}

void moveCardForward(cards::Hand& hand, int index) {
    checkHandIndex(index);
    std::array<cards::Card, 10> order{};
    // The remaining cards close up in slots 0-8 and the moved card goes last. For example, a b c d
    // e f g h i j with index 1 becomes a c d e f g h i j b.
    order[9] = hand[index];
    for (int i = 0, j = 0; i < 10; ++i) {
        if (i != index) order[j++] = hand[i];
    }
    takeOrder(hand, order);
}

void moveCardBack(cards::Hand& hand, int index) {
    checkHandIndex(index);
    std::array<cards::Card, 10> order{};
    order[0] = hand[index];
    for (int i = 0, j = 1; i < 10; ++i) {
        if (i != index) order[j++] = hand[i];
    }
    takeOrder(hand, order);
}

bool moveCardDragging(cards::Hand& hand, int heldValue, int target) {
    checkHandIndex(target);
    bool lastTwoSwap = false;
    // The copy loop inserts the held card in front of slot target+1, which doesn't exist for
    // target 9. The card is therefore placed after slot 8 and then swapped with the card in 9,
    // which leaves it last.
    if (target == 9) {
        target = 8;
        lastTwoSwap = true;
    }
    if (hand[target + 1].value == heldValue) return false;
    int heldSlot = -1;
    for (int k = 0; k < 10; ++k) {
        if (hand[k].value == heldValue) heldSlot = k;
    }
    if (heldSlot < 0) throw std::out_of_range("Subscript out of range");
    std::array<cards::Card, 10> order{};
    int j = 0;
    for (int k = 0; k < 10; ++k) {
        // With the held card in slot 2 and target 5, slots 3-5 close up into 2-4 and the held card
        // lands in slot 5, right after the card that was in 5.
        if (k == target + 1) {
            order[j++] = hand[heldSlot];
            if (k != heldSlot) order[j++] = hand[k];
        } else if (k != heldSlot) {
            order[j++] = hand[k];
        }
    }
    takeOrder(hand, order);
    if (lastTwoSwap) std::swap(hand[8], hand[9]);
    return true;
}

}  // namespace table
