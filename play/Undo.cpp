// Undo: the player's draw taken back while the player still holds eleven.
// The engine runs the computer's whole turn inside the discard command, so a
// discard is always answered before the player could take it back; the draw
// is the one move an undo can reach.
#include <algorithm>

#include "play/GinGame.h"

namespace play {

namespace {

constexpr const char* kDealSound = "wavs/deal.wav";

}  // namespace

Refusal GinGame::undoRefusal() const {
    if (phase_ == Phase::PlayerDiscards && undoPoint_) return Refusal::None;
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
    point.moveCount = moves_.size();
    point.deckOut = deckOut_;
    point.discardHintShown = discardHintShown_;
    point.knockOffer = knockOffer_;
    point.status = status_;
    undoPoint_ = std::move(point);
}

void GinGame::takeBackDraw() {
    UndoPoint point = std::move(*undoPoint_);
    undoPoint_.reset();
    const MoveRecord draw = moves_.at(point.moveCount);
    const bool fromDeck = draw.kind == MoveRecord::Kind::DrawFromDeck;
    // The drawn card flies back onto the pile it came from.
    sound(kDealSound);
    events_->cardMoved({Spot::PlayerDraw, 0}, fromDeck ? Place{Spot::Deck, 0} : rejectLanding(),
                       fromDeck ? kFaceDown : draw.card, kNoCard, false);

    state_ = std::move(point.state);
    memory_ = std::move(point.memory);
    moves_.resize(point.moveCount);
    deckOut_ = point.deckOut;
    discardHintShown_ = point.discardHintShown;
    knockOffer_ = std::move(point.knockOffer);
    setPhase(Phase::PlayerDraws);

    events_->drawnCardHidden(false);
    if (fromDeck) {
        events_->deckThinned(static_cast<int>(state_.cards.dealDeck.size()));
    } else {
        events_->rejectStackChanged();
    }
    events_->handChanged(kNoCard, false, false);

    // A hand with a move taken back is not scored, as when the computer's hand is shown.
    if (isScoring) events_->messageShown(texts::kScoringDisabled);
    isScoring = false;
    moveTakenBack_ = true;
    events_->computerHandVisibilityChanged();
    status(point.status);
}

}  // namespace play
