#include "table/GinTableWidget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "cardkit/CardImages.h"

namespace table {

namespace {

constexpr int kFadeSteps = 20;
constexpr int kFadeIntervalMs = 5;
const QSize kCardSize(kCardWidth, kCardHeight);

// Offsets of the three fanned cards on the Reject stack.
const QPoint kRejectFan[3] = {{0, 0}, {5, 1}, {10, 2}};

}  // namespace

GinTableWidget::GinTableWidget(const CardImages& images, QWidget* parent)
    : QWidget(parent), images_(images), marker_(slotMarker()) {
    setObjectName("picTable");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fadeTimer_.setInterval(kFadeIntervalMs);
    fadeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&fadeTimer_, &QTimer::timeout, this, &GinTableWidget::fadeStep);
}

void GinTableWidget::setBackground(const QImage& picture) {
    background_ = picture;
    setFixedSize(picture.isNull() ? QSize(800, 600) : picture.size());
    update();
}

void GinTableWidget::setTableLayout(const TableLayout& layout) {
    layout_ = layout;
    update();
}

void GinTableWidget::setBacksVisible(bool visible) {
    backsVisible_ = visible;
    update();
}

void GinTableWidget::setComputerHand(std::vector<ShownCard> cards) {
    dropLandedCard();
    computerHand_ = std::move(cards);
    update(layout_.computerHand);
}

void GinTableWidget::setPlayerHand(std::vector<ShownCard> cards) {
    dropLandedCard();
    playerHand_ = std::move(cards);
    update(layout_.playerHand);
}

void GinTableWidget::setHandsVisible(bool visible) {
    handsVisible_ = visible;
    update();
}

void GinTableWidget::setDragImage(std::optional<ShownCard> card) {
    dragImage_ = card;
    update(layout_.playerHand);
}

void GinTableWidget::setDrawSlot(bool computer, std::optional<ShownCard> card) {
    if (!computer) clearHint();
    if (card) dropLandedCard();
    (computer ? computerDraw_ : playerDraw_) = card;
    update(computer ? layout_.computerDraw : layout_.playerDraw);
}

void GinTableWidget::setRejectCards(std::vector<int> topCards) {
    clearHint();
    dropLandedCard();
    reject_ = std::move(topCards);
    update(layout_.reject);
}

void GinTableWidget::setRejectVisible(bool visible) {
    rejectVisible_ = visible;
    update(layout_.reject);
}

void GinTableWidget::setDeckLayer(int layer) {
    deckLayer_ = layer;
    update(layout_.deck);
}

void GinTableWidget::setFlight(std::optional<Flight> flight) {
    QRect dirty = flight_ ? QRect(flight_->pos, kCardSize) : QRect();
    flight_ = flight;
    if (flight_) dirty |= QRect(flight_->pos, kCardSize);
    update(dirty);
}

void GinTableWidget::dropLandedCard() {
    if (flight_ && flight_->landed) setFlight(std::nullopt);
}

void GinTableWidget::paintNow(const QRect& rect) {
    if (isVisible()) repaint(rect);
}

void GinTableWidget::setStatus(const QString& text) {
    statusText_ = text;
    statusColour_ = Qt::black;
    fadeStepIndex_ = 0;
    if (text.isEmpty()) {
        fadeTimer_.stop();
    } else {
        fadeTimer_.start();
    }
    update(layout_.status);
}

void GinTableWidget::fadeStep() {
    ++fadeStepIndex_;
    const int k = fadeStepIndex_;
    statusColour_ = QColor(10 * k, 7 * k, 8 * k);
    if (k >= kFadeSteps) fadeTimer_.stop();
    update(layout_.status);
}

QRect GinTableWidget::areaRect(Area area) const {
    switch (area) {
        case Area::PlayerHand: return layout_.playerHand;
        case Area::PlayerDraw: return layout_.playerDraw;
        case Area::ComputerHand: return layout_.computerHand;
        case Area::ComputerDraw: return layout_.computerDraw;
        case Area::Deck: return layout_.deck;
        case Area::Reject: return layout_.reject;
        case Area::Status: return layout_.status;
        case Area::Table: return rect();
    }
    return rect();
}

Area GinTableWidget::areaAt(QPoint p) const {
    if (layout_.status.contains(p)) return Area::Status;
    if (playerDraw_ && layout_.playerDraw.contains(p)) return Area::PlayerDraw;
    if (handsVisible_ && layout_.playerHand.contains(p)) return Area::PlayerHand;
    if (handsVisible_ && layout_.computerHand.contains(p)) return Area::ComputerHand;
    if (computerDraw_ && layout_.computerDraw.contains(p)) return Area::ComputerDraw;
    if (deckLayer_ >= 0 && layout_.deck.contains(p)) return Area::Deck;
    if (rejectVisible_ && layout_.reject.contains(p)) return Area::Reject;
    return Area::Table;
}

QPoint GinTableWidget::toLocal(Area area, QPoint p) const {
    return p - areaRect(area).topLeft();
}

QImage GinTableWidget::snapshot() { return grab().toImage(); }

// --- Painting ---

bool GinTableWidget::isBack(int cardNumber) const { return cardNumber < 0 || cardNumber > 51; }

void GinTableWidget::paintCard(QPainter& p, QPoint at, const ShownCard& card) const {
    if (isBack(card.cardNumber)) {
        if (!backsVisible_) return;
        p.drawImage(QRect(at, kCardSize), images_.back());
        return;
    }
    const QImage& picture =
        card.inverted ? images_.invertedFace(card.cardNumber) : images_.face(card.cardNumber);
    p.drawImage(QRect(at, kCardSize), picture);
}

void GinTableWidget::paintHand(QPainter& p, const QRect& box,
                               const std::vector<ShownCard>& cards) const {
    for (const auto& card : cards) paintCard(p, box.topLeft() + card.pos, card);
}

void GinTableWidget::paintBorder(QPainter& p) const {
    const int W = width();
    const int H = height();
    auto wood = [](QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        g.setColorAt(0.0, QColor(92, 52, 24));
        g.setColorAt(0.45, QColor(140, 86, 42));
        g.setColorAt(1.0, QColor(70, 38, 16));
        return g;
    };
    const int t = border_.top, b = border_.bottom, s = border_.side;
    p.fillRect(QRect(0, 0, W, t), wood({0, 0}, {0, double(t)}));
    p.fillRect(QRect(0, H - b, W, b), wood({0, double(H - b)}, {0, double(H)}));
    const QRect strip = layout_.bottomStrip;
    p.fillRect(strip, wood(strip.topLeft(), strip.bottomLeft()));
    p.fillRect(QRect(0, 0, s, H), wood({0, 0}, {double(s), 0}));
    p.fillRect(QRect(W - s, 0, s, H), wood({double(W), 0}, {double(W - s), 0}));
    // A thin gilt line where the wood meets the cloth.
    p.setPen(QPen(QColor(214, 178, 96), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(s - 0.5, t - 0.5, W - 2 * s + 1, strip.top() - t + 1));
}

void GinTableWidget::paintSlotMarkers(QPainter& p) const {
    // The marker is drawn faintly so an empty slot never reads as a card.
    p.save();
    p.setOpacity(0.28);
    for (const QRect& slot : {layout_.playerDraw, layout_.reject, layout_.computerDraw}) {
        p.drawImage(QRect(slot.topLeft(), kCardSize), marker_);
    }
    p.restore();
}

void GinTableWidget::paintReject(QPainter& p) const {
    if (!rejectVisible_) return;
    for (std::size_t i = 0; i < reject_.size() && i < 3; ++i) {
        paintCard(p, layout_.reject.topLeft() + kRejectFan[i], ShownCard{reject_[i], {}, false});
    }
}

void GinTableWidget::paintDeck(QPainter& p) const {
    if (deckLayer_ < 0 || deckLayer_ > 3) return;
    // Layer k holds 4 - k backs at (2j, j).
    for (int j = 0; j <= 3 - deckLayer_; ++j) {
        paintCard(p, layout_.deck.topLeft() + QPoint(2 * j, j), ShownCard{-1, {}, false});
    }
}

void GinTableWidget::paintFlight(QPainter& p) const {
    if (!flight_) return;
    paintCard(p, flight_->pos, ShownCard{flight_->cardNumber, {}, false});
    if (flight_->coverFromX < 0) return;
    // The leaving card passes beneath the cards to its right.
    const bool computer = flight_->coverComputer;
    const std::vector<ShownCard>& hand = computer ? computerHand_ : playerHand_;
    const QRect box = computer ? layout_.computerHand : layout_.playerHand;
    const int from = flight_->coverFromX;
    const int rowTop = computer ? 0 : layout_.cardRaise;
    p.save();
    p.setClipRect(QRect(box.left() + from, box.top() + rowTop, box.width() - from, box.height() - rowTop));
    for (const auto& card : hand) {
        if (card.pos.x() >= from) paintCard(p, box.topLeft() + card.pos, card);
    }
    p.restore();
}

void GinTableWidget::setHint(int cardNumber, bool deck) {
    if (cardNumber == hintCard_ && deck == hintDeck_) return;
    if (const auto old = hintRect()) update(old->adjusted(-4, -4, 4, 4));
    hintCard_ = cardNumber;
    hintDeck_ = deck;
    if (const auto now = hintRect()) update(now->adjusted(-4, -4, 4, 4));
}

std::optional<QRect> GinTableWidget::hintRect() const {
    if (hintDeck_) return QRect(layout_.deck.topLeft(), kCardSize + QSize(6, 3));
    if (hintCard_ < 0) return std::nullopt;
    for (const auto& card : playerHand_) {
        if (card.cardNumber == hintCard_) return QRect(layout_.playerHand.topLeft() + card.pos, kCardSize);
    }
    if (playerDraw_ && playerDraw_->cardNumber == hintCard_) {
        return QRect(layout_.playerDraw.topLeft() + playerDraw_->pos, kCardSize);
    }
    if (!reject_.empty() && reject_.back() == hintCard_) {
        const std::size_t top = std::min<std::size_t>(reject_.size(), 3) - 1;
        return QRect(layout_.reject.topLeft() + kRejectFan[top], kCardSize);
    }
    return std::nullopt;
}

void GinTableWidget::paintHint(QPainter& p) const {
    const auto rect = hintRect();
    if (!rect) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 214, 0), 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(*rect).adjusted(-1, -1, 1, 1), 6, 6);
    p.restore();
}

void GinTableWidget::paintStatus(QPainter& p) const {
    const QRect r = layout_.status;
    p.fillRect(r, Qt::black);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(qMax(12, r.height() - 11));
    p.setFont(f);
    p.setPen(statusColour_);
    p.drawText(r, Qt::AlignCenter, statusText_);
}

void GinTableWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (background_.isNull()) {
        p.fillRect(rect(), QColor(20, 96, 48));
    } else {
        p.drawImage(QPoint(0, 0), background_);
    }
    paintBorder(p);
    paintSlotMarkers(p);
    paintReject(p);
    paintDeck(p);
    if (handsVisible_) {
        paintHand(p, layout_.computerHand, computerHand_);
        paintHand(p, layout_.playerHand, playerHand_);
        if (dragImage_) paintCard(p, layout_.playerHand.topLeft() + dragImage_->pos, *dragImage_);
    }
    if (computerDraw_) paintCard(p, layout_.computerDraw.topLeft() + computerDraw_->pos, *computerDraw_);
    if (playerDraw_) paintCard(p, layout_.playerDraw.topLeft() + playerDraw_->pos, *playerDraw_);
    if (handsVisible_) paintHint(p);
    paintFlight(p);
    paintStatus(p);
}

// --- Mouse ---

void GinTableWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Area area = areaAt(at);
    captured_ = area;
    pressedButton_ = event->button();
    secondPressOfDouble_ = false;
    emit pressed(area, event->button(), toLocal(area, at));
}

void GinTableWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Area area = captured_ ? *captured_ : areaAt(at);
    emit moved(area, event->buttons(), toLocal(area, at));
}

void GinTableWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Area area = captured_ ? *captured_ : areaAt(at);
    const bool isClick = !secondPressOfDouble_ && captured_ && areaAt(at) == *captured_;
    captured_.reset();
    emit released(area, event->button(), toLocal(area, at));
    if (isClick) emit clicked(area, event->button(), toLocal(area, at));
    secondPressOfDouble_ = false;
}

void GinTableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Area area = areaAt(at);
    captured_ = area;
    secondPressOfDouble_ = true;
    emit doubleClicked(area, toLocal(area, at));
}

void GinTableWidget::leaveEvent(QEvent*) {
    if (!captured_) emit moved(Area::Table, Qt::NoButton, QPoint());
}

}  // namespace table
