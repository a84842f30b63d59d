/*
 * Gathers every hand's review entries into one list and tallies them by kind with tallyMistakes.
 * The tallies are then ordered by the points each kind cost.
 */
#include "play/MatchMistakes.h"

#include <algorithm>

namespace play {

double MatchMistakes::totalPoints() const {
    double sum = 0;
    for (const MistakeTally& tally : byKind) sum += tally.points;
    return sum;
}

MatchMistakes matchMistakes(const std::vector<std::vector<ReviewEntry>>& handReviews) {
    MatchMistakes mistakes;
    std::vector<ReviewEntry> entries;
    for (const auto& review : handReviews) {
        // A hand with an empty review still counts as reviewed.
        ++mistakes.handsReviewed;
        mistakes.movesReviewed += static_cast<int>(review.size());
        entries.insert(entries.end(), review.begin(), review.end());
    }
    mistakes.byKind = tallyMistakes(entries);
    // Equal costs keep the order that tallyMistakes gave them.
    std::stable_sort(mistakes.byKind.begin(), mistakes.byKind.end(),
                     [](const MistakeTally& a, const MistakeTally& b) { return a.points > b.points; });
    return mistakes;
}

}  // namespace play
