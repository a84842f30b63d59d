// The match's mistakes by kind: only the reviews' mistakes count, each under
// its kind, and the hands of a match add up with the costliest kind first.
#include <gtest/gtest.h>

#include "play/MatchMistakes.h"

namespace play {
namespace {

ReviewEntry entry(MistakeKind kind, double cost) {
    ReviewEntry e;
    e.mistake = kind != MistakeKind::None;
    e.masterAgrees = !e.mistake;
    e.mistakeKind = kind;
    e.pointsCost = cost;
    return e;
}

TEST(MatchMistakesTest, HandsAddUpAndTheCostliestKindComesFirst) {
    const std::vector<std::vector<ReviewEntry>> hands = {
        {entry(MistakeKind::None, 0), entry(MistakeKind::KeptDeadCard, 1.5)},
        {entry(MistakeKind::FedOpponent, 4.0), entry(MistakeKind::KeptDeadCard, 2.0), entry(MistakeKind::None, 0)},
        {},
    };
    const MatchMistakes m = matchMistakes(hands);
    EXPECT_EQ(m.handsReviewed, 3);
    EXPECT_EQ(m.movesReviewed, 5);
    ASSERT_EQ(m.byKind.size(), 2u);  // kinds that never happened are left out
    EXPECT_EQ(m.byKind[0].kind, MistakeKind::FedOpponent);
    EXPECT_EQ(m.byKind[0].count, 1);
    EXPECT_EQ(m.byKind[1].kind, MistakeKind::KeptDeadCard);
    EXPECT_EQ(m.byKind[1].count, 2);
    EXPECT_DOUBLE_EQ(m.byKind[1].points, 3.5);
    EXPECT_DOUBLE_EQ(m.totalPoints(), 7.5);
}

TEST(MatchMistakesTest, AMatchWithoutMistakesHasNoKinds) {
    EXPECT_TRUE(matchMistakes({}).byKind.empty());
    const MatchMistakes clean = matchMistakes({{entry(MistakeKind::None, 0)}});
    EXPECT_TRUE(clean.byKind.empty());
    EXPECT_EQ(clean.movesReviewed, 1);
}

}  // namespace
}  // namespace play
