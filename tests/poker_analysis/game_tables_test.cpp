/*
 * Tests the per-game draw tables and analyzeGame across the game list. Tables are shared within a
 * pay family, hold values match the Jacks or Better strategy-list analysis, and each game's
 * optimal return at a given coin count stays fixed. drawTablesFor returns a reference, so sharing
 * is checked by address.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "poker/Games.h"
#include "poker/analysis/GameAnalysis.h"
#include "poker/analysis/GameTables.h"

namespace poker::analysis {
namespace {

TEST(GameTables, GamesOfOneFamilyShareTheirTables) {
    // The same family yields the same table object, not merely an equal copy.
    EXPECT_EQ(&drawTablesFor(GameId::JacksOrBetter96), &drawTablesFor(GameId::JacksOrBetter65));
    EXPECT_EQ(&drawTablesFor(GameId::Bonus85), &drawTablesFor(GameId::DoubleBonus107));
    EXPECT_NE(&drawTablesFor(GameId::Bonus85), &drawTablesFor(GameId::DoubleDoubleBonus96));
    for (const GameInfo& game : allGames())
        EXPECT_EQ(drawTablesFor(game.id).outcomeCount(), static_cast<int>(game.lines.size()) + 1) << game.key;
}

TEST(GameTables, JacksOrBetterHoldsAgreeWithTheStrategyListAnalysis) {
    const Hand deals[] = {{0, 4, 8, 12, 51}, {36, 40, 44, 48, 1}, {5, 6, 17, 30, 43}, {2, 3, 18, 33, 47}};
    for (const Hand& dealt : deals) {
        const HoldValues list = valueAllHolds(dealt);
        const std::array<double, 32> game = holdValues(GameId::JacksOrBetter96, dealt, kMaxCoins);
        // All 32 holds, with bit i keeping slot i, must match to double precision, and the best
        // mask must agree.
        for (unsigned mask = 0; mask < 32; ++mask) EXPECT_DOUBLE_EQ(game[mask], list[mask].value()) << mask;
        EXPECT_EQ(bestHoldMask(GameId::JacksOrBetter96, dealt, kMaxCoins), bestHold(list).heldMask);
    }
}

// Returns of perfect play at five coins as this analysis finds them; the hold
// values it rests on are checked against playing out every draw.
TEST(GameTables, WholeGamesWeighEveryDealOnceAndKeepTheirReturns) {
    const std::pair<GameId, double> returns[] = {
        {GameId::JacksOrBetter96, 0.995439}, {GameId::JacksOrBetter95, 0.984498},
        {GameId::JacksOrBetter85, 0.972984}, {GameId::JacksOrBetter75, 0.961472},
        {GameId::JacksOrBetter65, 0.949961}, {GameId::Bonus85, 0.991660},
        {GameId::DoubleBonus107, 1.001725},  {GameId::DoubleDoubleBonus96, 0.989808},
        {GameId::DeucesWildFull, 1.007620},
    };
    for (const auto& [id, expected] : returns) {
        const OptimalTotals totals = analyzeGame(id, kMaxCoins, 2);
        // For every game, wild or not, the outcome counts must add up to kTotalUnits.
        EXPECT_EQ(std::accumulate(totals.outcomes.begin(), totals.outcomes.end(), int64_t{0}), kTotalUnits);
        EXPECT_NEAR(totals.returnPerCredit(), expected, 5e-7) << gameInfo(id).key;
    }
    // The strategy list's analysis of the same game finds the same optimal play.
    EXPECT_EQ(analyzeGame(GameId::JacksOrBetter96, kMaxCoins, 1).paidUnits, analyzeWholeGame().optimal.paidUnits);
}

TEST(GameTables, FewerCoinsReturnLessOnlyThroughTheRoyal) {
    const OptimalTotals five = analyzeGame(GameId::DeucesWildFull, 5, 2);
    const OptimalTotals one = analyzeGame(GameId::DeucesWildFull, 1, 2);
    EXPECT_LT(one.returnPerCredit(), five.returnPerCredit());
    // Without the royal bonus the natural royal is chased less often.
    EXPECT_LT(one.outcomes[0], five.outcomes[0]);
    // Coins 2 to 4 pay exactly the units of one coin, so only five coins returns more.
    for (int coins = 2; coins <= 4; ++coins)
        EXPECT_EQ(analyzeGame(GameId::DeucesWildFull, coins, 2).paidUnits, one.paidUnits) << coins;
}

}  // namespace
}  // namespace poker::analysis
