#pragma once
// The Classic computer: it judges its cards through the ten knock-pattern
// tests and keeps one keep value per slot of its hand. The slot order (the
// tests group its melds to the left) and the keep values are its memory
// across the hand, so it must hear of every new hand. It takes the upcard
// when that is worth more than its weakest card, throws the card of the
// lowest keep value, and knocks as soon as a test finds a knock its exact
// count allows.
#include <span>

#include "opponent/KeepValues.h"
#include "opponent/Strategy.h"
#include "rules/HandState.h"

namespace opponent {

class ClassicStrategy : public Strategy {
public:
    void newHand(Seat seat, std::span<const int> dealt) override;
    bool takesUpcard(const Situation& situation) override;
    TurnChoice finishTurn(const Situation& situation) override;

    // The hand in the Classic's own slot order; slot 10 holds the card it weighs or drew.
    const cards::Hand& slots() const { return state_.cards.computerHand; }
    const KeepValues& keepValues() const { return keep_; }

private:
    void see(const Situation& situation);
    // Brings the slots in line with the hand held, for a strategy that joins mid-hand.
    void follow(CardMask ten);
    void resync(CardMask held);
    void evaluate(int count);

    rules::HandState state_;  // its own view: its slots, the knock limit, the Reject stack's height
    KeepValues keep_{};
};

}  // namespace opponent
