#pragma once
// The whole game: every one of the 2,598,960 deals, each played by a chosen
// rule for picking its hold, weighted exactly.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "poker/analysis/HoldValues.h"
#include "poker/analysis/Outcome.h"

namespace poker::analysis {

inline constexpr int64_t kDeals = choose(52, 5);
// Each deal counts kUnitsPerCredit units, split among the draws of its hold.
inline constexpr int64_t kTotalUnits = kDeals * kUnitsPerCredit;

// What a way of playing brings over all deals, in units of 1 / kTotalUnits.
struct PlayTotals {
    std::array<int64_t, kOutcomeCount> outcomes{};  // weight of each final outcome
    int64_t paidUnits = 0;                          // sum of outcome weight x pay per credit

    double returnPerCredit() const { return static_cast<double>(paidUnits) / kTotalUnits; }
    double probability(Outcome o) const { return static_cast<double>(outcomes[static_cast<int>(o)]) / kTotalUnits; }
    void add(const HoldValue& hold, int64_t weight);
    void add(const PlayTotals& other);
};

// Bit h of the result set: the hold with heldMask h is one the strategy list
// accepts for this deal. Called from several threads at once.
using AcceptedHolds = std::function<uint32_t(const Hand& dealt)>;

struct GameReport {
    PlayTotals optimal;  // always the hold of highest value
    // With a strategy list: the best and the worst of the holds it accepts.
    std::optional<PlayTotals> listBest;
    std::optional<PlayTotals> listWorst;
    int64_t dealsListAcceptsNothing = 0;  // such deals are played optimally in both lines
    int64_t dealsListMissesBest = 0;      // the best hold by value is not accepted
    int32_t dealClasses = 0;
};

// Runs on `threads` threads (at least 1).
GameReport analyzeWholeGame(const AcceptedHolds& accepted = {}, int threads = 2);

}  // namespace poker::analysis
