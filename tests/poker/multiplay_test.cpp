// Several hands from one deal: every hand keeps the held cards and draws
// from its own order of the cards left; the pays are summed by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "poker/PayTable.h"
#include "poker/PokerRound.h"
#include "tests/poker/FakeScreen.h"
#include "tests/poker/HandText.h"
#include "tutor/Advisor.h"

using namespace poker;
using Kind = RoundEvent::Kind;

namespace {

struct Table {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor{list};
    cards::EngineRandom random;
    PokerRound round{advisor, &random};
    pokertest::FakeTable table{round, advisor};
    int judgements = 0;
    int drawPresses = 0;

    explicit Table(uint64_t seed, int hands, GameId game = kDefaultGame, int coins = kMaxCoins) : random(seed) {
        round.setAutoDeal(false);
        round.setHands(hands);
        round.setGame(game, coins);
        advisor.onJudged = [this](const tutor::HoldJudgement&) { ++judgements; };
    }
    void deal() {
        ASSERT_TRUE(round.deal().accepted());
        table.show();
    }
    // Holds `mask` and draws, past a refusal of the tutor.
    void drawHolding(unsigned mask) {
        for (int slot = 0; slot < 5; ++slot)
            if (mask & (1u << slot)) round.toggleHold(slot);
        table.show();
        while (round.isDrawPending()) {
            ++drawPresses;
            round.draw();
            table.show();
        }
    }
};

std::array<int, 5> firstHand(const PokerRound& round) {
    std::array<int, 5> cards{};
    for (int i = 0; i < 5; ++i) cards[i] = round.pokerHand()[i].value;
    return cards;
}

TEST(HandCounts, OnlyTheOfferedCountsAreTaken) {
    for (int hands : kHandCounts) EXPECT_EQ(validHandCount(hands), hands);
    for (int other : {0, -3, 2, 4, 7, 99, 101, 1000}) EXPECT_EQ(validHandCount(other), 1) << other;
}

// Seeded rounds at every count, several holds and games: each further hand
// keeps the held cards, takes its other cards from the 47 not dealt, never
// holds a card twice; the first hand draws as a single hand does; the pays
// of the hands, the tally by line, the payout and the counters all agree.
TEST(MultiPlayRound, EveryHandKeepsTheHoldAndTheTallySumsThePays) {
    struct Case {
        int hands;
        unsigned held;
        GameId game;
        int coins;
    };
    const Case cases[] = {
        {3, 0x00, kDefaultGame, 5},
        {5, 0x03, kDefaultGame, 5},
        {10, 0x1F, kDefaultGame, 1},
        {50, 0x0E, GameId::DeucesWildFull, 2},
        {100, 0x11, GameId::DoubleDoubleBonus96, 5},
        {100, 0x00, kDefaultGame, 3},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << c.hands << " hands, held " << c.held << ", seed " << seed);
            Table t(seed, c.hands, c.game, c.coins);
            t.deal();
            EXPECT_EQ(t.round.counters().total, -c.coins * c.hands);
            EXPECT_EQ(t.round.counters().hands, c.hands);
            const PokerDeck dealt = t.round.pokerDeck();
            const std::set<int> dealtCards(dealt.begin(), dealt.begin() + 5);
            t.drawHolding(c.held);
            EXPECT_EQ(t.judgements, t.drawPresses);  // the tutor judges each press once, not once a hand

            // The first hand draws from the dealt deck, as a single hand does.
            EXPECT_EQ(firstHand(t.round), drawnHand(dealt, c.held));
            ASSERT_EQ(t.table.otherHands.size(), static_cast<size_t>(c.hands - 1));
            EXPECT_EQ(t.table.otherHands, t.round.otherHands());

            std::vector<std::array<int, 5>> all = {firstHand(t.round)};
            all.insert(all.end(), t.table.otherHands.begin(), t.table.otherHands.end());
            DrawTally expected;
            for (const auto& hand : all) {
                const std::set<int> distinct(hand.begin(), hand.end());
                EXPECT_EQ(distinct.size(), 5u);
                for (int slot = 0; slot < 5; ++slot) {
                    if (c.held & (1u << slot)) {
                        EXPECT_EQ(hand[slot], dealt[slot]);
                    } else {
                        EXPECT_EQ(dealtCards.count(hand[slot]), 0u) << "a dealt card drawn again";
                    }
                }
                const auto payout = payoutIn(c.game, hand, c.coins);
                expected.add(payLineOf(c.game, hand), payout ? payout->credits : 0);
            }
            for (size_t k = 0; k < t.table.otherCredits.size(); ++k) {
                const auto payout = payoutIn(c.game, t.table.otherHands[k], c.coins);
                EXPECT_EQ(t.table.otherCredits[k], payout ? payout->credits : 0);
            }
            const DrawTally& tally = t.table.tally;
            EXPECT_EQ(tally.credits, expected.credits);
            EXPECT_EQ(tally.winningHands, expected.winningHands);
            int64_t byLines = 0;
            int handsByLines = 0;
            for (size_t i = 0; i < tally.lines.size(); ++i) {
                const LineTally& line = tally.lines[i];
                if (i > 0) {
                    EXPECT_GT(line.payLine, tally.lines[i - 1].payLine);  // best line first
                }
                EXPECT_EQ(line.credits, static_cast<int64_t>(line.hands) * creditsFor(c.game, line.payLine, c.coins));
                EXPECT_EQ(line.hands, expected.line(line.payLine).hands);
                byLines += line.credits;
                handsByLines += line.hands;
            }
            EXPECT_EQ(byLines, tally.credits);
            if (tally.credits > 0) {
                EXPECT_EQ(t.table.paidLine, tally.lines.front().payLine);  // the pay table lights the best line
            }
            EXPECT_EQ(handsByLines, tally.winningHands);
            EXPECT_EQ(t.round.counters().total, -c.coins * c.hands + tally.credits);
            EXPECT_EQ(t.round.counters().won, tally.winningHands);
            EXPECT_EQ(t.round.phase(), RoundPhase::Drawn);
        }
    }
}

// The further hands' decks are the dealt deck with its last 47 cards in an
// order of their own: one seed gives the same hands again, and the hands do
// not follow each other's order.
TEST(MultiPlayRound, HandsDrawIndependentlyAndASeedRepeatsThem) {
    Table a(77, 100), b(77, 100);
    a.deal();
    b.deal();
    a.drawHolding(0);
    b.drawHolding(0);
    EXPECT_EQ(a.round.otherHands(), b.round.otherHands());

    const PokerDeck dealt = a.round.pokerDeck();
    for (const PokerDeck& own : a.round.ownDecks()) {
        EXPECT_TRUE(std::equal(own.begin(), own.begin() + 5, dealt.begin()));
        EXPECT_TRUE(std::is_permutation(own.begin() + 5, own.end(), dealt.begin() + 5));
        EXPECT_NE(own, dealt);
    }
    // Nothing held: two hands show the same first replacement about once in 47.
    int same = 0, pairs = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Table t(seed, 100);
        t.deal();
        t.drawHolding(0);
        const auto& hands = t.round.otherHands();
        for (size_t k = 1; k < hands.size(); ++k, ++pairs) same += hands[k][0] == hands[k - 1][0];
    }
    const double share = static_cast<double>(same) / pairs;
    EXPECT_GT(share, 0.5 / 47);
    EXPECT_LT(share, 1.6 / 47);
}

// A single hand plays as it always has: no further hands, no tally, and the
// random stream gives one shuffle a deal.
TEST(MultiPlayRound, ASingleHandDrawsNothingMore) {
    Table t(5, 1);
    cards::EngineRandom same(5);
    t.deal();
    EXPECT_EQ(t.round.pokerDeck(), shufflePokerDeck(same));
    t.drawHolding(0x03);
    for (Kind k : t.table.kinds) EXPECT_TRUE(k != Kind::HandDrawn && k != Kind::HandsTallied);
    EXPECT_TRUE(t.round.otherHands().empty());
    t.deal();
    EXPECT_EQ(t.round.pokerDeck(), shufflePokerDeck(same));
}

// A change of the count waits for the next deal; the hand on the table keeps its own.
TEST(MultiPlayRound, ACountChosenDuringAHandTakesEffectAtTheNextDeal) {
    Table t(9, 10);
    t.deal();
    t.round.setHands(100);
    t.drawHolding(0);
    EXPECT_EQ(t.round.hands(), 10);
    EXPECT_EQ(t.round.otherHands().size(), 9u);
    t.deal();
    EXPECT_EQ(t.round.hands(), 100);
    EXPECT_EQ(t.round.creditsBet(), 500);
    t.round.setHands(7);  // not an offered count: a single hand
    t.drawHolding(0);
    t.deal();
    EXPECT_EQ(t.round.hands(), 1);
}

// The meter stops at its floor: a deal of several hands it cannot take is
// refused and changes nothing; a single hand is still dealt.
TEST(MultiPlayRound, ADealTheMeterCannotTakeIsRefused) {
    constexpr int32_t kFloor = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t total;
        int hands;
        bool dealt;
    };
    const Case cases[] = {
        {kFloor + 500, 100, true},
        {kFloor + 499, 100, false},
        {kFloor + 49, 10, false},
        {kFloor, 1, true},
        {0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << ", " << c.hands << " hands");
        Table t(3, c.hands);
        t.round.startCountersAt({.hands = 4, .won = 1, .total = c.total});
        const CommandResult result = t.round.deal();
        EXPECT_EQ(result.accepted(), c.dealt);
        if (c.dealt) continue;
        EXPECT_EQ(result.refusal, Refusal::CreditsShort);
        EXPECT_FALSE(result.reason().empty());
        EXPECT_TRUE(t.round.takeEvents().empty());
        EXPECT_EQ(t.round.phase(), RoundPhase::WaitingToDeal);
        EXPECT_EQ(t.round.counters().total, c.total);
        EXPECT_EQ(t.round.counters().hands, 4);
    }
    EXPECT_TRUE(coversBet(0, 500));
    EXPECT_FALSE(coversBet(kFloor, 1));
}

// A refused hold is refused once for all hands; the next press draws them all.
TEST(MultiPlayRound, ARefusalKeepsEveryHandOpen) {
    pokertest::FakeStrategyList list;
    tutor::Advisor advisor{list};
    advisor.setMode(tutor::TutorMode::StrategyList);
    pokertest::StackedRandom random;
    PokerRound round{advisor, &random};
    pokertest::FakeTable table{round, advisor};
    round.setAutoDeal(false);
    round.setHands(5);
    random.queue(pokertest::deckStartingWith("JH JS 4D 7C 9S"));
    round.deal();
    table.show();
    round.toggleHold(4);
    round.draw();
    table.show();
    EXPECT_TRUE(round.isDrawPending());
    EXPECT_TRUE(table.otherHands.empty());
    EXPECT_EQ(std::count(table.kinds.begin(), table.kinds.end(), Kind::DrawRefused), 1);
    round.draw();
    table.show();
    EXPECT_EQ(table.otherHands.size(), 4u);
    for (const auto& hand : table.otherHands) EXPECT_EQ(hand[4], round.pokerDeck()[4]);
}

}  // namespace
