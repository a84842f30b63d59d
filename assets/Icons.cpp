/*
 * Paints the two program icons at any pixel size. tile() scales the painter so callers draw on a
 * 256-unit grid, fills a rounded tile with a radial glow, clips to that shape and then runs the
 * supplied painting. fannedCard draws a shadowed card face rotated about a pivot below it.
 */
#include "assets/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "cardkit/CardArt.h"

namespace assets {
namespace {

// A rounded tile with a soft light in the middle; `paint` draws on a 256 grid.
template <typename Paint>
QImage tile(int size, QColor inner, QColor outer, Paint paint) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    QRadialGradient glow(QPointF(128, 110), 170);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.setPen(QPen(outer.darker(160), 4));
    p.setBrush(glow);
    p.drawPath(shape);
    // The clip keeps the cards inside the tile's rounded corners.
    p.setClipPath(shape);
    paint(p);
    return image;
}

// The card box spans from -170 to -11 (times scale) above the pivot, so rotation fans cards around
// a point under their bottom edges. The shadow is offset by 4, 5.
void fannedCard(QPainter& p, QPointF pivot, double angle, int card, double scale) {
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    const QRectF box(-59 * scale, -170 * scale, 118 * scale, 159 * scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(box.translated(4, 5), 8 * scale, 8 * scale);
    cardkit::paintCardFace(p, box, card);
    p.restore();
}

}  // namespace

QImage vellacardIcon(int size) {
    return tile(size, QColor(0x2E, 0x9A, 0x52), QColor(0x0C, 0x4A, 0x24), [](QPainter& p) {
        fannedCard(p, QPointF(120, 226), -13, 1, 1.0);  // ace of spades
        fannedCard(p, QPointF(136, 226), 13, 0, 1.0);   // ace of hearts
    });
}

QImage tessaroIcon(int size) {
    return tile(size, QColor(0xB0, 0x2A, 0x2A), QColor(0x4A, 0x08, 0x10), [](QPainter& p) {
        const int royal[] = {38, 42, 46, 50, 2};  // ten to ace of diamonds
        // Five cards fan from -30 to +30 degrees in 15-degree steps, shrunk to 0.82 so the fan
        // fits the tile.
        for (int i = 0; i < 5; ++i) fannedCard(p, QPointF(128, 222), -30 + i * 15, royal[i], 0.82);
    });
}

}  // namespace assets
