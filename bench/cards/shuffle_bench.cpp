/*
 * Times one full deal per iteration: build the deck, shuffle, derive rank and suit, deal the hands
 * and build the deal deck.
 */
#include <benchmark/benchmark.h>

#include "cards/GinCards.h"

static void BM_ShuffleAndDeal(benchmark::State& state) {
    cards::EngineRandom random(1);
    cards::GinCards c;
    for (auto _ : state) {
        cards::buildDeck(c);
        cards::shuffleDeck(c, random);
        cards::deriveRankAndSuit(c);
        cards::dealHands(c);
        cards::buildDealDeck(c, false);
        benchmark::DoNotOptimize(c.dealDeck.data());
    }
}
BENCHMARK(BM_ShuffleAndDeal);
