#pragma once
// Rearranging the player's ten cards: the even layout, the smart spacing that
// opens half-step gaps between the melds at the left of the hand, and the
// three reorderings of a click or a drag (to the front, to the end, to just
// after another card). Only slots 0-9 take part; slot 10 is the drawn card.
// The reorderings move cards between the slots; the layouts give the slots
// their places.
#include <utility>

#include "cards/GinCards.h"
#include "table/HandPlaces.h"

namespace table {

// The places as the cards are dealt, a half-step gap separating the hand into
// groups: the computer's after its third and sixth card (left edges only),
// the player's after its second and fifth.
HandPlaces dealtComputerPlaces(int cardSpacing);
HandPlaces dealtPlayerPlaces(int cardSpacing, int cardRaise, int cardWidth);

// Every card one cardSpacing after the previous; top = cardRaise.
void evenLayout(HandPlaces& places, int cardSpacing, int cardRaise, int cardWidth);

// The two gap positions (a gap follows the card with that index; -1: none)
// for the melds found from the left of the hand.
std::pair<int, int> smartSpacerGaps(const cards::Hand& hand);
// Places with half-step gaps after the cards at gapA and gapB.
void spaceCards(HandPlaces& places, int gapA, int gapB, int cardSpacing, int cardRaise, int cardWidth);
// smartSpacerGaps of the hand and spaceCards of its places together.
void smartSpacer(const cards::Hand& hand, HandPlaces& places, int cardSpacing, int cardRaise, int cardWidth);

// The card at `index` goes to the end of the hand (slot 9).
void moveCardForward(cards::Hand& hand, int index);
// The card at `index` goes to the front (slot 0).
void moveCardBack(cards::Hand& hand, int index);
// The card with `heldValue` lands directly after the card at `target`.
// False when nothing moves (the held card already follows the target).
bool moveCardDragging(cards::Hand& hand, int heldValue, int target);

}  // namespace table
