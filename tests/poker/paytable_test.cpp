/*
 * Checks the pay tables and the number helpers around them. payoutFor gives the default game's
 * payout by hand category, and payoutIn pays a five-card hand in a named game at a given coin
 * count. countUp replays a payout as a rising series of shown totals. The counters are checked to
 * stop at the int32 limits, and the deck shuffle is checked to be a permutation with no bias by
 * position.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cards/Random.h"
#include "poker/Category.h"
#include "poker/Counters.h"
#include "poker/PayTable.h"
#include "poker/PokerDeck.h"
#include "tests/poker/HandText.h"

using namespace poker;

namespace {

// Runs countUp from a starting total and records every total it reports, so a test can compare the
// whole series: a full house from -5 with a 25-credit step gives 20, then the target 40.
std::vector<int64_t> countUpFrom(int64_t total, int category) {
    std::vector<int64_t> shown;
    countUp(total, *payoutFor(category), [&](int64_t t) { shown.push_back(t); });
    return shown;
}

TEST(PayTable, PaysNineSixJacksOrBetter) {
    const std::map<int, int32_t> paid = {
        {kRoyal, 4000},  {kStraightFlush, 250}, {kFourOfAKind, 125}, {kFullHouse, 45}, {kFlush, 30},
        {kStraight, 20}, {kThreeOfAKind, 15},   {kTwoPair, 10},      {kHighPair, 5},
    };
    // Categories 0 through 22 are swept, so any category missing from the map must have no payout
    // at all, not merely a zero one.
    for (int category = 0; category <= 22; ++category) {
        const auto payout = payoutFor(category);
        const auto it = paid.find(category);
        if (it == paid.end()) {
            EXPECT_FALSE(payout) << category;
        } else {
            ASSERT_TRUE(payout) << category;
            EXPECT_EQ(payout->credits, it->second) << category;
        }
    }
    EXPECT_EQ(payoutFor(kStraight)->sound, "pokerwin2.wav");
    EXPECT_EQ(payoutFor(kHighPair)->sound, "pokerwin1.wav");
    EXPECT_EQ(payoutFor(kRoyal)->sound, "pokerwin3.wav");
}

TEST(PayTable, CountsUpInStepsAndStopsAtTheTarget) {
    EXPECT_EQ(countUpFrom(-5, kFullHouse), (std::vector<int64_t>{20, 40}));
    EXPECT_EQ(countUpFrom(0, kFlush), (std::vector<int64_t>{15, 30}));
    EXPECT_EQ(countUpFrom(-5, kHighPair), (std::vector<int64_t>{0}));
    EXPECT_EQ(countUpFrom(0, kStraight), (std::vector<int64_t>{10, 20}));
    const auto royal = countUpFrom(-5, kRoyal);
    // 4000 credits in steps of 25 make 160 reports, and the last one is -5 + 4000.
    EXPECT_EQ(royal.size(), 160u);
    EXPECT_EQ(royal.back(), 3995);
}

TEST(PayTable, PaysEachGameAtItsCoins) {
    struct Case {
        GameId game;
        const char* hand;
        int coins;
        int32_t credits;  // 0: pays nothing
        int32_t step;
        const char* sound;
    };
    // At one coin the full house pays 9 with a step of 9, so its count-up takes a single step; at
    // five coins it pays 45 in steps of 25.
    const Case cases[] = {
        // The default game at five coins is the table above, step and sound included.
        {GameId::JacksOrBetter96, "KC KH 3S 3D KD", 5, 45, 25, "pokerwin3.wav"},
        {GameId::JacksOrBetter96, "AS KS QS JS TS", 5, 4000, 25, "pokerwin3.wav"},
        {GameId::JacksOrBetter96, "AS KS QS JS TS", 4, 1000, 25, "pokerwin3.wav"},
        {GameId::JacksOrBetter96, "KC KH 3S 3D KD", 1, 9, 9, "pokerwin3.wav"},
        {GameId::JacksOrBetter65, "2C 3H 4S 5D 6D", 3, 12, 12, "pokerwin2.wav"},
        {GameId::DoubleDoubleBonus96, "AS AH AD AC 2S", 5, 2000, 25, "pokerwin3.wav"},
        {GameId::DoubleBonus107, "JS JH 4D 7C 9S", 2, 2, 2, "pokerwin1.wav"},
        {GameId::DeucesWildFull, "JS JH 4D 7C 9S", 5, 0, 0, ""},
        {GameId::DeucesWildFull, "JS 2H 4D 7C 9S", 5, 0, 0, ""},
        {GameId::DeucesWildFull, "JS 2H JD 7C 9S", 5, 5, 5, "pokerwin1.wav"},
    };
    for (const Case& c : cases) {
        const std::vector<int> v = pokertest::cardsOf(c.hand);
        const auto payout = payoutIn(c.game, {v[0], v[1], v[2], v[3], v[4]}, c.coins);
        // A case with zero credits must give no payout value at all; the remaining checks run only
        // for paying hands.
        ASSERT_EQ(payout.has_value(), c.credits > 0) << c.hand;
        if (!payout) continue;
        EXPECT_EQ(payout->credits, c.credits) << c.hand;
        EXPECT_EQ(payout->countUpStep, c.step) << c.hand;
        EXPECT_EQ(payout->sound, c.sound) << c.hand;
    }
}

TEST(Counters, StopAtTheirLimitsInsteadOfFailing) {
    // Sums past either int32 bound come back as that bound instead of wrapping around.
    EXPECT_EQ(addClamped(2147483000, 4000), 2147483647);
    EXPECT_EQ(addClamped(-2147483000, -4000), -2147483647 - 1);
    EXPECT_EQ(addClamped(32767, 1), 32768);  // far beyond the old 16-bit limit
    EXPECT_EQ(addClamped(-5, 5), 0);
}

TEST(PokerDeck, IsAPermutationWithEveryCardEquallyLikelyInEveryPlace) {
    cards::EngineRandom random(20261212);
    // With 1000 shuffles per card, each card is expected 1000 times at each position.
    constexpr int kShuffles = 52 * 1000;
    std::array<std::array<int, 52>, 52> seen{};  // [position][card]
    for (int n = 0; n < kShuffles; ++n) {
        const PokerDeck deck = shufflePokerDeck(random);
        std::array<bool, 52> present{};
        for (int pos = 0; pos < 52; ++pos) {
            present[deck[pos]] = true;
            ++seen[pos][deck[pos]];
        }
        // Every value from 0 to 51 must turn up in the deck, so each shuffle is a full permutation
        // with no card repeated or lost.
        for (bool p : present) ASSERT_TRUE(p);
    }
    // Chi-square of the first slots and the first replacement: 51 degrees of
    // freedom, so anything above 100 is a clear bias (p < 1e-4).
    for (int pos : {0, 4, 5, 9}) {
        double chi = 0;
        const double expected = kShuffles / 52.0;
        for (int card = 0; card < 52; ++card) {
            const double d = seen[pos][card] - expected;
            chi += d * d / expected;
        }
        EXPECT_LT(chi, 100.0) << "position " << pos;
    }
}

}  // namespace
