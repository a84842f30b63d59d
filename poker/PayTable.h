#pragma once
// What a finished hand pays at the fixed stake of 5 credits, and how the
// winnings are counted up on screen.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "poker/Games.h"

namespace poker {

inline constexpr int32_t kStake = 5;

struct Payout {
    int32_t credits;         // added to the credit total
    int32_t countUpStep;     // credits added per step of the count-up
    std::string_view sound;  // played at every step, from the sound folder
};

// The payout of a finished hand's category; nothing for a category that does not pay.
std::optional<Payout> payoutFor(int category);

// What a finished hand (card values 0-51) pays in `game` at `coins` coins. In
// jacks or better 9/6 at 5 coins this is payoutFor of the hand's category; in
// the other games the count-up takes steps of at most 25 credits, and the
// sound grows with the pay per coin as it does there.
std::optional<Payout> payoutIn(GameId game, const std::array<int, 5>& finished, int coins);

// The totals shown after each step of counting `payout` up from `total`:
// whole steps, the last one only what is left.
template <typename Visit>
void countUp(int64_t total, const Payout& payout, Visit&& visit) {
    const int64_t target = total + payout.credits;
    while (total < target) {
        total += payout.countUpStep;
        if (total > target) total = target;
        visit(total);
    }
}

}  // namespace poker
