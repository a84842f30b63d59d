#include "table/HandKeyboard.h"

#include <algorithm>

#include "diag/ErrorTail.h"
#include "play/GinGame.h"
#include "table/GinTableWidget.h"
#include "table/HandArrangement.h"
#include "table/QtTableView.h"

namespace table {

namespace {
const char* const kModule = "frmMain";
constexpr int kDrawnSlot = cards::kDrawnSlot;
}  // namespace

HandKeyboard::HandKeyboard(play::GinGame& game, QtTableView& view, GinTableWidget& table, QObject* parent)
    : QObject(parent), game_(game), view_(view), table_(table) {}

void HandKeyboard::reset() {
    focus_ = -1;
    table_.setFocusedCard(-1);
}

bool HandKeyboard::handTakesKeys() const {
    const auto& s = game_.state();
    return s.isHandInProgress && !s.isHandOver && !s.isDealing && !s.isDealPending && !view_.isFlying();
}

int HandKeyboard::lastSlot() const { return game_.state().hasDrawn ? kDrawnSlot : 9; }

void HandKeyboard::showFocus() {
    if (focus_ > lastSlot()) focus_ = lastSlot();
    const auto& hand = game_.cards().handplayer;
    table_.setFocusedCard(focus_ < 0 ? -1 : hand[focus_].cardvalue);
    // While a discard is due the focused card of the hand is the lifted one.
    view_.refreshHand(focus_ >= 0 && focus_ < kDrawnSlot ? focus_ : play::kNoCard, false, false);
}

void HandKeyboard::focusNext(int direction) {
    diag::guarded(kModule, "HandKeyboard_Focus", [&] {
        if (!handTakesKeys()) return;
        if (focus_ < 0) {
            focus_ = direction > 0 ? 0 : lastSlot();
        } else {
            focus_ = std::clamp(focus_ + direction, 0, lastSlot());
        }
        showFocus();
    });
}

void HandKeyboard::discardFocused() {
    diag::guarded(kModule, "HandKeyboard_Discard", [&] {
        const auto& s = game_.state();
        if (!handTakesKeys() || !s.hasDrawn || s.isComputerTurn || focus_ < 0) return;
        const uint64_t serial = game_.handSerial();
        if (focus_ < kDrawnSlot) view_.refreshHand(focus_, false, false);
        game_.DiscardPlayerCard(focus_);
        if (game_.handSerial() != serial) return;
        if (afterDiscard_) afterDiscard_();
        if (handTakesKeys()) showFocus();
    });
}

void HandKeyboard::moveFocusedCard(int direction) {
    diag::guarded(kModule, "HandKeyboard_Move", [&] {
        if (!handTakesKeys() || focus_ < 0 || focus_ >= kDrawnSlot) return;
        const int to = focus_ + direction;
        if (to < 0 || to > 9) return;
        auto& hand = game_.cards().handplayer;
        cards::Card moving;
        moving.takeIdentityOf(hand[focus_]);
        hand[focus_].takeIdentityOf(hand[to]);
        hand[to].takeIdentityOf(moving);
        const auto& o = game_.options();
        evenLayout(hand, o.cardSpacing, o.cardRaise, o.cWidth);
        smartSpacer(hand, o.cardSpacing, o.cardRaise, o.cWidth);
        focus_ = to;
        showFocus();
    });
}

}  // namespace table
