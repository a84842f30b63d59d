#pragma once
// The deals that differ by more than a renaming of suits. Hold values do not
// change when suits are renamed, so the whole game needs one deal per class.

#include <cstdint>
#include <vector>

#include "poker/analysis/Outcome.h"

namespace poker::analysis {

struct DealClass {
    Hand cards;      // one deal of the class, cards ascending
    int32_t weight;  // number of the 2,598,960 deals in the class
};

// All 134,459 classes; the weights add up to 2,598,960.
std::vector<DealClass> suitDistinctDeals();

}  // namespace poker::analysis
