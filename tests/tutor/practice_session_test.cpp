// Practice drills: which lines are weak, hands drawn from a line, the half of
// the hands that are drills, and the session's summary.
#include <gtest/gtest.h>

#include "cards/Random.h"
#include "poker/Category.h"
#include "tests/poker/HandText.h"
#include "tutor/ListLine.h"
#include "tutor/PracticeSession.h"

using namespace tutor;

namespace {

// Row indices in the strategy list are the category minus one.
constexpr int kHighPairLine = poker::kHighPair - 1;
constexpr int kFourToFlushLine = poker::kFourToFlush - 1;
constexpr int kLowPairLine = poker::kLowPair - 1;

// Only the first five parsed cards are kept, in the shape handPlayed takes.
std::array<int, 5> five(const char* text) {
    const auto cards = pokertest::cardsOf(text);
    return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

// Builds a record whose "written" list has the given mistake cost on each given row.
GameStats recordWithCosts(std::initializer_list<std::pair<int, double>> costs) {
    GameStats record;
    for (const auto& [line, cost] : costs) record.lists["written"][line].mistakeCost = cost;
    return record;
}

}  // namespace

// The costs 4.0, 1.5, 0.5 and 0.25 come back costliest first, cut to three. With a count of 12,
// the low pair and row 20 drop out, leaving two rows although five were allowed. An empty record
// gives no lines.
TEST(PracticeSession, WeakLinesAreTheCostliestWithACost) {
    const GameStats record = recordWithCosts({{3, 0.5}, {kHighPairLine, 4.0}, {kLowPairLine, 1.5}, {20, 0.25}});
    EXPECT_EQ(costliestLines(record.rowsOf("written"), 21, 3), (std::vector<int>{kHighPairLine, kLowPairLine, 3}));
    EXPECT_EQ(costliestLines(record.rowsOf("written"), 12, 5),
              (std::vector<int>{kHighPairLine, 3}));  // only the list's lines
    EXPECT_TRUE(costliestLines(GameStats{}.rowsOf("written"), 21, 3).empty());
}

// The seeded engine makes the draws repeatable. For each line, both listLineOf and the list's
// playFor must name that line. The last argument caps the search, so a royal that is never found
// yields an empty result.
TEST(PracticeSession, HandsOfALineAreDealtWithThatLineAsTheListPlay) {
    const StrategyList& list = writtenJacksList();
    cards::EngineRandom random(11);
    for (int line : {kHighPairLine, kFourToFlushLine, kLowPairLine, poker::kAllTrash - 1}) {
        for (int n = 0; n < 20; ++n) {
            const auto hand = handOfLine(list, line, random);
            ASSERT_TRUE(hand) << line;
            EXPECT_EQ(listLineOf(list, *hand), line);
            EXPECT_EQ(list.playFor(*hand).line, line);
        }
    }
    // A dealt royal flush is too rare to be found in a hundred hands.
    EXPECT_FALSE(handOfLine(list, poker::kRoyal - 1, random, 100));
}

// Over 2000 plans, about kDrillShare of them give a drill hand and the rest nothing. Drills come
// only from rows with a cost, weighed by that cost: 3.0 / (3.0 + 1.0) = 0.75 of them are high
// pairs.
TEST(PracticeSession, HalfOfTheHandsAreDrillsOfTheWeakLinesWeighedByCost) {
    PracticeSession session(&writtenJacksList());
    cards::EngineRandom random(5);
    const GameStats record = recordWithCosts({{kHighPairLine, 3.0}, {kFourToFlushLine, 1.0}});
    constexpr int kPlans = 2000;
    int drills = 0, highPairs = 0;
    for (int n = 0; n < kPlans; ++n) {
        const auto hand = session.planNextDeal(record, random);
        if (!hand) continue;
        ++drills;
        const int line = listLineOf(*session.list(), *hand);
        ASSERT_TRUE(line == kHighPairLine || line == kFourToFlushLine) << line;
        highPairs += line == kHighPairLine;
    }
    EXPECT_NEAR(static_cast<double>(drills) / kPlans, kDrillShare, 0.05);
    EXPECT_NEAR(static_cast<double>(highPairs) / drills, 0.75, 0.05);

    // Without weak lines, or without a list, every deal is an ordinary one.
    for (int n = 0; n < 100; ++n) EXPECT_FALSE(session.planNextDeal(GameStats{}, random));
    PracticeSession noList(nullptr);
    for (int n = 0; n < 100; ++n) EXPECT_FALSE(noList.planNextDeal(record, random));
}

// The loop plans until a drill comes out. A mistakeMade before handPlayed charges that hand.
// Totals: 3 hands and cost 2.5 + 0.5 = 3.0, so 3.0 / 3 × 100 = 100 per hundred hands. The drill
// and the queens are both high pairs, giving that row 2 hands and 2 mistakes. An empty summary
// gives 0.
TEST(PracticeSession, SummaryCountsHandsDrillsAndMistakesByLine) {
    PracticeSession session(&writtenJacksList());
    cards::EngineRandom random(3);
    const GameStats record = recordWithCosts({{kHighPairLine, 1.0}});
    std::optional<std::array<int, 5>> drill;
    while (!drill) drill = session.planNextDeal(record, random);
    session.mistakeMade(2.5);
    session.handPlayed(*drill);
    session.handPlayed(five("2C 7D 9S JH 4H"));  // one high card, no mistake
    session.mistakeMade(0.5);
    session.handPlayed(five("QS QD 4C 8H 9D"));

    const PracticeSummary& s = session.summary();
    EXPECT_EQ(s.hands, 3);
    EXPECT_EQ(s.drilledHands, 1);
    EXPECT_EQ(s.mistakes, 2);
    EXPECT_DOUBLE_EQ(s.cost, 3.0);
    EXPECT_DOUBLE_EQ(s.costPerHundredHands(), 100.0);
    EXPECT_EQ(s.byLine.at(kHighPairLine).hands, 2);
    EXPECT_EQ(s.byLine.at(kHighPairLine).mistakes, 2);
    EXPECT_DOUBLE_EQ(s.byLine.at(kHighPairLine).cost, 3.0);
    EXPECT_EQ(s.byLine.at(poker::kOneHigh - 1).mistakes, 0);
    EXPECT_DOUBLE_EQ(PracticeSummary{}.costPerHundredHands(), 0.0);
}

// Practice hands are kept under the "practice:" key, and gameOfKey strips it back to the game.
// playerRecord merges both keys into 2 hands. Each mistake costs (0.9 - 0.5) × 5 coins = 2.0 on
// its own row.
TEST(PracticeSession, PracticeIsCountedApartFromFreePlayButBothTellTheWeakLines) {
    TrainerStats stats;
    Mistake m;
    m.game = "job-9-6";
    m.coins = 5;
    m.heldValue = 0.5;
    m.bestValue = 0.9;
    stats.handDealt("job-9-6", 5, poker::kHighPair);
    stats.mistakeMade(m, poker::kHighPair);
    m.game = practiceKey("job-9-6");
    stats.handDealt(m.game, 5, poker::kLowPair);
    stats.mistakeMade(m, poker::kLowPair);

    EXPECT_EQ(stats.games().at("job-9-6").hands, 1);
    EXPECT_EQ(stats.games().at("practice:job-9-6").hands, 1);
    EXPECT_EQ(gameOfKey("practice:job-9-6"), "job-9-6");
    const GameStats record = playerRecord(stats, "job-9-6");
    EXPECT_EQ(record.hands, 2);
    EXPECT_DOUBLE_EQ(record.rowsOf("written")[kHighPairLine].mistakeCost, 2.0);
    EXPECT_DOUBLE_EQ(record.rowsOf("written")[kLowPairLine].mistakeCost, 2.0);
}
