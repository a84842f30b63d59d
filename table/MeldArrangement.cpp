/*
 * Builds the Arrange Melds order from the best arrangement that rules::exactMinimum finds for the
 * hand's ten cards, passed as a bit mask. It writes the cards back into slots 0-9 and returns the
 * group sizes that groupedLayout turns into places. Card values are 0-51 and rank-major, so
 * value/4 is the rank and value%4 the suit. A hand with an empty slot, an out-of-range value or a
 * repeated card is left as it is and reported as one group of ten.
 */
#include "table/MeldArrangement.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "rules/ExactSolver.h"
#include "table/TableLayout.h"

namespace table {

namespace {

int rankOf(int value) { return value / 4 + 1; }
int suitOf(int value) { return value % 4; }

std::vector<int> valuesOf(uint64_t mask) {
    std::vector<int> values;
    for (int v = 0; v < 52; ++v) {
        if (mask & (uint64_t{1} << v)) values.push_back(v);
    }
    return values;
}

// A run reads by rank; a set by suit. Card values are rank-major, so both
// orders are the order of the values.
std::vector<int> meldInOrder(uint64_t meld) { return valuesOf(meld); }

bool validHand(const cards::Hand& hand, int count) {
    for (int i = 0; i < count; ++i) {
        if (hand[i].isEmpty() || hand[i].value < 0 || hand[i].value > 51) return false;
    }
    return true;
}

uint64_t maskOf(const cards::Hand& hand, int count) {
    uint64_t mask = 0;
    for (int i = 0; i < count; ++i) mask |= uint64_t{1} << hand[i].value;
    return mask;
}

}  // namespace

std::vector<int> arrangeMelds(cards::Hand& hand) {
    if (!validHand(hand, 10)) return {10};
    const uint64_t all = maskOf(hand, 10);
    const rules::ExactArrangement best = rules::exactMinimum(all, false);
    std::vector<std::vector<int>> melds;
    for (int m = 0; m < best.meldCount; ++m) melds.push_back(meldInOrder(best.melds[m]));
    // Each meld's values are ascending, so front() is its lowest card and the melds end up ordered
    // by their lowest card.
    std::sort(melds.begin(), melds.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });

    std::vector<int> deadwood = valuesOf(best.leftovers & all);
    std::stable_sort(deadwood.begin(), deadwood.end(), [](int a, int b) {
        return rankOf(a) != rankOf(b) ? rankOf(a) < rankOf(b) : suitOf(a) < suitOf(b);
    });

    std::vector<int> order;
    std::vector<int> groups;
    for (const auto& meld : melds) {
        order.insert(order.end(), meld.begin(), meld.end());
        groups.push_back(static_cast<int>(meld.size()));
    }
    order.insert(order.end(), deadwood.begin(), deadwood.end());
    if (!deadwood.empty()) groups.push_back(static_cast<int>(deadwood.size()));
    // A repeated card collapses to one bit of the mask, so fewer than ten values come back; the
    // hand is then returned untouched.
    if (order.size() != 10) return {10};  // not a hand of ten distinct cards

    // Cards are looked up by value in a copy, because the slots are overwritten while the search
    // runs; the whole Card moves, not only its value.
    cards::Hand before = hand;
    for (int i = 0; i < 10; ++i) {
        const auto from = std::find_if(before.begin(), before.begin() + 10,
                                       [&](const cards::Card& c) { return c.value == order[i]; });
        hand[i] = *from;
    }
    return groups;
}

void groupedLayout(HandPlaces& places, const std::vector<int>& groupSizes, int cardSpacing, int cardRaise,
                   int cardWidth) {
    std::vector<int> groupEnds;
    int end = -1;
    for (std::size_t g = 0; g + 1 < groupSizes.size(); ++g) {
        end += groupSizes[g];
        groupEnds.push_back(end);
    }
    // With cardSpacing 25, sizes {3,4,3} end groups at slots 2 and 6 and get half steps. Sizes
    // {3,3,3,1} end groups at 2, 5 and 8 and get a third of a step each, 25/3 = 8 pixels.
    const bool halfSteps = groupEnds.size() <= 2;
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        places[i].left = x;
        places[i].top = cardRaise;
        x += cardSpacing;
        if (std::find(groupEnds.begin(), groupEnds.end(), i) != groupEnds.end()) {
            x = halfSteps ? addHalfStep(x, cardSpacing) : x + cardSpacing / 3;
        }
        // The gap joins the strip of the card before it; slot 9 is clickable over its whole width.
        places[i].right = i == 9 ? places[i].left + cardWidth : x;
    }
}

std::optional<int> exactHandDeadwood(const cards::Hand& hand, bool withDrawnCard) {
    const int count = withDrawnCard ? 11 : 10;
    if (!validHand(hand, count)) return std::nullopt;
    const uint64_t mask = maskOf(hand, count);
    // A repeated card drops a bit from the mask and fails this count.
    if (std::popcount(mask) != count) return std::nullopt;
    return rules::exactMinimumDeadwood(mask, withDrawnCard);
}

}  // namespace table
