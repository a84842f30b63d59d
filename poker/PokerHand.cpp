/*
 * Turns cards into hands for the evaluator. heldSet packs the held cards to the front and pads
 * them with fillers, and handFromValues converts card numbers.
 */
#include "poker/PokerHand.h"

namespace poker {

PokerHand heldSet(const PokerHand& hand, unsigned heldMask) {
    PokerHand held{};
    int k = 0;
    for (int i = 0; i < kHandSize; ++i) {
        if (heldMask & (1u << i)) held[k++] = hand[i];
    }
    // Mask 0b10010 gives hand[1] and hand[4], then fillers for slots 2 to 4.
    for (int j = k; j < kHandSize; ++j) held[j] = fillerCard(j);
    return held;
}

PokerHand handFromValues(const std::array<int, kHandSize>& values) {
    PokerHand hand{};
    for (int i = 0; i < kHandSize; ++i) hand[i] = cards::Card::fromValue(values[i]);
    return hand;
}

}  // namespace poker
