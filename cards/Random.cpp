/*
 * Holds one program-wide random source behind a function-local shared pointer. programRandom
 * returns a reference to whichever source is installed, and setProgramRandom swaps it, installing
 * a fresh entropy-seeded engine when given null.
 */
#include "cards/Random.h"

namespace cards {

EngineRandom::EngineRandom() {
    std::random_device entropy;
    // Four draws from random_device pass through seed_seq, which spreads them over the whole
    // 64-bit engine state.
    std::seed_seq seq{entropy(), entropy(), entropy(), entropy()};
    engine_.seed(seq);
}

EngineRandom::EngineRandom(uint64_t seed) : engine_(seed) {}

uint32_t EngineRandom::below(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(engine_); }

double EngineRandom::uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

namespace {
std::shared_ptr<RandomSource>& current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<EngineRandom>();
    return source;
}
}  // namespace

RandomSource& programRandom() { return *current(); }

void setProgramRandom(std::shared_ptr<RandomSource> source) {
    current() = source ? std::move(source) : std::make_shared<EngineRandom>();
}

}  // namespace cards
