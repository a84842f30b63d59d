// Undo: the player's discard taken back until the computer has moved, and
// the player's draw while the player holds eleven. The table issues the
// computer's turn as a command of its own, so a discard waits for it; where
// the discard's command plays the computer's turn at once, the draw is the
// one move an undo can reach.
#include <algorithm>

#include "play/GinGame.h"

namespace play {

Refusal GinGame::undoRefusal() const {
    const bool unanswered = phase_ == Phase::PlayerDiscards || phase_ == Phase::ComputerTurn;
    if (unanswered && !undoPoints_.empty()) return Refusal::None;
    if (phase_ != Phase::PlayerDraws && phase_ != Phase::PlayerDiscards) return Refusal::NotNow;
    const bool discarded = std::any_of(moves_.begin(), moves_.end(), [](const MoveRecord& move) {
        return move.seat == opponent::Seat::Player && move.kind == MoveRecord::Kind::Discard;
    });
    return discarded ? Refusal::ComputerMoved : Refusal::NothingToUndo;
}

void GinGame::keepUndoPoint() {
    UndoPoint point;
    point.state = state_;
    point.memory = memory_;
    point.keepValues = keepValues_;
    point.sheet = sheet_;
    point.moveCount = moves_.size();
    point.deckOut = deckOut_;
    point.discardHintShown = discardHintShown_;
    point.knockOffer = knockOffer_;
    point.status = status_;
    undoPoints_.push_back(std::move(point));
}

void GinGame::restore(UndoPoint point) {
    state_ = std::move(point.state);
    memory_ = std::move(point.memory);
    keepValues_ = point.keepValues;
    sheet_ = std::move(point.sheet);
    moves_.resize(point.moveCount);
    deckOut_ = point.deckOut;
    discardHintShown_ = point.discardHintShown;
    knockOffer_ = std::move(point.knockOffer);
}

void GinGame::takeBack() {
    UndoPoint point = std::move(undoPoints_.back());
    undoPoints_.pop_back();
    const MoveRecord move = moves_.at(point.moveCount);
    const StatusLine status = point.status;
    if (move.kind == MoveRecord::Kind::Discard) {
        takeBackDiscard(std::move(point), move);
    } else {
        takeBackDraw(std::move(point), move);
    }

    // A hand with a move taken back is not scored, as when the computer's hand is shown.
    if (isScoring) events_->noticeShown({Notice::Kind::ScoringDisabled});
    isScoring = false;
    moveTakenBack_ = true;
    events_->computerHandVisibilityChanged();
    say(status);
}

void GinGame::takeBackDraw(UndoPoint point, const MoveRecord& draw) {
    const bool fromDeck = draw.kind == MoveRecord::Kind::DrawFromDeck;
    // The drawn card flies back onto the pile it came from.
    sound(Sound::Draw);
    events_->cardMoved({Spot::PlayerDraw, 0}, fromDeck ? Place{Spot::Deck, 0} : rejectLanding(),
                       fromDeck ? kFaceDown : draw.card, kNoCard, false);

    restore(std::move(point));
    setPhase(Phase::PlayerDraws);

    events_->drawnCardHidden(false);
    if (fromDeck) {
        events_->deckThinned(static_cast<int>(state_.cards.dealDeck.size()));
    } else {
        events_->rejectStackChanged();
    }
    events_->handChanged(kNoCard, false, false);
}

// The thrown card flies from the Reject stack back to the slot it left; the
// player holds eleven again.
void GinGame::takeBackDiscard(UndoPoint point, const MoveRecord& discard) {
    const cards::Hand& before = point.state.cards.playerHand;
    const auto held =
        std::find_if(before.begin(), before.end(), [&](const cards::Card& card) { return card.value == discard.card; });
    const int slot = static_cast<int>(held - before.begin());
    sound(Sound::Draw);
    events_->cardMoved(rejectTakeOff(state_.rejectUpperBound()),
                       slot == cards::kDrawnSlot ? Place{Spot::PlayerDraw, 0} : Place{Spot::PlayerHand, slot},
                       discard.card, kNoCard, false);

    restore(std::move(point));
    setPhase(Phase::PlayerDiscards);

    events_->rejectStackChanged();
    events_->handChanged(kNoCard, false, false);
    events_->drawnCardShown(false, true);
}

}  // namespace play
