/*
 * Tests analyzeWholeGame. It totals optimal play over every deal as outcome counts in weighted
 * units. Given a function that returns each deal's accepted holds and a thread count, it also
 * totals play with the best and the worst of those holds.
 */
#include <gtest/gtest.h>

#include "poker/analysis/GameAnalysis.h"

namespace poker::analysis {
namespace {

// Adds the per-outcome counts; every complete analysis must total kTotalUnits.
int64_t sum(const std::array<int64_t, kOutcomeCount>& outcomes) {
    int64_t total = 0;
    for (int64_t n : outcomes) total += n;
    return total;
}

TEST(GameAnalysis, OptimalPlayReturnsTheKnownFigure) {
    const GameReport report = analyzeWholeGame();
    EXPECT_EQ(report.dealClasses, 134'459);
    EXPECT_NEAR(report.optimal.returnPerCredit(), 0.995439, 5e-7);
    EXPECT_EQ(sum(report.optimal.outcomes), kTotalUnits);
    // The published combination counts of optimal 9/6 play, out of 19,933,230,517,200.
    EXPECT_EQ(kTotalUnits, 19'933'230'517'200);
    EXPECT_EQ(report.optimal.outcomes[static_cast<int>(Outcome::RoyalFlush)], 493'512'264);
    EXPECT_EQ(report.optimal.outcomes[static_cast<int>(Outcome::StraightFlush)], 2'178'883'296);
    EXPECT_EQ(report.optimal.outcomes[static_cast<int>(Outcome::FourOfAKind)], 47'093'167'764);
    EXPECT_NEAR(report.optimal.probability(Outcome::Nothing), 0.545435, 1e-5);
    // Without a function of accepted holds, no list totals are produced.
    EXPECT_FALSE(report.listBest.has_value());
}

TEST(GameAnalysis, StrategyListLinesFollowTheAcceptedHolds) {
    struct Case {
        const char* name;
        AcceptedHolds accepted;
        bool bestIsOptimal;
    };
    // ~0u accepts all 32 holds, so the best accepted hold is the optimal one. 1u accepts only mask
    // 0, drawing five. 0u accepts none, yet list totals still exist and match optimal play.
    const Case cases[] = {
        {"accepts every hold", [](const Hand&) { return ~0u; }, true},
        {"accepts only drawing five", [](const Hand&) { return 1u; }, false},
        {"accepts nothing", [](const Hand&) { return 0u; }, true},
    };
    const GameReport optimal = analyzeWholeGame();
    for (const Case& c : cases) {
        const GameReport report = analyzeWholeGame(c.accepted, 2);
        ASSERT_TRUE(report.listBest && report.listWorst) << c.name;
        EXPECT_EQ(report.listBest->paidUnits == optimal.optimal.paidUnits, c.bestIsOptimal) << c.name;
        EXPECT_LE(report.listWorst->paidUnits, report.listBest->paidUnits) << c.name;
        EXPECT_EQ(sum(report.listWorst->outcomes), kTotalUnits) << c.name;
    }
}

TEST(GameAnalysis, ThreadCountDoesNotChangeTheResult) {
    // The same analysis on one and on two threads must give identical counts.
    const GameReport one = analyzeWholeGame({}, 1);
    const GameReport two = analyzeWholeGame({}, 2);
    EXPECT_EQ(one.optimal.outcomes, two.optimal.outcomes);
    EXPECT_EQ(one.optimal.paidUnits, two.optimal.paidUnits);
}

}  // namespace
}  // namespace poker::analysis
