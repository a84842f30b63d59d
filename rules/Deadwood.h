#pragma once
// Deadwood: what the unmelded cards of a hand are worth (ace 1, number cards
// their rank, court cards 10), and the opponent's count at the end of a hand
// after laying off onto the knocker's melds.
#include <cstdint>
#include <vector>

#include "cards/Card.h"
#include "rules/CardArray.h"
#include "rules/HandState.h"
#include "rules/MeldSearch.h"

namespace rules {

int16_t getOneDeadWood(const cards::Card& card);
// Sum over every element.
int16_t GetAdjustedCount(Cards cards);
// Sum over every element but the last (the discard, or an empty slot).
int16_t countedDeadwood(Cards leftovers);
// Whether the candidate's leftovers (without their last card) count less than
// the best's; a best counting 0 (nothing recorded yet) counts as 40.
bool isLowerDeadWood(Cards best, Cards candidate);

// The knocker's slot of the card to discard: the computer's card with this
// value, or the player's playerKnockDiscard. 0 when none matches.
int16_t GetKnockDiscard(const HandState& state, int16_t value);

// The opponent's deadwood after the hand: with allowLayoff, unmelded cards
// extend the knocker's runs (two at most at each end, nearer first) and join
// its groups; each card is laid off once. Laid-off cards stay in the
// opponent's list with value -1 and rank 0. The melds are left in
// ascending order. A meld of fewer than two slots is a logged failure: the
// result is 0 and the list is left as it was.
int16_t getDeadWoodCount(CardArray& meld1, CardArray& meld2, CardArray& meld3, bool allowLayoff,
                         std::vector<cards::Card>& opponentDeadwood);
// The same on the side the state names: the player's list when the computer knocked.
int16_t getDeadWoodCount(HandState& state, CardArray& meld1, CardArray& meld2, CardArray& meld3, bool allowLayoff);

// For three melds of three: whether a leftover extends one of them, so that
// all but at most one card of the hand are melded.
bool CheckForGin(const CardArray& meld1, const CardArray& meld2, const CardArray& meld3, const CardArray& rest);

}  // namespace rules
