#include "table/PlayerHandControl.h"

#include <QCoreApplication>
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
    if (view_.isFlying()) return;
    const int code = buttonCode(button);
    if (area == Area::PlayerHand) picPlayerHand_MouseDown(code, local.x());
    if (area == Area::PlayerDraw) picPlayerDraw_MouseDown(code);
    if (area == Area::Table) Form_MouseDown(code);
}

void PlayerHandControl::onMoved(Area area, Qt::MouseButtons, QPoint local) {
    if (view_.isFlying()) return;
    if (area == Area::PlayerHand) picPlayerHand_MouseMove(local.x());
    if (area == Area::Table) Form_MouseMove();
}

void PlayerHandControl::onReleased(Area area, Qt::MouseButton, QPoint local) {
    if (view_.isFlying()) return;
    if (area == Area::PlayerHand) picPlayerHand_MouseUp(local.x());
    if (area == Area::Table) Form_MouseUp();
}

void PlayerHandControl::onClicked(Area area, Qt::MouseButton, QPoint) {
    if (view_.isFlying()) return;
    if (area == Area::PlayerHand) picPlayerHand_Click();
    if (area == Area::PlayerDraw) picPlayerDraw_Click();
}

// --- The hand ---

int PlayerHandControl::hitTest(int x) const {
    const auto& hand = game_.cards().handplayer;
    for (int i = 0; i < 10; ++i) {
        if (hand[i].left < x && x < hand[i].right) return i;
    }
    return -1;
}

void PlayerHandControl::picPlayerHand_MouseDown(int button, int x) {
    diag::guarded(kModule, "picPlayerHand_MouseDown", [&] {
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
            const auto& hand = game_.cards().handplayer;
            dragCardValue_ = hand[card].cardvalue;
            grabOffset_ = x - hand[card].left;
        }
    });
}

void PlayerHandControl::picPlayerHand_MouseMove(int x) {
    diag::guarded(kModule, "picPlayerHand_MouseMove", [&] {
        const auto& state = game_.state();
        if (state.isHandOver) return;
        if (isMouseDown_ && !state.hasDrawn && std::abs(x - mouseDownX_) > 5) isDragging_ = true;
        const int card = hitTest(x);
        if (card < 0) return;
        hoverCard_ = card;
        selectedCard_ = card;
        isOverHand_ = true;
        const auto& hand = game_.cards().handplayer;
        if (!isMouseDown_) {
            dragCardValue_ = hand[card].cardvalue;
            grabOffset_ = x - hand[card].left;
        }
        if (isMouseDown_ && !state.hasDrawn) {
            view_.refreshHand(card, false, false);
            if (dragCardValue_ >= 0 && dragCardValue_ <= 51) {
                view_.showDraggedCard(dragCardValue_, QPoint(x - grabOffset_, hand[card].top));
            }
        }
        if (hoverCard_ != lastHoverCard_) {
            lastHoverCard_ = hoverCard_;
            if (!isMouseDown_ && !isDragging_) view_.refreshHand(lastHoverCard_, false, false);
        }
    });
}

void PlayerHandControl::picPlayerHand_MouseUp(int x) {
    diag::guarded(kModule, "picPlayerHand_MouseUp", [&] {
        const int card = hitTest(x);
        if (card >= 0) selectedCard_ = card;
        if (isDragging_ && isMouseDown_) {
            const int target = hitTest(x - grabOffset_);
            if (target >= 0) MoveCardDragging(target);
        }
        isMouseDown_ = false;
        mouseDownX_ = 0;
    });
}

void PlayerHandControl::picPlayerHand_Click() {
    diag::guarded(kModule, "picPlayerHand_Click", [&] {
        const auto& state = game_.state();
        if (state.isHandOver) return;
        // A click on the border between two cards, before the pointer was ever
        // over a card, has no card to act on: it is not a failure of the hand.
        if (selectedCard_ < 0) return;
        if (!isMouseDown_ && !isDragging_ && !state.hasDrawn) {
            if (isLeftButton_ == mouseRightLeft_) {
                MoveCardBack(selectedCard_);
            } else {
                MoveCardForward(selectedCard_);
            }
            view_.refreshHand(selectedCard_, false, false);
            return;
        }
        if (state.hasDrawn && selectedCard_ == view_.raisedCard()) {
            if (isLeftButton_) {
                discard(selectedCard_);
            } else if (showActionMenu_) {
                showActionMenu_();
            }
        }
    });
}

void PlayerHandControl::discard(int slot) {
    const uint64_t serial = game_.handSerial();
    game_.DiscardPlayerCard(slot);
    if (game_.handSerial() == serial && afterDiscard_) afterDiscard_();
}

// --- The draw slot ---

void PlayerHandControl::picPlayerDraw_MouseDown(int button) {
    diag::guarded(kModule, "picPlayerDraw_MouseDown", [&] { isLeftButton_ = button == 1; });
}

void PlayerHandControl::picPlayerDraw_Click() {
    diag::guarded(kModule, "picPlayerDraw_Click", [&] {
        auto& state = game_.state();
        if (state.isHandOver || !state.hasDrawn) return;
        if (isLeftButton_) {
            // The discard clears hasDrawn itself; clearing it again afterwards
            // could reach into a newer hand dealt during the computer's turn.
            discard(10);
        } else if (showActionMenu_) {
            showActionMenu_();
        }
    });
}

// --- The table ---

void PlayerHandControl::Form_MouseDown(int button) {
    diag::guarded(kModule, "Form_MouseDown", [&] {
        if (button == 2 && showActionMenu_) showActionMenu_();
    });
}

void PlayerHandControl::Form_MouseMove() {
    diag::guarded(kModule, "Form_MouseMove", [&] {
        if (game_.state().isHandOver || !isOverHand_) return;
        view_.refreshHand(play::kNoCard, false, false);
        isOverHand_ = false;
        lastHoverCard_ = -1;
    });
}

void PlayerHandControl::Form_MouseUp() {
    diag::guarded(kModule, "Form_MouseUp", [&] {
        isMouseDown_ = false;
        isDragging_ = false;
    });
}

// --- Reordering ---

void PlayerHandControl::arrangeAfterMove() {
    const auto& o = game_.options();
    smartSpacer(game_.cards().handplayer, o.cardSpacing, o.cardRaise, o.cWidth);
}

void PlayerHandControl::MoveCardForward(int index) {
    diag::guarded(kModule, "MoveCardForward", [&] {
        const auto& o = game_.options();
        const uint64_t serial = game_.handSerial();
        moveCardForward(game_.cards().handplayer, index);
        evenLayout(game_.cards().handplayer, o.cardSpacing, o.cardRaise, o.cWidth);
        {
            QtTableView::BusyScope busy(view_);
            QCoreApplication::processEvents();
        }
        if (game_.handSerial() != serial) return;
        arrangeAfterMove();
    });
}

void PlayerHandControl::MoveCardBack(int index) {
    diag::guarded(kModule, "MoveCardBack", [&] {
        const auto& o = game_.options();
        moveCardBack(game_.cards().handplayer, index);
        evenLayout(game_.cards().handplayer, o.cardSpacing, o.cardRaise, o.cWidth);
        arrangeAfterMove();
    });
}

void PlayerHandControl::MoveCardDragging(int target) {
    diag::guarded(kModule, "MoveCardDragging", [&] {
        const auto& o = game_.options();
        auto& hand = game_.cards().handplayer;
        // Nothing picked up: nothing to move.
        if (dragCardValue_ < 0 || !moveCardDragging(hand, dragCardValue_, target)) {
            view_.refreshHand(play::kNoCard, false, false);
            return;
        }
        evenLayout(hand, o.cardSpacing, o.cardRaise, o.cWidth);
        arrangeAfterMove();
        view_.refreshHand(0, false, false);
        dragCardValue_ = -1;
    });
}

}  // namespace table
