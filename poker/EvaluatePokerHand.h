#pragma once
// The hand evaluator that both the payout and the strategy tutor rest on.
#include <cstdint>

#include "poker/Category.h"
#include "poker/PokerHand.h"

namespace poker {

// The first of the 21 categories that the five cards match. With isFinalHand
// false (a dealt hand or a set of held cards) the four-card draws "4 To a
// Royal" and "4 To a Straight Flush" are tested too; a finished hand skips them.
// Pure: reads only rank and suit; fillers and other out-of-range values never match.
int16_t EvaluatePokerHand(const PokerHand& hand, bool isFinalHand);

// How many cards the best play of a category keeps; 0 outside 1-20.
int16_t CardsToHand(int16_t category);

}  // namespace poker
