#pragma once
// The player's handling of the cards with the mouse: the card under the
// pointer lifts while a discard is due and a click on it discards; between
// turns a click moves a card to the front (primary button) or the end, and a
// drag puts the held card after the card its left edge is released over.
#include <QObject>
#include <QPoint>
#include <functional>
#include <utility>

#include "table/GinTableWidget.h"

namespace play {
class GinGame;
}

namespace table {

class QtTableView;

class PlayerHandControl : public QObject {
    Q_OBJECT

public:
    PlayerHandControl(play::GinGame& game, QtTableView& view, GinTableWidget& table,
                      std::function<void()> showActionMenu, QObject* parent = nullptr);

    // Called after a discard by a click has run its course (the computer's turn included).
    void setAfterDiscard(std::function<void()> action) { afterDiscard_ = std::move(action); }

    // True when the system's mouse buttons are in their usual order.
    void setMouseRightLeft(bool usualOrder) { mouseRightLeft_ = usualOrder; }

    // Button codes: 1 primary, 2 secondary. x, y in pixels of the place.
    void pressOnHand(int button, int x);
    void moveOverHand(int x);
    void releaseOnHand(int x);
    void clickOnHand();
    void pressOnDrawnCard(int button);
    void clickOnDrawnCard();
    void pressOnTable(int button);
    void moveOverTable();
    void releaseOnTable();

    void moveCardToEnd(int index);
    void moveCardToFront(int index);
    void dropHeldCardAfter(int target);

    // A new hand clears what the pointer held.
    void reset();

private:
    void onPressed(Area area, Qt::MouseButton button, QPoint local);
    void onMoved(Area area, Qt::MouseButtons buttons, QPoint local);
    void onReleased(Area area, Qt::MouseButton button, QPoint local);
    void onClicked(Area area, Qt::MouseButton button, QPoint local);
    int hitTest(int x) const;
    void arrangeAfterMove();
    void discard(int slot);

    play::GinGame& game_;
    QtTableView& view_;
    GinTableWidget& table_;
    std::function<void()> showActionMenu_;
    std::function<void()> afterDiscard_;
    bool mouseRightLeft_ = true;

    bool isLeftButton_ = false;
    bool isMouseDown_ = false;
    bool isDragging_ = false;
    int mouseDownX_ = 0;
    int selectedCard_ = -1;
    int hoverCard_ = -1;
    int lastHoverCard_ = -1;
    bool isOverHand_ = false;
    int dragCardValue_ = -1;
    int grabOffset_ = 0;
};

// Button code of a Qt button as the handlers take it.
int buttonCode(Qt::MouseButton button);

}  // namespace table
