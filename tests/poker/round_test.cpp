#include <gtest/gtest.h>

#include <stdexcept>

#include "poker/Category.h"
#include "poker/PokerRound.h"
#include "tests/poker/FakeScreen.h"
#include "tests/poker/HandText.h"
#include "tutor/Advisor.h"

using namespace poker;
using pokertest::deckStartingWith;

namespace {

class RoundTest : public ::testing::Test {
protected:
    pokertest::FakeScreen screen;
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor{list};
    pokertest::StackedRandom random;
    PokerRound round{screen, advisor, &random};

    void SetUp() override { round.setAutoDeal(false); }

    // Deals the given cards (then the replacements for slots 0-4).
    void dealStacked(const std::string& cards) {
        random.queue(deckStartingWith(cards));
        round.deckClicked(3);
        ASSERT_TRUE(round.isDrawPending());
        screen.clearRecords();
    }
    void hold(std::initializer_list<int> slots) {
        for (int s : slots) round.toggleHold(s);
    }
    // Holds the whole hand and draws, past the strategy list's one refusal if it has one.
    void keepAllFive() {
        hold({0, 1, 2, 3, 4});
        while (round.isDrawPending()) round.deckClicked(0);
    }
};

TEST_F(RoundTest, DealTakesTheStakeAndAlternatesDirection) {
    dealStacked("JH JS 4D 7C 9S");
    EXPECT_EQ(round.counters().total, -5);
    EXPECT_EQ(round.counters().hands, 1);
    EXPECT_EQ(round.bestCategory(), kHighPair);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(screen.face[i], round.pokerDeck()[i]);

    std::vector<std::vector<int>> orders;
    for (int n = 0; n < 3; ++n) {
        while (round.isDrawPending()) round.deckClicked(3);  // a refusal, then the draw
        screen.flights.clear();
        round.deckClicked(3);
        orders.push_back(screen.flights);
    }
    EXPECT_EQ(orders[0], (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(orders[1], (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(orders[2], (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(round.counters().hands, 4);
}

TEST_F(RoundTest, ReplacementForSlotIIsAlwaysDeckPositionFivePlusI) {
    // Slots 0 and 2 held: 1, 3 and 4 get deck positions 6, 8 and 9.
    dealStacked("QS 2H QD 7C 9S  3C 4C 5C 6C 8D");
    hold({0, 2});
    round.deckClicked(0);
    EXPECT_FALSE(round.isDrawPending());
    EXPECT_EQ(screen.flights, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(screen.face[1], round.pokerDeck()[6]);
    EXPECT_EQ(screen.face[3], round.pokerDeck()[8]);
    EXPECT_EQ(screen.face[4], round.pokerDeck()[9]);
    EXPECT_EQ(round.pokerHand()[0].rank, 12);
    // Every card of the finished hand carries the overlay, held or not.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(screen.overlaid[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(screen.holdMarks[i]) << i;
}

TEST_F(RoundTest, PaysWithCountUpStepsSoundsAndTheWinnerMarked) {
    dealStacked("KC KH 3S 3D KD");
    hold({0, 1, 2, 3, 4});
    round.deckClicked(0);
    EXPECT_TRUE(screen.flights.empty());  // holding all five draws nothing new
    EXPECT_EQ(round.bestCategory(), kFullHouse);
    EXPECT_EQ(screen.totals, (std::vector<int32_t>{20, 40, 40}));
    EXPECT_EQ(screen.sounds, (std::vector<std::string>{"pokerwin3.wav", "pokerwin3.wav"}));
    EXPECT_EQ(round.counters().won, 1);
    EXPECT_EQ(list.labels[kFullHouse - 1], tutor::kWinner);
    EXPECT_EQ(list.labels[0], tutor::kEvenStripe);
}

TEST_F(RoundTest, AnotherGameTakesItsCoinsAndPaysByItsOwnTable) {
    round.setGame(GameId::DeucesWildFull, 1);
    dealStacked("2S 2H 9D 9C 9S");
    EXPECT_EQ(round.counters().total, -1);
    keepAllFive();
    // Five of a kind: 15 a coin, counted up in one step.
    EXPECT_EQ(screen.totals, (std::vector<int32_t>{14, 14}));
    EXPECT_EQ(screen.sounds, (std::vector<std::string>{"pokerwin3.wav"}));
    EXPECT_EQ(round.counters().won, 1);
    EXPECT_EQ(std::count(list.labels.begin(), list.labels.end(), tutor::kWinner), 0);

    // Two pair pays nothing in deuces wild.
    dealStacked("KC KH 3S 3D 8C");
    keepAllFive();
    EXPECT_EQ(round.counters().hands, 2);
    EXPECT_EQ(round.counters().total, 13);
    EXPECT_EQ(round.counters().won, 1);
}

TEST_F(RoundTest, AChangeOfGameWaitsForTheNextDeal) {
    dealStacked("AS AH AD AC 3S");
    round.setGame(GameId::DoubleDoubleBonus96, 2);
    keepAllFive();
    EXPECT_EQ(round.counters().total, -5 + 125);  // bet and paid as jacks or better 9/6 at 5 coins
    EXPECT_EQ(round.game(), GameId::JacksOrBetter96);

    dealStacked("AS AH AD AC 3S");
    EXPECT_EQ(round.counters().total, 120 - 2);
    keepAllFive();
    EXPECT_EQ(round.counters().total, 118 + 800);  // four aces with a 3: 400 a coin
    EXPECT_EQ(round.coins(), 2);
}

TEST_F(RoundTest, ALosingHandPaysNothing) {
    dealStacked("2S 4H 7C 9D 3S  5D 8S TC 6H KH");
    round.deckClicked(0);
    EXPECT_EQ(screen.flights.size(), 5u);
    EXPECT_EQ(std::count(screen.sounds.begin(), screen.sounds.end(), "deal.wav"), 5);
    EXPECT_EQ(round.counters().total, -5);
    EXPECT_EQ(round.counters().won, 0);
}

TEST_F(RoundTest, WrongHoldIsRefusedOnceThenDrawn) {
    dealStacked("JH JS 4D 7C 9S");
    hold({0, 1, 4});  // the right category with an extra card
    round.deckClicked(0);
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_FALSE(round.isPokerBusy());
    EXPECT_EQ(screen.sounds, (std::vector<std::string>{"wrong.wav"}));
    EXPECT_EQ(list.labels[kHighPair - 1], tutor::kBestPlayAfterMistake);
    EXPECT_TRUE(screen.holdMarks[4]);
    EXPECT_TRUE(screen.flights.empty());

    round.deckClicked(0);  // same holds, drawn this time
    EXPECT_FALSE(round.isDrawPending());
    EXPECT_FALSE(advisor.isErrorShown());
    EXPECT_EQ(screen.flights, (std::vector<int>{2, 3}));
}

TEST_F(RoundTest, AutomaticDealingDealsTheNextHandAndIgnoresPlainDeckClicks) {
    round.setAutoDeal(true);
    round.deckClicked(0);
    EXPECT_EQ(round.counters().hands, 0);  // no draw pending: only layer 3 deals
    dealStacked("JH JS 4D 7C 9S");
    hold({0, 1});
    round.deckClicked(0);  // the draw deals the next hand itself
    EXPECT_EQ(round.counters().hands, 2);
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_FALSE(round.isPokerBusy());
}

TEST_F(RoundTest, WithoutHintsTheBestPlayShowsOnlyAfterAMistake) {
    round.setShowBestPlay(false);
    dealStacked("JH JS 4D 7C 9S");
    EXPECT_EQ(list.labels[kHighPair - 1], tutor::kEvenStripe);
    hold({0});
    round.deckClicked(0);
    EXPECT_EQ(list.labels[kHighPair - 1], tutor::kBestPlayAfterMistake);
    EXPECT_EQ(screen.sounds, (std::vector<std::string>{"wrong2.wav"}));
}

TEST_F(RoundTest, ClicksDuringAnimationsAreRefused) {
    screen.duringWait = [&](int) {
        round.deckClicked(3);  // would start a second deal or draw
        round.toggleHold(2);   // would toggle a hold while cards move
    };
    dealStacked("JH JS 4D 7C 9S");
    EXPECT_EQ(round.counters().hands, 1);
    EXPECT_FALSE(round.isHeld(2));
    hold({0, 1});
    round.deckClicked(0);
    EXPECT_EQ(round.counters().hands, 1);
    EXPECT_FALSE(round.isDrawPending());
}

TEST_F(RoundTest, AFailureIsReportedAndTheGameGoesOn) {
    screen.onShowFace = [](int slot) {
        if (slot == 2) throw std::runtime_error("Subscript out of range");
    };
    random.queue(deckStartingWith("JH JS 4D 7C 9S"));
    round.deckClicked(3);
    ASSERT_EQ(screen.errors.size(), 1u);
    EXPECT_EQ(screen.errors[0], "Error  in  showPokerHand (  Subscript out of range  )");
    EXPECT_FALSE(round.isPokerBusy());

    screen.onShowFace = nullptr;
    round.deckClicked(3);
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_EQ(round.counters().hands, 2);
}

TEST_F(RoundTest, ClosingTheWindowLeavesTheHandQuietly) {
    screen.duringWait = [](int) { throw RoundAborted(); };
    round.deckClicked(3);
    EXPECT_TRUE(screen.errors.empty());
    EXPECT_FALSE(round.isPokerBusy());
}

TEST_F(RoundTest, NewScreenDropsTheHoldsButKeepsCountersAndDirection) {
    dealStacked("JH JS 4D 7C 9S");
    hold({0, 1});
    round.newScreen();
    EXPECT_FALSE(round.isDrawPending());
    EXPECT_FALSE(round.isHeld(0));
    EXPECT_FALSE(screen.holdMarks[0]);
    EXPECT_TRUE(round.isDealReversed());
    EXPECT_EQ(round.counters().hands, 1);
}

TEST(PokerRoundRandom, ShufflesWithTheProgramGenerator) {
    auto stacked = std::make_shared<pokertest::StackedRandom>();
    stacked->queue(deckStartingWith("AH KH QH JH TH"));
    cards::setProgramRandom(stacked);
    pokertest::FakeScreen screen;
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor{list};
    PokerRound round{screen, advisor};
    round.deckClicked(3);
    cards::setProgramRandom(nullptr);
    EXPECT_EQ(round.bestCategory(), kRoyal);
}

}  // namespace
