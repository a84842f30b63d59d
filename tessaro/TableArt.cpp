/*
 * Paints the built-in pictures with QPainter. paintBaize lays a radial green gradient with a fine
 * grain of faint points; it is shared by the table picture and the exit dialog's picture.
 * paintTableBorder draws four wood strips around a given area and a brass line inside them.
 * exitDialogPicture fans five card faces from a pivot below the picture's bottom edge.
 */
#include "tessaro/TableArt.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "tessaro/CardSprites.h"

namespace tessaro {
namespace {

void paintBaize(QPainter& p, const QRect& area) {
    // The light is brightest at the centre and fades out to a radius of 0.7 of the width.
    QRadialGradient light(area.center(), area.width() * 0.7);
    light.setColorAt(0.0, QColor(28, 122, 64));
    light.setColorAt(1.0, QColor(10, 66, 34));
    p.fillRect(area, light);
    // A fixed fine grain, so the cloth does not look like plastic.
    QRandomGenerator grain(1977);
    // One point per 24 pixels: 677 × 402 gives 11339 points.
    for (int i = 0; i < area.width() * area.height() / 24; ++i) {
        const int x = area.left() + static_cast<int>(grain.bounded(area.width()));
        const int y = area.top() + static_cast<int>(grain.bounded(area.height()));
        // Points are half faint white, half faint black, at random.
        p.setPen(grain.bounded(2) ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 16));
        p.drawPoint(x, y);
    }
}

void paintWoodStrip(QPainter& p, const QRect& r, Qt::Orientation along) {
    // The gradient runs across the strip's thickness: top to bottom for a horizontal strip, left
    // to right for a vertical one.
    QLinearGradient g(r.topLeft(), along == Qt::Horizontal ? r.bottomLeft() : r.topRight());
    g.setColorAt(0.0, QColor(110, 62, 28));
    g.setColorAt(0.5, QColor(74, 38, 16));
    g.setColorAt(1.0, QColor(44, 22, 8));
    p.fillRect(r, g);
}

}  // namespace

QPixmap builtInTablePicture() {
    QPixmap pic(677, 402);
    QPainter p(&pic);
    // The pixmap starts unfilled; the baize covers all of it.
    paintBaize(p, pic.rect());
    return pic;
}

void paintTableBorder(QPainter& p, const QRect& area) {
    constexpr int kSide = 6;
    constexpr int kBottom = 6;
    paintWoodStrip(p, QRect(area.left(), area.top(), area.width(), kBorderTopHeight), Qt::Horizontal);
    // bottom() is inclusive, so the strip starts kBottom - 1 pixels above it.
    paintWoodStrip(p, QRect(area.left(), area.bottom() - kBottom + 1, area.width(), kBottom), Qt::Horizontal);
    paintWoodStrip(p, QRect(area.left(), area.top(), kSide, area.height()), Qt::Vertical);
    paintWoodStrip(p, QRect(area.right() - kSide + 1, area.top(), kSide, area.height()), Qt::Vertical);
    // A thin brass line where wood meets the table.
    p.setPen(QPen(QColor(196, 160, 82, 200), 1));
    p.setBrush(Qt::NoBrush);
    // The line sits just inside the wood on all four sides.
    p.drawRect(area.adjusted(kSide, kBorderTopHeight, -kSide, -kBottom));
}

QPixmap exitDialogPicture(CardSprites& sprites, QSize size) {
    QPixmap pic(size);
    QPainter p(&pic);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBaize(p, pic.rect());
    const int royal[] = {39, 43, 47, 51, 3};  // ten to ace of one suit
    // The pivot lies half a card height below the picture, so each card swings about a point off
    // the picture.
    const QPoint pivot(size.width() / 2, size.height() + sprites.cardSize().height() / 2);
    for (int i = 0; i < 5; ++i) {
        // save and restore keep each card's rotation and shift from carrying over to the next.
        p.save();
        p.translate(pivot);
        // The angles run -24, -12, 0, 12, 24 degrees.
        p.rotate(-24 + 12 * i);
        p.translate(-sprites.cardSize().width() / 2, -sprites.cardSize().height() * 2 + 10);
        p.scale(1.3, 1.3);
        p.drawPixmap(0, 0, sprites.face(royal[i]));
        p.restore();
    }
    return pic;
}

}  // namespace tessaro
