#pragma once
// "Arrange Melds": the player's ten cards in their best exact arrangement,
// melds first (a run by rank, a set by suit, the melds by their lowest card),
// then the deadwood by rank, with a small gap between the groups. Also the
// exact deadwood the table shows beside the hand.
#include <optional>
#include <vector>

#include "cards/GinCards.h"
#include "table/HandPlaces.h"

namespace table {

// Reorders slots 0-9 and returns the sizes of the groups in their new order
// (the melds, then the deadwood when there is any). Slot 10 takes no part.
std::vector<int> arrangeMelds(cards::Hand& hand);

// Places of slots 0-9 with a gap after each group but the last: half a
// step with up to two gaps, a third of a step with three, so the hand never
// grows wider than with the usual two half-step gaps.
void groupedLayout(HandPlaces& places, const std::vector<int>& groupSizes, int cardSpacing, int cardRaise,
                   int cardWidth);

// The least deadwood of the hand: ten cards as they are, or with a drawn card
// in slot 10, after the best discard. Empty when a slot holds no valid card.
std::optional<int> exactHandDeadwood(const cards::Hand& hand, bool withDrawnCard);

}  // namespace table
