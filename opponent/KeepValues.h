#pragma once
// The computer's keep values: one number per slot of its hand, parallel to
// the slots, telling how strongly it holds on to the card there. 10 for a
// card of the chosen meld arrangement; below that, 2 for every partner of
// equal rank and every neighbour of its suit, partners then sharing the
// larger value; 0 for an isolated card. They are the computer's own: the
// cards carry none.
#include <array>
#include <cstdint>

#include "cards/GinCards.h"
#include "rules/CardArray.h"

namespace opponent {

using KeepValues = std::array<int16_t, cards::kHandSlots>;

// Meld cards get 10, every other slot 0; cards are matched by value.
// The one-meld form also refreshes the partner values.
void assignKeepValues3(const cards::Hand& computerHand, KeepValues& keep, bool isComputerTurn,
                       const rules::CardArray& meld);
void assignKeepValues33(const cards::Hand& computerHand, KeepValues& keep, const rules::CardArray& meld1,
                        const rules::CardArray& meld2);
// With gin, slot 10 also keeps 10.
void assignKeepValues333(const cards::Hand& computerHand, KeepValues& keep, const rules::CardArray& meld1,
                         const rules::CardArray& meld2, const rules::CardArray& meld3, bool isGin);
// Partner values for the cards outside the melds; only on the computer's turn.
void assignPairValues(const cards::Hand& computerHand, KeepValues& keep, bool isComputerTurn);

// The lowest keep value of slots 0-9, at most 10.
int lowestKeepValue(const KeepValues& keep);
// The card to discard among slots 0-10: the lowest keep value, the highest
// rank among those, the lowest slot among equal ranks.
int chooseDiscard(const cards::Hand& computerHand, const KeepValues& keep);
// Whether the candidate in slot 10 is worth more than the weakest card held.
inline bool takesUpcard(const KeepValues& keep) { return keep[cards::kDrawnSlot] > lowestKeepValue(keep); }

}  // namespace opponent
