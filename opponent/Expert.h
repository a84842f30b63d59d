#pragma once
// The Expert computer. It counts exactly (every arrangement of the hand),
// remembers what the opponent took, passed and threw, and chooses by the
// deadwood it expects after the next draw from the live cards, weighing the
// chance that a throw feeds the opponent's melds and, before knocking, the
// risk of an undercut as the Deck runs down.
#include "opponent/Strategy.h"

namespace opponent {

// Ten cards: the least deadwood expected after one more draw from the unseen
// cards (a card that does not help is thrown again).
double expectedDeadwood(CardMask ten, CardMask unseen);
// The chance that the opponent can meld this card: from the cards it is
// known to hold, the unseen ones it may hold, and what it threw or passed.
double meldChance(const Situation& situation, int cardvalue);
// Whether to knock with this deadwood now, rather than play on.
bool expertKnocks(const Situation& situation, int deadwood);

class ExpertStrategy : public Strategy {
public:
    bool takesUpcard(const Situation& situation) override;
    TurnChoice finishTurn(const Situation& situation) override;
};

}  // namespace opponent
