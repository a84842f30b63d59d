/*
 * Checks how keep values are set for the computer's hand slots and how chooseDiscard and
 * takesUpcard read them. assignPairValues scores cards by pair or neighbour partners, and the
 * assignKeepValues variants give meld cards 10. chooseDiscard takes the lowest value, and among
 * ties it takes the highest rank.
 */
#include <gtest/gtest.h>

#include "cards/CardText.h"
#include "opponent/KeepValues.h"
#include "tests/common/TestCards.h"

namespace opponent {
namespace {

using testcards::computerHand;
using testcards::keepValueOf;
using testcards::slotOf;

// One hand for assignPairValues, with the expected keep value of some cards by text and the card
// chooseDiscard should pick.
struct PairCase {
    const char* name;
    const char* hand;
    std::vector<std::pair<const char*, int>> marks;
    const char* discard;
};

TEST(KeepValuesTest, PartnerValuesAndTheDiscard) {
    const PairCase cases[] = {
        {"isolated", "2H 4S 6D 8C TH QS 3D 5C 7H 9S", {{"QS", 0}, {"2H", 0}}, "QS"},
        {"queens_and_king", "QH QS KD 2C 4H 6S 8D TC 5H 9C", {{"QH", 2}, {"QS", 2}, {"KD", 0}}, "KD"},
        {"neighbours", "5S 6S KD 2C 4H 9D 8H TC JH QC", {{"5S", 2}, {"6S", 2}}, "KD"},
        // 7H pairs with 7C (2) and neighbours 8H (2 more); equalising gives both partners 4.
        {"pair_and_neighbour", "7H 7C 8H 2S 4D KS JC 2D 5S TD", {{"7H", 4}, {"7C", 4}, {"8H", 4}}, "KS"},
        {"ace_and_king_not_neighbours", "AH KH 3S 5D 7C 9S JD 4C 6H 8D", {{"AH", 0}, {"KH", 0}}, "KH"},
        {"highest_isolated_rank", "KH 2S KC 4D 6C 8S TD 3C 5H 7D", {{"KH", 2}}, "TD"},
    };
    for (const PairCase& c : cases) {
        const cards::Hand hand = computerHand(c.hand);
        KeepValues keep{};
        assignPairValues(hand, keep, true);
        for (const auto& [card, mark] : c.marks) {
            EXPECT_EQ(keepValueOf(hand, keep, card), mark) << c.name << " " << card;
        }
        // Among equal lowest values the highest rank goes: in highest_isolated_rank the kings hold
        // 2, so TD beats the lower unpaired cards.
        EXPECT_EQ(chooseDiscard(hand, keep), slotOf(hand, c.discard)) << c.name;
    }
}

TEST(KeepValuesTest, MeldCardsKeepTenAndAreNeverDiscardedWhileALowerValueExists) {
    const cards::Hand hand = computerHand("3H 4H 5H KS 2C");
    const rules::CardArray meld(std::vector<cards::Card>(hand.begin(), hand.begin() + 3));
    KeepValues keep{};
    // The meld is slots 0-2 (3H 4H 5H), which leaves KS and 2C at 0, and KS ranks higher.
    assignKeepValues3(hand, keep, true, meld);
    EXPECT_EQ(keepValueOf(hand, keep, "3H"), 10);
    EXPECT_EQ(keepValueOf(hand, keep, "KS"), 0);
    EXPECT_EQ(chooseDiscard(hand, keep), slotOf(hand, "KS"));

    // With every card at 10 the tie-break starts from slot 0 and takes the highest rank.
    keep.fill(10);
    EXPECT_EQ(chooseDiscard(hand, keep), slotOf(hand, "KS"));
}

TEST(KeepValuesTest, GinKeepsTheDrawnCardAndOffTurnLeavesValuesAlone) {
    const cards::Hand hand = computerHand("3H 4H 5H 7S 7D 7C JH JS JD 8C 6H");
    const auto m = [&](int a, int b, int c) { return rules::CardArray({hand[a], hand[b], hand[c]}); };
    KeepValues keep{};
    // Slots 0-8 form three melds, and slot 10 (6H) extends 3H-5H, so it keeps 10 while 8C in slot
    // 9 stays at 0.
    assignKeepValues333(hand, keep, m(0, 1, 2), m(3, 4, 5), m(6, 7, 8), true);
    EXPECT_EQ(keep[10], 10);
    EXPECT_EQ(keep[9], 0);

    keep[9] = 3;
    // With false, the call must leave the value set just before untouched.
    assignPairValues(hand, keep, false);
    EXPECT_EQ(keep[9], 3);
}

TEST(KeepValuesTest, TakesUpcardOnlyWhenItBeatsTheWeakestCard) {
    // Slots 0-9 hold "3H 4H 5H KS 2C 7D 9S JC QD AH"; slot 10 the upcard weighed.
    KeepValues keep{};
    for (int i = 0; i < 10; ++i) keep[i] = 10;
    keep[4] = 2;
    // Slot 4 is the weakest held card at 2, so the upcard must score strictly more to be taken.
    keep[10] = 2;
    EXPECT_FALSE(takesUpcard(keep));  // equal: the Deck
    keep[10] = 3;
    EXPECT_TRUE(takesUpcard(keep));
    for (int i = 0; i < 10; ++i) keep[i] = 10;
    keep[10] = 10;
    EXPECT_FALSE(takesUpcard(keep));  // all melded: 10 is never beaten
}

}  // namespace
}  // namespace opponent
