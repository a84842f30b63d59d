#pragma once
// vp-analyze --strategy: the chosen game's generated strategy list, one line a
// row, then its optimal return, the list's return and its number of lines.
#include <ostream>

#include "GameChoice.h"

namespace vpanalyze {

// `choice.rest` may hold --short (the short list); anything else is refused.
// Returns the exit code.
int reportStrategy(const GameChoice& choice, std::ostream& out, std::ostream& err);

}  // namespace vpanalyze
