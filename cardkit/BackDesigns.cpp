/*
 * Paints the numbered card-back designs. paintBackDesign finds a design by number and maps a fixed
 * 118 by 159 card frame onto the caller's box. It then draws a white rounded body, fills the inner
 * panel with the design's ground colour, clips to the panel and lets the design's Pattern routine
 * draw in ink. The pattern routines work in frame units around kPanel, and most run past the
 * panel's edges, leaving the clip to trim them. backDesignNumbers and isBackDesign answer from the
 * same table.
 */
#include "cardkit/BackDesigns.h"

#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace cardkit {
namespace {

enum class Pattern {
    Lattice,
    Scales,
    Stars,
    Diamonds,
    Plaid,
    Waves,
    Dots,
    Rosette,
    Chevrons,
    Medallion,
    Sunburst,
    Mosaic
};

struct Design {
    int number;
    Pattern pattern;
    QColor ground;
    QColor ink;
};

// findDesign takes the first match, so each number in this table must be unique.
const std::vector<Design>& designs() {
    static const std::vector<Design> table = {
        {53, Pattern::Lattice, QColor(0xFF, 0xFF, 0xFF), QColor(0x8F, 0xA6, 0xC4)},
        {54, Pattern::Lattice, QColor(0x1D, 0x4E, 0x9E), QColor(0xDD, 0xE8, 0xF8)},
        {55, Pattern::Lattice, QColor(0xB3, 0x20, 0x2A), QColor(0xFA, 0xE3, 0xE3)},
        {56, Pattern::Scales, QColor(0x1E, 0x6B, 0x45), QColor(0xA6, 0xDB, 0xBA)},
        {57, Pattern::Stars, QColor(0x18, 0x26, 0x4A), QColor(0xE8, 0xC2, 0x5A)},
        {58, Pattern::Diamonds, QColor(0xA8, 0x23, 0x2F), QColor(0xF2, 0xD7, 0xA0)},
        {59, Pattern::Plaid, QColor(0x2C, 0x6E, 0x49), QColor(0xD9, 0xB4, 0x4A)},
        {60, Pattern::Waves, QColor(0x13, 0x7C, 0x8B), QColor(0xC6, 0xEC, 0xF0)},
        {61, Pattern::Dots, QColor(0x5B, 0x2C, 0x83), QColor(0xDD, 0xC8, 0xF2)},
        {62, Pattern::Rosette, QColor(0x7A, 0x1E, 0x2E), QColor(0xF0, 0xC9, 0x87)},
        {63, Pattern::Chevrons, QColor(0xD0, 0x6A, 0x14), QColor(0xFF, 0xF1, 0xDC)},
        {64, Pattern::Scales, QColor(0x22, 0x57, 0x7A), QColor(0xA4, 0xD0, 0xEC)},
        {65, Pattern::Medallion, QColor(0x8E, 0x1B, 0x1B), QColor(0xE5, 0xB9, 0x4E)},
        {66, Pattern::Sunburst, QColor(0x1C, 0x3F, 0x8C), QColor(0xF3, 0xD3, 0x6B)},
        {67, Pattern::Mosaic, QColor(0x33, 0x36, 0x44), QColor(0x9A, 0xA0, 0xB8)},
    };
    return table;
}

// An unknown number gives null, which makes isBackDesign false and paintBackDesign draw nothing.
const Design* findDesign(int number) {
    for (const Design& d : designs())
        if (d.number == number) return &d;
    return nullptr;
}

// The panel sits 6 units in on every side of the 118 by 159 frame: 6 + 106 leaves 6 on the right,
// and 6 + 147 leaves 6 below.
const QRectF kPanel(6, 6, 106, 147);

void lattice(QPainter& p, const Design& d, double step, double width) {
    p.setPen(QPen(d.ink, width));
    // Each line climbs or falls the panel's full height over an equal run, so every line is a
    // diagonal. Starting x one height left of the panel lets lines reach its left corners. With
    // step 7, x runs from -147 to 252, giving 58 pairs.
    for (double x = -kPanel.height(); x < kPanel.width() + kPanel.height(); x += step) {
        p.drawLine(QPointF(kPanel.left() + x, kPanel.top()),
                   QPointF(kPanel.left() + x + kPanel.height(), kPanel.bottom()));
        p.drawLine(QPointF(kPanel.left() + x, kPanel.bottom()),
                   QPointF(kPanel.left() + x + kPanel.height(), kPanel.top()));
    }
}

void scales(QPainter& p, const Design& d) {
    const double r = 8;
    p.setPen(QPen(d.ink, 1.1));
    p.setBrush(d.ground);
    // Rows are 0.8 r apart, built upward from below the panel, and odd rows shift by r to
    // interleave. Each upper semicircle is filled with ground, so a higher row covers the lower
    // row's arcs where they overlap.
    for (int row = 0; row * r * 0.8 < kPanel.height() + 2 * r; ++row) {
        const double y = kPanel.bottom() + r - row * r * 0.8;
        const double shift = (row % 2) ? r : 0;
        for (double x = kPanel.left() - 2 * r + shift; x < kPanel.right() + 2 * r; x += 2 * r) {
            QPainterPath arc;
            arc.moveTo(x - r, y);
            arc.arcTo(QRectF(x - r, y - r, 2 * r, 2 * r), 180, -180);
            p.drawPath(arc);
        }
    }
}

// Ten points 36 degrees apart alternate between the outer radius and 0.42 of it, starting straight
// up (y grows downward), which outlines a five-pointed star.
QPainterPath star(const QPointF& c, double outer) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2) ? outer * 0.42 : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// Rows lie 13 units apart; odd rows start 9 units further right and use smaller stars (3.2 against
// 4.6).
void stars(QPainter& p, const Design& d) {
    p.setPen(Qt::NoPen);
    p.setBrush(d.ink);
    int row = 0;
    for (double y = kPanel.top() + 6; y < kPanel.bottom() + 8; y += 13, ++row) {
        for (double x = kPanel.left() + ((row % 2) ? 13 : 4); x < kPanel.right() + 8; x += 18)
            p.drawPath(star(QPointF(x, y), (row % 2) ? 3.2 : 4.6));
    }
}

// Nineteen concentric outlines with half-widths 8i and half-heights 10.8i, with every third drawn
// heavier; the outer ones lie wholly past the panel.
void diamonds(QPainter& p, const Design& d) {
    const QPointF c = kPanel.center();
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 20; ++i) {
        const double w = i * 8.0, h = i * 10.8;
        QPolygonF rhombus({QPointF(c.x(), c.y() - h), QPointF(c.x() + w, c.y()), QPointF(c.x(), c.y() + h),
                           QPointF(c.x() - w, c.y())});
        p.setPen(QPen(d.ink, (i % 3 == 0) ? 2.2 : 0.9));
        p.drawPolygon(rhombus);
    }
}

void plaid(QPainter& p, const Design& d) {
    const QColor dark(0x1B, 0x3A, 0x5C, 150);
    QColor light = d.ink;
    light.setAlpha(170);
    for (double t = kPanel.left() - 4; t < kPanel.right(); t += 26) {
        p.fillRect(QRectF(t, kPanel.top(), 10, kPanel.height()), dark);
        p.fillRect(QRectF(t + 15, kPanel.top(), 1.6, kPanel.height()), light);
    }
    for (double t = kPanel.top() - 4; t < kPanel.bottom(); t += 26) {
        p.fillRect(QRectF(kPanel.left(), t, kPanel.width(), 10), dark);
        p.fillRect(QRectF(kPanel.left(), t + 15, kPanel.width(), 1.6), light);
    }
}

// Each 20-unit span is one quadratic bump up and one down, each 4 units high; rows are 7 apart,
// and every fourth row is heavier.
void waves(QPainter& p, const Design& d) {
    p.setBrush(Qt::NoBrush);
    int row = 0;
    for (double y = kPanel.top() - 4; y < kPanel.bottom() + 6; y += 7, ++row) {
        QPainterPath wave;
        wave.moveTo(kPanel.left() - 10, y);
        for (double x = kPanel.left() - 10; x < kPanel.right() + 10; x += 20) {
            wave.quadTo(x + 5, y - 4, x + 10, y);
            wave.quadTo(x + 15, y + 4, x + 20, y);
        }
        p.setPen(QPen(d.ink, (row % 4 == 0) ? 2.0 : 0.9));
        p.drawPath(wave);
    }
}

// Rows 9 apart alternate dots of radius 3 and 2, with the smaller rows offset by a further 5.5.
void dots(QPainter& p, const Design& d) {
    p.setPen(Qt::NoPen);
    p.setBrush(d.ink);
    int row = 0;
    for (double y = kPanel.top() + 5; y < kPanel.bottom() + 5; y += 9, ++row)
        for (double x = kPanel.left() + ((row % 2) ? 9.5 : 4); x < kPanel.right() + 5; x += 11)
            p.drawEllipse(QPointF(x, y), (row % 2) ? 2.0 : 3.0, (row % 2) ? 2.0 : 3.0);
}

// Circles of radius r sit on a grid of spacing r, so each passes through its neighbours' centres;
// the ground-filled disc of radius 22 then hides the middle.
void rosette(QPainter& p, const Design& d) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(d.ink, 0.8));
    const double r = 11;
    for (double y = kPanel.top(); y < kPanel.bottom() + r; y += r)
        for (double x = kPanel.left(); x < kPanel.right() + r; x += r) p.drawEllipse(QPointF(x, y), r, r);
    p.setPen(QPen(d.ink, 2.0));
    p.setBrush(d.ground);
    p.drawEllipse(kPanel.center(), 22, 22);
    p.setPen(QPen(d.ink, 0.9));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(kPanel.center());
        p.rotate(i * 30);
        // Each petal is centred 10 above the centre with half-height 10, so all twelve, 30 degrees
        // apart, meet at the centre.
        p.drawEllipse(QPointF(0, -10), 4.5, 10);
        p.restore();
    }
}

void chevrons(QPainter& p, const Design& d) {
    p.setBrush(Qt::NoBrush);
    // Miter joins and flat caps keep the zigzag's points sharp; each period is 16 wide and rises
    // 6.
    p.setPen(QPen(d.ink, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    for (double y = kPanel.top() - 10; y < kPanel.bottom() + 10; y += 11) {
        QPainterPath zig;
        zig.moveTo(kPanel.left() - 12, y);
        for (double x = kPanel.left() - 12; x < kPanel.right() + 12; x += 16) {
            zig.lineTo(x + 8, y - 6);
            zig.lineTo(x + 16, y);
        }
        p.drawPath(zig);
    }
}

// A lattice of step 10 is drawn first; the ground-filled oval then blanks the middle for the rings
// and the eight petals, each reaching 22 units from the centre.
void medallion(QPainter& p, const Design& d) {
    lattice(p, d, 10, 0.8);
    const QPointF c = kPanel.center();
    p.setPen(QPen(d.ink, 1.6));
    p.setBrush(d.ground);
    p.drawEllipse(c, 28, 34);
    p.setPen(QPen(d.ink, 0.8));
    p.drawEllipse(c, 24, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(d.ink);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.quadTo(7, -11, 0, -22);
        petal.quadTo(-7, -11, 0, 0);
        p.drawPath(petal);
        p.restore();
    }
    p.setBrush(d.ground);
    p.drawEllipse(c, 4, 4);
}

void sunburst(QPainter& p, const Design& d) {
    const QPointF c = kPanel.center();
    p.setPen(Qt::NoPen);
    p.setBrush(d.ink);
    // Stepping i by 2 fills every other 10-degree wedge, giving 18 rays; a radius of 200 takes
    // each ray past the panel's corners.
    for (int i = 0; i < 36; i += 2) {
        const double a0 = qDegreesToRadians(i * 10.0), a1 = qDegreesToRadians((i + 1) * 10.0);
        QPolygonF ray({c, QPointF(c.x() + 200 * std::cos(a0), c.y() + 200 * std::sin(a0)),
                       QPointF(c.x() + 200 * std::cos(a1), c.y() + 200 * std::sin(a1))});
        p.drawPolygon(ray);
    }
    p.setBrush(d.ground);
    p.setPen(QPen(d.ink, 2));
    p.drawEllipse(c, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(d.ink);
    p.drawEllipse(c, 10, 10);
}

void mosaic(QPainter& p, const Design& d) {
    const double s = 8.8;
    for (int row = 0; row * s < kPanel.height(); ++row)
        for (int col = 0; col * s < kPanel.width(); ++col) {
            QColor tile = d.ink;
            // Tiles where 7 row + 3 col is a multiple of 5 are opaque, and the rest alternate
            // alpha 90 and 40 like a checkerboard. For example, row 1, col 1 gives 10, so it is
            // opaque; row 0, col 1 gives 3 and an odd sum, so its alpha is 90.
            tile.setAlpha(((row * 7 + col * 3) % 5 == 0) ? 255 : ((row + col) % 2 ? 90 : 40));
            p.fillRect(QRectF(kPanel.left() + col * s + 0.6, kPanel.top() + row * s + 0.6, s - 1.2, s - 1.2), tile);
        }
}

void paintPattern(QPainter& p, const Design& d) {
    switch (d.pattern) {
        // Design 53 gets a sparser, heavier lattice (step 12, width 1.1) than the other lattice
        // designs (step 7, width 0.9).
        case Pattern::Lattice: lattice(p, d, d.number == 53 ? 12 : 7, d.number == 53 ? 1.1 : 0.9); break;
        case Pattern::Scales: scales(p, d); break;
        case Pattern::Stars: stars(p, d); break;
        case Pattern::Diamonds: diamonds(p, d); break;
        case Pattern::Plaid: plaid(p, d); break;
        case Pattern::Waves: waves(p, d); break;
        case Pattern::Dots: dots(p, d); break;
        case Pattern::Rosette: rosette(p, d); break;
        case Pattern::Chevrons: chevrons(p, d); break;
        case Pattern::Medallion: medallion(p, d); break;
        case Pattern::Sunburst: sunburst(p, d); break;
        case Pattern::Mosaic: mosaic(p, d); break;
    }
}

}  // namespace

const std::vector<int>& backDesignNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> n;
        for (const Design& d : designs()) n.push_back(d.number);
        return n;
    }();
    return numbers;
}

bool isBackDesign(int design) { return findDesign(design) != nullptr; }

void paintBackDesign(QPainter& painter, const QRectF& box, int design) {
    const Design* d = findDesign(design);
    if (!d) return;
    painter.save();
    painter.translate(box.topLeft());
    // Frame units become box units per axis: a 59 by 79.5 box halves both, and a box of another
    // shape stretches the design.
    painter.scale(box.width() / 118.0, box.height() / 159.0);

    QPainterPath body;
    // Insetting the body by half a unit keeps its one-unit outline inside the frame.
    body.addRoundedRect(QRectF(0.5, 0.5, 117, 158), 7, 7);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(body);

    QPainterPath panel;
    panel.addRoundedRect(kPanel, 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(d->ground);
    painter.drawPath(panel);
    // This inner save and restore drops the clip before the outline, so the border is drawn whole
    // over the panel's edge.
    painter.save();
    painter.setClipPath(panel);
    paintPattern(painter, *d);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    // Design 53, whose ground is white, is outlined in its ink; the others are outlined in a
    // darker shade of their ground.
    painter.setPen(QPen(d->number == 53 ? d->ink : d->ground.darker(140), 1.2));
    painter.drawPath(panel);
    painter.restore();
}

}  // namespace cardkit
