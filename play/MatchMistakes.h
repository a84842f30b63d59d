#pragma once
// The player's mistakes of a whole match, by kind, from the reviews of its
// hands: how often each kind happened and the deadwood it gave away, as the
// reviews measure it (the deadwood expected after the move played against
// after the Master's). Data only; the window words it.
#include <vector>

#include "play/HandReview.h"

namespace play {

// What the reviews of a hand tell apart today: the pile drawn from, the
// card thrown, and a knock made or missed.
enum class MistakeKind { Draw, Throw, Knock };

struct MistakeTally {
    MistakeKind kind = MistakeKind::Throw;
    int count = 0;
    double deadwoodGivenAway = 0;  // summed over the mistakes of this kind
};

struct MatchMistakes {
    std::vector<MistakeTally> byKind;  // only the kinds that happened, the costliest first
    int handsReviewed = 0;
    int movesReviewed = 0;
    double total() const;
};

MistakeKind mistakeKindOf(const ReviewEntry& entry);
MatchMistakes tallyMistakes(const std::vector<std::vector<ReviewEntry>>& handReviews);

}  // namespace play
