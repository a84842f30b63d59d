// The Master computer's aims and speed.
//
// Its share of the points, with a 95% interval, against the Expert, the
// Classic computer and the greedy policy in Standard, and against the Expert
// in Simple and Oklahoma, on the game's one referee (GinState, every
// contender a strategy of its seat) on two seeds; each line shows
// the aim beside the share. Each of its decisions in self-play against the
// Expert timed one by one (median and 99th percentile as counters, in
// milliseconds), and the speed of a match of the Master against the Expert.
// MasterAblation/... plays the Master without its inference or without its
// look-ahead against the Expert in Standard on the same seeds.
//
//   bench_master [--hands=N] [--seeds=S1,S2] [benchmark flags]
//
// --hands sets the hands of each match (200 unless given: a quick look; the
// aims want thousands), --seeds the two match seeds.
//
// Measured on the one referee, 2000 hands a match, seeds 31337 and 90210
// (bench_master --hands=2000 --benchmark_filter='MasterAim/Standard/(expert|classic)'):
//   Master against Expert, Standard:  54.7% (52.0-57.5)  and 59.2% (56.5-61.9);
//     through the engine's old two-sided play these were 57.2% and 58.1%.
//   Master against Classic, Standard: 64.3% (61.9-66.7)  and 68.0% (65.7-70.3).
// And with gin-analyze --match expert classic --hands 4000 on the same seeds:
//   Expert against Classic, Standard: 65.2% (63.5-67.0)  and 65.9% (64.2-67.6).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "opponent/Expert.h"
#include "opponent/Master.h"
#include "play/HeadToHead.h"
#include "play/OptionNames.h"
#include "play/StrategyHand.h"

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
        play::GinState state = play::GinState::deal(deal, limit, opponent::Seat::Computer);
        play::playStrategyHand(state, {&expert, &master}, [&](const opponent::Situation& s, opponent::CardMask) {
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

// --- The aims ---

struct Aim {
    play::Variant variant;
    play::Contender opponent;
    double share;  // the least share of the points the Master aims at
};
constexpr Aim kAims[] = {
    {play::Variant::Standard, play::Contender::Expert, 0.58}, {play::Variant::Standard, play::Contender::Classic, 0.72},
    {play::Variant::Standard, play::Contender::Greedy, 0.65}, {play::Variant::Simple, play::Contender::Expert, 0.55},
    {play::Variant::Oklahoma, play::Contender::Expert, 0.55},
};

struct AimsRun {
    long hands = 200;
    uint64_t seeds[2] = {31337, 90210};
};

// One match of a Master (whole, or with a part left out) against the aim's
// opponent; the shares in percent.
void BM_MasterAim(benchmark::State& state, play::Contender master, Aim aim, long hands, uint64_t seed) {
    play::MatchResult m;
    for (auto _ : state) m = play::playMatch(master, aim.opponent, hands, seed, aim.variant);
    state.counters["hands"] = static_cast<double>(m.hands);
    state.counters["share_pct"] = 100 * m.shareA;
    state.counters["low_pct"] = 100 * m.shareLow;
    state.counters["high_pct"] = 100 * m.shareHigh;
    state.counters["aim_pct"] = 100 * aim.share;
    // The hands the Master won by knocking, by gin and by undercutting, and
    // the hands its opponent won by undercutting the Master.
    state.counters["won_knock"] = static_cast<double>(m.a.knocks);
    state.counters["won_gin"] = static_cast<double>(m.a.gins);
    state.counters["won_undercut"] = static_cast<double>(m.a.undercuts);
    state.counters["lost_undercut"] = static_cast<double>(m.b.undercuts);
    state.SetItemsProcessed(state.iterations() * m.hands);
}

void registerAims(const AimsRun& run) {
    for (const Aim& aim : kAims) {
        for (uint64_t seed : run.seeds) {
            const std::string name = std::string("MasterAim/") + play::variantName(aim.variant) + "/" +
                                     play::contenderName(aim.opponent) + "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(), BM_MasterAim, play::Contender::Master, aim, run.hands, seed)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
}

// What each part of the Master is worth: the Master without its inference
// (every unseen card equally likely in the opponent's hand) and without its
// look-ahead (throws and knocks by the one-draw ranking), against the Expert
// in Standard, to set beside MasterAim/standard/expert.
void registerAblation(const AimsRun& run) {
    const Aim versusExpert = kAims[0];
    for (play::Contender part : {play::Contender::MasterWithoutInference, play::Contender::MasterWithoutLookahead}) {
        for (uint64_t seed : run.seeds) {
            const std::string name = std::string("MasterAblation/") + play::contenderName(part) + "/" +
                                     play::contenderName(versusExpert.opponent) + "/seed:" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(), BM_MasterAim, part, versusExpert, run.hands, seed)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
}

// A positive whole number, or nothing.
bool positive(std::string_view text, uint64_t& value) {
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value > 0;
}

// Takes --hands and --seeds out of the arguments; false on a bad value.
bool readAimsOptions(int& argc, char** argv, AimsRun& run) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        uint64_t value = 0;
        if (arg.starts_with("--hands=")) {
            if (!positive(arg.substr(8), value) || value > 10'000'000) return false;
            run.hands = static_cast<long>(value);
        } else if (arg.starts_with("--seeds=")) {
            const std::string_view both = arg.substr(8);
            const size_t comma = both.find(',');
            if (comma == std::string_view::npos || !positive(both.substr(0, comma), run.seeds[0]) ||
                !positive(both.substr(comma + 1), run.seeds[1])) {
                return false;
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    AimsRun run;
    if (!readAimsOptions(argc, argv, run)) {
        std::cerr << "usage: bench_master [--hands=N] [--seeds=S1,S2] [benchmark flags]\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    registerAims(run);
    registerAblation(run);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
