#pragma once
// For every set of 0 to 4 cards, how many five-card hands of the full deck
// contain it, by outcome. Built once per way of judging finished hands (about
// 1.2 MB per outcome); the value of any hold of any dealt hand then follows by
// inclusion-exclusion over the dealt cards.

#include <cstdint>
#include <span>
#include <vector>

#include "poker/analysis/Outcome.h"

namespace poker::analysis {

// The outcome 0 .. outcomeCount - 1 of five distinct cards.
using OutcomeOfHand = int (*)(const Hand& cards);

// The most outcomes a game may have.
inline constexpr int kMaxOutcomes = 16;

class DrawTables {
public:
    // The jacks-or-better 9/6 tables by Outcome, built on first use (thread-safe).
    static const DrawTables& instance();

    // Outcome counts of the five-card hands that contain the k cards (ascending, k <= 4).
    std::span<const int32_t> containing(const int* ascending, int k) const;

    int outcomeCount() const { return outcomeCount_; }
    int outcomeOf(const Hand& cards) const { return classify_(cards); }

    // Jacks-or-better by Outcome.
    DrawTables();
    // `classify` gives each hand an outcome below `outcomeCount` (at most kMaxOutcomes).
    DrawTables(int outcomeCount, OutcomeOfHand classify);

private:
    int outcomeCount_;
    OutcomeOfHand classify_;
    std::vector<int32_t> bySize_[5];  // [k][subsetIndex * outcomeCount_ + outcome]; no count exceeds 5 x 2,598,960
};

}  // namespace poker::analysis
