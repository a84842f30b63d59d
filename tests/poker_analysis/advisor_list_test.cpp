/*
 * Checks the analysis code against the game's own code. The fast outcome evaluator must pay, over
 * every five-card hand, what the game's hand evaluator and pay table pay. The holds a silent tutor
 * advisor accepts must match the strategy list's written rule. The whole-game analysis then runs
 * with each source of accepted holds, and both must give identical totals.
 */
#include <gtest/gtest.h>

#include <bit>

#include "SilentAdvisor.h"
#include "poker/EvaluatePokerHand.h"
#include "poker/PayTable.h"
#include "poker/PokerHand.h"
#include "poker/analysis/Combinations.h"
#include "poker/analysis/OutcomeOf.h"

namespace poker::analysis {
namespace {

// Gives a card number from rank 1 (ace) to 13 and suit 0 to 3, so the ace of suit 0 is 0 and the
// king of suit 3 is 51.
constexpr int card(int rank, int suit) { return (rank - 1) * 4 + suit; }

// The fast evaluator must pay exactly what the game pays for every finished hand.
TEST(AgainstTheGame, FastEvaluatorPaysLikeTheGameOnEveryHand) {
    int64_t checked = 0;
    Hand h;
    // Strictly increasing slots visit each unordered hand exactly once, which is why the final
    // count must equal choose(52, 5).
    for (h[4] = 4; h[4] < 52; ++h[4])
        for (h[3] = 3; h[3] < h[4]; ++h[3])
            for (h[2] = 2; h[2] < h[3]; ++h[2])
                for (h[1] = 1; h[1] < h[2]; ++h[1])
                    for (h[0] = 0; h[0] < h[1]; ++h[0]) {
                        const auto payout = payoutFor(EvaluatePokerHand(handFromValues(h), true));
                        // A hand the game does not pay has no payout and counts as 0 credits.
                        const int64_t gamePays = payout ? payout->credits : 0;
                        ASSERT_EQ(gamePays, payPerCredit(outcomeOf(h)) * kCreditsPerHand)
                            << h[0] << ' ' << h[1] << ' ' << h[2] << ' ' << h[3] << ' ' << h[4];
                        ++checked;
                    }
    EXPECT_EQ(checked, choose(52, 5));
}

TEST(AgainstTheGame, AdvisorAcceptsOnlyTheListsHolds) {
    struct Case {
        const char* name;
        Hand dealt;
        std::vector<unsigned> accepted;
    };
    const Case cases[] = {
        {"high pair alone", {card(11, 0), card(11, 1), card(4, 2), card(7, 3), card(9, 0)}, {0b00011}},
        {"any two of three high cards",
         {card(1, 0), card(13, 1), card(12, 2), card(4, 3), card(7, 0)},
         {0b00011, 0b00101, 0b00110}},
        {"all trash draws five", {card(2, 0), card(3, 1), card(4, 2), card(8, 3), card(10, 0)}, {0b00000}},
        {"four to a royal, not the flush", {card(1, 2), card(13, 2), card(12, 2), card(11, 2), card(3, 2)}, {0b01111}},
    };
    for (const Case& c : cases) {
        uint32_t expected = 0;
        // Accepted holds become a 32-bit set with bit m for hold mask m. Keeping slots 0 and 1 is
        // mask 3, so bit 3 (value 8) is set.
        for (unsigned mask : c.accepted) expected |= 1u << mask;
        EXPECT_EQ(holdsTutorAccepts(c.dealt, testing::silentAdvisors()), expected) << c.name;
        EXPECT_EQ(holdsWrittenListAccepts(c.dealt), expected) << c.name;
    }
}

TEST(AgainstTheGame, StrategyListReturnLiesBetweenItsWorstAndOptimalPlay) {
    // Runs on two threads. listBest and listWorst total the returns when the list's best or its
    // worst accepted hold is chosen on every deal.
    const GameReport report = analyzeWholeGame(acceptedByTutor(testing::silentAdvisors()), 2);
    ASSERT_TRUE(report.listBest && report.listWorst);
    EXPECT_EQ(report.dealsListAcceptsNothing, 0);
    EXPECT_LT(report.listWorst->paidUnits, report.listBest->paidUnits);
    EXPECT_LT(report.listBest->paidUnits, report.optimal.paidUnits);
    EXPECT_GT(report.listWorst->returnPerCredit(), 0.95);
    EXPECT_GT(report.dealsListMissesBest, 0);

    // The list's own rule, without asking a tutor, accepts the same holds on every deal.
    const GameReport fast = analyzeWholeGame(acceptedByWrittenList(), 2);
    // Taking holds from the written rule instead of the tutor must change no total.
    EXPECT_EQ(fast.listBest->paidUnits, report.listBest->paidUnits);
    EXPECT_EQ(fast.listWorst->paidUnits, report.listWorst->paidUnits);
    EXPECT_EQ(fast.dealsListMissesBest, report.dealsListMissesBest);
}

}  // namespace
}  // namespace poker::analysis
