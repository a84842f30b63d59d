#pragma once
// A ranked strategy list as the tutor uses it: its lines, best first, and
// which line a hold of a dealt hand matches. Playing the list means keeping
// the hold that matches the earliest line.
#include <array>
#include <memory>
#include <string>

#include "poker/Games.h"

namespace tutor {

class StrategyLines {
public:
    virtual ~StrategyLines() = default;
    virtual int lineCount() const = 0;
    // Line 0 is the first; empty outside the list.
    virtual std::string caption(int line) const = 0;
    // The line the held cards of `dealt` (card numbers 0-51) match; -1 for none.
    virtual int lineOfHold(const std::array<int, 5>& dealt, unsigned heldMask) const = 0;
};

struct ListPlay {
    int line = -1;          // -1: no hold matches any line
    unsigned heldMask = 0;  // the first hold (lowest mask) that matches it
};

// The earliest line any hold of the hand matches, and that hold.
ListPlay listPlayOf(const StrategyLines& lines, const std::array<int, 5>& dealt);

// The written 21-line list of jacks or better: a hold matches the category its
// cards form by themselves when that category keeps exactly that many cards.
std::unique_ptr<StrategyLines> writtenJacksList();

// The list the tutor teaches in `game`; null when the game has none.
std::shared_ptr<const StrategyLines> strategyLinesFor(poker::GameId game);

}  // namespace tutor
