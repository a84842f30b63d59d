#include "table/HandKeyboard.h"

#include <algorithm>
#include <utility>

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
    focusCard_ = -1;
    table_.setFocusedCard(-1);
}

bool HandKeyboard::handTakesKeys() const {
    const play::Phase phase = game_.phase();
    return (phase == play::Phase::PlayerDraws || phase == play::Phase::PlayerDiscards) && !view_.isAnimating();
}

int HandKeyboard::lastSlot() const { return game_.phase() == play::Phase::PlayerDiscards ? kDrawnSlot : 9; }

// The focus stays on its card wherever the card goes: a sort, Arrange Melds
// or a drag moves the outline and what Enter throws alike.
int HandKeyboard::focusedSlot() const {
    if (focusCard_ < 0) return -1;
    const auto& hand = game_.cards().playerHand;
    for (int slot = 0; slot <= lastSlot(); ++slot) {
        if (hand[slot].value == focusCard_ && !hand[slot].isEmpty()) return slot;
    }
    return -1;
}

void HandKeyboard::focusSlot(int slot) {
    const auto& hand = game_.cards().playerHand;
    focusCard_ = slot < 0 ? -1 : hand[std::min(slot, lastSlot())].value;
}

void HandKeyboard::showFocus() {
    const int slot = focusedSlot();
    table_.setFocusedCard(slot < 0 ? -1 : focusCard_);
    // While a discard is due the focused card of the hand is the lifted one.
    view_.showPlayerHand(slot >= 0 && slot < kDrawnSlot ? slot : play::kNoCard);
}

void HandKeyboard::focusNext(int direction) {
    diag::guarded(kModule, "focusNext", [&] {
        if (!handTakesKeys()) return;
        const int slot = focusedSlot();
        focusSlot(slot < 0 ? (direction > 0 ? 0 : lastSlot()) : std::clamp(slot + direction, 0, lastSlot()));
        showFocus();
    });
}

void HandKeyboard::discardFocused() {
    diag::guarded(kModule, "discardFocused", [&] {
        const int slot = focusedSlot();
        if (!handTakesKeys() || game_.phase() != play::Phase::PlayerDiscards || slot < 0) return;
        if (slot < kDrawnSlot) view_.showPlayerHand(slot);
        if (!game_.discard(slot)) return;
        if (afterDiscard_) afterDiscard_();
        // The focus goes on to the card that now holds the slot, once the
        // computer's turn has been shown.
        focusSlot(std::min(slot, 9));
        view_.whenIdle([this] {
            if (handTakesKeys()) showFocus();
        });
    });
}

void HandKeyboard::moveFocusedCard(int direction) {
    diag::guarded(kModule, "moveFocusedCard", [&] {
        const int from = focusedSlot();
        if (!handTakesKeys() || from < 0 || from >= kDrawnSlot) return;
        const int to = from + direction;
        if (to < 0 || to > 9) return;
        auto& hand = game_.playerCardsForArranging();
        std::swap(hand[from], hand[to]);
        const HandSpacing& o = view_.spacing();
        HandPlaces& places = view_.playerPlaces();
        evenLayout(places, o.cardSpacing, o.cardRaise, o.cardWidth);
        smartSpacer(hand, places, o.cardSpacing, o.cardRaise, o.cardWidth);
        showFocus();
    });
}

}  // namespace table
