#pragma once
// The gin table's drawing surface. It keeps what each place of the table
// shows (the hands, the draw slots, the Reject stack, the Deck pile, the
// flying card) and paints it over the background picture and the border.
// Nothing here knows the rules: the table view tells it what to show, and it
// reports the mouse by the place it happened on.
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "table/TableLayout.h"

namespace table {

class CardImages;

// One card as a place shows it; pos is relative to the place.
struct ShownCard {
    int cardNumber = -1;  // 0-51 a face, anything else a back
    QPoint pos;
    bool inverted = false;  // an unmelded card at the end of a hand
};

// The places of the table that take the mouse.
enum class Area { Table, PlayerHand, PlayerDraw, ComputerHand, ComputerDraw, Deck, Reject, Status };

class GinTableWidget : public QWidget {
    Q_OBJECT

public:
    explicit GinTableWidget(const CardImages& images, QWidget* parent = nullptr);

    // --- Layout and background ---
    void setBackground(const QImage& picture);  // thePic; the widget takes its size
    const QImage& background() const { return background_; }
    void setTableLayout(const TableLayout& layout);
    const TableLayout& tableLayout() const { return layout_; }
    const BorderMetrics& border() const { return border_; }

    // While false (no custom back in use) backs are not drawn at all.
    void setBacksVisible(bool visible);
    bool backsVisible() const { return backsVisible_; }

    // --- What the places show ---
    void setComputerHand(std::vector<ShownCard> cards);
    void setPlayerHand(std::vector<ShownCard> cards);
    void setHandsVisible(bool visible);
    // The card the pointer holds while the player drags it (hand coordinates).
    void setDragImage(std::optional<ShownCard> card);
    void setDrawSlot(bool computer, std::optional<ShownCard> card);
    // A hint outlines one card of the player's (hand, drawn card or the
    // upcard) or the Deck; the next draw or discard takes the outline away.
    void setHint(int cardNumber, bool deck);
    void clearHint() { setHint(-1, false); }
    int hintCard() const { return hintCard_; }
    bool hintsDeck() const { return hintDeck_; }
    void setRejectCards(std::vector<int> topCards);  // up to three, bottom first
    void setRejectVisible(bool visible);
    // The Deck pile: layer 0 (four backs) to 3 (one back); -1 hides it.
    void setDeckLayer(int layer);
    int deckLayer() const { return deckLayer_; }

    // --- The flying card ---
    struct Flight {
        int cardNumber = -1;
        QPoint pos;          // table coordinates
        bool masked = true;  // false: painted opaque (the picture's rectangle)
        // The hand the card leaves and the x (in the hand) where its
        // right-hand neighbours start: it passes beneath them (-1: none).
        bool coverComputer = false;
        int coverFromX = -1;
        // Arrived: the card rests there until its place is drawn again.
        bool landed = false;
    };
    void setFlight(std::optional<Flight> flight);
    // Paints the table now, only the rectangle that changed.
    void paintNow(const QRect& rect);

    // --- Status line ---
    void setStatus(const QString& text);
    QString status() const { return statusText_; }
    QColor statusColour() const { return statusColour_; }
    bool isStatusFading() const { return fadeTimer_.isActive(); }

    // Where a place is on the table.
    QRect areaRect(Area area) const;
    Area areaAt(QPoint p) const;

    // The table as it looks now, at the widget's device pixel ratio.
    QImage snapshot();

signals:
    void pressed(table::Area area, Qt::MouseButton button, QPoint local);
    void moved(table::Area area, Qt::MouseButtons buttons, QPoint local);
    void released(table::Area area, Qt::MouseButton button, QPoint local);
    // A press and release on the same place (not the second press of a double click).
    void clicked(table::Area area, Qt::MouseButton button, QPoint local);
    void doubleClicked(table::Area area, QPoint local);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintBorder(QPainter& p) const;
    void paintSlotMarkers(QPainter& p) const;
    void paintReject(QPainter& p) const;
    void paintDeck(QPainter& p) const;
    void paintHand(QPainter& p, const QRect& box, const std::vector<ShownCard>& cards) const;
    void paintCard(QPainter& p, QPoint at, const ShownCard& card) const;
    void paintFlight(QPainter& p) const;
    void paintStatus(QPainter& p) const;
    void paintHint(QPainter& p) const;
    std::optional<QRect> hintRect() const;
    bool isBack(int cardNumber) const;
    QPoint toLocal(Area area, QPoint p) const;
    void fadeStep();
    void dropLandedCard();

    const CardImages& images_;
    QImage background_;
    QImage marker_;
    TableLayout layout_;
    BorderMetrics border_;
    bool backsVisible_ = true;
    bool handsVisible_ = true;
    std::vector<ShownCard> computerHand_;
    std::vector<ShownCard> playerHand_;
    std::optional<ShownCard> dragImage_;
    std::optional<ShownCard> computerDraw_;
    std::optional<ShownCard> playerDraw_;
    std::vector<int> reject_;
    bool rejectVisible_ = true;
    int deckLayer_ = -1;
    int hintCard_ = -1;
    bool hintDeck_ = false;
    std::optional<Flight> flight_;

    QString statusText_;
    QColor statusColour_ = Qt::black;
    QTimer fadeTimer_;
    int fadeStepIndex_ = 0;

    // The place a button went down on keeps the mouse until it is released.
    std::optional<Area> captured_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    bool secondPressOfDouble_ = false;
};

}  // namespace table
