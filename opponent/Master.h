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
#include <vector>

#include "opponent/HandInference.h"
#include "opponent/Strategy.h"

namespace opponent {

// Parts that can be switched off to measure what each is worth.
struct MasterParts {
    bool inference = true;  // off: every unseen card equally likely in the opponent's hand
    bool lookahead = true;  // off: the Expert's one-draw ranking and knock rule
};

enum class MasterMove { TakeUpcard, DrawFromDeck, Discard, Knock, Gin };

// How the opponent showed that it has no use for a card: it threw it, or it
// drew from the Deck rather than take it.
enum class ShownKind { Threw, Passed };

// One choice the Master weighed, with the figures it was weighed by.
struct ChoiceFigures {
    MasterMove move = MasterMove::Discard;
    int card = -1;                // the card thrown (Discard, Knock, Gin), the upcard for a draw
    double expectedDeadwood = 0;  // after the next draw and throw; for a knock, the deadwood knocked with
    // The points the side can expect from here, signed (what it wins, less
    // what it loses), and the sampling error of that figure; absent for a
    // choice the look-ahead did not play.
    std::optional<double> expectedPoints;
    double pointsError = 0;
    bool deadCard = false;  // the card thrown can never meld for this side
};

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
    ShownKind shownKind = ShownKind::Threw;
    // The card thrown can never meld for this side: every card that could
    // meld with it is gone or in the opponent's hand.
    bool thrownIsDead = false;
    // A dead card the throw keeps although it is worth more than the card
    // thrown (-1: none); the figures of choices show what keeping it gains.
    int deadKept = -1;
    // The best choices differ by less than the look-ahead's own error: the
    // one-draw ranking decided between them.
    bool closeCall = false;
    int closeTo = -1;           // the card of the choice that was as good
    CardMask keptForRun = 0;    // two cards in a row of a suit the throw keeps
    CardMask keptForGroup = 0;  // a pair the throw keeps
    // Knocking: possible at all, expected points of knocking and of playing
    // on, the chance of an undercut and the opponent's likely deadwood.
    bool couldKnock = false;
    double knockValue = 0;
    double playOnValue = 0;
    double undercutChance = 0;
    double opponentDeadwood = 0;
    // Every choice weighed, the chosen one first, then the rest best first.
    std::vector<ChoiceFigures> choices;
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
    // Also weigh this throw on the same guesses, after the decision and
    // without a say in it, so that a review can set its figures beside the
    // Master's; it is listed among the choices.
    void alsoFigure(int card) { alsoFigure_ = card; }
    // The figures behind the last decision.
    const MasterReasoning& reasoning() const { return reasoning_; }

private:
    bool weighUpcard(const Situation& situation);

    std::mt19937_64 random_;
    MasterParts parts_;
    MasterReasoning reasoning_;
    std::optional<int> knockThrow_;
    int alsoFigure_ = -1;
};

// Cards of hand that can never meld for its side: no meld holding the card
// can be made from the hand and the cards still available to draw.
CardMask deadCards(CardMask hand, CardMask available);

// The chance that the opponent can meld this card, from the inferred chance
// of each card in its hand.
double inferredMeldChance(const HandInference& inference, int value);

}  // namespace opponent
