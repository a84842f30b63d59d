#pragma once
// Putting a 52-card deck in random order.
#include <array>
#include <cstdint>

#include "cards/Random.h"

namespace cards {

// One uniform Fisher-Yates pass: every ordering is equally likely.
template <typename T, std::size_t N>
void fisherYates(std::array<T, N>& items, RandomSource& random) {
    for (std::size_t i = N - 1; i > 0; --i) {
        std::size_t j = random.below(static_cast<uint32_t>(i + 1));
        std::swap(items[i], items[j]);
    }
}

// The values 0..51 in a uniformly random order.
std::array<int16_t, 52> shuffledValues(RandomSource& random);

}  // namespace cards
