/*
 * Checks the deal steps in the order the helper runs them: build the deck, derive rank and suit,
 * deal ten cards to each hand, build the draw Deck and reset the reject stack. Unshuffled, the
 * computer gets values 0 to 9, the player 10 to 19, and the remaining 32 form the Deck with its
 * top at the back of the vector.
 */
#include <gtest/gtest.h>

#include "cards/GinCards.h"

namespace {

using cards::GinCards;

GinCards unshuffledDeal() {
    GinCards c;
    cards::buildDeck(c);
    cards::deriveRankAndSuit(c);
    cards::dealHands(c);
    cards::buildDealDeck(c, false);
    cards::resetRejectStack(c);
    return c;
}

TEST(Card, RankAndSuitFollowFromValue) {
    EXPECT_EQ(cards::Card::fromValue(0).rank, 1);
    EXPECT_EQ(cards::Card::fromValue(3).suit, 3);
    EXPECT_EQ(cards::Card::fromValue(20).rank, 6);
    EXPECT_EQ(cards::Card::fromValue(20).suit, 0);
    EXPECT_EQ(cards::Card::fromValue(51).rank, 13);
    EXPECT_TRUE(cards::Card{}.isEmpty());
    EXPECT_FALSE(cards::Card::fromValue(0).isEmpty());
}

TEST(Deal, UnshuffledDeckDealsInOrder) {
    GinCards c = unshuffledDeal();
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(c.computerHand[j].value, j);
        EXPECT_EQ(c.playerHand[j].value, 10 + j);
    }
    EXPECT_TRUE(c.computerHand[10].isEmpty());
    EXPECT_TRUE(c.playerHand[10].isEmpty());
    // 52 - 20 leaves 32 cards; value 20 comes next, so it sits at the back and 51 at the front.
    ASSERT_EQ(c.dealDeck.size(), 32u);
    EXPECT_EQ(c.dealDeck.back().value, 20);   // top of the Deck
    EXPECT_EQ(c.dealDeck.front().value, 51);  // bottom card
    EXPECT_TRUE(c.rejectEmpty());

    // The former top card, value 20, appears at index 1 of a two-element reject stack with rank 6
    // and suit 0 set, and 21 becomes the new top.
    cards::turnUpcard(c);
    EXPECT_EQ(c.dealDeck.size(), 31u);
    ASSERT_EQ(c.rejectStack.size(), 2u);
    EXPECT_EQ(c.rejectStack[1].value, 20);
    EXPECT_EQ(c.rejectStack[1].rank, 6);
    EXPECT_EQ(c.rejectStack[1].suit, 0);
    EXPECT_EQ(c.dealDeck.back().value, 21);
}

TEST(Deal, PreparedOrderOverridesOnlyTheValuesGiven) {
    GinCards c;
    cards::buildDeck(c);
    // Only the first three positions are replaced, so value 3 appears at both positions 2 and 3.
    // Rank is derived afterwards, so value 5 gets rank 2.
    cards::applyPreparedOrder(c, {5, 4, 3});
    cards::deriveRankAndSuit(c);
    EXPECT_EQ(c.deckCards[0].value, 5);
    EXPECT_EQ(c.deckCards[1].value, 4);
    EXPECT_EQ(c.deckCards[2].value, 3);
    EXPECT_EQ(c.deckCards[3].value, 3);
    EXPECT_EQ(c.deckCards[51].value, 51);
    EXPECT_EQ(c.deckCards[0].rank, 2);
}

TEST(Deal, PokerModeLeavesOneBlankDeckElement) {
    GinCards c = unshuffledDeal();
    // In poker mode the Deck holds a single empty card instead of the 32 undealt ones.
    cards::buildDealDeck(c, true);
    ASSERT_EQ(c.dealDeck.size(), 1u);
    EXPECT_TRUE(c.dealDeck[0].isEmpty());
}

}  // namespace
