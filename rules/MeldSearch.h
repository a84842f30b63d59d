#pragma once
// The meld searches: each finds one meld of a given shape in a hand and
// splits the hand into that meld and the cards that remain.
//
// A run is found only between neighbours of the same suit as they stand in
// the hand, so callers pass hands sorted by rank. The cards left over go to
// rest in hand order, empty elements included; a card is told from the meld
// by its value. fromTop = 0 searches from the low end, anything else from
// the high end. A rest array too small for the leftovers is a logged failure
// and the search reports no meld.
#include <cstdint>
#include <span>

#include "cards/Card.h"
#include "rules/CardArray.h"

namespace rules {

using Cards = std::span<const cards::Card>;

// Run of five (four): suits 0-3; lowest run first, or highest first (meld then descending).
bool CheckFor5ConsecSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop);
bool CheckFor4ConsecSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop);
// Run of three, ascending: suits 0-3 lowest first, or suits 3-0 highest first.
bool CheckFor333SuitSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop);
// Run of three, ascending: suits 0-3, or suits 3-0; lowest run first either way.
bool CheckFor333SuitSet2(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop);
// Group of three: ranks 1-13 or 13-1; the first three of the rank in hand order.
bool CheckFor333RankSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop);
// Group of four: ranks 1-13 or 13-1.
bool CheckFor4RankSet(Cards hand, CardArray& meld, CardArray& rest, int16_t fromTop);

// Whether the ranks of two to five cards are consecutive (in any order).
bool IsConsecRank(Cards cards);
// Whether the cards form a group or a run, of any length from two.
bool isSet(Cards cards);

// The hand sorted by rank: ranks 1-13 in turn, equal ranks in hand order,
// empty elements left out and the tail left empty. Same size as the hand.
CardArray sortedByRank(Cards hand);

}  // namespace rules
