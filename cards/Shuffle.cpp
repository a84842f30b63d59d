/*
 * Lays out the values 0 through 51 in order, then shuffles them in place with the shared
 * Fisher-Yates pass.
 */
#include "cards/Shuffle.h"

#include <numeric>

namespace cards {

std::array<int16_t, 52> shuffledValues(RandomSource& random) {
    std::array<int16_t, 52> values{};
    std::iota(values.begin(), values.end(), int16_t{0});
    fisherYates(values, random);
    return values;
}

}  // namespace cards
