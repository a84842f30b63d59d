/*
 * Reviews the player's moves of one hand by asking the Master's advice for each position and
 * comparing it with what was played. reviewHand() walks the log, skipping the computer's moves,
 * and remembers the upcard the player last took so that the next throw is advised from the right
 * hand. It also pairs each move with the computer's next move so a fed card can be spotted.
 * reviewDraw() judges only take against draw; reviewThrow() compares a throw or knock on expected
 * points where both figures exist, else on expected deadwood, and then names the first mistake
 * kind that fits. tallyMistakes() sums the mistakes by kind.
 */
#include "play/HandReview.h"

#include <algorithm>
#include <bit>

#include "play/MasterHint.h"
#include "rules/ExactSolver.h"

namespace play {

namespace {

using opponent::bitOf;
using opponent::CardMask;
using opponent::ChoiceFigures;
using opponent::MasterMove;
using Kind = MoveRecord::Kind;

// Figures closer than this many of their standard errors are a close call, not a mistake.
constexpr double kNoiseMargin = 2.0;

// Linear search of the Master's figures for one move and card; nullptr when the Master did not
// weigh that choice.
const ChoiceFigures* figuresOf(const opponent::MasterAdvice& advice, MasterMove move, int card) {
    for (const ChoiceFigures& f : advice.reasoning.choices) {
        if (f.move == move && f.card == card) return &f;
    }
    return nullptr;
}

// A dead card the eleven keep after this throw, worth more than the card thrown.
bool keepsCostlyDeadCard(const opponent::Situation& before, int thrown) {
    // Points are rank capped at ten: card 40 (rank 11) counts 10, card 8 (rank 3) counts 3. The
    // thrown card is taken out of the dead set first, so it never compares against itself.
    const CardMask dead = opponent::deadCards(before.hand, before.unseen()) & ~bitOf(thrown);
    const auto points = [](int v) { return std::min(v / 4 + 1, 10); };
    for (CardMask rest = dead; rest; rest &= rest - 1) {
        if (points(std::countr_zero(rest)) > points(thrown)) return true;
    }
    return false;
}

ReviewEntry reviewDraw(const MoveRecord& move) {
    ReviewEntry entry;
    entry.handBefore = move.before.hand;
    entry.upcard = move.before.upcard;
    entry.played = {move.kind, move.card};
    // A draw is advised from the position before it, with no upcard taken this turn (-1).
    entry.advice = opponent::advise(adviceSituation(move.before, -1), move.knockOffered);
    const opponent::MasterAdvice& advice = entry.advice;
    // When the Master draws from the Deck, its card is the one the player drew only if the player
    // drew too; otherwise it is unknown and stays -1.
    entry.master = advice.takeUpcard ? ReviewMove{Kind::TakeUpcard, move.before.upcard}
                                     : ReviewMove{Kind::DrawFromDeck, move.kind == Kind::DrawFromDeck ? move.card : -1};
    entry.masterAgrees = advice.takeUpcard == (move.kind == Kind::TakeUpcard);
    entry.masterReason = advice.text;
    const ChoiceFigures* taking = figuresOf(advice, MasterMove::TakeUpcard, move.before.upcard);
    const ChoiceFigures* drawing = figuresOf(advice, MasterMove::DrawFromDeck, -1);
    const auto expected = [&](Kind kind) {
        const ChoiceFigures* f = kind == Kind::TakeUpcard ? taking : drawing;
        return f ? f->expectedDeadwood : 0.0;
    };
    entry.expectedPlayed = expected(entry.played.kind);
    entry.expectedMaster = expected(entry.master.kind);
    // On a draw any disagreement is a mistake; unlike a throw, there is no noise margin.
    entry.mistake = !entry.masterAgrees;
    if (entry.mistake) {
        const bool passedMeld = advice.takeUpcard && advice.reasoning.upcardMelds;
        entry.mistakeKind = passedMeld ? MistakeKind::PassedMeldCard : MistakeKind::Other;
        // The cost is never negative, even when the played draw's expected deadwood is lower.
        entry.pointsCost = std::max(0.0, entry.expectedPlayed - entry.expectedMaster);
    }
    return entry;
}

// next: the move after this one in the log, if any.
ReviewEntry reviewThrow(const MoveRecord& move, int takenUpcard, const MoveRecord* next, bool undercut) {
    // The position is rebuilt with the upcard the player took this turn, so the hand holds the
    // eleven the player actually threw from.
    ReviewEntry entry;
    const opponent::Situation before = adviceSituation(move.before, takenUpcard);
    entry.handBefore = before.hand;
    entry.upcard = before.upcard;
    entry.played = {move.kind, move.card};
    // The knock threw the card the table's offer let go; a throw while a
    // knock was on offer could have knocked with that card only.
    const int knockThrow = move.kind == Kind::Knock ? move.card : move.knockOffered;
    entry.advice = opponent::advise(before, knockThrow, move.card);
    const opponent::MasterAdvice& advice = entry.advice;
    entry.master = {advice.choice.knock ? Kind::Knock : Kind::Discard, advice.choice.discard};
    entry.masterAgrees = entry.master.kind == entry.played.kind && entry.master.card == entry.played.card;
    entry.masterReason = advice.text;

    // The first figures in the list are used as the Master's own choice; with no figures at all,
    // that side has none.
    const ChoiceFigures* made = advice.reasoning.choices.empty() ? nullptr : &advice.reasoning.choices.front();
    const ChoiceFigures* played =
        figuresOf(advice, move.kind == Kind::Knock ? MasterMove::Knock : MasterMove::Discard, move.card);
    // A knock with no knock figures for its card is looked up as gin instead.
    if (!played && move.kind == Kind::Knock) played = figuresOf(advice, MasterMove::Gin, move.card);
    // Eleven cards that all meld go down without a throw.
    const CardMask ten = before.hand & ~(move.card >= 0 ? bitOf(move.card) : 0);
    entry.expectedPlayed =
        played ? played->expectedDeadwood : rules::exactMinimumDeadwood(ten, std::popcount(ten) > 10);
    entry.expectedMaster = made ? made->expectedDeadwood : 0.0;
    if (played && made) {
        entry.pointsPlayed = played->expectedPoints;
        entry.pointsMaster = made->expectedPoints;
        entry.pointsError = played->pointsError;
    }
    if (entry.masterAgrees) return entry;
    if (entry.pointsPlayed && entry.pointsMaster) {
        const double gain = *entry.pointsMaster - *entry.pointsPlayed;
        // For example, Master 12.0 against played 9.0 is a gain of 3.0: with an error of 1.2 the
        // margin is 2.4, a mistake; with 1.6 it is 3.2, a close call. The cost of 3.0 is kept
        // either way.
        entry.mistake = gain > kNoiseMargin * entry.pointsError;
        entry.pointsCost = std::max(0.0, gain);
    } else {
        // Without points figures the decision falls back to deadwood, and any disagreement with a
        // Master that goes gin counts as a mistake.
        entry.mistake = advice.reasoning.move == MasterMove::Gin || entry.expectedPlayed > entry.expectedMaster;
        entry.pointsCost = std::max(0.0, entry.expectedPlayed - entry.expectedMaster);
    }
    if (!entry.mistake) return entry;
    // Fed means the computer's next move took the very card thrown from the Reject stack.
    const bool fed =
        next && next->seat == opponent::Seat::Computer && next->kind == Kind::TakeUpcard && next->card == move.card;
    // The kinds are tried in a fixed order, undercut first (only where the Master would not have
    // knocked), so a move is given exactly one kind.
    if (move.kind == Kind::Knock && undercut && !advice.choice.knock) {
        entry.mistakeKind = MistakeKind::KnockedIntoUndercut;
    } else if (fed) {
        entry.mistakeKind = MistakeKind::FedOpponent;
    } else if (move.card >= 0 && keepsCostlyDeadCard(before, move.card)) {
        entry.mistakeKind = MistakeKind::KeptDeadCard;
    } else {
        entry.mistakeKind = MistakeKind::Other;
    }
    return entry;
}

}  // namespace

// takenUpcard is reset by each draw, so a Deck draw clears the upcard taken on an earlier turn.
std::vector<ReviewEntry> reviewHand(const std::vector<MoveRecord>& moves, bool undercut) {
    std::vector<ReviewEntry> review;
    int takenUpcard = -1;
    bool knocked = false;
    for (size_t i = 0; i < moves.size(); ++i) {
        const MoveRecord& move = moves[i];
        if (move.seat != opponent::Seat::Player) continue;
        // The computer's answer to a throw: the next of its moves in the log.
        const MoveRecord* next = nullptr;
        // The computer's next move is the first of its moves anywhere later in the log, not only
        // the move that immediately follows.
        for (size_t j = i + 1; j < moves.size() && !next; ++j) {
            if (moves[j].seat == opponent::Seat::Computer) next = &moves[j];
        }
        switch (move.kind) {
            case Kind::DrawFromDeck:
            case Kind::TakeUpcard:
                review.push_back(reviewDraw(move));
                takenUpcard = move.kind == Kind::TakeUpcard ? move.card : -1;
                break;
            case Kind::Knock:
                review.push_back(reviewThrow(move, takenUpcard, next, undercut));
                knocked = true;
                break;
            case Kind::Discard:
                // A knock's own discard is part of the knock.
                if (!knocked) review.push_back(reviewThrow(move, takenUpcard, next, undercut));
                break;
        }
    }
    return review;
}

std::vector<MistakeTally> tallyMistakes(const std::vector<ReviewEntry>& entries) {
    std::vector<MistakeTally> tally;
    for (const ReviewEntry& entry : entries) {
        if (!entry.mistake) continue;
        auto found = std::find_if(tally.begin(), tally.end(),
                                  [&](const MistakeTally& t) { return t.kind == entry.mistakeKind; });
        // Kinds are listed in the order they are first met, each starting from zero.
        if (found == tally.end()) found = tally.insert(tally.end(), MistakeTally{entry.mistakeKind, 0, 0});
        ++found->count;
        found->points += entry.pointsCost;
    }
    return tally;
}

}  // namespace play
