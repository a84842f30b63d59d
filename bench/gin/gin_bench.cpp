// Speed of the gin rummy engine: one evaluation of the computer's eleven
// cards, the exact solver on eleven cards, and whole self-play hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "play/GinGame.h"
#include "play/SelfPlay.h"
#include "rules/ExactSolver.h"

namespace {

std::vector<cards::Hand> randomHands(int count) {
    std::mt19937_64 random(2024);
    std::vector<cards::Hand> hands(count);
    std::vector<int> deck(52);
    for (cards::Hand& hand : hands) {
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        for (int i = 0; i < cards::kHandSlots; ++i) hand[i] = cards::Card::fromValue(deck[i]);
    }
    return hands;
}

// GetMeldSets as the computer's turn calls it: the candidate evaluation, which
// cannot knock, with the keep values that follow.
void BM_GetMeldSets11(benchmark::State& state) {
    const std::vector<cards::Hand> hands = randomHands(1024);
    play::GinGame game;
    game.state().isComputerTurn = true;
    size_t i = 0;
    for (auto _ : state) {
        game.state().cards.handComputer = hands[i++ & 1023];
        game.GetMeldSets(game.state().cards.handComputer.data(), cards::kHandSlots);
        benchmark::DoNotOptimize(game.state().cards.handComputer[0].mark);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetMeldSets11);

void BM_ExactSolver11(benchmark::State& state) {
    const std::vector<cards::Hand> hands = randomHands(1024);
    std::vector<uint64_t> masks;
    for (const cards::Hand& hand : hands) masks.push_back(rules::cardMask(hand));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rules::exactMinimumDeadwood(masks[i++ & 1023], true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExactSolver11);

void BM_SelfPlayHands(benchmark::State& state) {
    play::SelfPlay play(1);
    for (auto _ : state) play.run(100);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SelfPlayHands)->Unit(benchmark::kMillisecond);

}  // namespace
