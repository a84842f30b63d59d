#pragma once
// A way of playing one side of a gin rummy hand from what that side can see:
// whether to take the upcard, which card to throw and whether to knock. The
// engine's Expert computer, the hint and the match tool all ask through this.
#include <span>

#include "opponent/CardMemory.h"

namespace opponent {

// The table as one side sees it.
struct Situation {
    CardMask hand = 0;           // the side's cards: ten, or eleven after its draw
    int upcard = -1;             // top of the Reject stack, -1 when it is empty
    CardMask rejectStack = 0;    // every card on the Reject stack, the upcard included
    int deckCount = 0;           // cards left in the Deck
    int knockLimit = 10;         // the highest deadwood a side may knock with
    int tookFromReject = -1;     // the card just taken from the Reject stack, else -1
    Seat seat = Seat::Computer;  // the seat of the side deciding
    CardMemory memory;

    // What this side and its opponent have shown.
    const SeatRecord& self() const { return memory.of(seat); }
    const SeatRecord& opponent() const { return memory.of(otherSeat(seat)); }
    // Cards whose place this side cannot know: in the Deck or the opponent's hand.
    CardMask unseen() const { return kAllCards & ~hand & ~rejectStack & ~opponent().known(); }
};

// What a side does once it holds eleven cards.
struct TurnChoice {
    int discard = -1;    // value of the card to throw
    bool knock = false;  // knock (or go gin) with the remaining ten
};

class Strategy {
public:
    virtual ~Strategy() = default;
    // A hand is dealt: the seat this side plays and its ten cards in the
    // order they were dealt. A strategy with memory across the hand starts it here.
    virtual void newHand(Seat /*seat*/, std::span<const int> /*dealt*/) {}
    // Ten cards held: take the upcard rather than the top of the Deck?
    virtual bool takesUpcard(const Situation& situation) = 0;
    // Eleven cards held: the card to throw and whether to knock.
    virtual TurnChoice finishTurn(const Situation& situation) = 0;
};

}  // namespace opponent
