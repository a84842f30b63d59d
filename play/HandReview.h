#pragma once
// A review of the player's draws and discards of one hand, from the engine's
// move log: where the Master would have chosen otherwise, its choice, the
// figures it decided by for either move, and the kind of mistake a move was
// with the points it cost. Data only; the window words it. The Master's
// advice for each move is the hint's for the same position.
#include <optional>
#include <string>
#include <vector>

#include "opponent/CardMemory.h"
#include "opponent/MasterExplanation.h"
#include "play/GinGame.h"

namespace play {

// A move of one side's turn, the way the review compares them.
struct ReviewMove {
    MoveRecord::Kind kind = MoveRecord::Kind::DrawFromDeck;
    int card = -1;  // the upcard taken, the card drawn from the Deck, the card thrown
};

// What a move the Master would not have made did wrong, the first that fits.
enum class MistakeKind {
    None,
    FedOpponent,          // the computer took the card thrown into a meld
    KeptDeadCard,         // a card that can never meld stayed, worth more than the one thrown
    KnockedIntoUndercut,  // the knock was undercut where the Master played on
    PassedMeldCard,       // the upcard would have made a meld
    Other,                // the Master's figures are better beyond their error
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
    // The points expected from here, as the Master's look-ahead weighed
    // either move on the same guesses, and the error of their difference.
    std::optional<double> pointsPlayed;
    std::optional<double> pointsMaster;
    double pointsError = 0;
    std::string masterReason;       // the Master's one line about its choice
    opponent::MasterAdvice advice;  // all of the Master's figures for the position
    // A mistake: the Master chose otherwise and its figures show the move
    // played worse beyond their error (a close call is no mistake).
    bool mistake = false;
    MistakeKind mistakeKind = MistakeKind::None;
    double pointsCost = 0;  // what the mistake cost, in points expected
};

// The player's moves of the log in order (a knock with its discard is one
// entry). undercut: the hand ended in the player's knock being undercut.
// The same log gives the same review.
std::vector<ReviewEntry> reviewHand(const std::vector<MoveRecord>& moves, bool undercut = false);

// The mistakes of reviews by kind, with the points each kind cost in all.
struct MistakeTally {
    MistakeKind kind = MistakeKind::None;
    int count = 0;
    double points = 0;
};
std::vector<MistakeTally> tallyMistakes(const std::vector<ReviewEntry>& entries);

}  // namespace play
