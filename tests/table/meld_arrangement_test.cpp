/*
 * Checks the meld arrangement of a hand and the window fit. arrangeMelds sorts the first ten cards
 * into melds followed by deadwood and returns the group sizes. groupedLayout widens the even
 * layout between groups without leaving the hand's box. exactHandDeadwood gives the deadwood of
 * ten cards, or of eleven after the best discard. fittedClientSize sizes the first window to the
 * screen. Cards are built with v(rank, suit) = (rank - 1) * 4 + suit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "table/HandArrangement.h"
#include "table/MeldArrangement.h"
#include "table/TableLayout.h"

namespace table {
namespace {

int v(int rank, int suit) { return (rank - 1) * 4 + suit; }

cards::Hand handOf(const std::vector<int>& values) {
    cards::Hand hand{};
    for (std::size_t i = 0; i < values.size(); ++i) hand[i] = cards::Card::fromValue(values[i]);
    return hand;
}

std::vector<int> valuesOf(const cards::Hand& hand) {
    std::vector<int> out;
    for (int i = 0; i < 10; ++i) out.push_back(hand[i].value);
    return out;
}

// Ten dealt cards, their expected order, and the group sizes, where all the deadwood forms one
// last group.
struct ArrangeCase {
    const char* name;
    std::vector<int> dealt;
    std::vector<int> arranged;
    std::vector<int> groups;
};

TEST(MeldArrangement, MeldsInOrderThenDeadwoodByRank) {
    // Melds come in order of their lowest rank: the 7s before the jack-to-king run, the 2-to-5 run
    // before the 9s. The deadwood follows, ranked from the ace up.
    const std::vector<ArrangeCase> cases = {
        {"run out of order, a set, deadwood",
         {v(13, 1), v(9, 3), v(11, 1), v(7, 0), v(12, 1), v(7, 2), v(2, 0), v(7, 1), v(1, 3), v(5, 2)},
         {v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(1, 3), v(2, 0), v(5, 2), v(9, 3)},
         {3, 3, 4}},
        {"gin: no deadwood group",
         {v(5, 3), v(4, 3), v(3, 3), v(2, 3), v(9, 0), v(9, 1), v(9, 2), v(12, 0), v(11, 0), v(10, 0)},
         {v(2, 3), v(3, 3), v(4, 3), v(5, 3), v(9, 0), v(9, 1), v(9, 2), v(10, 0), v(11, 0), v(12, 0)},
         {4, 3, 3}},
        {"nothing melds",
         {v(13, 0), v(1, 1), v(5, 2), v(9, 3), v(3, 0), v(11, 2), v(7, 1), v(2, 3), v(6, 0), v(10, 1)},
         {v(1, 1), v(2, 3), v(3, 0), v(5, 2), v(6, 0), v(7, 1), v(9, 3), v(10, 1), v(11, 2), v(13, 0)},
         {10}},
    };
    for (const auto& c : cases) {
        cards::Hand hand = handOf(c.dealt);
        // The eleventh slot holds a drawn card that arrangeMelds must leave in place.
        hand[10] = cards::Card::fromValue(v(8, 3));
        EXPECT_EQ(arrangeMelds(hand), c.groups) << c.name;
        EXPECT_EQ(valuesOf(hand), c.arranged) << c.name;
        EXPECT_EQ(hand[10].value, v(8, 3)) << c.name;  // the drawn card stays
    }
}

TEST(MeldArrangement, GapsBetweenGroupsKeepTheHandInItsBox) {
    struct Case {
        std::vector<int> groups;
        std::vector<int> gapAfter;  // extra pixels after each of cards 0-8
    };
    const std::vector<Case> cases = {
        {{10}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{3, 7}, {0, 0, 13, 0, 0, 0, 0, 0, 0}},  // halves go to the even neighbour
        {{4, 3, 3}, {0, 0, 0, 12, 0, 0, 13, 0, 0}},
        {{3, 3, 3, 1}, {0, 0, 8, 0, 0, 8, 0, 0, 8}},
    };
    for (const auto& c : cases) {
        HandPlaces hand{};
        evenLayout(hand, 25, 32, 118);
        groupedLayout(hand, c.groups, 25, 32, 118);
        std::vector<int> gaps;
        for (int i = 1; i < 10; ++i) gaps.push_back(hand[i].left - hand[i - 1].left - 25);
        EXPECT_EQ(gaps, c.gapAfter);
        // The even layout ends at 9 * 25 + 118 = 343 and the box at 368, so the extra pixels may
        // total at most 25: here they total 0, 13, 25 and 24.
        EXPECT_LE(hand[9].right, 10 * 25 + 118);
        // The cards still touch: each right edge is the next card's left.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(hand[i].right, hand[i + 1].left);
    }
}

TEST(MeldArrangement, ExactDeadwoodOfTenAndOfElevenAfterTheBestDiscard) {
    cards::Hand hand =
        handOf({v(2, 0), v(3, 0), v(4, 0), v(7, 0), v(7, 1), v(7, 2), v(11, 1), v(12, 1), v(13, 1), v(5, 3)});
    // Runs 2-4 and jack to king, with the three 7s, leave only the 5 of suit 3: deadwood 5.
    EXPECT_EQ(exactHandDeadwood(hand, false), 5);
    hand[10] = cards::Card::fromValue(v(1, 3));
    // With true, the eleventh card counts and the best discard is made: the 5 goes, and the added
    // ace leaves deadwood 1.
    EXPECT_EQ(exactHandDeadwood(hand, true), 1);
    hand[10] = cards::Card::fromValue(v(5, 0));  // the five of clubs extends the run: gin
    EXPECT_EQ(exactHandDeadwood(hand, true), 0);
    hand[10] = hand[0];  // a card twice is no hand
    EXPECT_EQ(exactHandDeadwood(hand, true), std::nullopt);
    // An empty Card in a slot also makes the ten-card count return nullopt.
    hand[3] = cards::Card{};
    EXPECT_EQ(exactHandDeadwood(hand, false), std::nullopt);
}

TEST(WindowFit, TheFirstWindowFitsTheScreenWithItsFrame) {
    const QSize table(1024, 768);
    const QSize frame(8, 38);
    const QSize minimum(800, 600);
    struct Case {
        QSize available;
        QSize client;
    };
    // Numbers traced: 1366x768 leaves 768 - 38 = 730 of client height, so the table gets 706, and
    // 706 * 1024 / 768 truncates to 941. 1024x900 leaves 1016 of width, so the table gets 1016 *
    // 768 / 1024 = 762 of height, plus 24. At 640x480 the minimum wins even though it is larger
    // than the screen.
    const std::vector<Case> cases = {
        {{1920, 1080}, {1024, 768 + 24}},                         // room to spare: the table at its own size
        {{1366, 768}, {(768 - 38 - 24) * 1024 / 768, 768 - 38}},  // scaled down to the height
        {{1024, 900}, {1016, 762 + 24}},                          // scaled down to the width
        {{640, 480}, {800, 600}},                                 // never below the minimum
    };
    for (const auto& c : cases) {
        const QSize client = fittedClientSize(table, 24, frame, c.available, minimum);
        EXPECT_EQ(client, c.client) << c.available.width() << "x" << c.available.height();
    }
}

}  // namespace
}  // namespace table
