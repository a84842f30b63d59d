// The Expert's and the greedy player's decisions on their own, from a
// situation as one side sees it.
#include <gtest/gtest.h>

#include "CardMasks.h"
#include "cards/CardText.h"
#include "opponent/Expert.h"
#include "opponent/Greedy.h"

namespace opponent {
namespace {

using test::card;
using test::cardsOf;

Situation situation(const char* hand, const char* upcard, const char* rejectBelow = "") {
    Situation s;
    s.hand = cardsOf(hand);
    s.upcard = *upcard ? card(upcard) : -1;
    s.rejectStack = cardsOf(rejectBelow) | (*upcard ? bitOf(s.upcard) : 0);
    s.deckCount = 31;
    s.knockLimit = 10;
    return s;
}

TEST(ExpertTest, TakesTheUpcardIntoAMeldButNeverMerelyToPairACard) {
    struct Case {
        const char* upcard;
        bool takes;
    };
    // Melds A-2-3H and 4-5-6S; the 7S, 7D, KS, KH unmatched.
    const char* hand = "AH 2H 3H 4S 5S 6S 7S 7D KS QH";
    for (const Case& c : std::vector<Case>{
             {"7H", true},   // three sevens
             {"3S", true},   // 3-4-5-6S
             {"KD", false},  // pairs the KS, nothing more
             {"8D", false},  // a neighbour of the 7D only
             {"9C", false},  // nothing
         }) {
        SCOPED_TRACE(c.upcard);
        ExpertStrategy expert;
        EXPECT_EQ(expert.takesUpcard(situation(hand, c.upcard)), c.takes);
    }
    ExpertStrategy expert;
    EXPECT_FALSE(expert.takesUpcard(situation(hand, "")));  // an empty Reject stack
}

TEST(ExpertTest, KeepsTheCardJustTakenAndKnocksWithGin) {
    ExpertStrategy expert;
    // A-2-3-4H, 4-5-6S, three sevens and the KS: the 4H just taken completes gin.
    Situation s = situation("AH 2H 3H 4H 4S 5S 6S 7S 7D 7C KS", "");
    s.tookFromReject = card("4H");
    const TurnChoice gin = expert.finishTurn(s);
    EXPECT_EQ(gin.discard, card("KS"));
    EXPECT_TRUE(gin.knock);

    // An unmelded king just taken would be the throw of least deadwood; it stays.
    s = situation("AH 2H 3H 4S 5S 6S 7S 7D 7C KS KD", "");
    s.tookFromReject = card("KD");
    EXPECT_NE(expert.finishTurn(s).discard, card("KD"));
}

TEST(ExpertTest, ThrowsTheCardThatDoesNotFeedTheOpponentsMelds) {
    struct Case {
        const char* opponentTook;
        const char* safeThrow;
    };
    // Two jacks left over, equal for us; the opponent picked up two neighbours
    // of one of them.
    for (const Case& c : std::vector<Case>{{"9S TS", "JH"}, {"9H TH", "JS"}}) {
        SCOPED_TRACE(c.opponentTook);
        Situation s = situation("AH 2H 3H 4S 5S 6S 7D 7C 7H JS JH", "");
        for (int v = 0; v < 52; ++v) {
            if (cardsOf(c.opponentTook) & bitOf(v)) s.memory.took(Seat::Player, v);
        }
        ExpertStrategy expert;
        EXPECT_EQ(expert.finishTurn(s).discard, card(c.safeThrow));
    }
}

TEST(ExpertTest, MeldChanceFollowsWhatTheOpponentShowed) {
    Situation s = situation("AH 2H 3H 4S 5S 6S 7D 7C 7H JS", "");
    // Two more queens in the opponent's hand: a queen always melds there.
    s.memory.took(Seat::Player, card("QH"));
    s.memory.took(Seat::Player, card("QS"));
    EXPECT_DOUBLE_EQ(meldChance(s, card("QD")), 1.0);
    // Every other seven and both neighbours of the 7S are ours: it cannot meld.
    s.hand = cardsOf("AH 2H 3H 4S 5S 6S 7D 7C 7H 8S");
    s.rejectStack = 0;
    EXPECT_DOUBLE_EQ(meldChance(s, card("7S")), 0.0);
    // A card whose rank and suit neighbours the opponent threw is safer.
    Situation shown = situation("AH 2H 3H 4S 5S 6S 7D 7C 7H JS", "");
    const double before = meldChance(shown, card("9D"));
    shown.memory.discarded(Seat::Player, card("9C"));
    shown.memory.discarded(Seat::Player, card("TD"));
    EXPECT_LT(meldChance(shown, card("9D")), before);
    EXPECT_GT(before, 0.0);
}

TEST(ExpertTest, KnocksOnlyWithinTheLimitAndMoreCarefullyLate) {
    struct Case {
        int limit;
        int thrown;  // cards on the Reject stack
        int deadwood;
        bool knocks;
    };
    for (const Case& c : std::vector<Case>{
             {10, 2, 0, true},
             {10, 2, 10, true},
             {10, 2, 11, false},
             {0, 2, 0, true},  // Simple: gin only
             {0, 2, 1, false},
             {3, 2, 3, true},  // Oklahoma with a three
             {3, 2, 4, false},
             {10, 24, 9, false},  // late: the opponent's hand has tightened
             {10, 24, 3, true},
         }) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.thrown << " " << c.deadwood);
        Situation s;
        s.knockLimit = c.limit;
        for (int v = 0; v < c.thrown; ++v) s.rejectStack |= bitOf(51 - v);
        EXPECT_EQ(expertKnocks(s, c.deadwood), c.knocks);
    }
}

TEST(ExpertTest, ExpectedDeadwoodNeverExceedsThePresentCount) {
    const CardMask ten = cardsOf("AH 2H 3H 4S 5S 6S 7D 7C KS QD");
    const CardMask unseen = kAllCards & ~ten;
    const double expected = expectedDeadwood(ten, unseen);
    EXPECT_LT(expected, 34.0);  // 7 + 7 + 10 + 10, some draws help
    EXPECT_GT(expected, 0.0);
    EXPECT_DOUBLE_EQ(expectedDeadwood(ten, 0), 34.0);  // nothing left to draw
    // One card left over: a draw can only lower it.
    EXPECT_LE(expectedDeadwood(cardsOf("AH 2H 3H 4S 5S 6S 7D 7C 7H 8H"), unseen), 8.0);
    EXPECT_DOUBLE_EQ(expectedDeadwood(cardsOf("AH 2H 3H 4H 4S 5S 6S 7D 7C 7H"), unseen), 0.0);
}

TEST(GreedyTest, TakesOnlyWhatLowersItsDeadwoodAndKnocksAtOnce) {
    const CardMask held = cardsOf("2H 3H 7S 7D 9C JC QD KS 5D AS");
    EXPECT_TRUE(greedyTakesUpcard(held, card("4H")));
    EXPECT_FALSE(greedyTakesUpcard(held, card("KD")));
    EXPECT_FALSE(greedyTakesUpcard(held, -1));

    GreedyStrategy greedy;
    Situation s = situation("AH 2H 3H 4S 5S 6S 7D 7C 7H 9S KS", "");
    const TurnChoice choice = greedy.finishTurn(s);
    EXPECT_EQ(choice.discard, card("KS"));
    EXPECT_TRUE(choice.knock);  // 9 within the limit of 10, whatever the hand's stage
    s.knockLimit = 0;
    EXPECT_FALSE(greedy.finishTurn(s).knock);
}

}  // namespace
}  // namespace opponent
