#pragma once
// The strategy that plays the computer's side at a difficulty: the Classic,
// the Expert, or the Master with its random stream seeded here.
#include <cstdint>
#include <memory>

#include "opponent/Strategy.h"
#include "play/GinOptions.h"

namespace play {

std::unique_ptr<opponent::Strategy> strategyForDifficulty(Difficulty difficulty, uint64_t seed);

}  // namespace play
