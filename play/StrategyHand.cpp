#include "play/StrategyHand.h"

#include <bit>

namespace play {
namespace {

// A hand that two strategies keep going by passing cards back and forth is cut off here.
constexpr int kMostTurns = 200;

}  // namespace

StrategyHandResult playStrategyHand(GinState& state, std::array<opponent::Strategy*, 2> strategies,
                                    const DecisionObserver& observer) {
    for (Seat seat : {Seat::Player, Seat::Computer}) {
        strategies[static_cast<size_t>(seat)]->newHand(seat, state.dealt(seat));
    }
    const auto ask = [&](Seat seat) {
        opponent::Situation s = state.situationOf(seat);
        if (observer) observer(s, state.hand(otherSeat(seat)));
        return s;
    };
    StrategyHandResult out;
    while (!state.isTerminal()) {
        const Seat mover = state.toMove();
        opponent::Strategy& strategy = *strategies[static_cast<size_t>(mover)];
        if (state.phase() == GinPhase::Draw) {
            if (++out.turns > kMostTurns) {
                out.finished = false;
                return out;
            }
            const bool take = state.upcard() >= 0 && strategy.takesUpcard(ask(mover));
            state.apply(take ? GinMove::takeUpcard() : GinMove::drawFromDeck());
            continue;
        }
        const opponent::TurnChoice choice = strategy.finishTurn(ask(mover));
        if (choice.knock && state.apply(GinMove::knock(choice.discard)) == MoveRefusal::None) continue;
        if (state.apply(GinMove::discard(choice.discard)) == MoveRefusal::None) continue;
        // A throw of a card not held: the highest card goes instead.
        state.apply(GinMove::discard(63 - std::countl_zero(state.hand(mover))));
    }
    out.result = *state.result();
    return out;
}

}  // namespace play
