/*
 * Plays any game perfectly over all suit-distinct deal classes, for any DrawTables and pay vector.
 * Classes are split round-robin across workers. Each worker counts the draws of every hold, picks
 * the best hold with bestOf, and adds its weighted outcomes to the worker's own OptimalTotals. The
 * calling thread joins the workers and sums their totals.
 */
#include "poker/analysis/OptimalPlay.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "poker/analysis/GameAnalysis.h"
#include "poker/analysis/SuitClasses.h"

namespace poker::analysis {

double OptimalTotals::returnPerCredit() const { return static_cast<double>(paidUnits) / kTotalUnits; }

double OptimalTotals::probability(int outcome) const {
    return static_cast<double>(outcomes[static_cast<size_t>(outcome)]) / kTotalUnits;
}

const DrawCounts& bestOf(const AllDrawCounts& holds, std::span<const int64_t> payPerCredit) {
    const DrawCounts* best = &holds[0];
    // The search starts from holds[0] and replaces only on a strictly higher value, or an equal
    // value with more cards kept. Among full ties, the lowest index therefore stays.
    int64_t bestUnits = valueUnitsOf(*best, payPerCredit);
    for (const DrawCounts& hold : holds) {
        const int64_t units = valueUnitsOf(hold, payPerCredit);
        if (units > bestUnits || (units == bestUnits && hold.heldCount > best->heldCount)) {
            best = &hold;
            bestUnits = units;
        }
    }
    return *best;
}

namespace {

void addSlice(const DrawTables& tables, std::span<const int64_t> pay, const std::vector<DealClass>& classes,
              size_t first, size_t step, OptimalTotals& totals) {
    for (size_t i = first; i < classes.size(); i += step) {
        const DealClass& deal = classes[i];
        const AllDrawCounts holds = countAllDraws(tables, deal.cards);  // outlives `best`, which points into it
        const DrawCounts& best = bestOf(holds, pay);
        // Whole units per draw, scaled by how many deals the class stands for, as in
        // PlayTotals::add.
        const int64_t unitsPerDraw = kUnitsPerCredit / best.draws * deal.weight;
        // Only the tables' outcomes are visited, so `pay` must have at least outcomeCount()
        // entries.
        for (int o = 0; o < tables.outcomeCount(); ++o) {
            totals.outcomes[o] += best.outcomes[o] * unitsPerDraw;
            totals.paidUnits += best.outcomes[o] * unitsPerDraw * pay[o];
        }
    }
}

}  // namespace

OptimalTotals analyzeOptimalPlay(const DrawTables& tables, std::span<const int64_t> payPerCredit, int threads) {
    const std::vector<DealClass> classes = suitDistinctDeals();
    const size_t workers = static_cast<size_t>(std::max(1, threads));
    std::vector<OptimalTotals> parts(workers);
    std::vector<std::jthread> pool;
    for (size_t w = 1; w < workers; ++w)
        pool.emplace_back([&, w] { addSlice(tables, payPerCredit, classes, w, workers, parts[w]); });
    addSlice(tables, payPerCredit, classes, 0, workers, parts[0]);
    // Destroying the jthreads joins them, so every part is complete before the merge.
    pool.clear();  // joins

    OptimalTotals totals;
    totals.dealClasses = static_cast<int32_t>(classes.size());
    for (const OptimalTotals& part : parts) {
        // All kMaxOutcomes slots are summed; slots past the tables' outcome count stay zero.
        for (int o = 0; o < kMaxOutcomes; ++o) totals.outcomes[o] += part.outcomes[o];
        totals.paidUnits += part.paidUnits;
    }
    return totals;
}

}  // namespace poker::analysis
