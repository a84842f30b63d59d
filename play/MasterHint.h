#pragma once
// The Master's advice for the player's seat, with the one line that explains
// it: what the hint (H) shows on the status line when the Master is asked.
// Asking changes nothing in the game.
#include <cstdint>
#include <string>

#include "play/GinGame.h"
#include "play/Hint.h"

namespace play {

struct ExplainedHint {
    Hint hint;           // the move, as the Expert's hint gives it
    std::string reason;  // "Discard J♣: the computer threw J♦, so it is safe; ..."
};

// Nothing to advise (None, empty reason) while it is not the player's move.
// The same seed and position give the same advice. A knock is advised only
// as the table makes it: throwing the card the knock on offer lets go.
ExplainedHint masterHint(const GinGame& game, uint64_t seed);

// The seed the hint asks with: the hand's serial and the moves made so far,
// so asking again in the same position gives the same advice and asking
// draws nothing from the program's random stream.
uint64_t masterHintSeed(const GinGame& game);

}  // namespace play
