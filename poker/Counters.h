#pragma once
// The three counters of the strategy panel. They live for one run of the
// program and are never saved.
#include <cstdint>
#include <limits>

namespace poker {

struct Counters {
    int32_t hands = 0;  // hands dealt
    int32_t won = 0;    // winning hands
    int32_t total = 0;  // credit total; may go below 0, there is no credit check
};

// Counters hold 32-bit values and stop at their limits instead of failing, so
// even an endless session never stops the game.
constexpr int32_t addClamped(int32_t value, int64_t delta) {
    const int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// The credit total can take a bet of `bet` credits without passing its floor.
constexpr bool coversBet(int32_t total, int64_t bet) {
    return static_cast<int64_t>(total) - bet >= std::numeric_limits<int32_t>::min();
}

}  // namespace poker
