#include "table/HandArrangement.h"

#include <array>
#include <span>
#include <stdexcept>

#include "rules/MeldSearch.h"
#include "table/TableLayout.h"

namespace table {

namespace {

void checkHandIndex(int index) {
    if (index < 0 || index > 9) throw std::out_of_range("Subscript out of range");
}

// Copies identities back into the hand; positions stay with the slots.
void takeIdentities(cards::Hand& hand, const std::array<cards::Card, 10>& order) {
    for (int i = 0; i < 10; ++i) hand[i].takeIdentityOf(order[i]);
}

bool formsMeld(const cards::Hand& hand, int from, int count) {
    if (count < 3 || from + count > 10) return false;
    return rules::isSet(std::span<const cards::Card>(hand.data() + from, count));
}

}  // namespace

void evenLayout(cards::Hand& hand, int cardSpacing, int cardRaise, int cardWidth) {
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        hand[i].left = x;
        hand[i].top = cardRaise;
        hand[i].right = i == 9 ? x + cardWidth : x + cardSpacing;
        x = hand[i].right;
    }
}

std::pair<int, int> smartSpacerGaps(const cards::Hand& hand) {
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

void spaceCards(cards::Hand& hand, int gapA, int gapB, int cardSpacing, int cardRaise, int cardWidth) {
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        hand[i].left = x;
        hand[i].top = cardRaise;
        if (i == 9) {
            hand[i].right = x + cardWidth;
        } else {
            hand[i].right = x + cardSpacing;
            if (i == gapA || i == gapB) hand[i].right += roundHalfEven(cardSpacing / 2.0);
        }
        x = hand[i].right;
    }
}

void smartSpacer(cards::Hand& hand, int cardSpacing, int cardRaise, int cardWidth) {
    const auto [gapA, gapB] = smartSpacerGaps(hand);
    spaceCards(hand, gapA, gapB, cardSpacing, cardRaise, cardWidth);
}

void moveCardForward(cards::Hand& hand, int index) {
    checkHandIndex(index);
    std::array<cards::Card, 10> order{};
    order[9] = hand[index];
    for (int i = 0, j = 0; i < 10; ++i) {
        if (i != index) order[j++] = hand[i];
    }
    takeIdentities(hand, order);
}

void moveCardBack(cards::Hand& hand, int index) {
    checkHandIndex(index);
    std::array<cards::Card, 10> order{};
    order[0] = hand[index];
    for (int i = 0, j = 1; i < 10; ++i) {
        if (i != index) order[j++] = hand[i];
    }
    takeIdentities(hand, order);
}

bool moveCardDragging(cards::Hand& hand, int heldValue, int target) {
    checkHandIndex(target);
    bool lastTwoSwap = false;
    if (target == 9) {
        target = 8;
        lastTwoSwap = true;
    }
    if (hand[target + 1].cardvalue == heldValue) return false;
    int heldSlot = -1;
    for (int k = 0; k < 10; ++k) {
        if (hand[k].cardvalue == heldValue) heldSlot = k;
    }
    if (heldSlot < 0) throw std::out_of_range("Subscript out of range");
    std::array<cards::Card, 10> order{};
    int j = 0;
    for (int k = 0; k < 10; ++k) {
        if (k == target + 1) {
            order[j++] = hand[heldSlot];
            if (k != heldSlot) order[j++] = hand[k];
        } else if (k != heldSlot) {
            order[j++] = hand[k];
        }
    }
    takeIdentities(hand, order);
    if (lastTwoSwap) {
        cards::Card eight = hand[8];
        hand[8].takeIdentityOf(hand[9]);
        hand[9].takeIdentityOf(eight);
    }
    return true;
}

}  // namespace table
