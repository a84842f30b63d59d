/*
 * Holds what each place of the gin table shows and paints it, in table coordinates, through one
 * uniform transform into the widget. Each setter stores its state and asks for a repaint of only
 * the table rectangle it changes, via updateTable, which maps that rectangle through the
 * transform. paintEvent then draws the layers in a fixed order, bottom to top. Pictures are drawn
 * from copies scaled to their exact device size and cached by key; the cache is emptied whenever
 * the card images report a new generation. Mouse events are mapped back through the inverse
 * transform and reported as signals naming the place hit, and the place pressed keeps the mouse
 * until release.
 */
#include "table/GinTableWidget.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "cardkit/AccessibleParts.h"
#include "cardkit/CardImages.h"
#include "table/GinTableAccessible.h"

namespace table {

namespace {

// The status fade runs 20 steps, one every 5 ms, so about a tenth of a second; fadeStep sets step
// k to QColor(10k, 7k, 8k), so step 20 ends at (200, 140, 160).
constexpr int kFadeSteps = 20;
constexpr int kFadeIntervalMs = 5;
const QSize kCardSize(cardkit::kCardWidth, cardkit::kCardHeight);

// Offsets of the three fanned cards on the Reject stack.
const QPoint kRejectFan[3] = {{0, 0}, {5, 1}, {10, 2}};

// Around a table whose shape differs from the window's.
const QColor kLetterbox(20, 96, 48);

// Keys of the scaled picture cache besides the faces 0-51.
constexpr int kInvertedKeyBase = 52;
// Faces use keys 0-51 and inverted faces 52-103, so these keys never collide with a card's.
constexpr int kBackKey = 200;
constexpr int kMarkerKey = 201;
constexpr int kBackgroundKey = 300;

}  // namespace

// Mouse tracking makes moved fire with no button held. The opaque-paint attribute holds because
// paintEvent fills the whole widget first. The precise timer keeps the 5 ms fade steps from being
// coarsened.
GinTableWidget::GinTableWidget(const cardkit::CardImages& images, QWidget* parent)
    : QWidget(parent), images_(images), marker_(cardkit::slotMarker()) {
    setObjectName("picTable");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fadeTimer_.setInterval(kFadeIntervalMs);
    fadeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&fadeTimer_, &QTimer::timeout, this, &GinTableWidget::fadeStep);
    installGinTableAccessible();  // screen readers see the cards, the Deck and the status line
}

// A null picture falls back to an 800x600 table. The scaled background is dropped because
// scaledPicture checks only size and pixel ratio, so a new picture of the same size would
// otherwise be served from the old copy. layoutChanged lets placed children move to the new scale.
void GinTableWidget::setBackground(const QImage& picture) {
    background_ = picture;
    tableSize_ = picture.isNull() ? QSize(800, 600) : picture.size();
    scaledCache_.remove(kBackgroundKey);
    updateGeometry();
    if (isWindow()) resize(tableSize_);
    update();
    emit layoutChanged();
}

// Any place may move, so the whole widget is repainted rather than single rectangles.
void GinTableWidget::setTableLayout(const TableLayout& layout) {
    layout_ = layout;
    update();
    emit layoutChanged();
}

// --- Table coordinates ---

double GinTableWidget::tableScale() const {
    // Guards the division for a zero-sized widget or table. Example: a 1600x900 widget and an
    // 800x600 table give min(2.0, 1.5) = 1.5.
    if (width() <= 0 || height() <= 0 || tableSize_.isEmpty()) return 1.0;
    return std::min(double(width()) / tableSize_.width(), double(height()) / tableSize_.height());
}

// Centres the scaled table on the letterbox. With 1600x900 and a scale of 1.5, the table covers
// 1200x900, so dx = 200 and dy = 0; the clamp keeps the origin from going negative.
QTransform GinTableWidget::tableTransform() const {
    const double s = tableScale();
    const double dx = (width() - tableSize_.width() * s) / 2.0;
    const double dy = (height() - tableSize_.height() * s) / 2.0;
    return QTransform(s, 0, 0, s, std::max(0.0, dx), std::max(0.0, dy));
}

QRect GinTableWidget::tableToWidget(const QRect& tableRect) const {
    return tableTransform().mapRect(QRectF(tableRect)).toAlignedRect();
}

QPoint GinTableWidget::tableToWidget(QPoint tablePoint) const {
    return tableTransform().map(QPointF(tablePoint)).toPoint();
}

// Adding 0.5 samples the centre of the widget pixel, and floor, unlike a cast, sends points left
// of or above the table to negative values instead of 0. Example: at scale 2, widget x 3 maps to
// 3.5 / 2 = 1.75, which gives 1.
QPoint GinTableWidget::widgetToTable(QPoint widgetPoint) const {
    const QPointF at = tableTransform().inverted().map(QPointF(widgetPoint) + QPointF(0.5, 0.5));
    return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// Centres by the child's current size, so the child must already have its final size before this
// is called.
void GinTableWidget::placeChild(QWidget& child, const QRect& tableRect) const {
    const QRect r = tableToWidget(tableRect);
    child.move(r.center() - QPoint(child.width() / 2, child.height() / 2) + QPoint(1, 1));
}

void GinTableWidget::updateTable(const QRect& rect) {
    // A margin covers the smoothing at the edges of a scaled picture.
    update(tableToWidget(rect).adjusted(-2, -2, 2, 2));
}

// A resize changes the scale, so children placed with placeChild have to be moved again.
void GinTableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit layoutChanged();
}

void GinTableWidget::setBacksVisible(bool visible) {
    backsVisible_ = visible;
    update();
}

// A landed flying card rests on the table until its place is drawn again, so new hand contents
// take it away first.
void GinTableWidget::setComputerHand(std::vector<ShownCard> cards) {
    dropLandedCard();
    computerHand_ = std::move(cards);
    updateTable(layout_.computerHand);
}

void GinTableWidget::setPlayerHand(std::vector<ShownCard> cards) {
    dropLandedCard();
    playerHand_ = std::move(cards);
    updateTable(layout_.playerHand);
}

void GinTableWidget::setHandsVisible(bool visible) {
    handsVisible_ = visible;
    update();
}

void GinTableWidget::setDragImage(std::optional<ShownCard> card) {
    dragImage_ = card;
    updateTable(layout_.playerHand);
}

// Only the player's slot clears the hint, because the hint may outline the card drawn there. Only
// a card being put into the slot drops a landed flight; emptying the slot leaves it.
void GinTableWidget::setDrawSlot(bool computer, std::optional<ShownCard> card) {
    if (!computer) clearHint();
    if (card) dropLandedCard();
    (computer ? computerDraw_ : playerDraw_) = card;
    updateTable(computer ? layout_.computerDraw : layout_.playerDraw);
}

// The hint may outline the upcard, and the upcard may be about to change, so the hint goes first.
void GinTableWidget::setRejectCards(std::vector<int> topCards) {
    clearHint();
    dropLandedCard();
    reject_ = std::move(topCards);
    updateTable(layout_.reject);
}

void GinTableWidget::setRejectVisible(bool visible) {
    rejectVisible_ = visible;
    updateTable(layout_.reject);
}

void GinTableWidget::setDeckLayer(int layer) {
    deckLayer_ = layer;
    updateTable(layout_.deck);
}

// The old and the new focused card may each be in the hand or the draw slot, so the union of both
// places is repainted.
void GinTableWidget::setFocusedCard(int cardNumber) {
    if (focusedCard_ == cardNumber) return;
    focusedCard_ = cardNumber;
    updateTable(layout_.playerHand | layout_.playerDraw);
}

void GinTableWidget::setDeadwoodFigure(std::optional<int> deadwood) {
    if (deadwood_ == deadwood) return;
    deadwood_ = deadwood;
    updateTable(deadwoodRect());
}

// The whole widget is repainted because the notice's rectangle can move with the layout and the
// hand.
void GinTableWidget::setNotice(const QString& text) {
    if (notice_ == text) return;
    notice_ = text;
    update();
}

// Above the player's draw slot, in the lift zone beside the hand.
QRect GinTableWidget::deadwoodRect() const {
    // Example: a player's draw slot at (500, 400) that is 71 wide, with a cardRaise of 20, gives
    // the rect (494, 380, 131, 16).
    const QRect slot = layout_.playerDraw;
    return QRect(slot.left() - 6, slot.top() - layout_.cardRaise, slot.width() + 60, layout_.cardRaise - 4);
}

// Beside the computer's draw slot, where nothing else is drawn; when a
// spread hand leaves too little room there, on the cloth left of the Deck
// between the computer's hand and the Reject stack. Always on the cloth.
QRect GinTableWidget::noticeRect() const {
    // kLeast is the narrowest banner allowed beside the computer's draw slot. In the fallback
    // band, the width is at least kLeast (or reaches the Deck's right edge) but never passes the
    // cloth's right edge, and the height is whatever space is left above the Reject stack, clamped
    // to between 30 and 56.
    constexpr int kLeast = 180;
    constexpr int kHeight = 56;
    const int clothRight = tableSize_.width() - border_.side - 8;
    const QRect slot = layout_.computerDraw;
    const int left = slot.right() + 16;
    if (clothRight - left >= kLeast) return QRect(left, slot.top() + 8, clothRight - left, kHeight);
    const int bandLeft = border_.side + 8;
    const int bandTop = std::max(layout_.computerHand.bottom(), slot.bottom()) + 8;
    const int width = std::min(std::max(kLeast, layout_.deck.right() - bandLeft), clothRight - bandLeft);
    const int height = std::clamp(layout_.reject.top() - 8 - bandTop, 30, kHeight);
    return QRect(bandLeft, bandTop, width, height);
}

void GinTableWidget::setFlight(std::optional<Flight> flight) {
    // The rectangle the card leaves is united with the one it enters, so its old image is erased
    // in the same repaint.
    QRect dirty = flight_ ? QRect(flight_->pos, kCardSize) : QRect();
    flight_ = flight;
    if (flight_) dirty |= QRect(flight_->pos, kCardSize);
    updateTable(dirty);
}

void GinTableWidget::dropLandedCard() {
    // A card still on its way is kept; only a landed one is cleared.
    if (flight_ && flight_->landed) setFlight(std::nullopt);
}

void GinTableWidget::paintNow(const QRect& rect) {
    // Unlike updateTable, this paints synchronously through repaint, so each step of an animation
    // shows even while events are not being processed. It uses the same 2-pixel margin.
    if (isVisible()) repaint(tableToWidget(rect).adjusted(-2, -2, 2, 2));
}

// Every new text starts the fade again from black; an empty text leaves the line black and stops
// the timer.
void GinTableWidget::setStatus(const QString& text) {
    statusText_ = text;
    cardkit::announceSurfaceChange(this);
    statusColour_ = Qt::black;
    fadeStepIndex_ = 0;
    if (text.isEmpty()) {
        fadeTimer_.stop();
    } else {
        fadeTimer_.start();
    }
    updateTable(layout_.status);
}

// The timer stops itself after step kFadeSteps, leaving the last colour in place.
void GinTableWidget::fadeStep() {
    ++fadeStepIndex_;
    const int k = fadeStepIndex_;
    statusColour_ = QColor(10 * k, 7 * k, 8 * k);
    if (k >= kFadeSteps) fadeTimer_.stop();
    updateTable(layout_.status);
}

// The return after the switch covers values outside the enum.
QRect GinTableWidget::areaRect(Area area) const {
    switch (area) {
        case Area::PlayerHand: return layout_.playerHand;
        case Area::PlayerDraw: return layout_.playerDraw;
        case Area::ComputerHand: return layout_.computerHand;
        case Area::ComputerDraw: return layout_.computerDraw;
        case Area::Deck: return layout_.deck;
        case Area::Reject: return layout_.reject;
        case Area::Status: return layout_.status;
        case Area::Table: return tableRect();
    }
    return tableRect();
}

// The order settles overlaps: the status line wins, then the player's draw slot. Empty draw slots,
// hidden hands, a hidden Deck (layer -1) and a hidden Reject stack never take the mouse; a point
// over them reports Table.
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

// For Area::Table the origin is (0, 0), so the point passes through unchanged.
QPoint GinTableWidget::toLocal(Area area, QPoint p) const { return p - areaRect(area).topLeft(); }

QImage GinTableWidget::snapshot() { return grab().toImage(); }

// --- Painting ---

bool GinTableWidget::isBack(int cardNumber) const { return cardNumber < 0 || cardNumber > 51; }

// Returns the source itself when it already has the wanted size and ratio. Each key holds one size
// at a time, so a key drawn at a new size is scaled again and replaces its entry. The copy in the
// equal-size case lets setDevicePixelRatio change only the cached image, not the source.
const QImage& GinTableWidget::scaledPicture(int key, const QImage& source, QSize devicePixels, qreal pixelRatio) const {
    if (source.isNull() || (source.size() == devicePixels && source.devicePixelRatio() == pixelRatio)) {
        return source;
    }
    if (scaledCacheGeneration_ != images_.generation()) {
        scaledCache_.clear();
        scaledCacheGeneration_ = images_.generation();
    }
    auto found = scaledCache_.find(key);
    if (found != scaledCache_.end() && found->size() == devicePixels && found->devicePixelRatio() == pixelRatio) {
        return *found;
    }
    QImage scaled = source.size() == devicePixels
                        ? source.copy()
                        : source.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(pixelRatio);
    return *scaledCache_.insert(key, std::move(scaled));
}

// A picture is drawn at the pixel size it covers on the device, from a copy
// scaled once per size, so cards stay crisp at every scale and pixel ratio.
void GinTableWidget::drawPicture(QPainter& p, const QRect& tableRect, int key, const QImage& source) const {
    // The two corners are rounded separately and the size is taken from their difference, so
    // neighbouring pictures share edges without gaps. Example: scale 1.5, ratio 2, x 10 and width
    // 71 give a device left of 15 and a right of 121.5, which become pixels 30 to 243, 213 wide.
    // Drawing with the transform reset places the pre-scaled copy pixel for pixel.
    const qreal dpr = devicePixelRatioF();
    const QRectF device = p.transform().mapRect(QRectF(tableRect));
    const QPoint topLeft(qRound(device.left() * dpr), qRound(device.top() * dpr));
    const QPoint bottomRight(qRound(device.right() * dpr), qRound(device.bottom() * dpr));
    const QSize pixels(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    if (pixels.isEmpty()) return;
    const QImage& picture = scaledPicture(key, source, pixels, dpr);
    p.save();
    p.resetTransform();
    p.drawImage(QPointF(topLeft) / dpr, picture);
    p.restore();
}

// With backsVisible_ false, every back is skipped: the Deck, the computer's hidden cards and any
// back in a slot.
void GinTableWidget::paintCard(QPainter& p, QPoint at, const ShownCard& card) const {
    if (isBack(card.cardNumber)) {
        if (!backsVisible_) return;
        drawPicture(p, QRect(at, kCardSize), kBackKey, images_.back());
        return;
    }
    if (card.inverted) {
        drawPicture(p, QRect(at, kCardSize), kInvertedKeyBase + card.cardNumber, images_.invertedFace(card.cardNumber));
    } else {
        drawPicture(p, QRect(at, kCardSize), card.cardNumber, images_.face(card.cardNumber));
    }
}

// Cards are painted in vector order, so each later card covers the ones before it.
void GinTableWidget::paintHand(QPainter& p, const QRect& box, const std::vector<ShownCard>& cards) const {
    for (const auto& card : cards) paintCard(p, box.topLeft() + card.pos, card);
}

// The right-hand strip's gradient runs from the outer edge inward, mirroring the left. The gilt
// rectangle spans the cloth from the top border down to the bottom strip's top, set half a pixel
// outside it so the 1-pixel line straddles the edge.
void GinTableWidget::paintBorder(QPainter& p) const {
    const int W = tableSize_.width();
    const int H = tableSize_.height();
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

// This is painted before the Reject stack, the Deck and the cards, so any card in a slot covers
// its marker.
void GinTableWidget::paintSlotMarkers(QPainter& p) const {
    // The marker is drawn faintly so an empty slot never reads as a card.
    p.save();
    p.setOpacity(0.28);
    for (const QRect& slot : {layout_.playerDraw, layout_.reject, layout_.computerDraw}) {
        drawPicture(p, QRect(slot.topLeft(), kCardSize), kMarkerKey, marker_);
    }
    p.restore();
}

// At most three entries are painted, at the fan offsets in order, so the first entry lies at the
// bottom. Any number outside 0-51 paints as a back.
void GinTableWidget::paintReject(QPainter& p) const {
    if (!rejectVisible_) return;
    for (std::size_t i = 0; i < reject_.size() && i < 3; ++i) {
        paintCard(p, layout_.reject.topLeft() + kRejectFan[i], ShownCard{reject_[i], {}, false});
    }
}

// Any layer outside 0-3 hides the pile. The last back painted, at (2(3 - layer), 3 - layer), is
// the top of the pile.
void GinTableWidget::paintDeck(QPainter& p) const {
    if (deckLayer_ < 0 || deckLayer_ > 3) return;
    // Layer k holds 4 - k backs at (2j, j).
    for (int j = 0; j <= 3 - deckLayer_; ++j) {
        paintCard(p, layout_.deck.topLeft() + QPoint(2 * j, j), ShownCard{-1, {}, false});
    }
}

// The flying card is painted first. The hand cards that start at or right of coverFromX are then
// painted again, clipped to the hand's box right of that x, so they lie over it. For the player,
// the clip starts below the raise band, so a raised card is not repainted over the flight.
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

// The draw slot is checked before the hand, and a negative number has no outline.
std::optional<QPainterPath> GinTableWidget::playerCardOutline(int cardNumber) const {
    if (cardNumber < 0) return std::nullopt;
    if (playerDraw_ && playerDraw_->cardNumber == cardNumber) {
        return cardPath(QRect(layout_.playerDraw.topLeft() + playerDraw_->pos, kCardSize));
    }
    // The hand is painted left to right: a card is covered by those after it,
    // so its outline follows only the part of it that shows.
    for (std::size_t i = 0; i < playerHand_.size(); ++i) {
        if (playerHand_[i].cardNumber != cardNumber) continue;
        QPainterPath shown = cardPath(QRect(layout_.playerHand.topLeft() + playerHand_[i].pos, kCardSize));
        QPainterPath above;
        above.setFillRule(Qt::WindingFill);  // overlapping cards are one cover, not holes
        for (std::size_t j = i + 1; j < playerHand_.size(); ++j) {
            above.addRect(QRectF(QRect(layout_.playerHand.topLeft() + playerHand_[j].pos, kCardSize)));
        }
        // With nothing above it, the card keeps its full rounded outline. Otherwise the cover is
        // made of plain rectangles, so the cut edges are square.
        return above.isEmpty() ? shown : shown.subtracted(above).simplified();
    }
    return std::nullopt;
}

QPainterPath GinTableWidget::cardPath(const QRect& card) {
    QPainterPath path;
    path.addRoundedRect(QRectF(card), 5, 5);
    return path;
}

// The dark 5-pixel line is drawn first and the 3-pixel coloured line on top of it, leaving a
// 1-pixel dark rim on each side.
void GinTableWidget::strokeOutline(QPainter& p, const QPainterPath& outline, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A dark line under the coloured one keeps it readable on light cards and cloth.
    p.setPen(QPen(QColor(0, 0, 0, 150), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
}

void GinTableWidget::paintFocus(QPainter& p) const {
    if (const auto outline = playerCardOutline(focusedCard_)) strokeOutline(p, *outline, kFocusColour);
}

// Both texts share one bold font; the deadwood figure is fixed at 16 pixels.
void GinTableWidget::paintDeadwoodAndNotice(QPainter& p) const {
    QFont f = font();
    f.setBold(true);
    if (deadwood_) {
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(QColor(255, 236, 170));
        p.drawText(deadwoodRect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Deadwood %1").arg(*deadwood_));
    }
    if (!notice_.isEmpty()) {
        const QRect r = noticeRect();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 210, 90), 2.0));
        p.setBrush(QColor(150, 20, 20, 220));
        p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
        // The words always fit the banner: a smaller face where they must.
        const QRect inside = r.adjusted(8, 4, -8, -4);
        f.setPixelSize(14);
        // Starts at 14 pixels and shrinks one pixel at a time until the wrapped text's bounding
        // box lies inside the inset, stopping at 9.
        while (f.pixelSize() > 9 &&
               !inside.contains(QFontMetrics(f).boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, notice_))) {
            f.setPixelSize(f.pixelSize() - 1);
        }
        p.setFont(f);
        p.setPen(QColor(255, 244, 214));
        p.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, notice_);
        p.restore();
    }
}

// The 4-pixel margin covers the 5-pixel stroke, which reaches 2.5 pixels outside the outline, plus
// its antialiasing. The old rectangle must be taken before the fields change.
void GinTableWidget::setHint(int cardNumber, bool deck) {
    if (cardNumber == hintCard_ && deck == hintDeck_) return;
    // The outline is in table coordinates: the repaint goes through the table's scale.
    if (const auto old = hintRect()) updateTable(old->adjusted(-4, -4, 4, 4));
    hintCard_ = cardNumber;
    hintDeck_ = deck;
    if (const auto now = hintRect()) updateTable(now->adjusted(-4, -4, 4, 4));
}

std::optional<QRect> GinTableWidget::hintRect() const {
    if (const auto outline = hintOutline()) return outline->boundingRect().toAlignedRect();
    return std::nullopt;
}

// Example: layer 0 gives 3 steps, so the outline is the card size plus (6, 3), matching the top
// back at (6, 3). A player's card outline takes precedence, and the upcard is outlined only while
// the Reject stack is visible and its last entry is the hinted card.
std::optional<QPainterPath> GinTableWidget::hintOutline() const {
    if (hintDeck_) {
        if (deckLayer_ < 0 || deckLayer_ > 3) return std::nullopt;
        // Around the whole pile as it is drawn: its backs step (2, 1) apart.
        const int steps = 3 - deckLayer_;
        return cardPath(QRect(layout_.deck.topLeft(), kCardSize + QSize(2 * steps, steps)));
    }
    if (hintCard_ < 0) return std::nullopt;
    if (const auto outline = playerCardOutline(hintCard_)) return outline;
    if (!reject_.empty() && reject_.back() == hintCard_ && rejectVisible_) {
        const std::size_t top = std::min<std::size_t>(reject_.size(), 3) - 1;
        return cardPath(QRect(layout_.reject.topLeft() + kRejectFan[top], kCardSize));
    }
    return std::nullopt;
}

void GinTableWidget::paintHint(QPainter& p) const {
    if (const auto outline = hintOutline()) strokeOutline(p, *outline, kHintColour);
}

// Only the status line shows the rules, so only it is repainted.
void GinTableWidget::setRulesSource(std::function<QString()> source) {
    rulesSource_ = std::move(source);
    updateTable(layout_.status);
}

// Example: a 30-pixel status line gives a 17-pixel face; the least is 11.
QFont GinTableWidget::rulesFont() const {
    QFont quiet = font();
    quiet.setPixelSize(qMax(11, layout_.status.height() - 13));
    return quiet;
}

// The rules' own width and a margin, up to half the line. The margin keeps
// a text that just fits from being cut by the rounding of its width.
int GinTableWidget::rulesWidth() const {
    constexpr int kMargin = 18;
    return std::min(QFontMetrics(rulesFont()).horizontalAdvance(rulesText()) + kMargin, layout_.status.width() / 2);
}

// A width below half the line means the full text plus its margin fits. Otherwise the width is
// capped at half the line, and the text is elided to 16 pixels less, which matches the 8 pixels
// taken off the drawing rectangle plus half the margin.
QString GinTableWidget::rulesShown() const {
    const QFontMetrics metrics(rulesFont());
    const QString rules = rulesText();
    if (rulesWidth() < layout_.status.width() / 2) return rules;
    return metrics.elidedText(rules, Qt::ElideRight, rulesWidth() - 16);
}

// The message face starts at the line's height less 11 (at least 12). It is shrunk against
// messageRect, which already has the rules' width removed. The colour is the fade's current step.
void GinTableWidget::paintStatus(QPainter& p) const {
    const QRect r = layout_.status;
    p.fillRect(r, Qt::black);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(qMax(12, r.height() - 11));
    QRect messageRect = r;
    if (const QString rules = rulesText(); !rules.isEmpty()) {
        // The rules take the right end in a quieter face; messages keep the rest.
        p.setFont(rulesFont());
        const int width = rulesWidth();
        const QRect rulesRect(r.right() - width + 1, r.top(), width, r.height());
        p.setPen(QColor(170, 200, 170));
        p.drawText(rulesRect.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, rulesShown());
        messageRect.setRight(rulesRect.left() - 1);
    }
    // A long line (a hint with its reason) takes a smaller face, down to a
    // readable least, rather than running off the strip.
    constexpr int kSmallestStatusPixels = 10;
    while (f.pixelSize() > kSmallestStatusPixels &&
           QFontMetrics(f).horizontalAdvance(statusText_) > messageRect.width()) {
        f.setPixelSize(f.pixelSize() - 1);
    }
    p.setFont(f);
    p.setPen(statusColour_);
    p.drawText(messageRect, Qt::AlignCenter, statusText_);
}

// The letterbox is filled over the whole widget before the transform is set; the clip to the table
// then keeps every later layer off the letterbox. The order here is the stacking order: focus and
// hint over the cards, the flying card over everything but the status line, and the status line
// last.
void GinTableWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kLetterbox);
    p.setTransform(tableTransform());
    p.setClipRect(tableRect(), Qt::IntersectClip);
    if (!background_.isNull()) drawPicture(p, tableRect(), kBackgroundKey, background_);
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
    if (handsVisible_) paintFocus(p);
    paintDeadwoodAndNotice(p);
    if (handsVisible_) paintHint(p);
    paintFlight(p);
    paintStatus(p);
}

// --- Mouse ---

void GinTableWidget::mousePressEvent(QMouseEvent* event) {
    // The place pressed is captured for the moves and the release that follow, and a new press
    // ends any double-click state.
    const QPoint at = widgetToTable(event->position().toPoint());
    const Area area = areaAt(at);
    captured_ = area;
    pressedButton_ = event->button();
    secondPressOfDouble_ = false;
    emit pressed(area, event->button(), toLocal(area, at));
}

// While captured, moves keep naming the pressed place even outside it, so the local point may lie
// outside that place, even negative.
void GinTableWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = widgetToTable(event->position().toPoint());
    const Area area = captured_ ? *captured_ : areaAt(at);
    emit moved(area, event->buttons(), toLocal(area, at));
}

void GinTableWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = widgetToTable(event->position().toPoint());
    const Area area = captured_ ? *captured_ : areaAt(at);
    // A click needs the release over the same place as the press, and not to end a double click.
    // The capture is reset before the signals are emitted.
    const bool isClick = !secondPressOfDouble_ && captured_ && areaAt(at) == *captured_;
    captured_.reset();
    emit released(area, event->button(), toLocal(area, at));
    if (isClick) emit clicked(area, event->button(), toLocal(area, at));
    secondPressOfDouble_ = false;
}

// Qt sends this instead of a second press event, so it captures the place itself and marks the
// press so that the release which follows is not reported as a click; no pressed signal is emitted
// for it.
void GinTableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = widgetToTable(event->position().toPoint());
    const Area area = areaAt(at);
    captured_ = area;
    secondPressOfDouble_ = true;
    emit doubleClicked(area, toLocal(area, at));
}

// While a button holds the capture, leaving the widget says nothing; otherwise a move on Table at
// the origin tells listeners the pointer is off every place.
void GinTableWidget::leaveEvent(QEvent*) {
    if (!captured_) emit moved(Area::Table, Qt::NoButton, QPoint());
}

}  // namespace table
