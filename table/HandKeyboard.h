#pragma once
// The player's cards from the keyboard: Left and Right move a visible focus
// over the hand (and the drawn card while one is held), Enter or Space
// discards the focused card, Shift+Left and Shift+Right move it within the
// hand. While a discard is due the focused card is lifted, as under the
// pointer, so the card that goes is the card the player sees raised.
#include <QObject>
#include <functional>

namespace play {
class GinGame;
}

namespace table {

class GinTableWidget;
class QtTableView;

class HandKeyboard : public QObject {
    Q_OBJECT

public:
    HandKeyboard(play::GinGame& game, QtTableView& view, GinTableWidget& table, QObject* parent = nullptr);

    // Called after a discard from the keyboard has run its course.
    void setAfterDiscard(std::function<void()> action) { afterDiscard_ = std::move(action); }

    void focusNext(int direction);  // -1 left, +1 right
    void discardFocused();
    void moveFocusedCard(int direction);
    // Slot 0-9 of the hand, 10 the drawn card, -1 none.
    int focusedSlot() const;
    // A new hand starts without a focus.
    void reset();

private:
    bool handTakesKeys() const;
    int lastSlot() const;
    void showFocus();
    void focusSlot(int slot);

    play::GinGame& game_;
    QtTableView& view_;
    GinTableWidget& table_;
    std::function<void()> afterDiscard_;
    int focusCard_ = -1;  // the focused card's value, -1 none
};

}  // namespace table
