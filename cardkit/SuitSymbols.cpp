/*
 * Builds the four suit outlines once, in a unit box centred on the origin, and scales a copy of
 * one into the caller's box. Spades and clubs share the stem path, merged into their heads by
 * union.
 */
#include "cardkit/SuitSymbols.h"

#include <QTransform>

namespace cardkit {
namespace {

// Each symbol is drawn in a unit box from (-0.5, -0.5) to (0.5, 0.5).

QPainterPath heart() {
    QPainterPath p;
    // y grows downward, so the heart's point starts at the bottom edge.
    p.moveTo(0, 0.5);
    p.cubicTo(-0.16, 0.3, -0.5, 0.08, -0.5, -0.2);
    p.cubicTo(-0.5, -0.38, -0.37, -0.5, -0.24, -0.5);
    p.cubicTo(-0.1, -0.5, -0.02, -0.41, 0, -0.3);
    p.cubicTo(0.02, -0.41, 0.1, -0.5, 0.24, -0.5);
    p.cubicTo(0.37, -0.5, 0.5, -0.38, 0.5, -0.2);
    p.cubicTo(0.5, 0.08, 0.16, 0.3, 0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath diamond() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.22, 0.4, 0);
    p.quadTo(0.16, 0.22, 0, 0.5);
    p.quadTo(-0.16, 0.22, -0.4, 0);
    p.quadTo(-0.16, -0.22, 0, -0.5);
    p.closeSubpath();
    return p;
}

// The flared foot shared by spades and clubs.
QPainterPath stem() {
    QPainterPath p;
    p.moveTo(-0.05, 0.1);
    p.quadTo(-0.05, 0.42, -0.22, 0.5);
    p.lineTo(0.22, 0.5);
    p.quadTo(0.05, 0.42, 0.05, 0.1);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.16, -0.28, 0.5, -0.1, 0.5, 0.12);
    p.cubicTo(0.5, 0.28, 0.38, 0.36, 0.25, 0.36);
    p.cubicTo(0.14, 0.36, 0.06, 0.3, 0.02, 0.22);
    p.lineTo(-0.02, 0.22);
    p.cubicTo(-0.06, 0.3, -0.14, 0.36, -0.25, 0.36);
    p.cubicTo(-0.38, 0.36, -0.5, 0.28, -0.5, 0.12);
    p.cubicTo(-0.5, -0.1, -0.16, -0.28, 0, -0.5);
    p.closeSubpath();
    // united merges the stem into the head, so the symbol fills as one outline.
    return p.united(stem());
}

QPainterPath club() {
    QPainterPath p;
    const double r = 0.22;
    p.addEllipse(QPointF(0, -0.27), r, r);
    p.addEllipse(QPointF(-0.26, 0.08), r, r);
    p.addEllipse(QPointF(0.26, 0.08), r, r);
    p.addEllipse(QPointF(0, 0.0), 0.12, 0.12);
    // WindingFill and simplified merge the overlapping circles into one outline before the stem is
    // joined.
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(stem());
}

}  // namespace

QColor suitInk(Suit suit) { return isRed(suit) ? QColor(0xC4, 0x16, 0x1C) : QColor(0x14, 0x14, 0x18); }

QPainterPath suitSymbol(Suit suit, const QRectF& box) {
    // Built once on the first call, in the order of the Suit values, which index it.
    static const QPainterPath unit[4] = {heart(), spade(), diamond(), club()};
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    // Translate then scale maps a unit point (x, y) to centre + (x*width, y*height). In box (10,
    // 20, 40, 60), the heart's point (0, 0.5) lands at (30, 80), the bottom edge.
    t.scale(box.width(), box.height());
    return t.map(unit[static_cast<int>(suit)]);
}

}  // namespace cardkit
