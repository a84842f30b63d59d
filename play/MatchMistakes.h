#pragma once
// The player's mistakes of a whole match, by kind, from the reviews of its
// hands: how often each kind happened and the points it cost, as the reviews
// measure them. Data only; the window words it.
#include <vector>

#include "play/HandReview.h"

namespace play {

struct MatchMistakes {
    std::vector<MistakeTally> byKind;  // only the kinds that happened, the costliest first
    int handsReviewed = 0;
    int movesReviewed = 0;
    double totalPoints() const;
};

MatchMistakes matchMistakes(const std::vector<std::vector<ReviewEntry>>& handReviews);

}  // namespace play
