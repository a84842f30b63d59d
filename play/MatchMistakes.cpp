#include "play/MatchMistakes.h"

#include <algorithm>
#include <array>

namespace play {

using Kind = MoveRecord::Kind;

double MatchMistakes::total() const {
    double sum = 0;
    for (const MistakeTally& tally : byKind) sum += tally.deadwoodGivenAway;
    return sum;
}

MistakeKind mistakeKindOf(const ReviewEntry& entry) {
    const auto isDraw = [](Kind k) { return k == Kind::DrawFromDeck || k == Kind::TakeUpcard; };
    if (isDraw(entry.played.kind)) return MistakeKind::Draw;
    if (entry.played.kind == Kind::Knock || entry.master.kind == Kind::Knock) return MistakeKind::Knock;
    return MistakeKind::Throw;
}

MatchMistakes tallyMistakes(const std::vector<std::vector<ReviewEntry>>& handReviews) {
    std::array<MistakeTally, 3> tallies{MistakeTally{MistakeKind::Draw}, MistakeTally{MistakeKind::Throw},
                                        MistakeTally{MistakeKind::Knock}};
    MatchMistakes mistakes;
    for (const auto& review : handReviews) {
        ++mistakes.handsReviewed;
        for (const ReviewEntry& entry : review) {
            ++mistakes.movesReviewed;
            if (entry.masterAgrees) continue;
            MistakeTally& tally = tallies[static_cast<std::size_t>(mistakeKindOf(entry))];
            ++tally.count;
            // A move the Master would not make costs what it leaves beyond the Master's; never less than nothing.
            tally.deadwoodGivenAway += std::max(0.0, entry.expectedPlayed - entry.expectedMaster);
        }
    }
    for (const MistakeTally& tally : tallies) {
        if (tally.count > 0) mistakes.byKind.push_back(tally);
    }
    std::stable_sort(mistakes.byKind.begin(), mistakes.byKind.end(), [](const MistakeTally& a, const MistakeTally& b) {
        return a.deadwoodGivenAway > b.deadwoodGivenAway;
    });
    return mistakes;
}

}  // namespace play
