#include "poker/analysis/DrawTables.h"

#include "poker/analysis/Combinations.h"
#include "poker/analysis/OutcomeOf.h"

namespace poker::analysis {
namespace {

// Steps an ascending k-card set to the next one in colexicographic order
// (the order of subsetIndex); false after the last.
bool nextSubset(int* cards, int k) {
    for (int i = 0; i < k; ++i) {
        const int limit = i + 1 < k ? cards[i + 1] : kDeck;
        if (cards[i] + 1 < limit) {
            ++cards[i];
            for (int j = 0; j < i; ++j) cards[j] = j;
            return true;
        }
    }
    return false;
}

void firstSubset(int* cards, int k) {
    for (int i = 0; i < k; ++i) cards[i] = i;
}

// Adds `counts` to each of the k-subsets of the ascending (k+1)-card set.
void addToSubsets(const int* cards, int k, const int32_t* counts, int outcomes, std::vector<int32_t>& table) {
    int subset[5];
    for (int skip = 0; skip <= k; ++skip) {
        int n = 0;
        for (int i = 0; i <= k; ++i)
            if (i != skip) subset[n++] = cards[i];
        int32_t* row = &table[static_cast<size_t>(subsetIndex(subset, k)) * outcomes];
        for (int o = 0; o < outcomes; ++o) row[o] += counts[o];
    }
}

int jacksOrBetterOutcome(const Hand& cards) { return static_cast<int>(poker::analysis::outcomeOf(cards)); }

}  // namespace

DrawTables::DrawTables() : DrawTables(kOutcomeCount, jacksOrBetterOutcome) {}

DrawTables::DrawTables(int outcomeCount, OutcomeOfHand classify) : outcomeCount_(outcomeCount), classify_(classify) {
    const int n = outcomeCount_;
    for (int k = 0; k <= 4; ++k) bySize_[k].assign(static_cast<size_t>(choose(kDeck, k)) * n, 0);

    // Every five-card hand counts once toward each of its five four-card subsets.
    Hand hand;
    firstSubset(hand.data(), 5);
    do {
        int32_t oneHot[kMaxOutcomes] = {};
        oneHot[classify_(hand)] = 1;
        addToSubsets(hand.data(), 4, oneHot, n, bySize_[4]);
    } while (nextSubset(hand.data(), 5));

    // A hand containing a k-set contains 5 - k of its (k+1)-supersets, so summing
    // the (k+1)-set counts over supersets counts each hand 5 - k times.
    for (int k = 3; k >= 0; --k) {
        int cards[5];
        firstSubset(cards, k + 1);
        do {
            const int32_t* counts = &bySize_[k + 1][static_cast<size_t>(subsetIndex(cards, k + 1)) * n];
            addToSubsets(cards, k, counts, n, bySize_[k]);
        } while (nextSubset(cards, k + 1));
        for (int32_t& count : bySize_[k]) count /= 5 - k;
    }
}

const DrawTables& DrawTables::instance() {
    static const DrawTables tables;
    return tables;
}

std::span<const int32_t> DrawTables::containing(const int* ascending, int k) const {
    const size_t row = static_cast<size_t>(subsetIndex(ascending, k)) * outcomeCount_;
    return std::span<const int32_t>(&bySize_[k][row], outcomeCount_);
}

}  // namespace poker::analysis
