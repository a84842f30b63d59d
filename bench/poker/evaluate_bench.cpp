#include <benchmark/benchmark.h>

#include "poker/Census.h"
#include "poker/EvaluatePokerHand.h"

// Every one of the 2,598,960 hands per iteration, as dealt and as finished.
static void BM_EvaluateAllHands(benchmark::State& state) {
    const bool isFinalHand = state.range(0) != 0;
    for (auto _ : state) {
        int64_t sum = 0;
        poker::forEachHand([&](const poker::PokerHand& h) { sum += poker::EvaluatePokerHand(h, isFinalHand); });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * poker::kAllHands);
}
BENCHMARK(BM_EvaluateAllHands)->Arg(0)->Arg(1)->ArgName("isFinalHand")->Unit(benchmark::kMillisecond);
