#include <gtest/gtest.h>

#include "poker/EvaluatePokerHand.h"
#include "tests/poker/FakeScreen.h"
#include "tests/poker/HandText.h"
#include "tutor/Advisor.h"

using namespace poker;
using pokertest::hand;

namespace {

struct Judgement {
    const char* dealt;
    unsigned held;       // bit i = slot i
    bool accepted;
    const char* sound;   // when refused
};

// Each hand is judged by a fresh advisor: no refusal has been made yet.
const Judgement kJudgements[] = {
    {"JH JS 4D 7C 9S", 0b00011, true, ""},            // the pair of jacks
    {"JH JS 4D 7C 9S", 0b10011, false, "wrong.wav"},  // right category, one card too many
    {"JH JS 4D 7C 9S", 0b00001, false, "wrong2.wav"}, // one jack is 1 High
    {"2S 4H 7C 9D 3S", 0b00000, true, ""},            // all trash: hold nothing
    {"2S 4H 7C 9D 3S", 0b00100, false, "wrong2.wav"},
    {"2S 4H 7C 9D 3S", 0b00011, false, "wrong3.wav"},
    {"AH KH QH JH 4H", 0b11111, false, "wrong.wav"},  // a flush, but four to a royal is better
    {"AH KH QH JH 4H", 0b01111, true, ""},
    {"AS KH QD 3C 7S", 0b00011, true, ""},            // any two of three unsuited high cards
    {"AS KH QD 3C 7S", 0b00110, true, ""},
    {"AS KH QD 3C 7S", 0b00111, false, "wrong.wav"},
    {"2C 3H 4S 5D 5H", 0b01111, false, "wrong.wav"},  // the low pair ranks above the straight draw
    {"2C 3H 4S 5D 5H", 0b11000, true, ""},
};

TEST(Advisor, JudgesHoldsByCategoryAndCount) {
    for (const auto& j : kJudgements) {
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
                  j.accepted ? (best % 2 == 1 ? tutor::kEvenStripe : tutor::kOddStripe)
                             : tutor::kBestPlayAfterMistake);
    }
}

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

TEST(Advisor, ColoursTheStrategyList) {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor(list);
    advisor.resetToStripes();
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
