// The Expert when only gin ends a hand: every unmelded card weighs heavily,
// so feeding the opponent a meld must weigh as much.
#include <gtest/gtest.h>

#include "CardMasks.h"
#include "cards/CardText.h"
#include "opponent/Expert.h"

namespace opponent {
namespace {

using test::card;
using test::cardsOf;

// The Expert has just taken the 5S; the opponent picked up two jacks.
Situation jacksOnTheOtherSide(int knockLimit) {
    Situation s;
    s.hand = cardsOf("AS 2C 4S 5S 5C 6S 7S 8S TS JS JC");
    s.tookFromReject = card("5S");
    s.rejectStack = cardsOf("9H KD 3D");
    s.deckCount = 24;
    s.knockLimit = knockLimit;
    s.memory.took(Seat::Player, card("JH"));
    s.memory.took(Seat::Player, card("JD"));
    return s;
}

TEST(ExpertGinOnlyTest, NeverThrowsTheCardThatCompletesTheOpponentsKnownGroup) {
    for (int limit : {0, 10}) {
        SCOPED_TRACE(limit);
        ExpertStrategy expert;
        const TurnChoice choice = expert.finishTurn(jacksOnTheOtherSide(limit));
        EXPECT_NE(choice.discard, card("JC"));
        EXPECT_NE(choice.discard, card("5S"));
        EXPECT_FALSE(choice.knock);
    }
}

TEST(ExpertGinOnlyTest, FeedingCostsAsMuchAsAnUnmeldedCardOfTheVariant) {
    // With gin only, an unmelded card weighs its points and a heavy constant.
    EXPECT_GT(feedCost(0), 2 * feedCost(10));
    EXPECT_DOUBLE_EQ(feedCost(10), feedCost(7));
}

}  // namespace
}  // namespace opponent
