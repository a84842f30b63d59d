/*
 * Computes whole-game totals over the suit-distinct deal classes, split round-robin across
 * threads. Each worker values all 32 holds of each class and adds the best one, weighted by the
 * class size, to its own GameReport. When a strategy list is given, the worker also adds the best
 * and the worst hold the list accepts. The calling thread runs one slice itself, joins the others
 * and then sums the per-worker reports. The draw tables are built before any worker starts, so the
 * workers only read them.
 */
#include "poker/analysis/GameAnalysis.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "poker/analysis/DrawTables.h"
#include "poker/analysis/SuitClasses.h"

namespace poker::analysis {

void PlayTotals::add(const HoldValue& hold, int64_t weight) {
    // kUnitsPerCredit divides every draw count exactly, so dividing first gives a whole number of
    // units per draw before scaling by the class weight. For example, keeping all five cards gives
    // one draw, so that draw's outcome gains kUnitsPerCredit × weight.
    const int64_t unitsPerDraw = kUnitsPerCredit / hold.draws * weight;
    for (int o = 0; o < kOutcomeCount; ++o) {
        outcomes[o] += hold.outcomes[o] * unitsPerDraw;
        paidUnits += hold.outcomes[o] * unitsPerDraw * kPayPerCredit[o];
    }
}

void PlayTotals::add(const PlayTotals& other) {
    for (int o = 0; o < kOutcomeCount; ++o) outcomes[o] += other.outcomes[o];
    paidUnits += other.paidUnits;
}

namespace {

struct ListChoice {
    const HoldValue* best = nullptr;
    const HoldValue* worst = nullptr;
};

// Picks the highest- and lowest-valued holds among those whose mask bit is set. The comparisons
// are strict, so the first hold found wins a tie. Both pointers stay null when the list accepts no
// hold.
ListChoice listChoice(const HoldValues& holds, uint32_t acceptedMasks) {
    ListChoice choice;
    for (const HoldValue& hold : holds) {
        if (!(acceptedMasks & (1u << hold.heldMask))) continue;
        if (!choice.best || hold.valueUnits() > choice.best->valueUnits()) choice.best = &hold;
        if (!choice.worst || hold.valueUnits() < choice.worst->valueUnits()) choice.worst = &hold;
    }
    return choice;
}

void analyzeSlice(const std::vector<DealClass>& classes, size_t first, size_t step, const AcceptedHolds& accepted,
                  GameReport& report) {
    // Worker `first` takes classes first, first+step, first+2·step and so on, so no two workers
    // share a class and each writes only its own report.
    for (size_t i = first; i < classes.size(); i += step) {
        const DealClass& deal = classes[i];
        const HoldValues holds = valueAllHolds(deal.cards);
        const HoldValue& best = bestHold(holds);
        report.optimal.add(best, deal.weight);
        if (!accepted) continue;

        const uint32_t acceptedMasks = accepted(deal.cards);
        ListChoice choice = listChoice(holds, acceptedMasks);
        // A deal where the list accepts nothing is counted, and then both list lines play it with
        // the optimal hold.
        if (!choice.best) {
            report.dealsListAcceptsNothing += deal.weight;
            choice = {&best, &best};
        }
        // The test is strict: an accepted hold that only ties the best in value does not count as
        // a miss.
        if (choice.best->valueUnits() < best.valueUnits()) report.dealsListMissesBest += deal.weight;
        report.listBest->add(*choice.best, deal.weight);
        report.listWorst->add(*choice.worst, deal.weight);
    }
}

// The optional list lines are engaged only when a list is given, so the `->add` calls in
// analyzeSlice and the merge have a value to act on.
GameReport emptyReport(bool withList) {
    GameReport report;
    if (withList) {
        report.listBest.emplace();
        report.listWorst.emplace();
    }
    return report;
}

}  // namespace

GameReport analyzeWholeGame(const AcceptedHolds& accepted, int threads) {
    DrawTables::instance();  // build the shared tables once, before the workers start
    const std::vector<DealClass> classes = suitDistinctDeals();
    const size_t workers = static_cast<size_t>(std::max(1, threads));

    // Every worker gets its own copy of the empty report. The lambdas capture `classes`,
    // `accepted` and `parts` by reference, and these outlive the threads because the threads are
    // joined below.
    std::vector<GameReport> parts(workers, emptyReport(static_cast<bool>(accepted)));
    std::vector<std::jthread> pool;
    for (size_t w = 1; w < workers; ++w)
        pool.emplace_back([&, w] { analyzeSlice(classes, w, workers, accepted, parts[w]); });
    analyzeSlice(classes, 0, workers, accepted, parts[0]);
    pool.clear();  // joins

    // The dealsList counters are summed even without a list; they then stay zero.
    GameReport report = emptyReport(static_cast<bool>(accepted));
    report.dealClasses = static_cast<int32_t>(classes.size());
    for (const GameReport& part : parts) {
        report.optimal.add(part.optimal);
        if (accepted) {
            report.listBest->add(*part.listBest);
            report.listWorst->add(*part.listWorst);
        }
        report.dealsListAcceptsNothing += part.dealsListAcceptsNothing;
        report.dealsListMissesBest += part.dealsListMissesBest;
    }
    return report;
}

}  // namespace poker::analysis
