/*
 * Runs the evaluator over every five-card hand and tallies each result; any value outside 1-21
 * counts in slot 0.
 */
#include "poker/Census.h"

#include "poker/EvaluatePokerHand.h"

namespace poker {

CategoryCounts categoryCensus(bool isFinalHand) {
    CategoryCounts counts{};
    forEachHand([&](const PokerHand& h) {
        const int16_t category = EvaluatePokerHand(h, isFinalHand);
        ++counts[category >= 1 && category <= kCategoryCount ? category : 0];
    });
    return counts;
}

}  // namespace poker
