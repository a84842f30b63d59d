/*
 * Tests the hand classifier, which gives each five-card hand a category number, both as a dealt
 * hand, where draws such as four to a royal count, and as a finished hand. Each row of kCases
 * fixes both answers for one hand. Partly held hands are built with heldSet, which keeps the
 * masked slots and puts filler cards in the others, which must match nothing. CardsToHand is
 * checked against its table of card counts, and a census over every possible deal checks the
 * finished categories against the textbook counts.
 */
#include <gtest/gtest.h>

#include "poker/Census.h"
#include "poker/EvaluatePokerHand.h"
#include "tests/poker/HandText.h"

using namespace poker;
using pokertest::hand;

namespace {

// dealt is the category expected when the hand is judged before the draw, and final the one
// expected after it.
struct Case {
    const char* cards;
    int16_t dealt;  // isFinalHand false
    int16_t final;  // isFinalHand true
};

// One hand per category and the boundaries between neighbours in the test order.
const Case kCases[] = {
    {"AH KH QH JH TH", kRoyal, kRoyal},
    {"TH AH QH KH JH", kRoyal, kRoyal},
    {"AH KS QD JH TC", kStraight, kStraight},            // ace-high, mixed suits
    {"AH KS QH JH TH", kFourToRoyal, kStraight},         // four of them suited
    {"AS 2S 3S 4S 5S", kStraightFlush, kStraightFlush},  // ace low
    {"AS 2H 3S 4S 5S", kStraight, kStraight},
    {"9D KD JD TD QD", kStraightFlush, kStraightFlush},
    {"7C 7H 7S 7D 2H", kFourOfAKind, kFourOfAKind},
    {"KC KH 3S 3D KD", kFullHouse, kFullHouse},
    {"3C 3H KS KD 3D", kFullHouse, kFullHouse},
    {"AH KH QH JH 4H", kFourToRoyal, kFlush},  // a flush with four royal cards
    {"2C 7C 9C JC KC", kFlush, kFlush},
    {"6D 7S 8H 9C TD", kStraight, kStraight},
    {"8C 8H 8S KD 2H", kThreeOfAKind, kThreeOfAKind},
    {"5H 6H 7H 8H 8S", kFourToStraightFlush, kFourToFlush},  // the flush draw outranks a low pair
    {"AS 2S 3S 4S 9D", kFourToStraightFlush, kFourToFlush},
    {"9H TH JH QH QS", kFourToStraightFlush, kHighPair},  // straight-flush draw outranks the pair
    {"4C 4H 9S 9D KH", kTwoPair, kTwoPair},
    {"4C 9H KS 9D 4H", kTwoPair, kTwoPair},
    {"AC AH 3S 7D 9H", kHighPair, kHighPair},
    {"JC 4H JS 7D 9H", kHighPair, kHighPair},
    {"TC TH 3S 7D 9H", kLowPair, kLowPair},
    {"QS KS TS 3H 7D", kThreeToRoyal, kThreeToRoyal},
    {"2D 6D 9D KD 3C", kFourToFlush, kFourToFlush},
    {"2C 3H 4S 5D KH", kFourToOutsideStraight, kFourToOutsideStraight},  // low end
    {"AS 9H TC JD QH", kFourToOutsideStraight, kFourToOutsideStraight},  // high end, though 2 high
    {"AS 2H 3C 4D 9H", kOneHigh, kOneHigh},                              // ace-to-four is no outside straight
    {"JS QH KC AD 5H", kTwoHigh, kTwoHigh},                              // nor jack-to-ace
    {"AS KS 3H 6D 8C", kTwoHighSuited, kTwoHighSuited},
    {"5H 6H 7H 2S 9C", kThreeToStraightFlush, kThreeToStraightFlush},
    {"AH 2H 3H 8S 9C", kThreeToStraightFlush, kThreeToStraightFlush},  // ace low, the ace alone is 1 High
    {"AS KH 3H 6D 8C", kTwoHigh, kTwoHigh},
    {"TS JS 3H 6D 8C", kTenWithCourtSuited, kTenWithCourtSuited},
    {"TS JH 3H 6D 8C", kOneHigh, kOneHigh},
    {"2S 4H 7C 9D 3S", kAllTrash, kAllTrash},
};

// SCOPED_TRACE puts the hand's text on every failure, since the loop runs every row under one
// test.
TEST(EvaluatePokerHand, ClassifiesEachCategoryBeforeAndAfterTheDraw) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.cards);
        const PokerHand h = hand(c.cards);
        EXPECT_EQ(EvaluatePokerHand(h, false), c.dealt);
        EXPECT_EQ(EvaluatePokerHand(h, true), c.final);
    }
}

// The ranks must match the copy slot by slot, so classifying may not reorder or otherwise change
// the hand it is given.
TEST(EvaluatePokerHand, DoesNotChangeTheHand) {
    const PokerHand h = hand("QS KS TS 3H 7D");
    const PokerHand copy = h;
    EvaluatePokerHand(h, false);
    for (int i = 0; i < kHandSize; ++i) EXPECT_EQ(h[i].rank, copy[i].rank);
}

// Mask bit i keeps slot i, so 0b00001 keeps only QS, which rates kOneHigh; with nothing kept the
// fillers leave kAllTrash, and a hand made only of fillers is still all trash even as a finished
// hand.
TEST(EvaluatePokerHand, FillersNeverMatchAnything) {
    struct Held {
        const char* cards;
        unsigned mask;
        int16_t category;
    };
    const Held kHeld[] = {
        {"QS 2H 3C 4D 6H", 0b00001, kOneHigh},
        {"2S 2H 3C 4D 6H", 0b00000, kAllTrash},
        {"JS JH 3C 4D 6H", 0b00011, kHighPair},
        {"2H 3H 4H 5H 9C", 0b01111, kFourToStraightFlush},
        {"2C 3H 4S 5D KH", 0b01111, kFourToOutsideStraight},
        {"TS JS 3H 6D 8C", 0b00011, kTenWithCourtSuited},
        {"AH KH QH JH 4H", 0b11111, kFourToRoyal},
    };
    for (const auto& c : kHeld) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(EvaluatePokerHand(heldSet(hand(c.cards), c.mask), false), c.category);
    }
    PokerHand fillers{};
    for (int i = 0; i < kHandSize; ++i) fillers[i] = fillerCard(i);
    EXPECT_EQ(EvaluatePokerHand(fillers, true), kAllTrash);
}

TEST(CardsToHand, FollowsTheCategoryTable) {
    // expected[c] is the card count for category c from 0 to 22: royal 5, two pair 4, high pair 2,
    // categories 0, 21 and 22 count none, and -1 also gives 0.
    const int16_t expected[] = {0, 5, 5, 4, 5, 4, 5, 5, 3, 4, 4, 2, 3, 4, 2, 4, 2, 3, 2, 2, 1, 0, 0};
    for (int16_t category = 0; category <= 22; ++category) {
        EXPECT_EQ(CardsToHand(category), expected[category]) << category;
    }
    EXPECT_EQ(CardsToHand(-1), 0);
}

}  // namespace

namespace {

// Over every possible hand, the paying categories of a finished hand must
// have the textbook counts, and nothing may fall through.
TEST(EvaluatePokerHand, FinishedHandsOfAllDealsHaveTheTextbookCounts) {
    // categoryCensus(true) counts the finished category of every deal; high pairs are 84480 per
    // rank for jacks to aces, draw categories must be empty for finished hands, slot 0 stays
    // empty, and the counts must add up to kAllHands.
    const CategoryCounts counts = categoryCensus(true);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[kRoyal], 4);
    EXPECT_EQ(counts[kStraightFlush], 36);
    EXPECT_EQ(counts[kFourOfAKind], 624);
    EXPECT_EQ(counts[kFullHouse], 3744);
    EXPECT_EQ(counts[kFlush], 5108);
    EXPECT_EQ(counts[kStraight], 10200);
    EXPECT_EQ(counts[kThreeOfAKind], 54912);
    EXPECT_EQ(counts[kTwoPair], 123552);
    EXPECT_EQ(counts[kHighPair], 4 * 84480);
    EXPECT_EQ(counts[kFourToRoyal], 0);
    EXPECT_EQ(counts[kFourToStraightFlush], 0);
    int64_t sum = 0;
    for (int64_t n : counts) sum += n;
    EXPECT_EQ(sum, kAllHands);
}

}  // namespace
