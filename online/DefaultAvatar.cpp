/*
 * Paints the default avatar into a new RGB32 image in three layers. A radial green felt fills the
 * whole area first, then two fanned cards are drawn near the top right, then a shaded
 * head-and-shoulders figure partly covers them. Every position and size is a fraction of the
 * image's width or height, so any size gives the same drawing scaled.
 */
#include "online/DefaultAvatar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace online {

namespace {

// A fanned pair of cards behind the figure: the game's own mark.
void drawCards(QPainter& p, const QRectF& area) {
    const QSizeF card(area.width() * 0.26, area.height() * 0.36);
    const QPointF pivot(area.right() - card.width() * 0.95, area.top() + card.height() * 1.18);
    for (int i = 0; i < 2; ++i) {
        // Saving and restoring around each card stops the translate and rotate from adding up
        // between cards and from reaching drawFigure.
        p.save();
        p.translate(pivot);
        // The back card is turned -12 degrees and the front card 8, both about the pivot, which is
        // each card's bottom centre.
        p.rotate(-12 + i * 20);
        const QRectF face(-card.width() / 2, -card.height(), card.width(), card.height());
        p.setPen(QPen(QColor(30, 60, 40, 160), 1));
        p.setBrush(QColor(250, 248, 240));
        p.drawRoundedRect(face, 3, 3);
        p.setPen(Qt::NoPen);
        const qreal r = card.width() * 0.18;
        if (i == 0) {
            // The back card shows only its left half: a black pip there.
            p.setBrush(QColor(30, 30, 30));
            p.drawEllipse(face.center() - QPointF(card.width() * 0.27, card.height() * 0.2), r * 0.7, r * 0.7);
        } else {
            p.setBrush(QColor(190, 30, 40));
            const QPointF c = face.center();
            p.drawPolygon(
                QPolygonF{c + QPointF(0, -r * 1.4), c + QPointF(r, 0), c + QPointF(0, r * 1.4), c + QPointF(-r, 0)});
        }
        p.restore();
    }
}

void drawFigure(QPainter& p, const QRectF& area) {
    const qreal w = area.width();
    const qreal h = area.height();
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, QColor(236, 232, 214));
    shade.setColorAt(1, QColor(196, 190, 168));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);

    // Example at 118 by 112: the head is centred at (49.6, 44.8) with a radius of 18.9 across and
    // about 20 up and down.
    const QPointF head(area.left() + w * 0.42, area.top() + h * 0.40);
    const qreal headRadius = w * 0.16;
    p.drawEllipse(head, headRadius, headRadius * 1.06);

    QPainterPath shoulders;
    const qreal top = head.y() + headRadius * 1.25;
    shoulders.moveTo(area.left() + w * 0.08, area.bottom());
    // Both control points sit at height top, just below the head, so the curve rises toward it
    // without meeting it; closing the path runs back along the bottom edge.
    shoulders.cubicTo(area.left() + w * 0.10, top, area.left() + w * 0.74, top, area.left() + w * 0.76, area.bottom());
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

}  // namespace

QImage defaultAvatar(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    QRadialGradient felt(area.center() - QPointF(0, area.height() * 0.2), area.width() * 0.9);
    felt.setColorAt(0, QColor(46, 128, 78));
    felt.setColorAt(1, QColor(14, 62, 36));
    p.fillRect(area, felt);

    drawCards(p, area);
    drawFigure(p, area);
    return image;
}

}  // namespace online
