#pragma once
// The exact value of each of the 32 ways to hold a dealt hand.

#include <array>
#include <cstdint>

#include "poker/analysis/Combinations.h"
#include "poker/analysis/Outcome.h"

namespace poker::analysis {

// Every hold's number of possible draws, choose(47, 5 - held), divides this, so
// values of holds of any size compare exactly as whole numbers of these units.
inline constexpr int64_t kUnitsPerCredit = 5 * choose(47, 5);

struct HoldValue {
    unsigned heldMask = 0;  // bit i = slot i of the dealt hand is kept
    int heldCount = 0;
    int64_t draws = 0;                              // equally likely draws from the 47 unseen cards
    std::array<int64_t, kOutcomeCount> outcomes{};  // draws ending in each outcome

    // Expected return per credit staked, as units of 1 / kUnitsPerCredit.
    int64_t valueUnits() const;
    // Expected return per credit staked (1.0 gives the stake back).
    double value() const { return static_cast<double>(valueUnits()) / kUnitsPerCredit; }
};

using HoldValues = std::array<HoldValue, 32>;  // indexed by heldMask

// Exact counting over every draw; `dealt` holds five distinct cards 0-51.
HoldValues valueAllHolds(const Hand& dealt);

// The hold with the highest value; among equal values the one that keeps more cards.
const HoldValue& bestHold(const HoldValues& holds);

}  // namespace poker::analysis
