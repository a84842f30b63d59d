#pragma once
// The program's one uniform random generator. It is seeded once from the
// operating system's entropy; tests install a seeded one instead.
#include <cstdint>
#include <memory>
#include <random>

namespace cards {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in [0, n); n > 0.
    virtual uint32_t below(uint32_t n) = 0;
    // Uniform number in [0, 1).
    virtual double uniform() = 0;
};

class EngineRandom final : public RandomSource {
public:
    EngineRandom();                        // seeded from std::random_device
    explicit EngineRandom(uint64_t seed);  // repeatable, for tests and tools
    uint32_t below(uint32_t n) override;
    double uniform() override;

private:
    std::mt19937_64 engine_;
};

// The generator the whole program draws from.
RandomSource& programRandom();
// Replaces the program's generator (tests); nullptr restores the entropy-seeded one.
void setProgramRandom(std::shared_ptr<RandomSource> source);

}  // namespace cards
