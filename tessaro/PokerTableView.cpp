/*
 * Paints the poker table in layers: a cached image of background and border, the Deck pile, the
 * five slots with a back, a face or the finished pattern, the hold frames with their HELD
 * captions, the best-play frames, and last the card in flight. Each setter stores its state and
 * asks for a repaint; no game rules are kept here. Presses leave as signals for a slot, the Deck
 * or the bare table. Hold changes are also announced to the accessible pane.
 */
#include "tessaro/PokerTableView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "cardkit/AccessibleParts.h"
#include "tessaro/CardSprites.h"
#include "tessaro/PokerTableAccessible.h"
#include "tessaro/TableArt.h"

namespace tessaro {
namespace {

constexpr int kFrameWidth = 3;
constexpr int kCornerMark = 2;
// How strongly the lattice of a finished hand shows over its cards.
constexpr double kFinishedPatternOpacity = 1.0;
// The best play's frame lies outside the hold frame, so both show at once.
constexpr int kAdviceFrameWidth = 4;
// The hold frame's stroke reaches 1 to 4 pixels outside the card, and this one spans 4 to 8, so
// the two frames touch without covering each other.
constexpr int kAdviceFrameGap = 6;
const QColor kAdviceColour(230, 20, 20);

}  // namespace

PokerTableView::PokerTableView(CardSprites& sprites, QWidget* parent) : QWidget(parent), sprites_(sprites) {
    setObjectName("frmMainTable");
    setAttribute(Qt::WA_OpaquePaintEvent);
    installPokerTableAccessible();  // screen readers see the cards and the holds
}

void PokerTableView::setBackground(const QPixmap& picture) {
    background_ = picture;
    // Dropping the cache makes tableImage rebuild with the new picture on the next paint.
    tableImage_ = QPixmap();
    update();
}

void PokerTableView::setBackDesign(int design) {
    backDesign_ = design;
    update();
}

void PokerTableView::setHoldColour(const QColor& colour) {
    holdColour_ = colour;
    update();
}

void PokerTableView::setDeckPlace(const QRect& place) {
    deck_ = place;
    update();
}

void PokerTableView::setSlotPlace(int slot, const QRect& place) {
    // The slot index must be 0 to 4, as for every slot setter and getter.
    slots_[slot].place = place;
    update();
}

void PokerTableView::setDeckShown(bool shown) {
    deckShown_ = shown;
    update();
}

void PokerTableView::hideSlot(int slot) {
    slots_[slot].shown = false;
    update();
}

void PokerTableView::showBack(int slot) {
    slots_[slot].shown = true;
    slots_[slot].card = -1;
    // A new card clears the finished pattern, so the pattern never carries over to the next deal.
    slots_[slot].overlay = false;
    update();
}

void PokerTableView::showFace(int slot, int card) {
    slots_[slot].shown = true;
    slots_[slot].card = card;
    slots_[slot].overlay = false;
    update();
}

void PokerTableView::setOverlay(int slot, bool on) {
    slots_[slot].overlay = on;
    update();
}

void PokerTableView::setHoldMarks(int slot, bool shown) {
    slots_[slot].held = shown;
    // Only hold changes are announced to assistive tools; the other setters just repaint.
    cardkit::announceSurfaceChange(this);
    update();
}

void PokerTableView::setAdviceFrames(unsigned slotMask) {
    // Only the low five bits are kept, one for each slot; for example, 0x25 becomes 0x05, slots 0
    // and 2.
    adviceFrames_ = slotMask & 0x1Fu;
    update();
}

// A flight repaints only where the card was and where it is now.
void PokerTableView::showFlyingCard(QPoint topLeft) {
    // The old spot is repainted before the move, so the card leaves no trace behind.
    if (flying_) update(flyingRect());
    flying_ = true;
    flyingAt_ = topLeft;
    update(flyingRect());
}

void PokerTableView::hideFlyingCard() {
    // The repaint runs later, when flying_ is already false, so the table shows again where the
    // card was.
    if (flying_) update(flyingRect());
    flying_ = false;
}

QRect PokerTableView::flyingRect() const { return QRect(flyingAt_, sprites_.cardSize()); }

const QPixmap& PokerTableView::tableImage() {
    const qreal density = devicePixelRatioF();
    // The cache is reused while the widget's size and its pixel density are unchanged. A resize,
    // or a move to a screen of another density, rebuilds it.
    if (!tableImage_.isNull() && tableImage_.deviceIndependentSize() == QSizeF(size()) &&
        tableImage_.devicePixelRatio() == density)
        return tableImage_;
    // The image is sized in physical pixels, with its ratio set so that painting uses widget
    // coordinates.
    tableImage_ = QPixmap(size() * density);
    tableImage_.setDevicePixelRatio(density);
    QPainter p(&tableImage_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), QColor(12, 40, 22));
    if (!background_.isNull()) {
        // Cover the whole table, cropping what does not fit the proportions.
        const QSize covered = background_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        // Example: an 800x600 picture on a 400x400 table scales to 533x400, so f is about 1.5. The
        // source rectangle starts about 100 pixels in and is 600x600, which is the picture's
        // centre square.
        const double f = static_cast<double>(background_.width()) / covered.width();
        const QRectF source((covered.width() - width()) / 2.0 * f, (covered.height() - height()) / 2.0 * f, width() * f,
                            height() * f);
        p.drawPixmap(QRectF(rect()), background_, source);
    }
    paintTableBorder(p, rect());
    return tableImage_;
}

void PokerTableView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    const QPixmap& table = tableImage();
    const qreal density = table.devicePixelRatio();
    const QRect dirty = event->rect();
    // Only the dirty area is copied from the cache, at physical-pixel scale, so the small repaints
    // of a flight stay cheap.
    p.drawPixmap(dirty, table, QRect(dirty.topLeft() * density, dirty.size() * density));
    if (deckShown_) paintDeck(p);
    for (const Slot& s : slots_) paintSlot(p, s);
    // Hold marks are drawn after every card, so a neighbour's card never covers a frame or a
    // caption.
    for (const Slot& s : slots_) {
        if (s.held) paintHoldMarks(p, s);
    }
    for (int i = 0; i < 5; ++i) {
        // A bit for a hidden slot draws nothing.
        if ((adviceFrames_ & (1u << i)) && slots_[i].shown) paintAdviceFrame(p, slots_[i]);
    }
    // The card in flight is always a back of the current design.
    if (flying_) p.drawPixmap(flyingAt_, sprites_.back(backDesign_));
}

void PokerTableView::paintDeck(QPainter& p) {
    // The thickest layer: four backs, each two pixels right and one down.
    const QPixmap back = sprites_.back(backDesign_);
    // The top back is the last one drawn, offset 6 pixels right and 3 pixels down from deck_.
    for (int j = 0; j < 4; ++j) p.drawPixmap(deck_.topLeft() + QPoint(2 * j, j), back);
}

void PokerTableView::paintSlot(QPainter& p, const Slot& s) {
    if (!s.shown) return;
    // A card of -1 draws the back.
    p.drawPixmap(s.place.topLeft(), s.card >= 0 ? sprites_.face(s.card) : sprites_.back(backDesign_));
    if (s.overlay) {
        p.save();
        p.setOpacity(kFinishedPatternOpacity);
        p.drawPixmap(s.place.topLeft(), sprites_.finishedPattern());
        p.restore();
    }
}

void PokerTableView::paintHoldMarks(QPainter& p, const Slot& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The frame's centre line lies 2.5 pixels outside the card on every side.
    const QRectF frame = QRectF(s.place).adjusted(-kFrameWidth / 2.0 - 1, -kFrameWidth / 2.0 - 1, kFrameWidth / 2.0 + 1,
                                                  kFrameWidth / 2.0 + 1);
    p.setPen(QPen(holdColour_, kFrameWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 5, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Small solid squares sit in the card's top-left and top-right corners, drawn without
    // antialiasing so their edges stay crisp.
    p.fillRect(QRect(s.place.topLeft(), QSize(kCornerMark, kCornerMark)), holdColour_);
    p.fillRect(QRect(s.place.topLeft() + QPoint(s.place.width() - kCornerMark, 0), QSize(kCornerMark, kCornerMark)),
               holdColour_);
    // A caption over the card, as players of video poker machines expect.
    QFont f = font();
    f.setPixelSize(12);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(f);
    // The caption band runs from 22 to 6 pixels above the card's top.
    const QRect caption(s.place.left(), s.place.top() - 22, s.place.width(), 16);
    p.setPen(QColor(0, 0, 0, 150));
    // A translucent black copy one pixel down and right is drawn first, as a shadow under the
    // coloured text.
    p.drawText(caption.translated(1, 1), Qt::AlignCenter, "HELD");
    p.setPen(holdColour_);
    p.drawText(caption, Qt::AlignCenter, "HELD");
    p.restore();
}

void PokerTableView::paintAdviceFrame(QPainter& p, const Slot& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAdviceColour, kAdviceFrameWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s.place).adjusted(-kAdviceFrameGap, -kAdviceFrameGap, kAdviceFrameGap, kAdviceFrameGap), 7,
                      7);
    p.restore();
}

int PokerTableView::slotAt(QPoint point) const {
    for (int i = 0; i < 5; ++i) {
        // Hidden slots take no clicks. Slots are tested in order, and the first one containing the
        // point wins.
        if (slots_[i].shown && slots_[i].place.contains(point)) return i;
    }
    return -1;
}

void PokerTableView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Slots are tested before the Deck, so a slot lying over the Deck takes the press.
    if (const int slot = slotAt(at); slot >= 0) {
        emit slotPressed(slot);  // any mouse button
    } else if (deckShown_ && deck_.contains(at)) {
        emit deckClicked();
    } else {
        emit tablePressed();
    }
}

// A double click delivers its second press here: every press on a card
// toggles once, while the Deck takes a double click as one click.
void PokerTableView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A second press away from the cards emits nothing, not even tablePressed.
    if (const int slot = slotAt(at); slot >= 0) emit slotPressed(slot);
}

}  // namespace tessaro
