// Speed of the Master computer: each of its decisions in self-play against
// the Expert timed one by one (median and 99th percentile as counters, in
// milliseconds), and a match of the Master against the Expert through the
// engine; --benchmark_filter=MasterMatch and a larger argument for 4,000 hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <random>
#include <vector>

#include "opponent/Expert.h"
#include "opponent/Master.h"
#include "opponent/TwoSeatHand.h"
#include "play/HeadToHead.h"

namespace {

constexpr int kHands = 60;

// The Master's situations of whole hands against the Expert, every variant's limit.
std::vector<opponent::Situation> masterSituations() {
    std::vector<opponent::Situation> situations;
    opponent::MasterStrategy master(1);
    opponent::ExpertStrategy expert;
    std::mt19937_64 deal(2026);
    for (int hand = 0; hand < kHands; ++hand) {
        const int limit = hand % 3 == 0 ? 0 : (hand % 3 == 1 ? 10 : 5);
        opponent::playTwoSeatHand({&expert, &master}, limit, deal,
                                  [&](const opponent::Situation& s, opponent::CardMask) {
                                      if (s.seat == opponent::Seat::Computer) situations.push_back(s);
                                  });
    }
    return situations;
}

void decide(opponent::MasterStrategy& master, const opponent::Situation& s) {
    if (std::popcount(s.hand) == 11) {
        benchmark::DoNotOptimize(master.finishTurn(s));
    } else {
        benchmark::DoNotOptimize(master.takesUpcard(s));
    }
}

// The processor time of this thread, in milliseconds: what one core spends,
// whatever else the machine runs.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> millis, double q) {
    if (millis.empty()) return 0;
    std::sort(millis.begin(), millis.end());
    return millis[static_cast<size_t>(q * static_cast<double>(millis.size() - 1))];
}

// Every decision timed on its own; the figures that matter are the counters:
// all decisions (draws and throws), and the throws alone.
void BM_MasterDecision(benchmark::State& state) {
    const std::vector<opponent::Situation> situations = masterSituations();
    opponent::MasterStrategy master(7);
    std::vector<double> all, throws;
    for (auto _ : state) {
        for (const opponent::Situation& s : situations) {
            const double start = threadMillis();
            decide(master, s);
            const double spent = threadMillis() - start;
            all.push_back(spent);
            if (std::popcount(s.hand) == 11) throws.push_back(spent);
        }
    }
    state.counters["decisions"] = static_cast<double>(all.size());
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["max_ms"] = percentile(all, 1.0);
    state.counters["throw_median_ms"] = percentile(throws, 0.5);
    state.counters["throw_p99_ms"] = percentile(throws, 0.99);
    state.SetItemsProcessed(static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_MasterDecision)->Unit(benchmark::kMillisecond);

// The costlier decision alone: the throw and the knock from eleven cards.
void BM_MasterFinishTurn(benchmark::State& state) {
    std::vector<opponent::Situation> situations = masterSituations();
    std::erase_if(situations, [](const opponent::Situation& s) { return std::popcount(s.hand) != 11; });
    opponent::MasterStrategy master(7);
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(master.finishTurn(situations[i++ % situations.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MasterFinishTurn)->Unit(benchmark::kMicrosecond);

void BM_MasterMatchExpert(benchmark::State& state) {
    for (auto _ : state) {
        const play::MatchResult m =
            play::playMatch(play::Contender::Master, play::Contender::Expert, state.range(0), 1);
        state.counters["share_a"] = m.shareA;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MasterMatchExpert)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
