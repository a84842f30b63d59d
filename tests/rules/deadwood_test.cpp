/*
 * Checks the deadwood rules on hands given as card texts: single card values, the comparison that
 * leaves the last card out, the opponent's count after laying off onto the knocker's melds, gin
 * detection and where the knock discard sits in a hand. `getDeadWoodCount` changes the opponent
 * list in place, so the layoff tests read that list back afterwards as well as the returned count.
 */
#include <gtest/gtest.h>

#include "rules/Deadwood.h"
#include "tests/common/TestCards.h"

namespace rules {
namespace {

using testcards::array;
using testcards::hand;
using testcards::texts;

TEST(DeadwoodTest, CardValues) {
    const std::pair<const char*, int> cases[] = {{"AH", 1}, {"7S", 7}, {"TD", 10}, {"JC", 10}, {"KH", 10}};
    for (const auto& [text, value] : cases) EXPECT_EQ(getOneDeadWood(*cards::parseCard(text)), value) << text;
    // A default card counts 0, so empty slots add nothing to a total.
    EXPECT_EQ(getOneDeadWood(cards::Card{}), 0);
    // Ace 1, king 10 and five 5 give 16.
    EXPECT_EQ(GetAdjustedCount(hand("AH KS 5D")), 16);
}

TEST(DeadwoodTest, IsLowerDeadWoodLeavesTheLastCardOutAndCountsAnEmptyBestAs40) {
    CardArray empty(3);
    // The first five cards "KH KS KD JH AC" make 41, which is not below the 40 that an empty best
    // counts as.
    EXPECT_TRUE(isLowerDeadWood(empty, array("5H 7S KD")));               // 12 against 40
    EXPECT_FALSE(isLowerDeadWood(array("4H 5S AD"), array("2H 7S KD")));  // 9 against 9
    EXPECT_FALSE(isLowerDeadWood(empty, array("KH KS KD JH 2C")));     // 41 against 40... the last card is not counted
    // Each row gives three melds, an opponent list and whether laying off is allowed, with the
    // count and list text expected afterwards.
    EXPECT_FALSE(isLowerDeadWood(empty, array("KH KS KD JH AC 2C")));  // 41
    EXPECT_TRUE(isLowerDeadWood(array("9H 9S KD"), array("9H 8S KD")));
}

struct LayoffCase {
    const char* name;
    const char* meld1;
    const char* meld2;
    const char* opponent;
    bool allowLayoff;
    int deadwood;
    const char* listAfter;  // "-" marks a laid-off card (value -1, rank 0)
};

class LayoffTest : public ::testing::TestWithParam<LayoffCase> {};

// m3 has two empty slots, so only m1 and m2 can take cards.
TEST_P(LayoffTest, OpponentDeadwoodAfterLayingOff) {
    const LayoffCase& c = GetParam();
    CardArray m1 = array(c.meld1), m2 = array(c.meld2), m3(2);
    std::vector<cards::Card> opponent = hand(c.opponent);
    EXPECT_EQ(getDeadWoodCount(m1, m2, m3, c.allowLayoff, opponent), c.deadwood);
    EXPECT_EQ(cards::cardsText(opponent), c.listAfter);
    // Every laid-off card must also carry value -1, not only print as "-".
    for (const cards::Card& card : opponent) {
        if (card.rank == 0) {
            EXPECT_EQ(card.value, -1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layoffs, LayoffTest,
    ::testing::Values(
        // The 3 goes below the first run, the 7 above it; the 7 also fits below the second run but counts once.
        LayoffCase{"both_ends_once", "4H 5H 6H", "8H 9H TH", "3H 7H KS", true, 10, "- - KS"},
        LayoffCase{"second_below_needs_first", "5S 6S 7S", "2D 2H 2C", "3S KD", true, 13, "3S KD"},
        LayoffCase{"two_above", "5S 6S 7S", "2D 2H 2C", "8S 9S QD", true, 10, "- - QD"},
        LayoffCase{"top_down_run_is_reversed", "7S 6S 5S", "2D 2H 2C", "4S 8S", true, 0, "- -"},
        LayoffCase{"group_takes_its_rank", "QH QS QD", "2D 3D 4D", "QC 5D 6D 9H", true, 9, "- - - 9H"},
        LayoffCase{"no_layoff_after_gin", "4H 5H 6H", "8H 9H TH", "3H 7H KS", false, 20, "3H 7H KS"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run given top-down is left sorted upward after the layoff pass, even when nothing is laid off
// onto it.
TEST(DeadwoodTest, LayoffLeavesTheMeldsAscending) {
    CardArray m1 = array("7S 6S 5S"), m2(2), m3(2);
    std::vector<cards::Card> opponent = hand("9D");
    getDeadWoodCount(m1, m2, m3, true, opponent);
    EXPECT_EQ(texts(m1), "5S 6S 7S");
}

// 10 is the ace's 1 plus the nine's 9, so the AH still counts 1 although its value field is 0, the
// same value an empty card has.
TEST(DeadwoodTest, AnAllEmptyMeldLaysOffNothingAndKeepsTheAceOfSuitZeroCounted) {
    CardArray m1 = array("5S 6S 7S"), m2(2), m3(2);
    std::vector<cards::Card> opponent = hand("AH 9D");
    opponent.push_back(cards::Card{});
    EXPECT_EQ(getDeadWoodCount(m1, m2, m3, true, opponent), 10);
    EXPECT_EQ(cards::cardsText(opponent), "AH 9D -");
    EXPECT_EQ(opponent[0].value, 0);
}

// With a one-slot meld the call returns 0 and lays nothing off, even though the 4S would fit below
// the run.
TEST(DeadwoodTest, AMeldOfOneSlotFailsAndLeavesTheListAlone) {
    CardArray m1 = array("5S 6S 7S"), m2(1), m3(2);
    std::vector<cards::Card> opponent = hand("4S 9D");
    EXPECT_EQ(getDeadWoodCount(m1, m2, m3, true, opponent), 0);
    EXPECT_EQ(cards::cardsText(opponent), "4S 9D");
}

// Each true case has one of the two spare cards joining a meld: the 7H above the run, the 3H below
// it, the QC as the fourth queen. The 8H leaves a gap and the 7S is another suit.
TEST(DeadwoodTest, CheckForGin) {
    const CardArray run = array("4H 5H 6H"), queens = array("QH QS QD"), twos = array("2H 2S 2D");
    EXPECT_TRUE(CheckForGin(run, queens, twos, array("7H KS")));  // the 7 extends the run
    EXPECT_FALSE(CheckForGin(run, queens, twos, array("8H KS")));
    EXPECT_TRUE(CheckForGin(run, queens, twos, array("3H KS")));   // below the run
    EXPECT_TRUE(CheckForGin(run, queens, twos, array("9C QC")));   // the fourth queen
    EXPECT_FALSE(CheckForGin(run, queens, twos, array("7S KS")));  // a 7 of another suit
}

// On the computer's turn the result is the index in the computer's hand of the card with the given
// value: the KH sits at index 10, and a card not held gives 0. On the player's turn the value
// argument is not used, and the index of playerKnockDiscard (9D at 6) is returned.
TEST(DeadwoodTest, GetKnockDiscardFindsTheKnockersSlot) {
    HandState state;
    const auto computer = hand("2H 3H 4H 5S 6S 7S 9D 9S 9C KD KH");
    std::copy(computer.begin(), computer.end(), state.cards.computerHand.begin());
    state.isComputerTurn = true;
    EXPECT_EQ(GetKnockDiscard(state, cards::parseCard("KH")->value), 10);
    EXPECT_EQ(GetKnockDiscard(state, cards::parseCard("QH")->value), 0);

    state.isComputerTurn = false;
    std::copy(computer.begin(), computer.end(), state.cards.playerHand.begin());
    state.playerKnockDiscard = *cards::parseCard("9D");
    EXPECT_EQ(GetKnockDiscard(state, 0), 6);
}

}  // namespace
}  // namespace rules
