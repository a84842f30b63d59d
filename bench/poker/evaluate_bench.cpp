/*
 * Times the poker evaluators over every five-card hand: EvaluatePokerHand through
 * poker::forEachHand, both as dealt and as finished, and lineOfHand through its own nested loops
 * for each HandRules value.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "poker/Census.h"
#include "poker/EvaluatePokerHand.h"
#include "poker/GameHands.h"

// Every one of the 2,598,960 hands per iteration, as dealt and as finished.
static void BM_EvaluateAllHands(benchmark::State& state) {
    const bool isFinalHand = state.range(0) != 0;
    for (auto _ : state) {
        int64_t sum = 0;
        // Summing every result into a value handed to DoNotOptimize keeps the calls from being
        // discarded as unused.
        poker::forEachHand([&](const poker::PokerHand& h) { sum += poker::EvaluatePokerHand(h, isFinalHand); });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * poker::kAllHands);
}
BENCHMARK(BM_EvaluateAllHands)->Arg(0)->Arg(1)->ArgName("isFinalHand")->Unit(benchmark::kMillisecond);

// Every one of the 2,598,960 finished hands per iteration, judged by one family's lines.
static void BM_LineOfAllHands(benchmark::State& state) {
    const auto rules = static_cast<poker::HandRules>(state.range(0));
    for (auto _ : state) {
        int64_t sum = 0;
        std::array<int, 5> h{};
        // Each index starts one above the one before, so each hand comes exactly once, in
        // ascending card order.
        for (h[0] = 0; h[0] < 52; ++h[0])
            for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
                for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                    for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                        for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) sum += poker::lineOfHand(rules, h);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * poker::kAllHands);
}
// Registers one run per integer from JacksOrBetter to DeucesWild, each cast back to HandRules
// inside the benchmark.
BENCHMARK(BM_LineOfAllHands)
    ->DenseRange(static_cast<int>(poker::HandRules::JacksOrBetter), static_cast<int>(poker::HandRules::DeucesWild))
    ->ArgName("rules")
    ->Unit(benchmark::kMillisecond);
