/*
 * Tests the tutor's Advisor, which judges the cards a player holds against the best play for the
 * dealt hand and colours a strategy list, here a FakeStrategyList that records each row's label.
 * Each test deals a hand from text, takes its category from EvaluatePokerHand, and passes it to
 * judgeHolds. It then checks the verdict and the error flag, the list's labels, or the judgement
 * reported through onJudged and lastJudgement. Mode and tolerance are set before judging, and a
 * last test checks heldCardsText.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "poker/EvaluatePokerHand.h"
#include "tests/poker/FakeScreen.h"
#include "tests/poker/HandText.h"
#include "tutor/Advisor.h"

using namespace poker;
using pokertest::hand;

namespace {

// One table row: the hand as text, the held mask, and whether the advisor should accept it or
// refuse it with the given sound.
struct Judgement {
    const char* dealt;
    unsigned held;  // bit i = slot i
    bool accepted;
    const char* sound;  // when refused
};

// Each hand is judged by a fresh advisor: no refusal has been made yet.
const Judgement kJudgements[] = {
    {"JH JS 4D 7C 9S", 0b00011, true, ""},             // the pair of jacks
    {"JH JS 4D 7C 9S", 0b10011, false, "wrong.wav"},   // right category, one card too many
    {"JH JS 4D 7C 9S", 0b00001, false, "wrong2.wav"},  // one jack is 1 High
    {"2S 4H 7C 9D 3S", 0b00000, true, ""},             // all trash: hold nothing
    {"2S 4H 7C 9D 3S", 0b00100, false, "wrong2.wav"},
    {"2S 4H 7C 9D 3S", 0b00011, false, "wrong3.wav"},
    {"AH KH QH JH 4H", 0b11111, false, "wrong.wav"},  // a flush, but four to a royal is better
    {"AH KH QH JH 4H", 0b01111, true, ""},
    {"AS KH QD 3C 7S", 0b00011, true, ""},  // any two of three unsuited high cards
    {"AS KH QD 3C 7S", 0b00110, true, ""},
    {"AS KH QD 3C 7S", 0b00111, false, "wrong.wav"},
    {"2C 3H 4S 5D 5H", 0b01111, false, "wrong.wav"},  // the low pair ranks above the straight draw
    {"2C 3H 4S 5D 5H", 0b11000, true, ""},
};

// Categories count from 1 and label rows from 0, so the best play's row is best - 1. An accepted
// hold leaves that row striped by its index parity: a category of 3 sits at row 2 and takes
// kEvenStripe. A refused hold marks the row kBestPlayAfterMistake instead.
TEST(Advisor, JudgesHoldsByCategoryAndCount) {
    for (const auto& j : kJudgements) {
        // The mask prints in decimal, so 0b10011 appears as 19 in a failure message.
        SCOPED_TRACE(std::string(j.dealt) + " held " + std::to_string(j.held));
        pokertest::FakeStrategyList list;
        tutor::Advisor advisor(list);
        const PokerHand dealt = hand(j.dealt);
        const int16_t best = EvaluatePokerHand(dealt, false);
        const HoldVerdict verdict = advisor.judgeHolds(dealt, j.held, best);
        EXPECT_EQ(verdict.accepted, j.accepted);
        EXPECT_EQ(verdict.warningSound, j.accepted ? "" : j.sound);
        EXPECT_EQ(advisor.isErrorShown(), !j.accepted);
        EXPECT_EQ(list.labels[best - 1],
                  j.accepted ? (best % 2 == 1 ? tutor::kEvenStripe : tutor::kOddStripe) : tutor::kBestPlayAfterMistake);
    }
}

// The same one-jack hold is refused once, then accepted with the error cleared. A third call is
// refused again, so the single allowed refusal starts over after an accepted hand.
TEST(Advisor, RefusesOnlyOncePerHand) {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor(list);
    const PokerHand dealt = hand("JH JS 4D 7C 9S");
    EXPECT_FALSE(advisor.judgeHolds(dealt, 0b00001, kHighPair).accepted);
    EXPECT_TRUE(advisor.judgeHolds(dealt, 0b00001, kHighPair).accepted);
    EXPECT_FALSE(advisor.isErrorShown());
    // The next hand is judged afresh.
    EXPECT_FALSE(advisor.judgeHolds(dealt, 0b00001, kHighPair).accepted);
}

// Labels go by row = category - 1. Straight flush wins get their own label, while other wins share
// kWinner. A later resetToStripes puts the stripe back over both hints and wins.
TEST(Advisor, ColoursTheStrategyList) {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor(list);
    advisor.resetToStripes();
    // Even rows take kEvenStripe and odd rows kOddStripe, across all 21 rows.
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(list.labels[i], i % 2 == 0 ? tutor::kEvenStripe : tutor::kOddStripe) << i;
    }
    advisor.showBestPlay(kTwoHigh);
    EXPECT_EQ(list.labels[kTwoHigh - 1], tutor::kBestPlayHint);
    advisor.showWin(kStraightFlush);
    EXPECT_EQ(list.labels[kStraightFlush - 1], tutor::kStraightFlushWinner);
    advisor.showWin(kTwoPair);
    EXPECT_EQ(list.labels[kTwoPair - 1], tutor::kWinner);
    advisor.resetToStripes();
    EXPECT_EQ(list.labels[kTwoHigh - 1], tutor::kOddStripe);
}

}  // namespace

namespace {

// Expected judgement under one mode: whether the best play was picked by exact value rather than
// by the list, which mask is pointed to, and whether the hold costs value.
struct ExactCase {
    const char* dealt;
    unsigned held;
    tutor::TutorMode mode;
    bool accepted;
    bool byExactValue;
    unsigned bestMask;  // the play pointed to
    bool losesValue;    // the hold is worth less than the best
};

constexpr auto kList = tutor::TutorMode::StrategyList;
constexpr auto kExact = tutor::TutorMode::Exact;

// K Q J unsuited is worth 0.5153 per credit, more than any two of them: the
// list asks for a two-card hold, the exact analysis for all three.
const ExactCase kExactCases[] = {
    {"KH QD JC 5S 2H", 0b00111, kList, true, true, 0b00011, false},
    {"KH QD JC 5S 2H", 0b00011, kList, true, false, 0b00011, true},
    {"KH QD JC 5S 2H", 0b00111, kExact, true, false, 0b00111, false},
    {"KH QD JC 5S 2H", 0b00011, kExact, false, false, 0b00111, true},
    {"JH JS 4D 7C 9S", 0b00011, kExact, true, false, 0b00011, false},
    {"JH JS 4D 7C 9S", 0b00001, kExact, false, false, 0b00011, true},
    {"JH JS 4D 7C 9S", 0b00001, kList, false, false, 0b00011, true},
    {"AH KH QH JH 4H", 0b11111, kList, false, false, 0b01111, true},
};

// The judgement is caught through onJudged; the ASSERT ends the case if none was reported. For K Q
// J unsuited in list mode, the three-card hold is accepted and flagged as best by exact value, yet
// bestMask stays the list's 0b00011. In exact mode the two-card hold is refused, with bestMask
// 0b00111.
TEST(Advisor, JudgesByExactValueWhereTheListFallsShort) {
    for (const auto& c : kExactCases) {
        SCOPED_TRACE(std::string(c.dealt) + " held " + std::to_string(c.held) +
                     (c.mode == kExact ? " exact" : " list"));
        pokertest::FakeStrategyList list;
        tutor::Advisor advisor(list);
        advisor.setMode(c.mode);
        std::optional<tutor::HoldJudgement> told;
        advisor.onJudged = [&](const tutor::HoldJudgement& j) { told = j; };
        const PokerHand dealt = hand(c.dealt);
        const HoldVerdict verdict = advisor.judgeHolds(dealt, c.held, EvaluatePokerHand(dealt, false));
        EXPECT_EQ(verdict.accepted, c.accepted);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->accepted, c.accepted);
        EXPECT_EQ(told->bestByExactValue, c.byExactValue);
        EXPECT_EQ(told->bestMask, c.bestMask);
        EXPECT_EQ(told->playerMask, c.held);
        EXPECT_EQ(told->costPerCredit() > 0, c.losesValue);
    }
}

// The best hold is worth about 0.5153 per credit and the two-card hold at most 0.4953, so the cost
// is their difference, at least 0.02. Judging in exact mode leaves the kTwoHigh row at its stripe.
TEST(Advisor, ValuesAndCostComeFromTheExactAnalysis) {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor(list);
    advisor.setMode(kExact);
    const PokerHand dealt = hand("KH QD JC 5S 2H");
    advisor.judgeHolds(dealt, 0b00011, EvaluatePokerHand(dealt, false));
    const auto& j = *advisor.lastJudgement();
    EXPECT_NEAR(j.bestValue, 0.5153, 0.00005);
    EXPECT_LE(j.playerValue, 0.4953 + 0.00005);
    EXPECT_NEAR(j.costPerCredit(), j.bestValue - j.playerValue, 1e-12);
    // The exact mode leaves the strategy list's colours alone.
    EXPECT_EQ(list.labels[kTwoHigh - 1], tutor::kOddStripe);
}

// A tolerance of 0.05 lets the roughly 0.02 loss of the two-card hold through. A negative value,
// 1.5 and NaN each put the default back rather than being kept. After that the same hold is
// refused, so the default is below this loss.
TEST(Advisor, ExactToleranceLetsSmallLossesThroughAndRejectsNonsense) {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor(list);
    advisor.setMode(kExact);
    const PokerHand dealt = hand("KH QD JC 5S 2H");
    const int16_t best = EvaluatePokerHand(dealt, false);
    advisor.setExactTolerance(0.05);
    EXPECT_TRUE(advisor.judgeHolds(dealt, 0b00011, best).accepted);
    for (double nonsense : {-0.1, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
        advisor.setExactTolerance(nonsense);
        EXPECT_EQ(advisor.exactTolerance(), tutor::kDefaultExactTolerance) << nonsense;
    }
    EXPECT_FALSE(advisor.judgeHolds(dealt, 0b00011, best).accepted);
}

// Cards are named in slot order with rank and suit sign, ten as "10"; an empty mask gives
// "nothing".
TEST(HeldCardsText, NamesTheHeldCardsWithSuitSigns) {
    const PokerHand dealt = hand("KH QH JH TH 4S");
    EXPECT_EQ(tutor::heldCardsText(dealt, 0b01111), "K\u2665 Q\u2665 J\u2665 10\u2665");
    EXPECT_EQ(tutor::heldCardsText(dealt, 0b10000), "4\u2660");
    EXPECT_EQ(tutor::heldCardsText(dealt, 0), "nothing");
}

}  // namespace
