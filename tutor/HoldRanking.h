#pragma once
// All 32 holds of a dealt hand, ranked by their exact value in a game: what
// the hand analyzer shows.
#include <array>
#include <vector>

#include "poker/Games.h"

namespace tutor {

struct RankedHold {
    unsigned heldMask = 0;  // bit i: slot i kept
    double value = 0;       // expected credits back per credit bet
    double lossToBest = 0;  // what it gives up against the best hold, per credit bet
};

// Best first; equal values keep more cards first, then the lower mask, as the
// best play does. Empty unless the hand is five distinct cards 0-51.
std::vector<RankedHold> rankHolds(poker::GameId game, const std::array<int, 5>& dealt, int coins);

}  // namespace tutor
