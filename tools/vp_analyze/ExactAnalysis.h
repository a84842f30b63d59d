#pragma once
// vp-analyze's exact analysis: the value of every hold of a hand (--holds) and
// the whole game (--game), in the game and at the coins chosen.
#include <ostream>

#include "GameChoice.h"

namespace vpanalyze {

// All 32 holds of the five cards in `choice.rest`, best first. In jacks or
// better 9/6 at five coins the holds the strategy advisor accepts are marked.
// Returns the exit code.
int reportHolds(const GameChoice& choice, std::ostream& out, std::ostream& err);

// Optimal play over all 2,598,960 deals: the return, the count and probability
// of each final hand, and the time taken; in jacks or better 9/6 at five coins
// also the strategy list's best and worst accepted holds. Returns the exit code.
int reportWholeGame(const GameChoice& choice, std::ostream& out, std::ostream& err);

}  // namespace vpanalyze
