#pragma once
// One hand of gin rummy between two strategies with every card known to the
// referee: for the tests and benchmarks of the strategies, apart from the
// game's engine. The non-dealer is offered the upcard first, then the dealer;
// a draw that leaves two cards in the Deck ends the hand as a tie; a knock is
// settled by the exact count.
#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "opponent/Strategy.h"
#include "rules/HandSettlement.h"

namespace opponent {

struct TwoSeatResult {
    bool tie = true;
    Seat knocker = Seat::Player;
    rules::SettledHand settled;
    int turns = 0;
};

// Called before each decision: the deciding side's situation and the cards
// the other side truly holds.
using DecisionObserver = std::function<void(const Situation& situation, CardMask opponentHand)>;

// Seat::Player deals; the strategies play the seats of their index.
TwoSeatResult playTwoSeatHand(std::array<Strategy*, 2> strategies, int knockLimit, std::mt19937_64& deal,
                              const DecisionObserver& observer = {});

}  // namespace opponent
