#include "table/LayOffLayout.h"

#include <algorithm>
#include <bit>

#include "rules/HandSettlement.h"
#include "table/TableLayout.h"

namespace table {

namespace {

// Card values in ascending order: a run by rank, a group by suit.
std::vector<int> valuesOf(uint64_t mask) {
    std::vector<int> values;
    for (; mask; mask &= mask - 1) values.push_back(std::countr_zero(mask));
    return values;
}

}  // namespace

std::vector<LaidOutCard> knockerWithLayOffs(uint64_t knockerCards, const std::vector<uint64_t>& knockerMelds,
                                            uint64_t laidOff, int cardSpacing) {
    const std::vector<uint64_t> taken = rules::layOffsByMeld(knockerMelds, laidOff);
    std::vector<size_t> order(knockerMelds.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The melds by their lowest card, as "Arrange Melds" lays them.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::countr_zero(knockerMelds[a]) < std::countr_zero(knockerMelds[b]);
    });
    std::vector<LaidOutCard> cards;
    int x = 0;
    uint64_t melded = 0;
    for (size_t i : order) {
        if (!cards.empty()) x = addHalfStep(x, cardSpacing);
        // The fourth of a group stands after it; a run grows at either end.
        const uint64_t meld = knockerMelds[i];
        const bool group = (meld >> (std::countr_zero(meld) & ~3)) < 16;
        std::vector<int> values = valuesOf(group ? meld : meld | taken[i]);
        if (group) {
            for (int value : valuesOf(taken[i])) values.push_back(value);
        }
        for (int value : values) {
            cards.push_back({value, x, (laidOff >> value & 1) != 0, false});
            x += cardSpacing;
        }
        melded |= knockerMelds[i];
    }
    // The deadwood by rank.
    std::vector<int> deadwood = valuesOf(knockerCards & ~melded);
    std::stable_sort(deadwood.begin(), deadwood.end(), [](int a, int b) { return a / 4 < b / 4; });
    if (!deadwood.empty() && !cards.empty()) x = addHalfStep(x, cardSpacing);
    for (int value : deadwood) {
        cards.push_back({value, x, false, true});
        x += cardSpacing;
    }
    return cards;
}

}  // namespace table
