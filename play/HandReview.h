#pragma once
// A review of the player's draws and discards of one hand, from the engine's
// move log: where the Master would have chosen otherwise, its choice and the
// deadwood expected after either move. Data only; the window words it.
#include <cstdint>
#include <string>
#include <vector>

#include "opponent/CardMemory.h"
#include "play/GinGame.h"

namespace play {

// A move of one side's turn, the way the review compares them.
struct ReviewMove {
    MoveRecord::Kind kind = MoveRecord::Kind::DrawFromDeck;
    int card = -1;  // the upcard taken, the card drawn from the Deck, the card thrown
};

struct ReviewEntry {
    ReviewMove played;
    ReviewMove master;  // the Master's move in the same place
    bool masterAgrees = true;
    opponent::CardMask handBefore = 0;  // the player's cards before the move: ten to draw, eleven to throw
    int upcard = -1;                    // the upcard on offer before a draw
    // The deadwood expected at the end of the turn: after a draw, once the
    // best card is thrown; after a discard, once one more card is drawn and
    // the best card thrown again; after a knock, the deadwood knocked with.
    double expectedPlayed = 0;
    double expectedMaster = 0;
    std::string masterReason;  // the Master's one line about its choice
};

// The player's moves of the log in order (a knock with its discard is one
// entry). The same log and seed give the same review.
std::vector<ReviewEntry> reviewHand(const std::vector<MoveRecord>& moves, uint64_t seed);

}  // namespace play
