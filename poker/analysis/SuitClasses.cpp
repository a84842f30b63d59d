#include "poker/analysis/SuitClasses.h"

#include <algorithm>
#include <bit>

namespace poker::analysis {
namespace {

constexpr int kRanks = 13;

// A deal seen as four 13-bit rank masks, one per suit. Renaming suits permutes
// the masks, so each class has exactly one member whose masks do not increase.
struct SuitMasks {
    unsigned m[4];
};

int32_t arrangementsOf(const SuitMasks& s) {
    // 4! orders of the suits, less the ones that swap identical masks.
    int32_t weight = 24;
    int run = 1;
    for (int i = 1; i < 4; ++i) {
        run = s.m[i] == s.m[i - 1] ? run + 1 : 1;
        weight /= run;
    }
    return weight;
}

Hand cardsOf(const SuitMasks& s) {
    Hand cards{};
    int n = 0;
    for (int rank = 0; rank < kRanks; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (s.m[suit] & (1u << rank)) cards[n++] = rank * 4 + suit;
    return cards;
}

// Fills suits `suit`..3 with `remaining` cards, each suit's mask no greater than the one before.
void placeSuits(const std::vector<unsigned> (&byCount)[6], SuitMasks& s, int suit, int remaining, unsigned bound,
                std::vector<DealClass>& classes) {
    const int fewest = suit == 3 ? remaining : 0;
    for (int count = fewest; count <= remaining; ++count) {
        for (unsigned m : byCount[count]) {
            if (m > bound) break;
            s.m[suit] = m;
            if (suit == 3)
                classes.push_back({cardsOf(s), arrangementsOf(s)});
            else
                placeSuits(byCount, s, suit + 1, remaining - count, m, classes);
        }
    }
}

}  // namespace

std::vector<DealClass> suitDistinctDeals() {
    std::vector<unsigned> byCount[6];  // rank sets by size, ascending
    for (unsigned m = 0; m < (1u << kRanks); ++m)
        if (std::popcount(m) <= 5) byCount[std::popcount(m)].push_back(m);

    std::vector<DealClass> classes;
    classes.reserve(134'459);
    SuitMasks s{};
    placeSuits(byCount, s, 0, 5, ~0u, classes);
    return classes;
}

}  // namespace poker::analysis
