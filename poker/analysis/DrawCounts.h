#pragma once
// How the draws of each of the 32 holds of a dealt hand end, by outcome, for
// any way of judging finished hands.

#include <array>
#include <cstdint>
#include <span>

#include "poker/analysis/DrawTables.h"

namespace poker::analysis {

struct DrawCounts {
    unsigned heldMask = 0;  // bit i = slot i of the dealt hand is kept
    int heldCount = 0;
    int64_t draws = 0;                             // equally likely draws from the 47 unseen cards
    std::array<int64_t, kMaxOutcomes> outcomes{};  // draws ending in each outcome of the tables
};

using AllDrawCounts = std::array<DrawCounts, 32>;  // indexed by heldMask

// Exact counting over every draw; `dealt` holds five distinct cards 0-51.
AllDrawCounts countAllDraws(const DrawTables& tables, const Hand& dealt);

// The expected return per credit of a hold as units of 1 / kUnitsPerCredit
// (see HoldValues.h), with `payPerCredit` indexed by outcome.
int64_t valueUnitsOf(const DrawCounts& hold, std::span<const int64_t> payPerCredit);

}  // namespace poker::analysis
