#include <gtest/gtest.h>

#include "table/TableLayout.h"

namespace table {
namespace {

TEST(TableLayout, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {13.5, 14}, {-0.5, 0}, {-1.5, -2}, {25.96, 26}, {2.49, 2}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(TableLayout, SpacingAndRaiseOfTheStandardCard) {
    EXPECT_EQ(cardSpacingFor(25), 25);
    EXPECT_EQ(cardSpacingFor(1), 1);
    EXPECT_EQ(cardSpacingFor(0), 26);   // 0.22 x 118 = 25.96
    EXPECT_EQ(cardSpacingFor(-3), 26);  // a stored negative value
    EXPECT_EQ(cardRaiseFor(), 32);
}

TEST(TableLayout, HandOfTenInGroupsOfThreeThreeAndFour) {
    const HandPositions p = handPositions(25);
    const std::array<int, 10> left = {0, 25, 50, 88, 113, 138, 176, 201, 226, 251};
    EXPECT_EQ(p.left, left);
    EXPECT_EQ(p.right[2], 88);
    EXPECT_EQ(p.right[8], 251);
    EXPECT_EQ(p.right[9], 369);  // the last strip is the whole card
}

TEST(TableLayout, HalfStepOfAnOddSpacingGoesToTheEvenNeighbour) {
    // 25 + 12.5 = 37.5 -> 38; 63 + 12.5 = 75.5 -> 76.
    const HandPositions p = handPositions(25);
    EXPECT_EQ(p.left[3] - p.left[2], 38);
    EXPECT_EQ(addHalfStep(63, 25), 76);
    EXPECT_EQ(addHalfStep(62, 25), 74);  // 74.5 -> 74
}

TEST(TableLayout, PlacesOfAHandInProgress) {
    const TableLayout t = layoutTable(QSize(1000, 700), 25, QSize(268, 286));
    EXPECT_EQ(t.computerHand, QRect(100, 35, 368, 159));
    EXPECT_EQ(t.playerHand, QRect(100, 665 - 191 - 30, 368, 191));
    // Reject stack: 1.3 w by 1.1 h, left at 0.15 W, centred 12 pixels above the middle.
    EXPECT_EQ(t.reject, QRect(150, 250, 153, 175));  // 250.5 rounds to the even 250
    // The Deck beside it, 1.5 Reject widths on; the draw slots one step after the hands.
    EXPECT_EQ(t.deck.topLeft(), QPoint(150 + 230, t.reject.top()));
    EXPECT_EQ(t.deck.size(), QSize(130, 175));
    EXPECT_EQ(t.computerDraw.topLeft(), QPoint(100 + 368 + 25, 35));
    EXPECT_EQ(t.playerDraw.topLeft(), QPoint(100 + 368 + 25, t.playerHand.top() + 32));
    // The score panel two Deck widths on, centred on the Deck.
    EXPECT_EQ(t.scorePanel.left(), t.deck.left() + 260);
    EXPECT_EQ(t.scorePanel.top(), 194);  // 250 + 87.5 - 143 = 194.5, to the even 194
    EXPECT_EQ(t.status.left(), 12);
    EXPECT_EQ(t.status.width(), 1000 - 24);
}

TEST(TableLayout, ScorePanelStaysInsideANarrowTable) {
    const TableLayout t = layoutTable(QSize(700, 600), 25, QSize(268, 286));
    EXPECT_EQ(t.scorePanel.left(), 700 - 268 - 30);
}

TEST(TableLayout, FirstLayoutCentresTheRejectStackAndLowersThePlayer) {
    const TableLayout t = firstLayout(QSize(1000, 700), 25, QSize(268, 286));
    EXPECT_EQ(t.reject.topLeft(), QPoint(150, 262));  // 1.5 x hand left; 262.5 to the even 262
    EXPECT_EQ(t.playerHand.top(), 665 - 191);
}

}  // namespace
}  // namespace table

// Spread over the table, the hand and its drawn card reach close to the
// right edge and stay inside it; a narrow table keeps the chosen spacing.
TEST(TableLayout, SpreadHandFillsTheTableWidthAndStaysInside) {
    for (const int width : {1024, 1280, 1600}) {
        const int spacing = table::spreadCardSpacing(width, 25);
        EXPECT_GT(spacing, 25) << width;
        const table::TableLayout t = table::layoutTable(QSize(width, 768), spacing, QSize(268, 286));
        EXPECT_LE(t.playerDraw.right(), width - 14) << width;
        EXPECT_GE(t.playerDraw.right(), width * 0.85) << width;
        const table::HandPositions pos = table::handPositions(spacing);
        EXPECT_LE(t.playerHand.left() + pos.right[9], t.playerDraw.left()) << width;
    }
    EXPECT_EQ(table::spreadCardSpacing(400, 25), 25);
}
