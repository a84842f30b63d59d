#pragma once
// Binomial coefficients and the combinatorial number system over the 52 cards.

#include <array>
#include <cstdint>

namespace poker::analysis {

inline constexpr int kDeck = 52;

struct BinomialTable {
    std::array<std::array<int64_t, 6>, kDeck + 1> c{};
    constexpr BinomialTable() {
        for (int n = 0; n <= kDeck; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};

inline constexpr BinomialTable kBinomials;

// n choose k for n <= 52, k <= 5.
inline constexpr int64_t choose(int n, int k) { return kBinomials.c[n][k]; }

// The rank of a set of k cards given in ascending order among all k-card sets
// (colexicographic order): sum of choose(card_i, i + 1).
inline constexpr int32_t subsetIndex(const int* ascending, int k) {
    int64_t index = 0;
    for (int i = 0; i < k; ++i) index += choose(ascending[i], i + 1);
    return static_cast<int32_t>(index);
}

}  // namespace poker::analysis
