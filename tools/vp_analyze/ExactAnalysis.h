#pragma once
// vp-analyze's exact analysis: the value of every hold of a hand (--holds) and
// the whole game (--game).
#include <ostream>
#include <string>
#include <vector>

namespace vpanalyze {

// All 32 holds of the five cards in `words`, best first, marking the ones the
// strategy advisor accepts. Returns the exit code.
int reportHolds(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// Optimal play and the strategy list's best and worst accepted holds over all
// 2,598,960 deals: the return, the count and probability of each final hand,
// and the time taken. Returns the exit code.
int reportWholeGame(std::ostream& out);

}  // namespace vpanalyze
