#pragma once
// For every set of 0 to 4 cards, how many five-card hands of the full deck
// contain it, by outcome. Built once (about 24 MB); the value of any hold of
// any dealt hand then follows by inclusion-exclusion over the dealt cards.

#include <cstdint>
#include <span>
#include <vector>

#include "poker/analysis/Outcome.h"

namespace poker::analysis {

class DrawTables {
 public:
  // The shared tables, built on first use (thread-safe).
  static const DrawTables& instance();

  // Outcome counts of the five-card hands that contain the k cards (ascending, k <= 4).
  std::span<const int64_t, kOutcomeCount> containing(const int* ascending, int k) const;

  DrawTables();

 private:
  std::vector<int64_t> bySize_[5];  // [k][subsetIndex * kOutcomeCount + outcome]
};

}  // namespace poker::analysis
