/*
 * Maps a difficulty to a new strategy object; only the Master is built with the seed.
 */
#include "play/ComputerOpponent.h"

#include "opponent/Classic.h"
#include "opponent/Expert.h"
#include "opponent/Master.h"

namespace play {

std::unique_ptr<opponent::Strategy> strategyForDifficulty(Difficulty difficulty, uint64_t seed) {
    switch (difficulty) {
        case Difficulty::Classic: return std::make_unique<opponent::ClassicStrategy>();
        case Difficulty::Expert: return std::make_unique<opponent::ExpertStrategy>();
        case Difficulty::Master: return std::make_unique<opponent::MasterStrategy>(seed);
    }
    // Reached only for a value outside the enum, which yields no strategy.
    return nullptr;
}

}  // namespace play
