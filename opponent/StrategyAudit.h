#pragma once
// Counts two kinds of weak play of a strategy while passing its choices on
// unchanged: throwing a card that completes a meld with cards the opponent is
// known to hold (avoidable when another throw would have left no more burden
// and fed nothing), and taking an upcard that leaves the hand no better (no
// less deadwood; with gin only, no fewer unmelded cards).
#include "opponent/Strategy.h"

namespace opponent {

struct AuditCounts {
    long throws = 0;  // throws that did not end the hand
    long feeds = 0;
    long avoidableFeeds = 0;
    long takes = 0;  // upcards taken
    long idleTakes = 0;
};

// Whether the card melds with two cards of the mask: of its rank, or in a row of its suit.
bool completesMeldWith(CardMask held, int value);

class AuditedStrategy : public Strategy {
public:
    explicit AuditedStrategy(Strategy& inner) : inner_(inner) {}
    void newHand(Seat seat, std::span<const int> dealt) override { inner_.newHand(seat, dealt); }
    bool takesUpcard(const Situation& situation) override;
    TurnChoice finishTurn(const Situation& situation) override;
    const AuditCounts& counts() const { return counts_; }

private:
    Strategy& inner_;
    AuditCounts counts_;
    CardMask beforeTake_ = 0;  // the ten cards held when the upcard was taken, else 0
};

}  // namespace opponent
