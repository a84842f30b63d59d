#pragma once
// One hand between two strategies on the game's own rules: each seat's
// strategy hears of the deal, then chooses every move of its seat from what
// that seat can see. Self-play of the strategies, their matches, tests and
// benchmarks all play through this loop.
#include <array>
#include <functional>

#include "opponent/Strategy.h"
#include "play/GinState.h"

namespace play {

struct StrategyHandResult {
    rules::HandResult result;  // a tie when the hand did not end within the turns
    int turns = 0;
    bool finished = true;  // ended by the rules, not cut off after too many turns
};

// Called before each decision: the deciding seat's situation and the cards
// the other seat truly holds.
using DecisionObserver = std::function<void(const opponent::Situation& situation, CardMask opponentHand)>;

// Plays the hand to its end; strategies[i] plays seat i.
StrategyHandResult playStrategyHand(GinState& state, std::array<opponent::Strategy*, 2> strategies,
                                    const DecisionObserver& observer = {});

}  // namespace play
