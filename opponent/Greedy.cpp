/*
 * Makes the self-play choices from the exact least deadwood: take the upcard only when it lowers
 * that count, throw the highest card that keeps the minimum, and knock whenever the rest fits the
 * limit.
 */
#include "opponent/Greedy.h"

#include "rules/ExactSolver.h"

namespace opponent {

bool greedyTakesUpcard(CardMask held, int upcard) {
    // A negative upcard means none is offered.
    if (upcard < 0) return false;
    return rules::exactMinimumDeadwood(held | bitOf(upcard), true) < rules::exactMinimumDeadwood(held, false);
}

bool greedyMayThrow(CardMask eleven, int value) {
    // The eleven-card minimum already allows for one throw, so equality marks this card as a best
    // discard.
    return rules::exactMinimumDeadwood(eleven & ~bitOf(value), false) == rules::exactMinimumDeadwood(eleven, true);
}

bool GreedyStrategy::takesUpcard(const Situation& situation) {
    return greedyTakesUpcard(situation.hand, situation.upcard);
}

TurnChoice GreedyStrategy::finishTurn(const Situation& situation) {
    TurnChoice choice;
    // The highest card (cardvalues are rank-major) whose throw keeps the least deadwood.
    for (int v = 51; v >= 0; --v) {
        if ((situation.hand & bitOf(v)) && greedyMayThrow(situation.hand, v)) {
            choice.discard = v;
            break;
        }
    }
    const int left = rules::exactMinimumDeadwood(situation.hand & ~bitOf(choice.discard), false);
    choice.knock = left <= situation.knockLimit;
    return choice;
}

}  // namespace opponent
