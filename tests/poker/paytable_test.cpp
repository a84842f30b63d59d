#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cards/Random.h"
#include "poker/Category.h"
#include "poker/Counters.h"
#include "poker/PayTable.h"
#include "poker/PokerDeck.h"

using namespace poker;

namespace {

std::vector<int64_t> countUpFrom(int64_t total, int category) {
    std::vector<int64_t> shown;
    countUp(total, *payoutFor(category), [&](int64_t t) { shown.push_back(t); });
    return shown;
}

TEST(PayTable, PaysNineSixJacksOrBetter) {
    const std::map<int, int32_t> paid = {
        {kRoyal, 4000}, {kStraightFlush, 250}, {kFourOfAKind, 125},
        {kFullHouse, 45}, {kFlush, 30}, {kStraight, 20},
        {kThreeOfAKind, 15}, {kTwoPair, 10}, {kHighPair, 5},
    };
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
    EXPECT_EQ(royal.size(), 160u);
    EXPECT_EQ(royal.back(), 3995);
}

TEST(Counters, StopAtTheirLimitsInsteadOfFailing) {
    EXPECT_EQ(addClamped(2147483000, 4000), 2147483647);
    EXPECT_EQ(addClamped(-2147483000, -4000), -2147483647 - 1);
    EXPECT_EQ(addClamped(32767, 1), 32768);  // far beyond the old 16-bit limit
    EXPECT_EQ(addClamped(-5, 5), 0);
}

TEST(PokerDeck, IsAPermutationWithEveryCardEquallyLikelyInEveryPlace) {
    cards::EngineRandom random(20261212);
    constexpr int kShuffles = 52 * 1000;
    std::array<std::array<int, 52>, 52> seen{};  // [position][card]
    for (int n = 0; n < kShuffles; ++n) {
        const PokerDeck deck = shufflePokerDeck(random);
        std::array<bool, 52> present{};
        for (int pos = 0; pos < 52; ++pos) {
            present[deck[pos]] = true;
            ++seen[pos][deck[pos]];
        }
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
