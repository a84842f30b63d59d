// Speed of the gin rummy engine: one evaluation of the computer's eleven
// cards, the exact solver on eleven cards, the exact settlement of a knock,
// whole self-play hands, the Expert's decisions and a match of the Expert
// against the Classic computer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <vector>

#include "opponent/Expert.h"
#include "play/GinGame.h"
#include "play/HeadToHead.h"
#include "play/SelfPlay.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"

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

// The evaluation as the computer's turn calls it: the candidate evaluation, which
// cannot knock, with the keep values that follow.
void BM_EvaluateHand11(benchmark::State& state) {
    const std::vector<cards::Hand> hands = randomHands(1024);
    play::GinGame game;
    game.positionForSetUp().isComputerTurn = true;
    size_t i = 0;
    for (auto _ : state) {
        game.positionForSetUp().cards.computerHand = hands[i++ & 1023];
        game.evaluateHand(game.positionForSetUp().cards.computerHand.data(), cards::kHandSlots);
        benchmark::DoNotOptimize(game.state().cards.computerHand[0].value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateHand11);

void BM_ExactSolver11(benchmark::State& state) {
    const std::vector<cards::Hand> hands = randomHands(1024);
    std::vector<uint64_t> masks;
    for (const cards::Hand& hand : hands) masks.push_back(rules::cardMask(hand));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rules::exactMinimumDeadwood(masks[i++ & 1023], true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExactSolver11);

// The exact settlement of a knock: arg 0 ten random cards against ten, arg 1
// the same from the six lowest ranks (meld-heavy), arg 2 an eleven-card knocker.
void BM_SettleHand(benchmark::State& state) {
    const int ranks = state.range(0) == 1 ? 6 : 13;
    const int knockerCards = state.range(0) == 2 ? 11 : 10;
    std::mt19937_64 random(7);
    std::vector<std::pair<uint64_t, uint64_t>> pairs(1024);
    std::vector<int> deck(ranks * 4);
    for (auto& [knocker, defender] : pairs) {
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        knocker = defender = 0;
        for (int i = 0; i < knockerCards; ++i) knocker |= uint64_t{1} << deck[i];
        for (int i = knockerCards; i < knockerCards + 10; ++i) defender |= uint64_t{1} << deck[i];
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& [knocker, defender] = pairs[i++ & 1023];
        benchmark::DoNotOptimize(rules::settleHand(knocker, defender).defenderDeadwood);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettleHand)->Arg(0)->Arg(1)->Arg(2);

void BM_SelfPlayHands(benchmark::State& state) {
    play::SelfPlay play(1);
    for (auto _ : state) play.run(100);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SelfPlayHands)->Unit(benchmark::kMillisecond);

// Mid-hand situations: eleven cards held, a dozen on the Reject stack, two
// of them taken by the opponent earlier.
std::vector<opponent::Situation> midHandSituations(int count) {
    std::mt19937_64 random(77);
    std::vector<opponent::Situation> situations(count);
    std::vector<int> deck(52);
    for (opponent::Situation& s : situations) {
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        for (int i = 0; i < 11; ++i) s.hand |= opponent::bitOf(deck[i]);
        for (int i = 11; i < 23; ++i) s.rejectStack |= opponent::bitOf(deck[i]);
        s.upcard = deck[22];
        s.memory.took(opponent::Seat::Player, deck[23]);
        s.memory.took(opponent::Seat::Player, deck[24]);
        s.deckCount = 52 - 20 - 12 - 1;
    }
    return situations;
}

// The Expert's throw (and knock) from eleven cards: the costlier decision.
void BM_ExpertDiscard(benchmark::State& state) {
    const std::vector<opponent::Situation> situations = midHandSituations(256);
    opponent::ExpertStrategy expert;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(expert.finishTurn(situations[i++ & 255]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExpertDiscard)->Unit(benchmark::kMicrosecond);

// The Expert's draw: the upcard or the Deck, from ten cards.
void BM_ExpertDraw(benchmark::State& state) {
    std::vector<opponent::Situation> situations = midHandSituations(256);
    for (opponent::Situation& s : situations) s.hand &= ~opponent::bitOf(63 - std::countl_zero(s.hand));
    opponent::ExpertStrategy expert;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(expert.takesUpcard(situations[i++ & 255]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExpertDraw)->Unit(benchmark::kMicrosecond);

// A match of the Expert against the Classic computer through the engine;
// --benchmark_filter=Match and a larger argument for the long figure.
void BM_MatchExpertClassic(benchmark::State& state) {
    for (auto _ : state) {
        const play::MatchResult m =
            play::playMatch(play::Contender::Expert, play::Contender::Classic, state.range(0), 1);
        state.counters["share_a"] = m.shareA;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MatchExpertClassic)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
