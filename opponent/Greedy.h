#pragma once
// The simple player of self-play: takes the upcard only when it lowers its
// exact deadwood at once, throws the highest card that keeps the least
// deadwood, knocks at the first chance.
#include "opponent/Strategy.h"

namespace opponent {

// Ten cards held: whether the upcard lowers the least deadwood at once.
bool greedyTakesUpcard(CardMask held, int upcard);
// Eleven cards held: whether throwing this card leaves the least deadwood.
bool greedyMayThrow(CardMask eleven, int value);

class GreedyStrategy : public Strategy {
public:
    bool takesUpcard(const Situation& situation) override;
    TurnChoice finishTurn(const Situation& situation) override;
};

}  // namespace opponent
