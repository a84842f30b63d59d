#pragma once
// The Master's advice for the player's seat, with the one line that explains
// it: what the hint (H) shows on the status line when the Master is asked.
// Asking changes nothing in the game.
#include <string>

#include "opponent/MasterExplanation.h"
#include "play/GinGame.h"
#include "play/Hint.h"

namespace play {

struct ExplainedHint {
    Hint hint;                      // the move, as the Expert's hint gives it
    std::string reason;             // "Discard J♣: the computer threw J♦, so it is safe; ..."
    opponent::MasterAdvice advice;  // the figures behind it, for a hint at any depth
};

// Nothing to advise (None, empty reason) while it is not the player's move.
// The advice is the position's (opponent::advise): the same position gives
// the same advice, and the review of the hand names the same move and reason.
// A knock is advised only as the table makes it: throwing the card the knock
// on offer lets go.
ExplainedHint masterHint(const GinGame& game);

// The player's situation as the hint and the review ask about it: a card
// just taken from the Reject stack is kept.
opponent::Situation adviceSituation(opponent::Situation situation, int takenUpcard);

}  // namespace play
