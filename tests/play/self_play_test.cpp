// Whole hands through the real engine, the invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeTable.h"
#include "play/SelfPlay.h"

namespace play {
namespace {

using testing::cardsInPlay;
using testing::fullDeck;

// Per-hand record the check keeps between steps: the hand serial, whether the previous step was
// already at HandOver, the banks seen last, and whether this hand has already moved a bank.
struct Watch {
    uint64_t serial = 0;
    bool wasOver = false;
    int32_t playerBank = 0;
    int32_t computerBank = 0;
    bool scored = false;
};

// Sums the cards with any rank above 10 counted as 10; for ranks 3 and 12 that gives 3 + 10 = 13.
int pointsOf(const std::vector<cards::Card>& cards) {
    int points = 0;
    for (const cards::Card& c : cards) points += std::min<int>(c.rank, 10);
    return points;
}

// Holds each settled result to the scoring arithmetic and the banks to the sum of every result's
// changes, so no bank moves outside a result. For example, a knock with 4 against 20 must pay 16.
TEST(SelfPlayTest, EveryResultAddsUp) {
    for (Variant variant : {Variant::Standard, Variant::Oklahoma}) {
        // The variant's value is added to the seed, so each variant plays its own stream of deals.
        SelfPlay play(77 + static_cast<int>(variant), variant);
        long long playerChanges = 0, computerChanges = 0;
        int settled = 0;
        play.game().setResultListener([&](const rules::HandResult& r) {
            playerChanges += r.playerBankChange;
            computerChanges += r.computerBankChange;
            // A tie only has to pay nothing; it is not counted as settled, so the later cases
            // never see it.
            if (r.end == rules::HandEnd::Tie) {
                EXPECT_EQ(r.points, 0);
                return;
            }
            ++settled;
            EXPECT_EQ(pointsOf(r.knockerUnmelded), r.knockerDeadwood);
            EXPECT_EQ(pointsOf(r.defenderUnmelded), r.defenderDeadwood);
            EXPECT_LE(r.knockerDeadwood, play.game().state().knockLimit);
            switch (r.end) {
                case rules::HandEnd::Gin:
                    EXPECT_EQ(r.knockerDeadwood, 0);
                    EXPECT_TRUE(r.laidOff.empty());
                    EXPECT_EQ(r.points, 25 + r.defenderDeadwood);
                    EXPECT_EQ(r.winner, r.knocker);
                    break;
                case rules::HandEnd::Knock:
                    EXPECT_GT(r.knockerDeadwood, 0);
                    EXPECT_EQ(r.points, r.defenderDeadwood - r.knockerDeadwood);
                    EXPECT_GT(r.points, 0);
                    EXPECT_EQ(r.winner, r.knocker);
                    break;
                case rules::HandEnd::Undercut:
                    EXPECT_EQ(r.points, r.knockerDeadwood - r.defenderDeadwood + 25);
                    EXPECT_NE(r.winner, r.knocker);
                    break;
                case rules::HandEnd::Tie: break;
            }
        });
        play.run(300);
        // Makes sure the 300 hands gave enough non-tie results for the checks above to mean
        // something.
        EXPECT_GT(settled, 100);
        EXPECT_EQ(playerChanges, play.game().playerBank);
        EXPECT_EQ(computerChanges, play.game().computerBank);
    }
}

TEST(SelfPlayTest, InvariantsHoldThroughoutManyHands) {
    for (Variant variant : {Variant::Simple, Variant::Standard, Variant::Oklahoma}) {
        SelfPlay play(1234 + static_cast<int>(variant), variant);
        Watch w;
        long steps = 0;
        // Called after every step of the run, with the game as it stands.
        const auto check = [&](const GinGame& g) {
            ++steps;
            const bool over = g.phase() == Phase::HandOver;
            // Only a gin found right after the computer's draw leaves it holding eleven.
            if (cardsInPlay(g) != fullDeck()) {
                ASSERT_TRUE(over && g.lastResult() && g.lastResult()->end == rules::HandEnd::Gin &&
                            g.lastResult()->knocker == rules::Side::Computer)
                    << "step " << steps;
                ASSERT_EQ(cardsInPlay(g, true), fullDeck()) << "step " << steps;
            }
            // A new serial starts a fresh record but carries the banks over, so the next bank
            // change is judged against the last banks seen.
            if (g.handSerial() != w.serial) w = Watch{g.handSerial(), false, w.playerBank, w.computerBank, false};
            const bool banksMoved = g.playerBank != w.playerBank || g.computerBank != w.computerBank;
            if (banksMoved) {
                // Banks may move only at HandOver and only once per hand serial.
                ASSERT_TRUE(over) << "banks moved without a settlement, step " << steps;
                ASSERT_FALSE(w.scored) << "a hand was scored twice, step " << steps;
                w.scored = true;
            }
            // Once a hand reaches HandOver it must stay there until the serial changes.
            if (w.wasOver) {
                ASSERT_TRUE(over);
            }
            w.wasOver = over;
            w.playerBank = g.playerBank;
            w.computerBank = g.computerBank;
        };
        const SelfPlayStats stats = play.run(400, check);
        EXPECT_EQ(stats.hands, 400);
        EXPECT_EQ(stats.stuck, 0);
        // Every hand must end in exactly one of these outcomes, so the counts add up to the 400
        // played.
        EXPECT_EQ(stats.computerKnocks + stats.computerGins + stats.computerUndercut + stats.playerKnocks +
                      stats.playerGins + stats.playerUndercut + stats.ties,
                  400);
        EXPECT_EQ(stats.playerPoints, play.game().playerBank);
        EXPECT_EQ(stats.computerPoints, play.game().computerBank);
        // In Simple no hand ends by a knock or an undercut, only by gin or a tie.
        if (variant == Variant::Simple) {
            EXPECT_EQ(stats.computerKnocks + stats.playerKnocks + stats.computerUndercut + stats.playerUndercut, 0);
        }
    }
}

TEST(SelfPlayTest, TheSameSeedPlaysTheSameHands) {
    // Plays 50 hands from the given seed and returns the two banks at the end.
    const auto banks = [](uint64_t seed) {
        SelfPlay play(seed);
        play.run(50);
        return std::make_pair(play.game().playerBank, play.game().computerBank);
    };
    EXPECT_EQ(banks(99), banks(99));
}

TEST(SelfPlayTest, PolicyTakesTheUpcardOnlyWhenItLowersTheMinimum) {
    cards::Hand hand{};
    const auto cards = *cards::parseCards("2H 3H 7S 7D 9C JC QD KS 5D AS");
    std::copy(cards.begin(), cards.end(), hand.begin());
    EXPECT_TRUE(policyTakesUpcard(hand, *cards::parseCard("4H")));   // completes 2-3-4
    EXPECT_FALSE(policyTakesUpcard(hand, *cards::parseCard("KD")));  // changes nothing
    // The parsed cards fill slots 0 to 9 in order, so the KS sits in slot 7 ahead of this KH in
    // slot 10.
    hand[10] = *cards::parseCard("KH");
    // Nothing melds: any court card leaves the same minimum, a king goes, the first one held.
    EXPECT_EQ(policyDiscard(hand), 7);
}

}  // namespace
}  // namespace play
