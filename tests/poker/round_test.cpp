#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <stdexcept>

#include "poker/Category.h"
#include "poker/PokerRound.h"
#include "tests/poker/FakeScreen.h"
#include "tests/poker/HandText.h"
#include "tutor/Advisor.h"

using namespace poker;
using pokertest::deckStartingWith;
using Kind = RoundEvent::Kind;

namespace {

class RoundTest : public ::testing::Test {
protected:
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor{list};
    pokertest::StackedRandom random;
    PokerRound round{advisor, &random};
    pokertest::FakeTable table{round, advisor};

    void SetUp() override { round.setAutoDeal(false); }

    CommandResult deck(DeckRequest request = DeckRequest::Program) {
        const CommandResult result = round.deck(request);
        table.show();
        return result;
    }
    // Deals the given cards (then the replacements for slots 0-4).
    void dealStacked(const std::string& cards) {
        random.queue(deckStartingWith(cards));
        deck();
        ASSERT_TRUE(round.isDrawPending());
        table.clearRecords();
    }
    void hold(std::initializer_list<int> slots) {
        for (int s : slots) round.toggleHold(s);
        table.show();
    }
    // Holds the whole hand and draws, past the strategy list's one refusal if it has one.
    void keepAllFive() {
        hold({0, 1, 2, 3, 4});
        while (round.isDrawPending()) deck(DeckRequest::Click);
    }
};

TEST_F(RoundTest, DealTakesTheStakeAndAlternatesDirection) {
    dealStacked("JH JS 4D 7C 9S");
    EXPECT_EQ(round.counters().total, -5);
    EXPECT_EQ(round.counters().hands, 1);
    EXPECT_EQ(round.bestCategory(), kHighPair);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table.face[i], round.pokerDeck()[i]);

    std::vector<std::vector<int>> orders;
    for (int n = 0; n < 3; ++n) {
        while (round.isDrawPending()) deck();  // a refusal, then the draw
        table.flights.clear();
        deck();
        orders.push_back(table.flights);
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
    deck(DeckRequest::Click);
    EXPECT_FALSE(round.isDrawPending());
    EXPECT_EQ(table.flights, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(table.face[1], round.pokerDeck()[6]);
    EXPECT_EQ(table.face[3], round.pokerDeck()[8]);
    EXPECT_EQ(table.face[4], round.pokerDeck()[9]);
    EXPECT_EQ(round.pokerHand()[0].rank, 12);
    // Every card of the finished hand carries the overlay, held or not.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(table.overlaid[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(table.holdMarks[i]) << i;
}

TEST_F(RoundTest, PaysWithCountUpStepsSoundsAndTheWinnerMarked) {
    dealStacked("KC KH 3S 3D KD");
    hold({0, 1, 2, 3, 4});
    deck(DeckRequest::Click);
    EXPECT_TRUE(table.flights.empty());  // holding all five draws nothing new
    EXPECT_EQ(round.bestCategory(), kFullHouse);
    EXPECT_EQ(table.totals, (std::vector<int32_t>{20, 40, 40}));
    EXPECT_EQ(table.sounds, (std::vector<std::string>{"pokerwin3.wav", "pokerwin3.wav"}));
    EXPECT_EQ(round.counters().won, 1);
    EXPECT_EQ(list.labels[kFullHouse - 1], tutor::kWinner);
    EXPECT_EQ(list.labels[0], tutor::kEvenStripe);
}

// The payout is credited when the hand is drawn; the count-up only shows it,
// and the hand is won and over once the count-up is complete.
TEST_F(RoundTest, APayoutIsCountedUpInItsOwnPhase) {
    random.queue(deckStartingWith("KC KH 3S 3D KD"));
    round.deal();
    for (int slot = 0; slot < 5; ++slot) round.toggleHold(slot);
    round.takeEvents();
    round.draw();
    EXPECT_EQ(round.phase(), RoundPhase::Paying);
    EXPECT_EQ(round.legalCommands(), std::vector<RoundCommand>{RoundCommand::CompleteCountUp});
    EXPECT_EQ(round.counters().total, 40);
    EXPECT_EQ(round.counters().won, 0);
    const auto events = round.takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, Kind::Paid);
    EXPECT_EQ(events.back().counters.total, -5);
    EXPECT_EQ(events.back().credits, 45);

    EXPECT_TRUE(round.completeCountUp().accepted());
    EXPECT_EQ(round.phase(), RoundPhase::Drawn);
    EXPECT_EQ(round.counters().won, 1);
    const auto after = round.takeEvents();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].kind, Kind::CountUpCompleted);
    EXPECT_EQ(after[1].kind, Kind::HandOver);
    EXPECT_EQ(round.completeCountUp().refusal, Refusal::WrongPhase);
}

TEST_F(RoundTest, AnotherGameTakesItsCoinsAndPaysByItsOwnTable) {
    round.setGame(GameId::DeucesWildFull, 1);
    dealStacked("2S 2H 9D 9C 9S");
    EXPECT_EQ(round.counters().total, -1);
    keepAllFive();
    // Five of a kind: 15 a coin, counted up in one step.
    EXPECT_EQ(table.totals, (std::vector<int32_t>{14, 14}));
    EXPECT_EQ(table.sounds, (std::vector<std::string>{"pokerwin3.wav"}));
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

// A replayed hand comes in its own game and coins, for that hand only.
TEST_F(RoundTest, AReplayDealsItsHandInItsOwnGameOnce) {
    round.setGame(GameId::JacksOrBetter96, 5);
    round.setNextDeal({0, 1, 2, 3, 4}, GameId::DeucesWildFull, 2);
    deck();
    EXPECT_EQ(round.game(), GameId::DeucesWildFull);
    EXPECT_EQ(round.coins(), 2);
    EXPECT_EQ(round.counters().total, -2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(round.pokerDeck()[i], i);
    keepAllFive();
    deck();
    EXPECT_EQ(round.game(), GameId::JacksOrBetter96);
    EXPECT_EQ(round.coins(), 5);
}

TEST_F(RoundTest, ALosingHandPaysNothing) {
    dealStacked("2S 4H 7C 9D 3S  5D 8S TC 6H KH");
    deck(DeckRequest::Click);
    EXPECT_EQ(table.flights.size(), 5u);
    EXPECT_EQ(std::count(table.sounds.begin(), table.sounds.end(), "deal.wav"), 5);
    EXPECT_EQ(round.counters().total, -5);
    EXPECT_EQ(round.counters().won, 0);
    EXPECT_EQ(round.phase(), RoundPhase::Drawn);
}

TEST_F(RoundTest, WrongHoldIsRefusedOnceThenDrawn) {
    dealStacked("JH JS 4D 7C 9S");
    hold({0, 1, 4});  // the right category with an extra card
    deck(DeckRequest::Click);
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_TRUE(round.isLegal(RoundCommand::Draw));
    EXPECT_EQ(table.sounds, (std::vector<std::string>{"wrong.wav"}));
    EXPECT_EQ(list.labels[kHighPair - 1], tutor::kBestPlayAfterMistake);
    EXPECT_TRUE(table.holdMarks[4]);
    EXPECT_TRUE(table.flights.empty());

    deck(DeckRequest::Click);  // same holds, drawn this time
    EXPECT_FALSE(round.isDrawPending());
    EXPECT_FALSE(advisor.isErrorShown());
    EXPECT_EQ(table.flights, (std::vector<int>{2, 3}));
}

TEST_F(RoundTest, AutomaticDealingDealsTheNextHandAndIgnoresPlainDeckClicks) {
    round.setAutoDeal(true);
    EXPECT_EQ(deck(DeckRequest::Click).refusal, Refusal::DealsByItself);
    EXPECT_EQ(round.counters().hands, 0);  // no draw pending: only the program and the keys deal
    dealStacked("JH JS 4D 7C 9S");
    hold({0, 1});
    deck(DeckRequest::Click);  // the draw deals the next hand itself
    EXPECT_EQ(round.counters().hands, 2);
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_TRUE(round.isLegal(RoundCommand::Draw));
    EXPECT_TRUE(deck(DeckRequest::Key).accepted());  // a key draws as the click does
}

TEST_F(RoundTest, WithoutHintsTheBestPlayShowsOnlyAfterAMistake) {
    round.setShowBestPlay(false);
    dealStacked("JH JS 4D 7C 9S");
    EXPECT_EQ(list.labels[kHighPair - 1], tutor::kEvenStripe);
    hold({0});
    deck(DeckRequest::Click);
    EXPECT_EQ(list.labels[kHighPair - 1], tutor::kBestPlayAfterMistake);
    EXPECT_EQ(table.sounds, (std::vector<std::string>{"wrong2.wav"}));
}

// A command the phase does not take is refused with its reason and changes
// nothing: no counter, no card, no hold, no event.
TEST_F(RoundTest, CommandsOutsideThePhaseAreRefusedAndChangeNothing) {
    const auto refusedWithoutTrace = [&](const char* when, std::initializer_list<RoundCommand> refused) {
        const auto counters = round.counters();
        const auto dealt = round.pokerDeck();
        const unsigned held = round.heldMask();
        const RoundPhase phase = round.phase();
        for (RoundCommand c : refused) {
            CommandResult result;
            switch (c) {
                case RoundCommand::Deal: result = round.deal(); break;
                case RoundCommand::ToggleHold: result = round.toggleHold(1); break;
                case RoundCommand::Draw: result = round.draw(); break;
                case RoundCommand::CompleteCountUp: result = round.completeCountUp(); break;
            }
            EXPECT_EQ(result.refusal, Refusal::WrongPhase) << when;
            EXPECT_FALSE(result.reason().empty()) << when;
            EXPECT_FALSE(round.isLegal(c)) << when;
        }
        EXPECT_TRUE(round.takeEvents().empty()) << when;
        EXPECT_EQ(round.phase(), phase) << when;
        EXPECT_EQ(round.counters().total, counters.total) << when;
        EXPECT_EQ(round.counters().hands, counters.hands) << when;
        EXPECT_EQ(round.counters().won, counters.won) << when;
        EXPECT_EQ(round.pokerDeck(), dealt) << when;
        EXPECT_EQ(round.heldMask(), held) << when;
    };
    refusedWithoutTrace("before the first deal",
                        {RoundCommand::ToggleHold, RoundCommand::Draw, RoundCommand::CompleteCountUp});
    random.queue(deckStartingWith("KC KH 3S 3D KD"));
    round.deal();
    round.takeEvents();
    refusedWithoutTrace("dealt", {RoundCommand::Deal, RoundCommand::CompleteCountUp});
    EXPECT_EQ(round.toggleHold(5).refusal, Refusal::NoSuchSlot);
    EXPECT_EQ(round.toggleHold(-1).refusal, Refusal::NoSuchSlot);
    for (int slot = 0; slot < 5; ++slot) round.toggleHold(slot);
    round.draw();
    round.takeEvents();
    refusedWithoutTrace("paying", {RoundCommand::Deal, RoundCommand::ToggleHold, RoundCommand::Draw});
    round.completeCountUp();
    round.takeEvents();
    refusedWithoutTrace("drawn", {RoundCommand::ToggleHold, RoundCommand::Draw, RoundCommand::CompleteCountUp});
}

TEST_F(RoundTest, AFailureIsReportedAndTheGameGoesOn) {
    dealStacked("JH JS 4D 7C 9S");
    list.onPaint = [](int) { throw std::runtime_error("Subscript out of range"); };
    deck();
    ASSERT_EQ(table.errors.size(), 1u);
    EXPECT_EQ(table.errors[0], "Error  in  showPokerHand (  Subscript out of range  )");
    EXPECT_TRUE(round.isLegal(RoundCommand::Draw));

    list.onPaint = nullptr;
    while (round.isDrawPending()) deck();  // a refusal, then the draw
    deck();                                // the next deal
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_EQ(round.counters().hands, 2);
}

// Giving up the hand (a new screen, a replay) while a payout is counted
// counts it first; nothing is reported and the next deal is taken.
TEST_F(RoundTest, GivingUpAHandBeingPaidCountsThePayoutFirst) {
    random.queue(deckStartingWith("KC KH 3S 3D KD"));
    round.deal();
    for (int slot = 0; slot < 5; ++slot) round.toggleHold(slot);
    round.draw();
    round.takeEvents();  // the window closes: what it had to show is dropped
    round.newScreen();
    EXPECT_EQ(round.counters().won, 1);
    EXPECT_EQ(round.counters().total, 40);
    table.show();
    EXPECT_TRUE(table.errors.empty());
    EXPECT_EQ(table.handsOver, 1);
    EXPECT_TRUE(round.deal().accepted());
}

TEST_F(RoundTest, NewScreenDropsTheHoldsButKeepsCountersAndDirection) {
    dealStacked("JH JS 4D 7C 9S");
    hold({0, 1});
    round.newScreen();
    table.show();
    EXPECT_FALSE(round.isDrawPending());
    EXPECT_FALSE(round.isHeld(0));
    EXPECT_FALSE(table.holdMarks[0]);
    EXPECT_TRUE(round.isDealReversed());
    EXPECT_EQ(round.counters().hands, 1);
}

TEST(PokerRoundRandom, ShufflesWithTheProgramGenerator) {
    auto stacked = std::make_shared<pokertest::StackedRandom>();
    stacked->queue(deckStartingWith("AH KH QH JH TH"));
    cards::setProgramRandom(stacked);
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor{list};
    PokerRound round{advisor};
    round.deal();
    cards::setProgramRandom(nullptr);
    EXPECT_EQ(round.bestCategory(), kRoyal);
}

// A thousand random legal command sequences, in several games and with
// automatic dealing on and off. After every command: only the phase's
// commands were taken, the dealt cards are five distinct ones, a draw
// replaces only unheld cards with the next cards of the same deck, the
// credits move only by the bet at the deal and the payout at the pay, and
// each hand ends exactly once.
TEST(PokerRoundProperties, RandomLegalCommandSequencesKeepTheInvariants) {
    std::mt19937 rng(20261213);
    const GameId games[] = {GameId::JacksOrBetter96, GameId::DeucesWildFull, GameId::DoubleDoubleBonus96};
    for (int sequence = 0; sequence < 1000; ++sequence) {
        pokertest::FakeStrategyList list;
        tutor::Advisor advisor{list};
        advisor.setMode(tutor::TutorMode::StrategyList);
        PokerRound round{advisor};
        round.setAutoDeal(sequence % 2 == 0);
        int handsStarted = 0, handsEnded = 0;
        int64_t expectedTotal = 0;
        for (int step = 0; step < 60; ++step) {
            if (step % 20 == 0) round.setGame(games[rng() % 3], 1 + static_cast<int>(rng() % 5));
            const auto legal = round.legalCommands();
            ASSERT_FALSE(legal.empty());
            const RoundCommand command = legal[rng() % legal.size()];
            const auto before = round.counters();
            const PokerHand handBefore = round.pokerHand();
            const unsigned held = round.heldMask();
            const RoundPhase phase = round.phase();
            CommandResult result;
            switch (command) {
                case RoundCommand::Deal: result = round.deal(); break;
                case RoundCommand::ToggleHold: result = round.toggleHold(static_cast<int>(rng() % 5)); break;
                case RoundCommand::Draw: result = round.draw(); break;
                case RoundCommand::CompleteCountUp: result = round.completeCountUp(); break;
            }
            ASSERT_TRUE(result.accepted());
            // Every other command of the phase before was refused; try one.
            for (RoundCommand other : {RoundCommand::Deal, RoundCommand::Draw, RoundCommand::CompleteCountUp}) {
                const bool wasLegal = std::find(legal.begin(), legal.end(), other) != legal.end();
                if (!wasLegal && round.phase() == phase) {
                    EXPECT_FALSE(round.isLegal(other));
                }
            }

            for (const RoundEvent& e : round.takeEvents()) {
                if (e.kind == Kind::TableCleared) ++handsStarted;
                if (e.kind == Kind::HandOver) ++handsEnded;
                if (e.kind == Kind::Paid) expectedTotal += e.credits;
            }
            const auto after = round.counters();
            if (command == RoundCommand::Deal) {
                expectedTotal -= round.coins();
                EXPECT_EQ(after.hands, before.hands + 1);
                std::set<int> distinct(round.pokerDeck().begin(), round.pokerDeck().end());
                EXPECT_EQ(distinct.size(), 52u);
                std::set<int> dealt;
                for (const auto& c : round.pokerHand()) dealt.insert(c.value);
                EXPECT_EQ(dealt.size(), 5u);
                for (int i = 0; i < 5; ++i) EXPECT_EQ(round.pokerHand()[i].value, round.pokerDeck()[i]);
            } else {
                EXPECT_EQ(after.hands, before.hands);
            }
            if (command == RoundCommand::Draw && round.phase() != RoundPhase::Dealt) {
                std::set<int> finished;
                for (int i = 0; i < 5; ++i) {
                    const int card = round.pokerHand()[i].value;
                    finished.insert(card);
                    const bool wasHeld = (held >> i) & 1u;
                    EXPECT_EQ(card, wasHeld ? handBefore[i].value : round.pokerDeck()[replacementPosition(i)]);
                }
                EXPECT_EQ(finished.size(), 5u);
            }
            if (command == RoundCommand::ToggleHold) {
                EXPECT_EQ(std::popcount(round.heldMask() ^ held), 1);
            }
            EXPECT_EQ(after.total, expectedTotal);
            EXPECT_LE(handsStarted - handsEnded, 1);
            EXPECT_GE(handsStarted - handsEnded, 0);
            if (round.phase() == RoundPhase::Drawn) {
                EXPECT_EQ(handsStarted, handsEnded);
            }
        }
    }
}

}  // namespace
