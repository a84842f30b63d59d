/*
 * Tests the 52-card shuffle for correctness and reproducibility. Each result must be a
 * permutation, every card must reach every position evenly, and equal seeds must give equal decks.
 * The program-wide generator can be swapped for a seeded one and reset with nullptr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "cards/Shuffle.h"

namespace {

TEST(Shuffle, EveryShuffleIsAPermutation) {
    cards::EngineRandom random(7);
    for (int round = 0; round < 200; ++round) {
        auto values = cards::shuffledValues(random);
        std::sort(values.begin(), values.end());
        // Sorting each result and comparing it with 0 to 51 catches both duplicated and missing
        // cards.
        for (int i = 0; i < 52; ++i) ASSERT_EQ(values[i], i);
    }
}

// Every card must reach every position about equally often. With 52 x 52
// cells the chi-square statistic has 51*51 = 2601 degrees of freedom; a fair
// shuffle stays well below mean + 5 standard deviations (2601 + 5*sqrt(5202)).
TEST(Shuffle, CardsReachEveryPositionUniformly) {
    cards::EngineRandom random(20261212);
    // 20800 shuffles give an expected 400 hits for each card in each position.
    constexpr int kShuffles = 52 * 400;
    std::array<std::array<int, 52>, 52> count{};
    for (int s = 0; s < kShuffles; ++s) {
        const auto values = cards::shuffledValues(random);
        // Rows are card values and columns positions.
        for (int pos = 0; pos < 52; ++pos) ++count[values[pos]][pos];
    }
    const double expected = kShuffles / 52.0;
    double chi2 = 0;
    for (const auto& row : count)
        for (int c : row) chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 2601 + 5 * std::sqrt(2 * 2601.0));
    EXPECT_GT(chi2, 2601 - 5 * std::sqrt(2 * 2601.0));  // not suspiciously regular either
}

TEST(Shuffle, SameSeedSameDeckDifferentSeedDifferentDeck) {
    cards::EngineRandom a(42), b(42), c(43);
    const auto first = cards::shuffledValues(a);
    EXPECT_EQ(first, cards::shuffledValues(b));
    EXPECT_NE(first, cards::shuffledValues(c));
}

TEST(Shuffle, ProgramGeneratorCanBeReplacedAndRestored) {
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(5));
    const auto seeded = cards::shuffledValues(cards::programRandom());
    cards::setProgramRandom(std::make_shared<cards::EngineRandom>(5));
    EXPECT_EQ(seeded, cards::shuffledValues(cards::programRandom()));
    // Passing nullptr puts back the default generator, so later tests do not run on a fixed seed.
    cards::setProgramRandom(nullptr);
}

}  // namespace
