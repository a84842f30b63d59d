/*
 * Checks that suitDistinctDeals splits the five-card deals of a 52-card deck into suit-renaming
 * classes. Each class's deal is renamed under all 24 suit orders, the distinct results must number
 * its weight, and no deal may turn up in two classes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "poker/analysis/Combinations.h"
#include "poker/analysis/SuitClasses.h"

namespace poker::analysis {
namespace {

// Sorting first makes any order of the same five cards give one index, so renamings that only
// reorder cards collapse together.
int32_t dealIndex(Hand cards) {
    std::sort(cards.begin(), cards.end());
    return subsetIndex(cards.data(), 5);
}

// Renaming the suits of each class's deal in all 24 ways must give exactly
// `weight` different deals, and all classes together every deal once.
TEST(SuitClasses, EachDealBelongsToExactlyOneClassOfTheRightWeight) {
    const std::vector<DealClass> classes = suitDistinctDeals();
    ASSERT_EQ(classes.size(), 134'459u);

    // One flag per five-card deal, indexed by dealIndex.
    std::vector<bool> seen(static_cast<size_t>(choose(52, 5)), false);
    int64_t totalWeight = 0;
    for (const DealClass& deal : classes) {
        std::array<int, 4> rename = {0, 1, 2, 3};
        std::set<int32_t> members;
        do {
            Hand renamed;
            // A card is rank*4+suit, so only the suit is renamed: card 13 (rank 3, suit 1) under
            // rename {0,2,1,3} becomes 14.
            for (int i = 0; i < 5; ++i) renamed[i] = deal.cards[i] / 4 * 4 + rename[deal.cards[i] % 4];
            members.insert(dealIndex(renamed));
        } while (std::next_permutation(rename.begin(), rename.end()));

        ASSERT_EQ(static_cast<int32_t>(members.size()), deal.weight);
        for (int32_t index : members) {
            ASSERT_FALSE(seen[index]) << "deal in two classes";
            seen[index] = true;
        }
        totalWeight += deal.weight;
    }
    // With no deal counted twice, this sum matching the total shows that every deal is covered.
    EXPECT_EQ(totalWeight, choose(52, 5));
}

}  // namespace
}  // namespace poker::analysis
