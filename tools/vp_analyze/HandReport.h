#pragma once
// vp-analyze with five cards: the category before and after the draw and
// the cards the best play keeps.
#include <ostream>
#include <string>
#include <vector>

namespace vpanalyze {

// The command line's card words split at blanks and commas, so that a hand
// given as one quoted word ("AS KS QS JS TS") reads like five.
std::vector<std::string> splitCardWords(const std::vector<std::string>& args);

// `words` are five cards ("AS", "10h", "37"). Returns the exit code.
int reportHand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace vpanalyze
