/*
 * Turns the table widget's press, move, release and click signals into actions on the player's
 * hand. These actions are lifting the card under the pointer, dragging a card to a new slot,
 * sending a clicked card to the front or end, discarding, and opening the action menu. Each
 * handler does nothing while the view animates. A press records the button and the card under it,
 * moves decide whether a drag has begun, and the release or click acts on that state.
 * isMouseDown_, isDragging_, selectedCard_ and dragCardValue_ carry that state between signals.
 * Each reorder is followed by fresh places from evenLayout and smartSpacer.
 */
#include "table/PlayerHandControl.h"

#include <cstdlib>
#include <stdexcept>

#include "diag/ErrorTail.h"
#include "play/GinGame.h"
#include "table/HandArrangement.h"
#include "table/QtTableView.h"

namespace table {

namespace {
const char* const kModule = "frmMain";
}

// Numeric codes for the buttons are 1 for left, 2 for right, 4 for middle and 0 for any other; the
// handlers compare against 1 and 2.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

PlayerHandControl::PlayerHandControl(play::GinGame& game, QtTableView& view, GinTableWidget& table,
                                     std::function<void()> showActionMenu, QObject* parent)
    : QObject(parent), game_(game), view_(view), table_(table), showActionMenu_(std::move(showActionMenu)) {
    connect(&table, &GinTableWidget::pressed, this, &PlayerHandControl::onPressed);
    connect(&table, &GinTableWidget::moved, this, &PlayerHandControl::onMoved);
    connect(&table, &GinTableWidget::released, this, &PlayerHandControl::onReleased);
    connect(&table, &GinTableWidget::clicked, this, &PlayerHandControl::onClicked);
}

void PlayerHandControl::reset() {
    isMouseDown_ = false;
    isDragging_ = false;
    mouseDownX_ = 0;
    hoverCard_ = -1;
    lastHoverCard_ = -1;
    isOverHand_ = false;
    dragCardValue_ = -1;
}

// --- Routing from the table ---

void PlayerHandControl::onPressed(Area area, Qt::MouseButton button, QPoint local) {
    // Input is dropped while the view animates, so a press can't act on cards that are still
    // moving.
    if (view_.isAnimating()) return;
    const int code = buttonCode(button);
    if (area == Area::PlayerHand) pressOnHand(code, local.x());
    if (area == Area::PlayerDraw) pressOnDrawnCard(code);
    if (area == Area::Table) pressOnTable(code);
}

void PlayerHandControl::onMoved(Area area, Qt::MouseButtons, QPoint local) {
    if (view_.isAnimating()) return;
    if (area == Area::PlayerHand) moveOverHand(local.x());
    if (area == Area::Table) moveOverTable();
}

void PlayerHandControl::onReleased(Area area, Qt::MouseButton, QPoint local) {
    if (view_.isAnimating()) return;
    if (area == Area::PlayerHand) releaseOnHand(local.x());
    if (area == Area::Table) releaseOnTable();
}

void PlayerHandControl::onClicked(Area area, Qt::MouseButton, QPoint) {
    if (view_.isAnimating()) return;
    if (area == Area::PlayerHand) clickOnHand();
    if (area == Area::PlayerDraw) clickOnDrawnCard();
}

// --- The hand ---

int PlayerHandControl::hitTest(int x) const {
    const HandPlaces& places = view_.playerPlaces();
    for (int i = 0; i < kHandPlaces; ++i) {
        // The bounds are strict, so a pointer exactly on the border where one strip ends and the
        // next begins hits no card and gives -1.
        if (places[i].left < x && x < places[i].right) return i;
    }
    return -1;
}

void PlayerHandControl::pressOnHand(int button, int x) {
    diag::guarded(kModule, "pressOnHand", [&] {
        isLeftButton_ = button == 1;
        isMouseDown_ = true;
        isDragging_ = false;
        mouseDownX_ = x;
        // A card is picked up by the pointer moving over it. The press picks
        // up the card under it the same way, for the hand may have changed
        // under a pointer that did not move: a drag just ended, a sort, a
        // discard.
        const int card = hitTest(x);
        if (card >= 0) {
            dragCardValue_ = game_.cards().playerHand[card].value;
            // grabOffset_ is how far into the card the pointer took hold; the dragged card is
            // drawn and dropped by its left edge, which keeps that offset.
            grabOffset_ = x - view_.playerPlaces()[card].left;
        }
    });
}

void PlayerHandControl::moveOverHand(int x) {
    diag::guarded(kModule, "moveOverHand", [&] {
        const bool discardDue = game_.phase() == play::Phase::PlayerDiscards;
        if (game_.phase() == play::Phase::HandOver) return;
        // A drag starts only once the pointer is more than 5 pixels from the press, and never
        // while a discard is due, so a slightly shaky click still counts as a click.
        if (isMouseDown_ && !discardDue && std::abs(x - mouseDownX_) > 5) isDragging_ = true;
        const int card = hitTest(x);
        if (card < 0) return;
        hoverCard_ = card;
        selectedCard_ = card;
        isOverHand_ = true;
        const CardPlace& place = view_.playerPlaces()[card];
        // With no button held, the card under the pointer becomes the one a later press would
        // drag.
        if (!isMouseDown_) {
            dragCardValue_ = game_.cards().playerHand[card].value;
            grabOffset_ = x - place.left;
        }
        if (isMouseDown_ && !discardDue) {
            view_.showPlayerHand(card);
            if (dragCardValue_ >= 0 && dragCardValue_ <= 51) {
                view_.showDraggedCard(dragCardValue_, QPoint(x - grabOffset_, place.top));
            }
        }
        // The hand is redrawn only when the hovered slot changes, and not during a press, when the
        // branch above has already shown it.
        if (hoverCard_ != lastHoverCard_) {
            lastHoverCard_ = hoverCard_;
            if (!isMouseDown_ && !isDragging_) view_.showPlayerHand(lastHoverCard_);
        }
    });
}

void PlayerHandControl::releaseOnHand(int x) {
    diag::guarded(kModule, "releaseOnHand", [&] {
        const int card = hitTest(x);
        if (card >= 0) selectedCard_ = card;
        if (isDragging_ && isMouseDown_) {
            // The drop target is the slot under the dragged card's left edge, not under the
            // pointer. For example, a card taken 10 pixels in and released at x 115 has its edge
            // at 105, inside slot 4 of an even step-25 layout.
            const int target = hitTest(x - grabOffset_);
            if (target >= 0) dropHeldCardAfter(target);
        }
        // isDragging_ stays set until the next press or a release off the hand, so a click
        // arriving after this release doesn't also reorder.
        isMouseDown_ = false;
        mouseDownX_ = 0;
    });
}

void PlayerHandControl::clickOnHand() {
    diag::guarded(kModule, "clickOnHand", [&] {
        const bool discardDue = game_.phase() == play::Phase::PlayerDiscards;
        if (game_.phase() == play::Phase::HandOver) return;
        // A click on the border between two cards, before the pointer was ever
        // over a card, has no card to act on: it is not a failure of the hand.
        if (selectedCard_ < 0) return;
        if (!isMouseDown_ && !isDragging_ && !discardDue) {
            // mouseRightLeft_ decides which button goes where. When it is false, a right click
            // sends the card to slot 0 and a left click to slot 9; when it is set, the two swap.
            if (isLeftButton_ == mouseRightLeft_) {
                moveCardToFront(selectedCard_);
            } else {
                moveCardToEnd(selectedCard_);
            }
            view_.showPlayerHand(selectedCard_);
            return;
        }
        // Only the slot shown lifted can be discarded, and a right click there opens the action
        // menu instead.
        if (discardDue && selectedCard_ == view_.raisedCard()) {
            if (isLeftButton_) {
                discard(selectedCard_);
            } else if (showActionMenu_) {
                showActionMenu_();
            }
        }
    });
}

void PlayerHandControl::discard(int slot) {
    if (game_.discard(slot) && afterDiscard_) afterDiscard_();
}

// --- The draw slot ---

void PlayerHandControl::pressOnDrawnCard(int button) {
    diag::guarded(kModule, "pressOnDrawnCard", [&] { isLeftButton_ = button == 1; });
}

void PlayerHandControl::clickOnDrawnCard() {
    diag::guarded(kModule, "clickOnDrawnCard", [&] {
        if (game_.phase() != play::Phase::PlayerDiscards) return;
        if (isLeftButton_) {
            discard(cards::kDrawnSlot);
        } else if (showActionMenu_) {
            showActionMenu_();
        }
    });
}

// --- The table ---

void PlayerHandControl::pressOnTable(int button) {
    diag::guarded(kModule, "pressOnTable", [&] {
        if (button == 2 && showActionMenu_) showActionMenu_();
    });
}

void PlayerHandControl::moveOverTable() {
    diag::guarded(kModule, "moveOverTable", [&] {
        if (game_.phase() == play::Phase::HandOver || !isOverHand_) return;
        // Leaving the hand lowers the lift once. isOverHand_ stops later moves over the table from
        // redrawing, and clearing lastHoverCard_ lets a return to the same card lift it again.
        view_.showPlayerHand(play::kNoCard);
        isOverHand_ = false;
        lastHoverCard_ = -1;
    });
}

void PlayerHandControl::releaseOnTable() {
    diag::guarded(kModule, "releaseOnTable", [&] {
        isMouseDown_ = false;
        isDragging_ = false;
    });
}

// --- Reordering ---

void PlayerHandControl::arrangeAfterMove() {
    const HandSpacing& o = view_.spacing();
    // smartSpacer sets every place again from the new order, with its gaps following the melds now
    // at the left.
    smartSpacer(game_.cards().playerHand, view_.playerPlaces(), o.cardSpacing, o.cardRaise, o.cardWidth);
}

void PlayerHandControl::moveCardToEnd(int index) {
    diag::guarded(kModule, "moveCardToEnd", [&] {
        const HandSpacing& o = view_.spacing();
        moveCardForward(game_.playerCardsForArranging(), index);
        evenLayout(view_.playerPlaces(), o.cardSpacing, o.cardRaise, o.cardWidth);
        arrangeAfterMove();
    });
}

void PlayerHandControl::moveCardToFront(int index) {
    diag::guarded(kModule, "moveCardToFront", [&] {
        const HandSpacing& o = view_.spacing();
        moveCardBack(game_.playerCardsForArranging(), index);
        evenLayout(view_.playerPlaces(), o.cardSpacing, o.cardRaise, o.cardWidth);
        arrangeAfterMove();
    });
}

void PlayerHandControl::dropHeldCardAfter(int target) {
    diag::guarded(kModule, "dropHeldCardAfter", [&] {
        const HandSpacing& o = view_.spacing();
        // Nothing picked up: nothing to move.
        if (dragCardValue_ < 0 || !moveCardDragging(game_.playerCardsForArranging(), dragCardValue_, target)) {
            view_.showPlayerHand(play::kNoCard);
            return;
        }
        evenLayout(view_.playerPlaces(), o.cardSpacing, o.cardRaise, o.cardWidth);
        arrangeAfterMove();
        view_.showPlayerHand(0);
        // Cleared so that a later drop without a fresh pick-up moves nothing.
        dragCardValue_ = -1;
    });
}

}  // namespace table
