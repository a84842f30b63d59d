#pragma once
// The Master computer. Like the Expert it counts every arrangement of its
// hand, but it reads the opponent: each card the opponent took, passed or
// threw shifts the chance that it holds each unseen card. Its top choices
// are played a few turns forward against hidden hands drawn from that
// inference, a knock is weighed in expected points against playing on (the
// undercut risk and the defender's lay-offs included), and it may take the
// opening upcard only to keep it from the opponent. It sees only its seat's
// Situation; its random choices come from one stream seeded once.
#include <cstdint>
#include <optional>
#include <random>

#include "opponent/HandInference.h"
#include "opponent/Strategy.h"

namespace opponent {

// Parts that can be switched off to measure what each is worth.
struct MasterParts {
    bool inference = true;  // off: every unseen card equally likely in the opponent's hand
    bool lookahead = true;  // off: the Expert's one-draw ranking and knock rule
};

enum class MasterMove { TakeUpcard, DrawFromDeck, Discard, Knock, Gin };

// The figures a decision was made by, for the hint that explains it.
struct MasterReasoning {
    MasterMove move = MasterMove::DrawFromDeck;
    int card = -1;  // the upcard for a draw, the card thrown otherwise
    // Upcard: whether it melds for us, or is taken to keep it from the opponent.
    bool upcardMelds = false;
    bool upcardDenied = false;
    // The card thrown: the chance that the opponent melds it, and a card of
    // its rank or a suit neighbour the opponent threw or passed (-1: none).
    double feedChance = 0;
    int shownByOpponent = -1;
    CardMask keptForRun = 0;    // two cards in a row of a suit the throw keeps
    CardMask keptForGroup = 0;  // a pair the throw keeps
    // Knocking: possible at all, expected points of knocking and of playing
    // on, the chance of an undercut and the opponent's likely deadwood.
    bool couldKnock = false;
    double knockValue = 0;
    double playOnValue = 0;
    double undercutChance = 0;
    double opponentDeadwood = 0;
};

class MasterStrategy : public Strategy {
public:
    explicit MasterStrategy(uint64_t seed, MasterParts parts = {});
    bool takesUpcard(const Situation& situation) override;
    TurnChoice finishTurn(const Situation& situation) override;
    // Where the table lets a knock throw only one card (the player's knock
    // throws the card the exact count lets go): knocks throw only that card;
    // a negative card allows no knock. Gin is not affected.
    void knockOnlyThrowing(int card) { knockThrow_ = card; }
    // The figures behind the last decision.
    const MasterReasoning& reasoning() const { return reasoning_; }

private:
    std::mt19937_64 random_;
    MasterParts parts_;
    MasterReasoning reasoning_;
    std::optional<int> knockThrow_;
};

// The chance that the opponent can meld this card, from the inferred chance
// of each card in its hand.
double inferredMeldChance(const HandInference& inference, int value);

}  // namespace opponent
