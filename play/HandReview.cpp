#include "play/HandReview.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "opponent/Expert.h"
#include "opponent/MasterExplanation.h"
#include "rules/ExactSolver.h"

namespace play {

namespace {

using opponent::bitOf;
using opponent::CardMask;
using Kind = MoveRecord::Kind;

// Ten cards and the upcard: the least deadwood once a card other than the
// upcard is thrown.
double deadwoodTakingUpcard(CardMask ten, int upcard) {
    int best = std::numeric_limits<int>::max();
    for (int card = 0; card < 52; ++card) {
        if (!(ten & bitOf(card))) continue;
        best = std::min(best, rules::exactMinimumDeadwood((ten | bitOf(upcard)) & ~bitOf(card), false));
    }
    return best;
}

double expectedAfterDraw(const opponent::Situation& before, const ReviewMove& draw) {
    if (draw.kind == Kind::TakeUpcard) return deadwoodTakingUpcard(before.hand, draw.card);
    return opponent::expectedDeadwood(before.hand, before.unseen());
}

double expectedAfterThrow(const opponent::Situation& before, const ReviewMove& turn) {
    // Eleven cards that all meld go down without a throw.
    const CardMask thrown = turn.card >= 0 ? bitOf(turn.card) : 0;
    const CardMask ten = before.hand & ~thrown;
    if (turn.kind == Kind::Knock) return rules::exactMinimumDeadwood(ten, std::popcount(ten) > 10);
    return opponent::expectedDeadwood(ten, before.unseen() & ~thrown);
}

ReviewEntry reviewDraw(const MoveRecord& move, uint64_t seed) {
    ReviewEntry entry;
    entry.handBefore = move.before.hand;
    entry.upcard = move.before.upcard;
    entry.played = {move.kind, move.card};
    const opponent::MasterAdvice advice = opponent::masterAdvice(move.before, seed);
    entry.master = advice.takeUpcard ? ReviewMove{Kind::TakeUpcard, move.before.upcard}
                                     : ReviewMove{Kind::DrawFromDeck, move.kind == Kind::DrawFromDeck ? move.card : -1};
    entry.masterAgrees = advice.takeUpcard == (move.kind == Kind::TakeUpcard);
    entry.masterReason = advice.text;
    entry.expectedPlayed = expectedAfterDraw(move.before, entry.played);
    entry.expectedMaster = expectedAfterDraw(move.before, entry.master);
    return entry;
}

ReviewEntry reviewThrow(const MoveRecord& move, int takenUpcard, uint64_t seed) {
    ReviewEntry entry;
    opponent::Situation before = move.before;
    before.tookFromReject = takenUpcard;
    entry.handBefore = before.hand;
    entry.upcard = before.upcard;
    entry.played = {move.kind, move.card};
    const opponent::MasterAdvice advice = opponent::masterAdvice(before, seed);
    entry.master = {advice.choice.knock ? Kind::Knock : Kind::Discard, advice.choice.discard};
    entry.masterAgrees = entry.master.kind == entry.played.kind && entry.master.card == entry.played.card;
    entry.masterReason = advice.text;
    entry.expectedPlayed = expectedAfterThrow(before, entry.played);
    entry.expectedMaster = expectedAfterThrow(before, entry.master);
    return entry;
}

}  // namespace

std::vector<ReviewEntry> reviewHand(const std::vector<MoveRecord>& moves, uint64_t seed) {
    std::vector<ReviewEntry> review;
    int takenUpcard = -1;
    bool knocked = false;
    for (const MoveRecord& move : moves) {
        if (move.seat != opponent::Seat::Player) continue;
        switch (move.kind) {
            case Kind::DrawFromDeck:
            case Kind::TakeUpcard:
                review.push_back(reviewDraw(move, seed));
                takenUpcard = move.kind == Kind::TakeUpcard ? move.card : -1;
                break;
            case Kind::Knock:
                review.push_back(reviewThrow(move, takenUpcard, seed));
                knocked = true;
                break;
            case Kind::Discard:
                // A knock's own discard is part of the knock.
                if (!knocked) review.push_back(reviewThrow(move, takenUpcard, seed));
                break;
        }
    }
    return review;
}

}  // namespace play
