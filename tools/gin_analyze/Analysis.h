#pragma once
// The modes of gin-analyze, each writing its report to a stream.
#include <cstdint>
#include <ostream>
#include <vector>

#include "cards/Card.h"
#include "play/GinOptions.h"
#include "play/HeadToHead.h"

namespace gin_analyze {

// What the game's evaluation finds in one hand, next to the exact minimum.
void describeHand(const std::vector<cards::Card>& hand, int knockLimit, std::ostream& out);
// Whole hands played headless through the engine.
void selfPlay(long hands, uint64_t seed, play::Variant variant, std::ostream& out);
// Random hands: how often, and by how much, the pattern tests leave more
// deadwood than the exact minimum.
void compare(long hands, uint64_t seed, std::ostream& out);
// Two contenders over many hands: points, hands won, gins, knocks and
// undercuts of each, and A's share of the points with its 95% interval.
void match(play::Contender a, play::Contender b, long hands, uint64_t seed, play::Variant variant, bool json,
           std::ostream& out);

// The exact end of a hand: the knocker (ten or eleven cards) against the
// defender's ten; one JSON object, or the same facts as text.
void settle(const std::vector<cards::Card>& knocker, const std::vector<cards::Card>& defender, bool json,
            std::ostream& out);

}  // namespace gin_analyze
