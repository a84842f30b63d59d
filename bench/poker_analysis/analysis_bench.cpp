// Exact analysis speed: all 32 holds of one dealt hand, and the whole game.
// Peak memory is the process's resident high-water mark after each run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "cards/Random.h"
#include "poker/Games.h"
#include "poker/analysis/DrawTables.h"
#include "poker/analysis/GameAnalysis.h"
#include "poker/analysis/GameTables.h"
#include "poker/analysis/ListJudgement.h"
#include "tests/poker_analysis/SilentAdvisor.h"
#include "tutor/StrategyGenerator.h"
#include "tutor/StrategyList.h"

namespace {

using namespace poker::analysis;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

std::vector<Hand> randomDeals(int count) {
    cards::EngineRandom random(20261212);
    std::vector<Hand> deals;
    for (int i = 0; i < count; ++i) {
        std::vector<int> deck(52);
        for (int v = 0; v < 52; ++v) deck[v] = v;
        Hand h;
        for (int k = 0; k < 5; ++k) {
            const int pick = k + static_cast<int>(random.below(52 - k));
            std::swap(deck[k], deck[pick]);
            h[k] = deck[k];
        }
        deals.push_back(h);
    }
    return deals;
}

void BM_DrawTablesBuild(benchmark::State& state) {
    for (auto _ : state) {
        DrawTables tables;
        benchmark::DoNotOptimize(&tables);
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_DrawTablesBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllHoldsOfOneHand(benchmark::State& state) {
    DrawTables::instance();
    const std::vector<Hand> deals = randomDeals(4096);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(valueAllHolds(deals[next]));
        next = (next + 1) % deals.size();
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_AllHoldsOfOneHand)->Unit(benchmark::kMicrosecond);

// The shared tables are built beforehand; a cold run adds BM_DrawTablesBuild.
void BM_WholeGame(benchmark::State& state) {
    DrawTables::instance();
    for (auto _ : state) benchmark::DoNotOptimize(analyzeWholeGame({}, static_cast<int>(state.range(0))));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WholeGame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same with the strategy list's best and worst accepted holds, asking the advisor about all 32 holds.
void BM_WholeGameWithStrategyList(benchmark::State& state) {
    DrawTables::instance();
    const AcceptedHolds list = acceptedByTutor(testing::silentAdvisors());
    for (auto _ : state) benchmark::DoNotOptimize(analyzeWholeGame(list, static_cast<int>(state.range(0))));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WholeGameWithStrategyList)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// What vp-analyze --game --paytable job-9-6 does: the tables built from cold,
// then every deal played optimally and by the written list's own rule. The
// CPU column is the figure that matters (aim: under 1 s).
void BM_WrittenListGameFromCold(benchmark::State& state) {
    double listReturn = 0;
    for (auto _ : state) {
        const DrawTables tables;
        benchmark::DoNotOptimize(&tables);
        listReturn = analyzeWholeGame(acceptedByWrittenList(), 2).listBest->returnPerCredit();
    }
    state.counters["list_return"] = listReturn;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WrittenListGameFromCold)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

// Both generated lists of a custom pay table, on one thread (aim: under 10 s of CPU).
void BM_StrategyListsOfACustomTable(benchmark::State& state) {
    poker::PayTableDefinition table = poker::standardPayTable(poker::PayFamily::DoubleDoubleBonus);
    table.name = "Bench Double Double";
    table.perCoinAtMaxCoins[7] = 10;  // full house 10
    const poker::GameId game = poker::registerCustomGame(table).value();
    drawTablesFor(game);
    tutor::GeneratedLists lists;
    for (auto _ : state) lists = tutor::generateLists(game);
    state.counters["optimal"] = lists.fullList.optimalReturn;
    state.counters["list"] = lists.fullList.listReturn;
    state.counters["short"] = lists.shortList.listReturn;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_StrategyListsOfACustomTable)->Unit(benchmark::kMillisecond)->Iterations(1);

// Scoring a generated list over every deal, one thread.
void BM_ScoreGeneratedList(benchmark::State& state) {
    const tutor::StrategyList& list = tutor::strategyListFor(poker::GameId::DeucesWildFull, tutor::ListKind::Generated);
    for (auto _ : state) benchmark::DoNotOptimize(tutor::scoreStrategyList(list, 1));
}
BENCHMARK(BM_ScoreGeneratedList)->Unit(benchmark::kMillisecond)->Iterations(2);

// The games of the catalogue, by their place in allGames().
poker::GameId gameAt(const benchmark::State& state) {
    return poker::allGames().at(static_cast<size_t>(state.range(0))).id;
}

void everyGame(benchmark::internal::Benchmark* b) {
    for (size_t i = 0; i < poker::allGames().size(); ++i) b->Arg(static_cast<int64_t>(i));
}

// All 32 holds of one dealt hand in each game, through the games' interface.
void BM_GameHoldsOfOneHand(benchmark::State& state) {
    const poker::GameId game = gameAt(state);
    state.SetLabel(std::string(poker::gameInfo(game).key));
    drawTablesFor(game);
    const std::vector<Hand> deals = randomDeals(4096);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(poker::holdValues(game, deals[next], poker::kMaxCoins));
        next = (next + 1) % deals.size();
    }
}
BENCHMARK(BM_GameHoldsOfOneHand)->Apply(everyGame)->Unit(benchmark::kMicrosecond);

// Each game's whole analysis from cold on one thread: its own tables built, then
// every deal held its best way. The CPU column is the figure that matters.
void BM_GameFromCold(benchmark::State& state) {
    const poker::GameId game = gameAt(state);
    state.SetLabel(std::string(poker::gameInfo(game).key));
    const auto pays = payPerCredit(game, poker::kMaxCoins);
    const std::span<const int64_t> paid(pays.data(), static_cast<size_t>(nothingOutcome(game) + 1));
    double optimalReturn = 0;
    for (auto _ : state) {
        const DrawTables tables = makeDrawTables(game);
        optimalReturn = analyzeOptimalPlay(tables, paid, 1).returnPerCredit();
    }
    state.counters["return"] = optimalReturn;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_GameFromCold)->Apply(everyGame)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
