#pragma once
// A fast rank/suit evaluator for finished hands, used for the exact counting.

#include "poker/analysis/Outcome.h"

namespace poker::analysis {

// The payout class of five distinct cards numbered 0-51.
Outcome outcomeOf(const Hand& cards);

}  // namespace poker::analysis
