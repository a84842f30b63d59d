#pragma once
// The gin table's drawing surface. It keeps what each place of the table
// shows (the hands, the draw slots, the Reject stack, the Deck pile, the
// flying card) and paints it over the background picture and the border.
// Nothing here knows the rules: the table view tells it what to show, and it
// reports the mouse by the place it happened on.
//
// Everything is laid out in table coordinates, the size of the background
// picture. One transform scales the table uniformly into the widget, centred
// and letterboxed on the cloth colour; painting goes through it and the
// mouse comes back through its inverse, so the layout arithmetic never sees
// the window's size.
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "table/TableLayout.h"

namespace cardkit {
class CardImages;
}

namespace table {

// The two outlines never share a colour: a hint is yellow, the keyboard's
// focus light blue.
inline const QColor kHintColour{255, 214, 0};
inline const QColor kFocusColour{64, 196, 255};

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
    explicit GinTableWidget(const cardkit::CardImages& images, QWidget* parent = nullptr);

    // --- Layout and background ---
    void setBackground(const QImage& picture);  // thePic; the table takes its size
    const QImage& background() const { return background_; }
    // The table's own size (the background picture's), whatever the widget's.
    QSize tableSize() const { return tableSize_; }
    QSize sizeHint() const override { return tableSize_; }
    QSize minimumSizeHint() const override { return {320, 240}; }

    // --- Table coordinates and the widget ---
    QTransform tableTransform() const;
    double tableScale() const;
    QRect tableToWidget(const QRect& tableRect) const;
    QPoint tableToWidget(QPoint tablePoint) const;
    QPoint widgetToTable(QPoint widgetPoint) const;
    // Places a child widget of its own size centred on a table rectangle.
    void placeChild(QWidget& child, const QRect& tableRect) const;
    void setTableLayout(const TableLayout& layout);
    const TableLayout& tableLayout() const { return layout_; }
    const BorderMetrics& border() const { return border_; }

    // While false (no custom back in use) backs are not drawn at all.
    void setBacksVisible(bool visible);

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
    // Where the hint's outline is drawn (table coordinates); empty without a hint.
    std::optional<QRect> hintRect() const;
    bool hintsDeck() const { return hintDeck_; }
    void setRejectCards(std::vector<int> topCards);  // up to three, bottom first
    const std::vector<int>& rejectShown() const { return reject_; }
    void setRejectVisible(bool visible);
    // The Deck pile: layer 0 (four backs) to 3 (one back); -1 hides it.
    void setDeckLayer(int layer);
    // How many cards the Deck holds, for assistive tools (-1: not known).
    void setDeckCount(int cards) { deckCount_ = cards; }
    int deckCount() const { return deckLayer_ < 0 ? 0 : deckCount_; }
    // What a hand or a draw slot shows now.
    const std::vector<ShownCard>& shownHand(bool computer) const { return computer ? computerHand_ : playerHand_; }
    const std::optional<ShownCard>& drawSlot(bool computer) const { return computer ? computerDraw_ : playerDraw_; }

    // --- Keyboard focus and what the table says beside the cards ---
    // Outlines the player's card with this number, in the hand or in the draw
    // slot, wherever it is drawn; -1: no keyboard focus shown.
    void setFocusedCard(int cardNumber);
    int focusedCard() const { return focusedCard_; }
    // The player's exact deadwood beside the hand ("Deadwood 11"); empty hides it.
    void setDeadwoodFigure(std::optional<int> deadwood);
    std::optional<int> deadwoodFigure() const { return deadwood_; }
    // A marker on the table (the hand is not scored); empty hides it.
    void setNotice(const QString& text);
    QString notice() const { return notice_; }
    QRect deadwoodRect() const;
    QRect noticeRect() const;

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
    // A card is on its way (not yet landed).
    bool hasFlight() const { return flight_.has_value() && !flight_->landed; }
    // Paints the table now, only the rectangle that changed.
    void paintNow(const QRect& rect);

    // --- Status line ---
    void setStatus(const QString& text);
    QString status() const { return statusText_; }
    QColor statusColour() const { return statusColour_; }
    bool isStatusFading() const { return fadeTimer_.isActive(); }
    // The rules in force, always at the status line's right end; asked for
    // whenever the line is drawn, so a limit set by the upcard shows at once.
    void setRulesSource(std::function<QString()> source);
    QString rulesText() const { return rulesSource_ ? rulesSource_() : QString(); }
    // The rules as the status line draws them: cut short only when they cannot fit.
    QString rulesShown() const;

    // Where a place is on the table.
    QRect areaRect(Area area) const;
    Area areaAt(QPoint p) const;

    // The table as it looks now, at the widget's device pixel ratio.
    QImage snapshot();

signals:
    void pressed(table::Area area, Qt::MouseButton button, QPoint local);
    void moved(table::Area area, Qt::MouseButtons buttons, QPoint local);
    void released(table::Area area, Qt::MouseButton button, QPoint local);
    // The layout or the scale changed: children placed on the table move.
    void layoutChanged();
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
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect tableRect() const { return QRect(QPoint(0, 0), tableSize_); }
    void updateTable(const QRect& rect);
    const QImage& scaledPicture(int key, const QImage& source, QSize devicePixels, qreal pixelRatio) const;
    void drawPicture(QPainter& p, const QRect& tableRect, int key, const QImage& source) const;
    void paintBorder(QPainter& p) const;
    void paintSlotMarkers(QPainter& p) const;
    void paintReject(QPainter& p) const;
    void paintDeck(QPainter& p) const;
    void paintHand(QPainter& p, const QRect& box, const std::vector<ShownCard>& cards) const;
    void paintCard(QPainter& p, QPoint at, const ShownCard& card) const;
    void paintFlight(QPainter& p) const;
    void paintStatus(QPainter& p) const;
    QFont rulesFont() const;
    int rulesWidth() const;
    void paintFocus(QPainter& p) const;
    void paintDeadwoodAndNotice(QPainter& p) const;
    void paintHint(QPainter& p) const;
    std::optional<QPainterPath> hintOutline() const;
    // The part of the player's card that shows, in the hand or the draw slot.
    std::optional<QPainterPath> playerCardOutline(int cardNumber) const;
    static QPainterPath cardPath(const QRect& card);
    static void strokeOutline(QPainter& p, const QPainterPath& outline, const QColor& colour);
    bool isBack(int cardNumber) const;
    QPoint toLocal(Area area, QPoint p) const;
    void fadeStep();
    void dropLandedCard();

    const cardkit::CardImages& images_;
    QImage background_;
    QSize tableSize_{800, 600};
    // Pictures drawn at the size they land in on the device, per scale.
    mutable QHash<int, QImage> scaledCache_;
    mutable int scaledCacheGeneration_ = -1;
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
    int deckCount_ = -1;
    int hintCard_ = -1;
    bool hintDeck_ = false;
    std::optional<Flight> flight_;
    int focusedCard_ = -1;
    std::optional<int> deadwood_;
    QString notice_;

    QString statusText_;
    std::function<QString()> rulesSource_;
    QColor statusColour_ = Qt::black;
    QTimer fadeTimer_;
    int fadeStepIndex_ = 0;

    // The place a button went down on keeps the mouse until it is released.
    std::optional<Area> captured_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    bool secondPressOfDouble_ = false;
};

}  // namespace table
