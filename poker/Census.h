#pragma once
// How many of the 2,598,960 five-card hands fall into each category.
#include <array>
#include <cstdint>

#include "poker/Category.h"
#include "poker/PokerHand.h"

namespace poker {

inline constexpr int64_t kAllHands = 2598960;

// Index 1-21 is the category; index 0 counts failed evaluations.
using CategoryCounts = std::array<int64_t, kCategoryCount + 1>;

CategoryCounts categoryCensus(bool isFinalHand);

// Calls visit(hand) for every five-card hand, cards in ascending order.
template <typename Visit>
void forEachHand(Visit&& visit) {
    std::array<cards::Card, 52> deck{};
    for (int v = 0; v < 52; ++v) deck[v] = cards::Card::fromValue(v);
    PokerHand h{};
    for (int a = 0; a < 48; ++a) {
        h[0] = deck[a];
        for (int b = a + 1; b < 49; ++b) {
            h[1] = deck[b];
            for (int c = b + 1; c < 50; ++c) {
                h[2] = deck[c];
                for (int d = c + 1; d < 51; ++d) {
                    h[3] = deck[d];
                    for (int e = d + 1; e < 52; ++e) {
                        h[4] = deck[e];
                        visit(static_cast<const PokerHand&>(h));
                    }
                }
            }
        }
    }
}

}  // namespace poker
