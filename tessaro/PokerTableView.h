#pragma once
// The table: background, border, the Deck pile, the five card slots with
// their hold marks, and the card in flight. It only shows what it is told;
// clicks on the Deck and the slots are handed on.
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>

namespace tessaro {

class CardSprites;

class PokerTableView final : public QWidget {
    Q_OBJECT
public:
    PokerTableView(CardSprites& sprites, QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture);
    void setBackDesign(int design);
    void setHoldColour(const QColor& colour);
    QColor holdColour() const { return holdColour_; }

    // Places the Deck pile and the slots (the poker layout).
    void setDeckPlace(const QRect& place);
    void setSlotPlace(int slot, const QRect& place);
    QRect deckPlace() const { return deck_; }
    QRect slotPlace(int slot) const { return slots_[slot].place; }

    void setDeckShown(bool shown);
    void hideSlot(int slot);
    void showBack(int slot);
    void showFace(int slot, int card);
    int faceOf(int slot) const { return slots_[slot].card; }  // -1 for a back
    bool slotShown(int slot) const { return slots_[slot].shown; }
    void setOverlay(int slot, bool on);
    bool hasOverlay(int slot) const { return slots_[slot].overlay; }
    void setHoldMarks(int slot, bool shown);
    bool holdMarksShown(int slot) const { return slots_[slot].held; }
    // Frames the cards of the best play after a wrong hold; bit i = slot i.
    void setAdviceFrames(unsigned slotMask);
    unsigned adviceFrames() const { return adviceFrames_; }

    // The card in flight (a back), drawn above everything else.
    void showFlyingCard(QPoint topLeft);
    void hideFlyingCard();

signals:
    void deckClicked();
    void slotPressed(int slot);
    // A press on the table away from the cards and the Deck.
    void tablePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Slot {
        QRect place;
        bool shown = false;
        int card = -1;
        bool overlay = false;
        bool held = false;
    };
    int slotAt(QPoint p) const;
    void paintDeck(QPainter& p);
    void paintSlot(QPainter& p, const Slot& slot);
    void paintHoldMarks(QPainter& p, const Slot& slot);
    void paintAdviceFrame(QPainter& p, const Slot& slot);
    const QPixmap& tableImage();
    QRect flyingRect() const;

    CardSprites& sprites_;
    QPixmap background_;
    QPixmap tableImage_;  // background and border at the widget's size
    int backDesign_ = 65;
    QColor holdColour_ = QColor(0, 255, 0);
    QRect deck_;
    bool deckShown_ = false;
    std::array<Slot, 5> slots_{};
    unsigned adviceFrames_ = 0;
    bool flying_ = false;
    QPoint flyingAt_;
};

}  // namespace tessaro
