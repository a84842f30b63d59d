#pragma once
// The Expert computer. It counts exactly (every arrangement of the hand),
// remembers what the opponent took, passed and threw, and chooses by the
// deadwood it expects after the next draw from the live cards, weighing the
// chance that a throw feeds the opponent's melds and, before knocking, the
// risk of an undercut as the Deck runs down.
#include <array>

#include "opponent/Strategy.h"

namespace opponent {

// Ten cards: the least deadwood expected after one more draw from the unseen
// cards (a card that does not help is thrown again).
double expectedDeadwood(CardMask ten, CardMask unseen);
// The chance that the opponent can meld this card: from the cards it is
// known to hold, the unseen ones it may hold, and what it threw or passed.
double meldChance(const Situation& situation, int value);
// How likely each card is to come from the Deck next, in any scale; absent,
// every unseen card is as likely.
using DrawWeights = std::array<double, 52>;
// Ten cards: the burden expected after one more draw from the unseen cards
// (deadwood, or when only gin ends a hand the gin burden below).
double expectedAfterDraw(CardMask ten, CardMask unseen, bool ginOnly, const DrawWeights* weights = nullptr);
// How a ten-card hand ranks, lower is better: the burden now and after one
// more draw.
double handScore(CardMask ten, CardMask unseen, bool ginOnly, const DrawWeights* weights = nullptr);
// A hand's burden when only gin ends the hand: deadwood plus a heavy weight
// for each unmelded card (the discard not counted with eleven cards).
double ginBurdenOf(CardMask hand, bool withDiscard);
// What throwing a card the opponent surely melds costs in the units of
// handScore: an unmelded card's weight in this variant, a little more.
double feedCost(int knockLimit);
// Whether to knock with this deadwood now, rather than play on.
bool expertKnocks(const Situation& situation, int deadwood);

class ExpertStrategy : public Strategy {
public:
    bool takesUpcard(const Situation& situation) override;
    TurnChoice finishTurn(const Situation& situation) override;
};

}  // namespace opponent
