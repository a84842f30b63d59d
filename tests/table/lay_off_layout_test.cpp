// The knocker's row at the end of a hand with lay-offs: each laid-off card
// beside the meld it joins, at the end of the run it extends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardText.h"
#include "rules/ExactSolver.h"
#include "rules/HandSettlement.h"
#include "table/LayOffLayout.h"
#include "tests/common/TestCards.h"

namespace table {
namespace {

uint64_t maskOf(const std::string& text) { return rules::cardMask(testcards::hand(text)); }

// "5S 6S 7S | 8S* ..." : the row as text, groups apart, laid-off cards starred.
std::string rowText(const std::vector<LaidOutCard>& row, int spacing) {
    std::string text;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) text += row[i].left - row[i - 1].left > spacing ? " | " : " ";
        text += cards::cardText(cards::Card::fromValue(row[i].value));
        if (row[i].laidOff) text += "*";
        if (row[i].unmelded) text += "~";
    }
    return text;
}

TEST(LayOffLayout, LaidOffCardsStandBesideTheMeldsTheyJoinAndTheDeadwoodComesLast) {
    const uint64_t knocker = maskOf("5S 6S 7S 3H 3D 3C KH KS KD AC");
    const rules::SettledHand settled = rules::settleHand(knocker, maskOf("4S 8S 3S KC 6C 7D 9D TH JC QH"));
    ASSERT_FALSE(settled.knockerMelds.empty());
    const std::vector<LaidOutCard> row = knockerWithLayOffs(knocker, settled.knockerMelds, settled.laidOff, 30);
    EXPECT_EQ(rowText(row, 30), "3H 3D 3C 3S* | 4S* 5S 6S 7S 8S* | KH KS KD KC* | AC~");
    for (size_t i = 1; i < row.size(); ++i) EXPECT_GT(row[i].left, row[i - 1].left);
}

}  // namespace
}  // namespace table
