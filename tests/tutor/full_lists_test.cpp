// The full generated lists of every built-in game: longer to run than the
// regular suite's short lists, so a test of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "poker/Games.h"
#include "tutor/StrategyList.h"

namespace tutor {
namespace {

TEST(FullStrategyLists, EveryGamesListIsWithinItsBound) {
    for (int i = 0; i < poker::kBuiltInGameCount; ++i) {
        const auto game = static_cast<poker::GameId>(i);
        const StrategyList& list = strategyListFor(game, ListKind::Generated);
        const std::string key(poker::gameInfo(game).key);
        EXPECT_LE(list.lines.size(), static_cast<size_t>(kLongestList)) << key;
        const double scored = scoreStrategyList(list, 2);
        EXPECT_NEAR(scored, list.listReturn, 1e-9) << key;
        EXPECT_GE(scored, list.optimalReturn - 0.0003) << key;
        EXPECT_GE(scored, strategyListFor(game, ListKind::Short).listReturn) << key;
        std::set<std::string> words;
        for (const StrategyLine& line : list.lines)
            EXPECT_TRUE(words.insert(line.text).second) << key << ": " << line.text;
        const std::vector<int64_t> deals = dealsPerLine(list);
        for (size_t line = 0; line < deals.size(); ++line)
            EXPECT_GT(deals[line], 0) << key << ": no deal plays " << list.lines[line].text;
    }
}

}  // namespace
}  // namespace tutor
