#pragma once
// gin-analyze --advise: the Master's advice for a position of the player's
// seat, the call the hint and the review of a hand make.
#include <ostream>
#include <string>
#include <variant>

#include "opponent/Strategy.h"
#include "tools/gin_analyze/Arguments.h"

namespace gin_analyze {

// The position the request names, as the player's seat sees it, or the
// reason it cannot be: ten cards to draw, eleven to throw or knock. The
// lists are each in the order the cards went; a card the opponent took and
// later threw is no longer its own. The upcard is the opponent's last throw
// (before its first, the opening upcard: the one card passed that neither
// side threw). Its throws in your hand are cards you took; holding its last
// throw with eleven cards, you just took it and may not throw it back.
std::variant<opponent::Situation, std::string> advicePosition(const Request& request);

// The advice: the move, the card, the reason and the figures of the best
// choices; with json one object.
void advise(const Request& request, std::ostream& out);

}  // namespace gin_analyze
