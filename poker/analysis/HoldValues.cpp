/*
 * Turns a dealt hand's draw counts into per-hold outcome counts and ranks the holds by exact
 * integer value. valueAllHolds copies all 32 DrawCounts from countAllDraws over the shared tables;
 * valueUnits and bestHold then compare them without floating point.
 */
#include "poker/analysis/HoldValues.h"

#include <algorithm>

#include "poker/analysis/DrawCounts.h"

namespace poker::analysis {

int64_t HoldValue::valueUnits() const {
    int64_t paid = 0;
    for (int o = 0; o < kOutcomeCount; ++o) paid += outcomes[o] * kPayPerCredit[o];
    // Each draw is worth kUnitsPerCredit / draws units, an exact division. A five-card hold has
    // one draw, so its value is its pay times kUnitsPerCredit.
    return paid * (kUnitsPerCredit / draws);
}

HoldValues valueAllHolds(const Hand& dealt) {
    const AllDrawCounts counts = countAllDraws(DrawTables::instance(), dealt);
    HoldValues holds;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const DrawCounts& from = counts[mask];
        HoldValue& hold = holds[mask];
        hold.heldMask = from.heldMask;
        hold.heldCount = from.heldCount;
        hold.draws = from.draws;
        std::copy_n(from.outcomes.begin(), kOutcomeCount, hold.outcomes.begin());
    }
    return holds;
}

const HoldValue& bestHold(const HoldValues& holds) {
    const HoldValue* best = &holds[0];
    for (const HoldValue& hold : holds) {
        const int64_t a = hold.valueUnits(), b = best->valueUnits();
        // The comparisons are strict, so among holds equal in both value and card count, the
        // lowest mask wins.
        if (a > b || (a == b && hold.heldCount > best->heldCount)) best = &hold;
    }
    return *best;
}

}  // namespace poker::analysis
