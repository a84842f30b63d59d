// The match's mistakes by kind: which entries of the hands' reviews count,
// under which kind, and the deadwood each gave away.
#include <gtest/gtest.h>

#include "play/MatchMistakes.h"

namespace play {
namespace {

using Kind = MoveRecord::Kind;

ReviewEntry entry(Kind played, Kind master, bool agrees, double expectedPlayed, double expectedMaster) {
    ReviewEntry e;
    e.played = {played, 5};
    e.master = {master, agrees ? 5 : 9};
    e.masterAgrees = agrees;
    e.expectedPlayed = expectedPlayed;
    e.expectedMaster = expectedMaster;
    return e;
}

TEST(MatchMistakesTest, EachDisagreementCountsUnderItsKindWithTheDeadwoodItGaveAway) {
    struct Case {
        const char* name;
        ReviewEntry entry;
        MistakeKind kind;
        double cost;
    };
    const Case cases[] = {
        {"upcard taken", entry(Kind::TakeUpcard, Kind::DrawFromDeck, false, 12.0, 9.5), MistakeKind::Draw, 2.5},
        {"upcard passed", entry(Kind::DrawFromDeck, Kind::TakeUpcard, false, 8.0, 4.0), MistakeKind::Draw, 4.0},
        {"wrong card thrown", entry(Kind::Discard, Kind::Discard, false, 7.0, 6.0), MistakeKind::Throw, 1.0},
        {"knock missed", entry(Kind::Discard, Kind::Knock, false, 9.0, 3.0), MistakeKind::Knock, 6.0},
        {"knocked too soon", entry(Kind::Knock, Kind::Discard, false, 6.0, 5.0), MistakeKind::Knock, 1.0},
        // A move the review's own figures show no worse costs nothing, never less.
        {"no worse by the figures", entry(Kind::Discard, Kind::Discard, false, 5.0, 6.0), MistakeKind::Throw, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mistakeKindOf(c.entry), c.kind) << c.name;
        const MatchMistakes m = tallyMistakes({{c.entry}});
        ASSERT_EQ(m.byKind.size(), 1u) << c.name;
        EXPECT_EQ(m.byKind[0].kind, c.kind) << c.name;
        EXPECT_EQ(m.byKind[0].count, 1) << c.name;
        EXPECT_DOUBLE_EQ(m.byKind[0].deadwoodGivenAway, c.cost) << c.name;
    }
}

TEST(MatchMistakesTest, HandsAddUpAndTheCostliestKindComesFirst) {
    const std::vector<std::vector<ReviewEntry>> hands = {
        {entry(Kind::DrawFromDeck, Kind::DrawFromDeck, true, 8, 8), entry(Kind::Discard, Kind::Discard, false, 9, 7)},
        {entry(Kind::TakeUpcard, Kind::DrawFromDeck, false, 10, 9), entry(Kind::Discard, Kind::Discard, false, 6, 3),
         entry(Kind::Knock, Kind::Knock, true, 4, 4)},
        {},
    };
    const MatchMistakes m = tallyMistakes(hands);
    EXPECT_EQ(m.handsReviewed, 3);
    EXPECT_EQ(m.movesReviewed, 5);
    ASSERT_EQ(m.byKind.size(), 2u);  // no knock mistakes: the kind is left out
    EXPECT_EQ(m.byKind[0].kind, MistakeKind::Throw);
    EXPECT_EQ(m.byKind[0].count, 2);
    EXPECT_DOUBLE_EQ(m.byKind[0].deadwoodGivenAway, 5.0);
    EXPECT_EQ(m.byKind[1].kind, MistakeKind::Draw);
    EXPECT_DOUBLE_EQ(m.total(), 6.0);
    EXPECT_TRUE(tallyMistakes({}).byKind.empty());
}

}  // namespace
}  // namespace play
