#include <gtest/gtest.h>

#include "cards/CardText.h"
#include "opponent/KnockPatterns.h"
#include "tests/common/TestCards.h"

namespace opponent {
namespace {

using testcards::computerHand;
using testcards::keepValueOf;

// The computer's hand after its draw, with the knock allowed.
struct ComputerEvaluation {
    rules::HandState state;
    KeepValues keep{};

    explicit ComputerEvaluation(const std::string& cards, int rejectCards = 5, int16_t limit = 10) {
        state.cards.computerHand = computerHand(cards);
        state.isComputerTurn = true;
        state.mayComputerKnock = true;
        state.knockLimit = limit;
        state.cards.rejectStack.assign(rejectCards + 1, cards::Card::fromValue(0));
    }
    KnockFinding run() { return evaluateHand(state, state.cards.computerHand, keep); }
};

std::string text(const cards::Card& card) { return cards::cardText(card); }

struct ComputerCase {
    const char* name;
    const char* hand;
    int rejectCards;
    int16_t limit;
    KnockTest test;
    Settlement settlement;
    int k;
    const char* discard;
};

class ComputerKnockTest : public ::testing::TestWithParam<ComputerCase> {};

TEST_P(ComputerKnockTest, FindsTheArrangementAndTheSettlement) {
    const ComputerCase& c = GetParam();
    ComputerEvaluation e(c.hand, c.rejectCards, c.limit);
    const KnockFinding f = e.run();
    EXPECT_EQ(testName(f.test), std::string(testName(c.test)));
    EXPECT_EQ(f.settlement, c.settlement);
    EXPECT_EQ(f.k, c.k);
    if (*c.discard) {
        EXPECT_EQ(text(f.knockDiscard), c.discard);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ComputerKnockTest,
    ::testing::Values(ComputerCase{"three_groups_knock", "2H 2S 2D 7H 7S 7D QH QS QD 4C 9C", 5, 10,
                                   KnockTest::CanKnock333, Settlement::ComputerKnock, 4, "9C"},
                      ComputerCase{"leftover_worth_ten", "2H 2S 2D 7H 7S 7D QH QS QD TC KC", 5, 10,
                                   KnockTest::CanKnock333, Settlement::ComputerKnock, 10, "KC"},
                      // Late in the hand (19 cards on the Reject stack) a deadwood above 5 does not knock.
                      ComputerCase{"late_hand_holds", "2H 2S 2D 7H 7S 7D QH QS QD 6C 9C", 19, 10,
                                   KnockTest::CanKnock333, Settlement::None, 6, "9C"},
                      ComputerCase{"eighteen_still_knocks", "2H 2S 2D 7H 7S 7D QH QS QD 6C 9C", 18, 10,
                                   KnockTest::CanKnock333, Settlement::ComputerKnock, 6, "9C"},
                      // 4-10 of one suit and three queens: a leftover extends a run, so it is gin.
                      ComputerCase{"gin_by_extension", "4H 5H 6H 7H 8H 9H TH QS QD QC 2S", 5, 10,
                                   KnockTest::CanKnock333, Settlement::ComputerGin, 2, ""},
                      ComputerCase{"run5_group4", "3S 4S 5S 6S 7S 9H 9S 9D 9C KD AH", 5, 10, KnockTest::canKnock541,
                                   Settlement::ComputerKnock, 1, "KD"},
                      // A leftover extends the run of four: gin, which the computer plays as a
                      // knock with deadwood 0, discarding the other leftover; so even in Simple.
                      ComputerCase{"run5_run4_gin_knocks", "3S 4S 5S 6S 7S 8H 9H TH JH QH KD", 5, 0,
                                   KnockTest::canKnock541, Settlement::ComputerKnock, 0, "KD"},
                      ComputerCase{"simple_no_knock", "2H 2S 2D 7H 7S 7D QH QS QD 4C 9C", 5, 0, KnockTest::CanKnock333,
                                   Settlement::None, 4, "9C"},
                      ComputerCase{"only_a_group", "2H 5S 8D JH JS JC 3C 6H 9S KD AD", 5, 10, KnockTest::canKnock3,
                                   Settlement::None, 44, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KnockPatternsTest, TheCandidateEvaluationCannotKnock) {
    ComputerEvaluation e("2H 2S 2D 7H 7S 7D QH QS QD 4C 9C");
    e.state.mayComputerKnock = false;
    EXPECT_EQ(e.run().settlement, Settlement::None);
}

TEST(KnockPatternsTest, RecordsTheArrangementForTheComputer) {
    ComputerEvaluation e("2H 2S 2D 7H 7S 7D QH QS QD 4C 9C");
    e.run();
    EXPECT_EQ(keepValueOf(e.state.cards.computerHand, e.keep, "QS"), 10);
    EXPECT_EQ(keepValueOf(e.state.cards.computerHand, e.keep, "4C"), 0);
    ASSERT_EQ(e.state.computerDeadwood.size(), 2u);
    EXPECT_EQ(text(e.state.computerDeadwood[0]), "4C");
    EXPECT_EQ(e.state.computerDeadwood[1].rank, 0);
}

TEST(KnockPatternsTest, GroupsTheMeldsAtTheLeftOfTheComputersHand) {
    // A run of four and a group of three: canKnock433 moves them to slots 0-3 and 4-6.
    // Slot 10 (the card weighed or drawn) takes no part in the grouping.
    ComputerEvaluation e("KD 3S 2C 4S JH 5S 8H 6S 2D 2H 9C");
    const KnockFinding f = e.run();
    ASSERT_EQ(f.test, KnockTest::canKnock433);
    const auto& hand = e.state.cards.computerHand;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hand[i].suit, 1) << i;
    for (int i = 4; i < 7; ++i) EXPECT_EQ(hand[i].rank, 2) << i;
    // The hand still holds the same eleven cards.
    std::vector<int> before, after;
    for (const auto& card : computerHand("KD 3S 2C 4S JH 5S 8H 6S 2D 2H 9C")) before.push_back(card.value);
    for (const auto& card : hand) after.push_back(card.value);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
}

TEST(KnockPatternsTest, TwoMeldsOfThreeKeepTheArrangementWithTheLowerRest) {
    // 5-6-7 of hearts with the group of 7s is possible only one way at a time:
    // groups 7s + 5s leave 6H 8D... ; the search keeps the lowest five leftovers.
    ComputerEvaluation e("5H 6H 7H 7S 7D 5S 5D KC QC JD 2C", 5, 10);
    const KnockFinding f = e.run();
    ASSERT_EQ(f.test, KnockTest::canKnock33);
    // Two groups (5s and 7s) leave 6H 2C JD QC KC = 38; the run 5-6-7 with either group leaves more.
    EXPECT_EQ(cards::cardsText(std::vector<cards::Card>(f.leftovers.begin(), f.leftovers.end())), "2C 6H JD QC KC");
    EXPECT_EQ(f.k, 28);
}

TEST(KnockPatternsTest, AHandWithoutMeldsLeavesEverythingAsDeadwood) {
    ComputerEvaluation e("2H 4S 6D 8C TH QS KD AC 3D 5C JS");
    const KnockFinding f = e.run();
    EXPECT_EQ(f.test, KnockTest::None);
    EXPECT_EQ(e.state.computerDeadwood.size(), 11u);
    EXPECT_EQ(text(e.state.computerDeadwood[0]), "AC");
    EXPECT_EQ(text(e.state.computerDeadwood[10]), "KD");
}

TEST(KnockPatternsTest, ThePlayersDrawOffersTheKnockAndItsDealtGinSettlesAtOnce) {
    rules::HandState state;
    KeepValues keep{};
    state.knockLimit = 10;
    state.hasDrawn = true;
    const auto cards = testcards::hand("2H 2S 2D 7H 7S 7D QH QS QD 4C 9C");
    KnockFinding f = evaluateHand(state, cards, keep);
    EXPECT_EQ(f.settlement, Settlement::PlayerKnockOffer);
    EXPECT_EQ(text(f.knockDiscard), "9C");
    ASSERT_EQ(state.playerDeadwood.size(), 1u);  // the offer keeps the counted card alone
    EXPECT_EQ(text(state.playerDeadwood[0]), "4C");

    state.hasDrawn = false;
    EXPECT_EQ(evaluateHand(state, cards, keep).settlement, Settlement::None);

    // Ten dealt cards that are gin settle without a draw.
    const auto gin = testcards::hand("2H 2S 2D 7H 7S 7D QH QS QD QC");
    EXPECT_EQ(evaluateHand(state, gin, keep).settlement, Settlement::PlayerGin);
}

TEST(KnockPatternsTest, SwapValuesCopiesOverTheDestinationRange) {
    rules::CardArray a(2), b(3), c(1);
    const rules::CardArray d = rules::CardArray(testcards::hand("AH 2H")),
                           e = rules::CardArray(testcards::hand("3H 4H 5H")),
                           f = rules::CardArray(testcards::hand("6H 7H"));
    swapValues(a, b, c, d, e, f);
    EXPECT_EQ(text(a[1]), "2H");
    EXPECT_EQ(text(b[2]), "5H");
    EXPECT_EQ(text(c[0]), "6H");

    rules::CardArray d2(2), e2(3), f2(2);
    swapValuesReverse(a, b, c, d2, e2, f2);
    EXPECT_EQ(text(e2[0]), "3H");
    EXPECT_EQ(f2[1].rank, 0);  // only the source's range is copied
}

// The shapes see a gin in A-5 of spades, 8-Q of clubs and the 4C, throwing
// the 8C; the exact count needs the 4C thrown for gin and leaves 4 after the
// 8C. The Classic computer knocks by what the exact count allows: never
// with the Simple limit of 0, as before within the Standard limit of 10.
TEST(ClassicKnockTest, NeverKnocksAboveTheLimitByTheExactCount) {
    const char* hand = "4S 3S 2S AS QC JC TC 9C 5S 4C 8C";
    ComputerEvaluation simple(hand, 5, 0);
    const KnockFinding strict = simple.run();
    EXPECT_EQ(strict.settlement, Settlement::None);
    ComputerEvaluation standard(hand, 5, 10);
    const KnockFinding loose = standard.run();
    EXPECT_EQ(loose.settlement, Settlement::ComputerKnock);
    EXPECT_EQ(text(loose.knockDiscard), "8C");
}

}  // namespace
}  // namespace opponent
