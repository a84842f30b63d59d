#include <gtest/gtest.h>

#include "rules/MeldSearch.h"
#include "tests/common/TestCards.h"

namespace rules {
namespace {

using testcards::array;
using testcards::hand;
using testcards::texts;

using Search = bool (*)(Cards, CardArray&, CardArray&, int16_t);

struct SearchCase {
    const char* name;
    Search search;
    int meldSize;
    const char* hand;
    int16_t fromTop;
    const char* meld;  // nullptr: none found
    const char* rest;
};

class MeldSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(MeldSearchTest, FindsTheMeldInTheStatedOrder) {
    const SearchCase& c = GetParam();
    const auto cards = hand(c.hand);
    CardArray meld(c.meldSize);
    CardArray rest(static_cast<int>(cards.size()) - c.meldSize);
    const bool found = c.search(cards, meld, rest, c.fromTop);
    if (c.meld == nullptr) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(texts(meld), c.meld);
    EXPECT_EQ(texts(rest), c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, MeldSearchTest,
    ::testing::Values(
        // Six in a row: the low end takes 3-7 ascending, the high end 8-4 descending.
        SearchCase{"run5_low", CheckFor5ConsecSet, 5, "3H 4H 5H 6H 7H 8H KS", 0, "3H 4H 5H 6H 7H", "8H KS"},
        SearchCase{"run5_high", CheckFor5ConsecSet, 5, "3H 4H 5H 6H 7H 8H KS", 1, "8H 7H 6H 5H 4H", "3H KS"},
        SearchCase{"run4_high", CheckFor4ConsecSet, 4, "2S 3S 4S 5S 6S 9D", 1, "6S 5S 4S 3S", "2S 9D"},
        SearchCase{"run5_gap", CheckFor5ConsecSet, 5, "3H 4H 5H 7H 8H 9H", 0, nullptr, ""},
        // Runs of three in suits 0 and 3: the high end starts with suit 3.
        SearchCase{"run3_suit3_first", CheckFor333SuitSet, 3, "4H 5H 6H 9C TC JC", 1, "9C TC JC", "4H 5H 6H"},
        SearchCase{"run3_suit0_first", CheckFor333SuitSet, 3, "4H 5H 6H 9C TC JC", 0, "4H 5H 6H", "9C TC JC"},
        // One suit with 2-3-4 and 9-10-J: the first search takes the highest run, the second the lowest.
        SearchCase{"run3_highest", CheckFor333SuitSet, 3, "2D 3D 4D 9D TD JD", 1, "9D TD JD", "2D 3D 4D"},
        SearchCase{"run3b_lowest", CheckFor333SuitSet2, 3, "2D 3D 4D 9D TD JD", 1, "2D 3D 4D", "9D TD JD"},
        SearchCase{"run3_unsorted", CheckFor333SuitSet, 3, "5S 3S 4S", 0, nullptr, ""},
        SearchCase{"run3_ace_low_only", CheckFor333SuitSet, 3, "QH KH AH", 0, nullptr, ""},
        // Four of a rank: the group of three takes the first three in hand order.
        SearchCase{"group3_of_four", CheckFor333RankSet, 3, "7H 7S 7D 7C 2H", 0, "7H 7S 7D", "7C 2H"},
        SearchCase{"group3_high_rank_first", CheckFor333RankSet, 3, "2H 2S 2D KH KS KD", 1, "KH KS KD", "2H 2S 2D"},
        SearchCase{"group3_low_rank_first", CheckFor333RankSet, 3, "2H 2S 2D KH KS KD", 0, "2H 2S 2D", "KH KS KD"},
        SearchCase{"group4", CheckFor4RankSet, 4, "9H 9S 3C 9D 9C", 1, "9H 9S 9D 9C", "3C"},
        SearchCase{"group4_missing", CheckFor4RankSet, 4, "9H 9S 9D 3C", 0, nullptr, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeldSearchTest, EmptyElementsLandInRestUnlessTheMeldHoldsCardValueZero) {
    auto cards = hand("2H 3H 4H 9S");
    cards.push_back(cards::Card{});
    CardArray meld(3), rest(2);
    ASSERT_TRUE(CheckFor333SuitSet(cards, meld, rest, 0));
    EXPECT_EQ(texts(rest), "9S -");

    // The ace of suit 0 has value 0, as every empty element does.
    auto withAce = hand("AH 2H 3H 9S");
    withAce.push_back(cards::Card{});
    CardArray rest2(2);
    rest2[1] = cards::Card::fromValue(51);  // stays as it was: the empty element is left out
    ASSERT_TRUE(CheckFor333SuitSet(withAce, meld, rest2, 0));
    EXPECT_EQ(texts(meld), "AH 2H 3H");
    EXPECT_EQ(texts(rest2), "9S KC");
}

TEST(MeldSearchTest, RestTooSmallReportsNoMeld) {
    CardArray meld(3), rest(1);
    EXPECT_FALSE(CheckFor333RankSet(hand("5H 5S 5D 8C 9C"), meld, rest, 0));
}

struct SetCase {
    const char* cards;
    bool consecutive;
    bool set;
};

TEST(MeldTests, IsConsecRankAndIsSet) {
    const SetCase cases[] = {
        {"7H 7S", false, true},  // equal ranks: a group, not consecutive
        {"4H 5H", true, true},   // run of two
        {"4H 6H", false, false},
        {"5D", false, false},                 // one card alone
        {"6C 4C 5C", true, true},             // order does not matter
        {"4H 5S", true, false},               // consecutive but two suits
        {"2S 3S 4S 5S 6S 7S", false, false},  // six ranks overflow the list of five
        {"QH KH AH", false, false},           // no wrap from king to ace
    };
    for (const SetCase& c : cases) {
        const auto cards = hand(c.cards);
        EXPECT_EQ(IsConsecRank(cards), c.consecutive) << c.cards;
        EXPECT_EQ(isSet(cards), c.set) << c.cards;
    }
}

TEST(MeldTests, SortedByRankKeepsHandOrderWithinARankAndMovesEmptiesToTheTail) {
    auto cards = hand("KS 3H");
    cards.insert(cards.begin() + 1, cards::Card{});
    cards.push_back(cards::Card::fromValue(9));  // 3S
    const CardArray sorted = sortedByRank(cards);
    EXPECT_EQ(texts(sorted), "3H 3S KS -");
}

}  // namespace
}  // namespace rules
