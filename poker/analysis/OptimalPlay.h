#pragma once
// The whole of any game played perfectly: every one of the 2,598,960 deals
// held the best way, weighted exactly, for any outcomes and pays.

#include <array>
#include <cstdint>
#include <span>

#include "poker/analysis/DrawCounts.h"

namespace poker::analysis {

// In units of 1 / kTotalUnits (see GameAnalysis.h).
struct OptimalTotals {
    std::array<int64_t, kMaxOutcomes> outcomes{};  // weight of each final outcome
    int64_t paidUnits = 0;
    int32_t dealClasses = 0;

    double returnPerCredit() const;
    double probability(int outcome) const;
};

// The best hold of each deal: highest value, then more cards kept, then the lower mask.
const DrawCounts& bestOf(const AllDrawCounts& holds, std::span<const int64_t> payPerCredit);

// Runs on `threads` threads (at least 1); payPerCredit is indexed by outcome of the tables.
OptimalTotals analyzeOptimalPlay(const DrawTables& tables, std::span<const int64_t> payPerCredit, int threads);

}  // namespace poker::analysis
