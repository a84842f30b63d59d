/*
 * Checks the table's hand layout helpers: the slot positions of a dealt hand, an even layout, the
 * gaps the smart spacer picks from the melds at the left, the half-step gaps spaceCards opens, and
 * moving cards by click or drag. Hands are built from card values, where v(rank, suit) gives (rank
 * - 1) * 4 + suit. Positions are checked as the left, right and top pixels of ten slots. The moves
 * change only the card order in the hand; the slot positions stay with the slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "table/HandArrangement.h"

namespace table {
namespace {

// For example, v(1, 0) is 0, v(9, 2) is 34 and v(13, 3) is 51.
int v(int rank, int suit) { return (rank - 1) * 4 + suit; }

cards::Hand handOf(const std::vector<int>& values) {
    // Slots beyond the given values keep their default Card.
    cards::Hand hand{};
    for (std::size_t i = 0; i < values.size(); ++i) hand[i] = cards::Card::fromValue(values[i]);
    return hand;
}

HandPlaces evenPlaces() {
    HandPlaces places{};
    // Spacing 25, top 32, card width 118: slot i starts at 25 * i, its right edge is the next
    // slot's left, and the last one ends 118 pixels after its left.
    evenLayout(places, 25, 32, 118);
    return places;
}

std::vector<int> valuesOf(const cards::Hand& hand) {
    std::vector<int> out;
    // Only the first ten slots are compared.
    for (int i = 0; i < 10; ++i) out.push_back(hand[i].value);
    return out;
}

TEST(HandArrangement, DealtPlacesRoundHalfStepsToEven) {
    const HandPlaces computer = dealtComputerPlaces(25);
    const HandPlaces player = dealtPlayerPlaces(25, 30, 118);
    // Most steps are 25 pixels. The computer's row has 38-pixel steps after slots 2 and 5; the
    // player's row has 37 after slot 1 and 38 after slot 4.
    const int computerLeft[] = {0, 25, 50, 88, 113, 138, 176, 201, 226, 251};
    const int playerLeft[] = {0, 25, 62, 87, 112, 150, 175, 200, 225, 250};
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(computer[j].left, computerLeft[j]) << "computer slot " << j;
        EXPECT_EQ(player[j].left, playerLeft[j]) << "player slot " << j;
        EXPECT_EQ(player[j].top, 30);
        // The computer's places leave right at 0, while the player's right edges follow the next
        // slot.
        EXPECT_EQ(computer[j].right, 0);
    }
    for (int j = 0; j < 9; ++j) EXPECT_EQ(player[j].right, playerLeft[j + 1]);
    EXPECT_EQ(player[9].right, 250 + 118);
}

TEST(HandArrangement, EvenLayoutStepsByTheSpacing) {
    const HandPlaces hand = evenPlaces();
    EXPECT_EQ(hand[3].left, 75);
    EXPECT_EQ(hand[3].right, 100);
    EXPECT_EQ(hand[9].right, 225 + 118);
    EXPECT_EQ(hand[0].top, 32);
}

TEST(HandArrangement, SmartSpacerFindsTheMeldsAtTheLeft) {
    const struct {
        const char* name;
        std::vector<int> values;
        std::pair<int, int> gaps;
    } cases[] = {
        {"3 + 4 + 3",
         {v(2, 0), v(3, 0), v(4, 0), v(9, 0), v(9, 1), v(9, 2), v(9, 3), v(1, 1), v(6, 2), v(12, 3)},
         {2, 6}},
        {"5 + 5", {v(1, 1), v(2, 1), v(3, 1), v(4, 1), v(5, 1), v(6, 2), v(7, 2), v(8, 2), v(9, 2), v(10, 2)}, {4, -1}},
        {"5 alone",
         {v(1, 1), v(2, 1), v(3, 1), v(4, 1), v(5, 1), v(13, 2), v(7, 3), v(9, 0), v(11, 2), v(1, 3)},
         {4, 7}},
        {"4 + 3",
         {v(7, 0), v(7, 1), v(7, 2), v(7, 3), v(10, 1), v(11, 1), v(12, 1), v(1, 0), v(3, 2), v(5, 3)},
         {3, 6}},
        {"4 + 5", {v(7, 0), v(7, 1), v(7, 2), v(7, 3), v(1, 2), v(2, 2), v(3, 2), v(4, 2), v(5, 2), v(13, 0)}, {3, 8}},
        {"3 + 5", {v(2, 0), v(2, 1), v(2, 2), v(6, 3), v(7, 3), v(8, 3), v(9, 3), v(10, 3), v(1, 0), v(13, 0)}, {2, 7}},
        {"no meld",
         {v(1, 0), v(3, 1), v(5, 2), v(7, 3), v(9, 0), v(11, 1), v(13, 2), v(2, 3), v(4, 0), v(6, 1)},
         {2, 5}},
    };
    // Each pair holds the slots after which a gap opens. With two melds of five, one gap after
    // slot 4 fills the hand and the second is -1. With no meld found, the gaps fall after slots 2
    // and 5. After a lone run of five, the second gap falls three slots later, after slot 7.
    for (const auto& c : cases) EXPECT_EQ(smartSpacerGaps(handOf(c.values)), c.gaps) << c.name;
}

TEST(HandArrangement, SpaceCardsOpensHalfStepGaps) {
    // The gap is half a spacing rounded on its own: 12.5 goes to the even 12.
    HandPlaces hand = evenPlaces();
    spaceCards(hand, 2, 6, 25, 32, 118);
    const std::vector<int> left = {0, 25, 50, 87, 112, 137, 162, 199, 224, 249};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(hand[i].left, left[i]) << i;
    EXPECT_EQ(hand[2].right, 87);
    EXPECT_EQ(hand[9].right, 249 + 118);
    // With spacing 26, half a step is exactly 13, and -1 opens only the first gap: slot 5 starts
    // at 5 * 26 + 13 = 143.
    spaceCards(hand, 4, -1, 26, 32, 118);
    EXPECT_EQ(hand[5].left, 4 * 26 + 26 + 13);
    EXPECT_EQ(hand[9].left, 4 * 26 + 26 + 13 + 4 * 26);
}

TEST(HandArrangement, ClickMovesACardToTheFrontOrTheEnd) {
    cards::Hand hand = handOf({10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    const HandPlaces places = evenPlaces();
    const int leftOfSlot4 = places[4].left;
    // moveCardBack takes the card at slot 4 to the front and shifts slots 0 to 3 right by one.
    moveCardBack(hand, 4);
    EXPECT_EQ(valuesOf(hand), (std::vector<int>{14, 10, 11, 12, 13, 15, 16, 17, 18, 19}));
    EXPECT_EQ(places[4].left, leftOfSlot4);  // positions belong to the slots, which the table keeps
    // moveCardForward takes the card at slot 0 to the end; the cards after it shift left.
    moveCardForward(hand, 0);
    EXPECT_EQ(valuesOf(hand), (std::vector<int>{10, 11, 12, 13, 15, 16, 17, 18, 19, 14}));
    EXPECT_THROW(moveCardBack(hand, 10), std::out_of_range);
}

TEST(HandArrangement, DragPutsTheHeldCardAfterTheTarget) {
    const std::vector<int> start = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const struct {
        const char* name;
        int heldSlot;
        int target;
        bool moves;
        std::vector<int> order;
    } cases[] = {
        {"2 over 5", 2, 5, true, {10, 11, 13, 14, 15, 12, 16, 17, 18, 19}},
        {"2 over 9: last", 2, 9, true, {10, 11, 13, 14, 15, 16, 17, 18, 19, 12}},
        {"7 over 0", 7, 0, true, {10, 17, 11, 12, 13, 14, 15, 16, 18, 19}},
        {"over its left neighbour", 4, 3, false, start},
        {"9 over 9", 9, 9, false, start},
    };
    for (const auto& c : cases) {
        cards::Hand hand = handOf(start);
        // moveCardDragging gets the held card's value and the target slot, and puts the card right
        // after the target. Dropping on the left neighbour or on itself changes nothing and
        // returns false.
        EXPECT_EQ(moveCardDragging(hand, start[c.heldSlot], c.target), c.moves) << c.name;
        EXPECT_EQ(valuesOf(hand), c.order) << c.name;
    }
}

}  // namespace
}  // namespace table
