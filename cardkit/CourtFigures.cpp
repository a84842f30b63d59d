/*
 * Paints the panel of a jack, queen or king on a 72 x 125 grid that is scaled into the caller's
 * frame. The theme name picks a palette and one of five motifs. The panel is painted as two
 * identical halves, the second turned 180 degrees about the panel's centre, each clipped to 72 x
 * 62.5. Within a half, the ground decoration goes down first, then the motif figure enlarged about
 * the middle line, then the suit symbol in the corner. The motif painters share pieces: a bust or
 * body, a medallion with the suit, the rank's held item and the rank's headgear, which is painted
 * last so it sits on top.
 */
#include "cardkit/CourtFigures.h"

#include <QPainterPath>
#include <QtMath>

#include "cardkit/SuitSymbols.h"

namespace cardkit {
namespace {

// Which figure a theme paints; each value has its own painter, chosen in paintHalf.
enum class Motif { Cat, Dog, Car, Flower, Snowman };

// A theme's palette: the panel ground, the frame, the trim of robes and
// crowns, and the two colours of its motif.
struct Theme {
    // Each theme entry in themeNamed lists its colours in the order of these fields.
    Motif motif;
    QColor ground, frame, trim, main, shade;
    QColor robeRed, robeDark;
};

// Names are matched exactly and case-sensitively; any other name gives the cat theme.
Theme themeNamed(const QString& name) {
    if (name == QLatin1String("dogs"))
        return {Motif::Dog,
                QColor(0xE6, 0xF1, 0xFA),
                QColor(0x2F, 0x5E, 0x8E),
                QColor(0x8C, 0xBC, 0xE6),
                QColor(0xC0, 0x8A, 0x55),
                QColor(0x6E, 0x47, 0x27),
                QColor(0xB8, 0x2A, 0x2A),
                QColor(0x22, 0x3E, 0x6E)};
    if (name == QLatin1String("cars"))
        return {Motif::Car,
                QColor(0xEC, 0xEF, 0xF2),
                QColor(0x45, 0x52, 0x60),
                QColor(0xC9, 0xD2, 0xDA),
                QColor(0x3A, 0x3F, 0x46),
                QColor(0x9F, 0xC7, 0xE8),
                QColor(0xCC, 0x22, 0x22),
                QColor(0x1C, 0x2F, 0x55)};
    if (name == QLatin1String("spring"))
        return {Motif::Flower,
                QColor(0xF1, 0xF9, 0xE6),
                QColor(0x4E, 0x8F, 0x34),
                QColor(0xF4, 0xC5, 0x42),
                QColor(0x5F, 0xA8, 0x3C),
                QColor(0x3C, 0x76, 0x24),
                QColor(0xE8, 0x5D, 0x8A),
                QColor(0x6A, 0x4B, 0xB8)};
    if (name == QLatin1String("holidays"))
        return {Motif::Snowman,           QColor(0xEA, 0xF2, 0xFB), QColor(0xA8, 0x1E, 0x24), QColor(0x1E, 0x7B, 0x3C),
                QColor(0xFF, 0xFF, 0xFF), QColor(0xF0, 0x8A, 0x24), QColor(0xC4, 0x1E, 0x2A), QColor(0x1E, 0x6B, 0x3A)};
    return {Motif::Cat,
            QColor(0xFC, 0xF1, 0xD8),
            QColor(0xA8, 0x78, 0x22),
            QColor(0xE4, 0xB4, 0x3E),
            QColor(0xEE, 0x9C, 0x48),
            QColor(0xBC, 0x64, 0x1E),
            QColor(0xC0, 0x30, 0x2A),
            QColor(0x24, 0x34, 0x5C)};
}

const QColor kOutline(0x2A, 0x22, 0x1C);
const QColor kGold(0xE8, 0xB8, 0x3A);
const QColor kGoldDark(0x9A, 0x6C, 0x10);

// The shared outline pen; its width is in grid units and is 0.8 unless given.
QPen outlinePen(double width = 0.8) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// One court card to paint: its theme, its suit and its rank, with the garment colour chosen from
// the suit.
struct Figure {
    Theme theme;
    Suit suit;
    int rank;  // 11 jack, 12 queen, 13 king
    // theme.robeRed for red suits, theme.robeDark for the others; the car and the snowman use it
    // as well.
    QColor robe() const { return isRed(suit) ? theme.robeRed : theme.robeDark; }
};

// ---- headgear: the crown of a king, a queen's tiara, a jack's feathered cap.

void paintCrown(QPainter& p, const QPointF& base, double w) {
    // base is the bottom centre of the crown, and the outline climbs to three peaks with the
    // middle one highest; with w = 17, h is 10.54 and the centre peak stands 11.59 above the base.
    QPainterPath crown;
    const double h = w * 0.62;
    crown.moveTo(base.x() - w / 2, base.y());
    crown.lineTo(base.x() - w / 2, base.y() - h);
    crown.lineTo(base.x() - w / 4, base.y() - h * 0.5);
    crown.lineTo(base.x(), base.y() - h * 1.1);
    crown.lineTo(base.x() + w / 4, base.y() - h * 0.5);
    crown.lineTo(base.x() + w / 2, base.y() - h);
    crown.lineTo(base.x() + w / 2, base.y());
    crown.closeSubpath();
    p.setPen(QPen(kGoldDark, 0.7));
    p.setBrush(kGold);
    p.drawPath(crown);
    // A band 2.6 high along the base, painted over the lower edge of the points.
    p.drawRect(QRectF(base.x() - w / 2, base.y() - 2.6, w, 2.6));
    p.setBrush(QColor(0xD0, 0x20, 0x30));
    p.setPen(Qt::NoPen);
    // Jewels on the three tips: at height h on the sides and 1.1 h in the middle.
    for (double dx : {-w / 2, 0.0, w / 2})
        p.drawEllipse(QPointF(base.x() + dx, base.y() - (dx == 0 ? h * 1.1 : h)), 1.4, 1.4);
    p.setBrush(QColor(0x2A, 0x70, 0xC8));
    p.drawEllipse(QPointF(base.x(), base.y() - 1.3), 1.1, 1.1);
}

void paintTiara(QPainter& p, const QPointF& base, double w) {
    QPainterPath tiara;
    // Flatter than the crown: h = 0.4 w, and the peak rises to 1.25 h.
    const double h = w * 0.4;
    tiara.moveTo(base.x() - w / 2, base.y());
    tiara.quadTo(base.x() - w / 4, base.y() - h * 0.8, base.x(), base.y() - h * 1.25);
    tiara.quadTo(base.x() + w / 4, base.y() - h * 0.8, base.x() + w / 2, base.y());
    // The lower curve bows up to 0.35 h, which closes the outline into a crescent.
    tiara.quadTo(base.x(), base.y() - h * 0.35, base.x() - w / 2, base.y());
    p.setPen(QPen(kGoldDark, 0.7));
    p.setBrush(kGold);
    p.drawPath(tiara);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xF2, 0xEA));
    // Two pearls at 0.3 w on either side of centre, then a larger stone in the middle.
    for (double t : {-0.3, 0.3}) p.drawEllipse(QPointF(base.x() + t * w, base.y() - h * 0.55), 1.1, 1.1);
    p.setBrush(QColor(0x2A, 0x9A, 0xC8));
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.75), 1.8, 1.8);
}

void paintCap(QPainter& p, const QPointF& base, double w, const QColor& cloth, const QColor& feather) {
    // The plume is painted before the cap, so the cap covers its root; it curves up and to the
    // right from the cap's top.
    QPainterPath plume;
    plume.moveTo(base.x() + w * 0.15, base.y() - w * 0.3);
    plume.cubicTo(base.x() + w * 0.5, base.y() - w * 0.9, base.x() + w * 0.9, base.y() - w * 0.6, base.x() + w * 0.85,
                  base.y() - w * 0.25);
    plume.cubicTo(base.x() + w * 0.7, base.y() - w * 0.5, base.x() + w * 0.45, base.y() - w * 0.45, base.x() + w * 0.15,
                  base.y() - w * 0.3);
    p.setPen(QPen(feather.darker(150), 0.5));
    p.setBrush(feather);
    p.drawPath(plume);
    QPainterPath cap;
    cap.moveTo(base.x() - w / 2, base.y());
    // The cap is a dome over the base line, closed back along it, with a gold band painted across
    // its bottom.
    cap.cubicTo(base.x() - w / 2, base.y() - w * 0.55, base.x() + w / 2, base.y() - w * 0.55, base.x() + w / 2,
                base.y());
    cap.closeSubpath();
    p.setPen(outlinePen(0.6));
    p.setBrush(cloth);
    p.drawPath(cap);
    p.setBrush(kGold);
    p.drawRect(QRectF(base.x() - w / 2, base.y() - 2.2, w, 2.2));
}

// Rank 13 gets the crown and rank 12 the tiara at nine tenths of the width. Every other rank gets
// the cap, in the robe colour with a feather in the theme trim.
void paintHeadgear(QPainter& p, const Figure& f, const QPointF& base, double w) {
    if (f.rank == 13)
        paintCrown(p, base, w);
    else if (f.rank == 12)
        paintTiara(p, base, w * 0.9);
    else
        paintCap(p, base, w, f.robe(), f.theme.trim);
}

// ---- what each rank holds: the king a sceptre, the queen a rose, the jack
// a staff; and a medallion with the suit.

void paintRankItem(QPainter& p, const Figure& f, double x, double topY) {
    // The middle line of the panel in grid units; each item runs down to it, and the half's clip
    // ends it there.
    const double bottom = 62.5;
    if (f.rank == 13) {
        p.setPen(QPen(kGoldDark, 0.6));
        p.setBrush(kGold);
        // Sceptre: a rod from just below the orb down to the middle line, the orb centred at topY
        // + 3, and a small cross above it.
        p.drawRect(QRectF(x - 1.1, topY + 4, 2.2, bottom - topY - 4));
        p.drawEllipse(QPointF(x, topY + 3), 3.0, 3.0);
        p.drawRect(QRectF(x - 0.7, topY - 3.5, 1.4, 4));
        p.drawRect(QRectF(x - 2.2, topY - 2.2, 4.4, 1.3));
    } else if (f.rank == 12) {
        // Rose: a stem, a bloom whose colour depends on whether the suit is red, and a swirl arc.
        p.setPen(QPen(QColor(0x3C, 0x76, 0x24), 1.1));
        p.drawLine(QPointF(x, bottom), QPointF(x, topY + 3));
        p.setPen(QPen(QColor(0x7A, 0x10, 0x20), 0.5));
        p.setBrush(isRed(f.suit) ? QColor(0xE0, 0x30, 0x48) : QColor(0xF2, 0xF0, 0xF6));
        p.drawEllipse(QPointF(x, topY + 1.5), 3.4, 3.0);
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so this swirl spans 300 degrees, starting
        // at 3 o'clock.
        p.drawArc(QRectF(x - 1.6, topY, 3.2, 2.8), 0, 300 * 16);
    } else {
        // Staff: a pole topped by a triangular point whose tip is at topY - 3.
        p.setPen(QPen(QColor(0x6A, 0x48, 0x28), 1.3));
        p.drawLine(QPointF(x, bottom), QPointF(x, topY + 4));
        p.setPen(QPen(QColor(0x60, 0x66, 0x70), 0.5));
        p.setBrush(QColor(0xD8, 0xDE, 0xE6));
        p.drawPolygon(QPolygonF({QPointF(x, topY - 3), QPointF(x + 2.4, topY + 4), QPointF(x - 2.4, topY + 4)}));
    }
}

void paintMedallion(QPainter& p, const Figure& f, const QPointF& at, double r) {
    p.setPen(QPen(kGoldDark, 0.6));
    p.setBrush(QColor(0xFF, 0xFC, 0xF4));
    p.drawEllipse(at, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(suitInk(f.suit));
    // The symbol fills a square of side 1.24 r centred on the medallion, inside its rim.
    p.drawPath(suitSymbol(f.suit, QRectF(at.x() - r * 0.62, at.y() - r * 0.62, r * 1.24, r * 1.24)));
}

// ---- the bust under a head: a robe in the suit's colour with a trimmed collar.

void paintBust(QPainter& p, const Figure& f, double neckY) {
    // The shoulders run out to the frame, so both halves make one garment.
    QPainterPath robe;
    // The robe's lower edge lies on the middle line at y 62.5, and the neck sits at neckY on the
    // centre line x = 36.
    robe.moveTo(-4, 62.5);
    robe.lineTo(-4, neckY + 12);
    robe.cubicTo(4, neckY + 2, 18, neckY, 36, neckY);
    robe.cubicTo(54, neckY, 68, neckY + 2, 76, neckY + 12);
    robe.lineTo(76, 62.5);
    robe.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(f.robe());
    p.drawPath(robe);

    // A sash across the chest, ermine dots for the king.
    QPainterPath sash;
    // The sash runs from near the neck on the left down to the middle line right of centre, 9
    // units wide at the bottom.
    sash.moveTo(18, neckY + 3);
    sash.lineTo(24, neckY + 1);
    sash.lineTo(56, 62.5);
    sash.lineTo(47, 62.5);
    sash.closeSubpath();
    p.setBrush(f.theme.trim);
    p.drawPath(sash);

    QPainterPath collar;
    collar.moveTo(22, neckY + 1.5);
    collar.quadTo(36, neckY + 11, 50, neckY + 1.5);
    collar.quadTo(36, neckY + 5, 22, neckY + 1.5);
    // The king's collar is white with ermine dots; the other ranks take the theme trim.
    p.setBrush(f.rank == 13 ? QColor(Qt::white) : f.theme.trim);
    p.drawPath(collar);
    if (f.rank == 13) {
        p.setPen(Qt::NoPen);
        p.setBrush(kOutline);
        // Three dots, the middle one 1.5 lower to follow the collar's curve.
        for (double x : {28.0, 36.0, 44.0}) p.drawEllipse(QPointF(x, neckY + 4.5 + (x == 36 ? 1.5 : 0)), 0.7, 0.9);
    }
    // The medallion sits on the left of the chest and the rank's item on the right, its top 10
    // above the neck.
    paintMedallion(p, f, QPointF(22, neckY + 12), 4.2);
    paintRankItem(p, f, 58, neckY - 10);
}

// A pair of eyes centred on x = 36, gap to each side: an iris, a tall pupil and a highlight up and
// to the right.
void paintEyes(QPainter& p, double y, double gap, double size, const QColor& iris) {
    for (double dx : {-gap, gap}) {
        p.setPen(Qt::NoPen);
        p.setBrush(iris);
        p.drawEllipse(QPointF(36 + dx, y), size, size * 1.1);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(36 + dx, y), size * 0.45, size * 0.95);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(36 + dx + size * 0.3, y - size * 0.4), size * 0.25, size * 0.25);
    }
}

// ---- the motifs

void paintCat(QPainter& p, const Figure& f) {
    // The bust is painted first, so the head covers its neck.
    paintBust(p, f, 44);
    const QPointF c(36, 31);
    // The ears go before the head ellipse, which then hides their bases.
    for (int side : {-1, 1}) {
        QPolygonF ear({QPointF(c.x() + side * 12.5, c.y() - 3), QPointF(c.x() + side * 11, c.y() - 17),
                       QPointF(c.x() + side * 3, c.y() - 11)});
        p.setPen(outlinePen());
        p.setBrush(f.theme.main);
        p.drawPolygon(ear);
        QPolygonF inner({QPointF(c.x() + side * 10.5, c.y() - 6), QPointF(c.x() + side * 10, c.y() - 13.5),
                         QPointF(c.x() + side * 5.5, c.y() - 10)});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF4, 0xB0, 0xB0));
        p.drawPolygon(inner);
    }
    p.setPen(outlinePen());
    p.setBrush(f.theme.main);
    p.drawEllipse(c, 13, 12);
    // Tabby stripes on the forehead.
    p.setPen(QPen(f.theme.shade, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 20), QPointF(36, 25));
    p.drawLine(QPointF(32, 20.5), QPointF(33, 24.5));
    p.drawLine(QPointF(40, 20.5), QPointF(39, 24.5));
    // Muzzle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF4, 0xE4));
    p.drawEllipse(QPointF(33.5, 36), 3.6, 3.0);
    p.drawEllipse(QPointF(38.5, 36), 3.6, 3.0);
    paintEyes(p, 29.5, 5, 2.6, QColor(0x6C, 0xB0, 0x3C));
    p.setBrush(QColor(0xE0, 0x70, 0x80));
    p.drawPolygon(QPolygonF({QPointF(34.4, 33.2), QPointF(37.6, 33.2), QPointF(36, 35)}));
    p.setPen(QPen(kOutline, 0.45));
    // Two whiskers per side, fanning out from the muzzle.
    for (int side : {-1, 1})
        for (double dy : {-1.0, 1.0})
            p.drawLine(QPointF(36 + side * 5, 36 + dy * 0.4), QPointF(36 + side * 16, 35 + dy * 2.2));
    // The headgear comes last, with its base just above the top of the head.
    paintHeadgear(p, f, QPointF(36, 20), 17);
}

void paintDog(QPainter& p, const Figure& f) {
    paintBust(p, f, 45);
    const QPointF c(36, 31);
    p.setPen(outlinePen());
    p.setBrush(f.theme.main);
    p.drawEllipse(c, 12, 13);
    // Floppy ears.
    for (int side : {-1, 1}) {
        // Each ear has its own save/restore, so its translation and its 18 degree turn, mirrored
        // per side, do not reach the later steps.
        p.save();
        p.translate(c.x() + side * 12, c.y() - 2);
        p.rotate(side * 18);
        p.setBrush(f.theme.shade);
        p.drawEllipse(QPointF(0, 5), 4.2, 9.5);
        p.restore();
    }
    // A patch over one eye, the snout and nose.
    p.setPen(Qt::NoPen);
    p.setBrush(f.theme.shade);
    p.drawEllipse(QPointF(31, 28.5), 4.2, 3.8);
    p.setBrush(QColor(0xF2, 0xDC, 0xBE));
    p.drawEllipse(QPointF(36, 37), 6.5, 5.0);
    paintEyes(p, 28.5, 5, 2.3, QColor(0x5A, 0x38, 0x1A));
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(36, 34.6), 2.6, 1.8);
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(32.5, 38.8);
    mouth.quadTo(34.5, 40.6, 36, 38.6);
    mouth.quadTo(37.5, 40.6, 39.5, 38.8);
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x6A, 0x7A));
    p.drawEllipse(QPointF(36, 41.2), 1.6, 2.0);
    paintHeadgear(p, f, QPointF(36, 19.5), 16);
}

void paintCar(QPainter& p, const Figure& f) {
    // The road.
    p.fillRect(QRectF(0, 53, 72, 9.5), QColor(0x6A, 0x70, 0x78));
    p.setPen(QPen(QColor(0xF4, 0xE0, 0x6A), 1.2, Qt::DashLine));
    p.drawLine(QPointF(0, 58.5), QPointF(72, 58.5));
    // The cabin with its windows.
    QPainterPath cabin;
    cabin.moveTo(17, 37);
    cabin.lineTo(23, 26);
    cabin.lineTo(48, 26);
    cabin.lineTo(56, 37);
    cabin.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(f.robe());
    p.drawPath(cabin);
    p.setBrush(f.theme.shade);
    // Two windows in the shade colour, split by a pillar between x 34.5 and 37.5.
    p.drawPolygon(QPolygonF({QPointF(21, 36), QPointF(25, 28.5), QPointF(34.5, 28.5), QPointF(34.5, 36)}));
    p.drawPolygon(QPolygonF({QPointF(37.5, 36), QPointF(37.5, 28.5), QPointF(46.5, 28.5), QPointF(52.5, 36)}));
    // The body.
    QPainterPath body;
    // The body is painted after the cabin, so it covers the cabin's lower edge.
    body.addRoundedRect(QRectF(5, 36, 62, 13), 5, 5);
    p.setBrush(f.robe());
    p.drawPath(body);
    p.setPen(QPen(f.robe().darker(150), 0.6));
    p.drawLine(QPointF(36, 37), QPointF(36, 48));
    paintMedallion(p, f, QPointF(27, 41), 3.4);
    p.setPen(outlinePen(0.5));
    p.setBrush(f.theme.trim);
    p.drawRoundedRect(QRectF(4, 45, 64, 3), 1.5, 1.5);
    p.setBrush(QColor(0xFF, 0xE0, 0x70));
    // A headlamp at the right end, then a tail lamp at the left.
    p.drawEllipse(QPointF(64, 40.5), 2.0, 1.6);
    p.setBrush(QColor(0xE0, 0x40, 0x30));
    p.drawRect(QRectF(5, 39, 2, 3));
    // Wheels.
    for (double x : {19.0, 53.0}) {
        p.setPen(outlinePen());
        p.setBrush(f.theme.main);
        p.drawEllipse(QPointF(x, 50), 6.5, 6.5);
        p.setBrush(f.theme.trim);
        p.drawEllipse(QPointF(x, 50), 3.0, 3.0);
    }
    // The headgear sits on the cabin roof at y 26.
    paintHeadgear(p, f, QPointF(35.5, 26), 16);
}

void paintFlower(QPainter& p, const Figure& f) {
    // Stem and leaves.
    p.setPen(QPen(f.theme.shade, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 62.5), QPointF(36, 41));
    p.setPen(outlinePen(0.6));
    p.setBrush(f.theme.main);
    for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(36, 56);
        leaf.quadTo(36 + side * 10, 44, 36 + side * 22, 49);
        leaf.quadTo(36 + side * 12, 58, 36, 56);
        p.drawPath(leaf);
    }
    // The rank's item is painted before the petals, so the bloom overlaps its top.
    paintRankItem(p, f, 61, 34);
    // Petals in the suit's colour around a smiling centre.
    const QPointF c(36, 33);
    const QColor petal = f.robe().lighter(135);
    // Ten petals 36 degrees apart, each an ellipse centred 10.5 above the flower's centre;
    // save/restore keeps each rotation local.
    for (int i = 0; i < 10; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 36);
        p.setPen(QPen(f.robe().darker(130), 0.6));
        p.setBrush(petal);
        p.drawEllipse(QPointF(0, -10.5), 4.4, 7.0);
        p.restore();
    }
    p.setPen(outlinePen(0.6));
    p.setBrush(QColor(0xF8, 0xD2, 0x48));
    p.drawEllipse(c, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(33.3, 31.6), 1.0, 1.3);
    p.drawEllipse(QPointF(38.7, 31.6), 1.0, 1.3);
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(Qt::NoBrush);
    // Starting at 200 degrees and spanning 140, the arc is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(32.5, 32, 7, 4.5), 200 * 16, 140 * 16);
    paintHeadgear(p, f, QPointF(36, 17.5), 12);
}

void paintSnowman(QPainter& p, const Figure& f) {
    // A snowball body with coal buttons, a scarf in the suit's colour.
    p.setPen(QPen(QColor(0x9A, 0xB0, 0xC8), 0.8));
    p.setBrush(f.theme.main);
    // The lower snowball is centred at y 60 with radius 16, so the half's clip cuts it at the
    // middle line and it meets the other half's.
    p.drawEllipse(QPointF(36, 60), 20, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(36, 50), 1.3, 1.3);
    paintMedallion(p, f, QPointF(36, 57.5), 3.6);
    paintRankItem(p, f, 60, 36);
    const QPointF c(36, 32);
    p.setPen(QPen(QColor(0x9A, 0xB0, 0xC8), 0.8));
    p.setBrush(f.theme.main);
    p.drawEllipse(c, 11.5, 11);
    p.setPen(outlinePen(0.6));
    p.setBrush(f.robe());
    // The scarf: a band under the head and an end hanging to the right, striped in the theme trim.
    p.drawRoundedRect(QRectF(23, 41, 26, 5), 2.4, 2.4);
    p.drawRoundedRect(QRectF(40, 43, 5, 12), 2, 2);
    p.setPen(QPen(f.theme.trim, 1.0));
    for (double x : {28.0, 33.0, 38.0, 43.0}) p.drawLine(QPointF(x, 41.6), QPointF(x, 45.4));
    // Coal eyes, carrot nose, a smile of pebbles.
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(32, 29.5), 1.5, 1.6);
    p.drawEllipse(QPointF(40, 29.5), 1.5, 1.6);
    for (double x : {31.5, 34.0, 36.5, 39.0})
        p.drawEllipse(QPointF(x + 0.3, 37.2 - (x == 34.0 || x == 36.5 ? -0.7 : 0)), 0.7, 0.7);
    p.setBrush(f.theme.shade);
    // The carrot nose points right and is painted in the theme's shade colour.
    p.drawPolygon(QPolygonF({QPointF(35.5, 31.5), QPointF(35.5, 34.5), QPointF(45, 33.6)}));
    // Rosy cheeks.
    p.setBrush(QColor(0xF4, 0xA8, 0xB0, 150));
    p.drawEllipse(QPointF(29.5, 34), 2, 1.4);
    p.drawEllipse(QPointF(42.5, 34), 2, 1.4);
    paintHeadgear(p, f, QPointF(36, 21.5), 16);
}

// Snowflakes, petals or nothing on the panel ground.
void paintGroundDecoration(QPainter& p, const Figure& f, const QRectF& half) {
    // Snowflakes: three lines through each point, at 0, 60 and 120 degrees and 4.8 long, give six
    // arms.
    if (f.theme.motif == Motif::Snowman) {
        p.setPen(QPen(QColor(0xB8, 0xCC, 0xE4), 0.6));
        for (const QPointF& at : {QPointF(9, 30), QPointF(63, 27), QPointF(14, 45), QPointF(60, 44), QPointF(20, 12)}) {
            for (int i = 0; i < 3; ++i) {
                const double a = i * M_PI / 3;
                p.drawLine(at + QPointF(2.4 * std::cos(a), 2.4 * std::sin(a)),
                           at - QPointF(2.4 * std::cos(a), 2.4 * std::sin(a)));
            }
        }
    } else if (f.theme.motif == Motif::Flower) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF8, 0xC8, 0xD8));
        for (const QPointF& at : {QPointF(10, 32), QPointF(62, 28), QPointF(12, 48), QPointF(60, 46)})
            p.drawEllipse(at, 1.6, 1.6);
    } else if (f.theme.motif == Motif::Car) {
        p.setPen(QPen(QColor(0xD0, 0xD6, 0xDC), 0.7));
        // Faint lines every 6 units; with the half 62.5 high the loop stops below 50.5, drawing y
        // = 6 through 48.
        for (double y = 6; y < half.height() - 12; y += 6) p.drawLine(QPointF(0, y), QPointF(72, y));
    }
}

void paintHalf(QPainter& p, const Figure& f, const QRectF& half) {
    paintGroundDecoration(p, f, half);
    // The figures stand a little larger than drawn, towards the middle line.
    p.save();
    p.translate(36, 62.5);
    p.scale(1.1, 1.1);
    p.translate(-36, -62.5);
    switch (f.theme.motif) {
        case Motif::Cat: paintCat(p, f); break;
        case Motif::Dog: paintDog(p, f); break;
        case Motif::Car: paintCar(p, f); break;
        case Motif::Flower: paintFlower(p, f); break;
        case Motif::Snowman: paintSnowman(p, f); break;
    }
    p.restore();
    // The suit in the figure's upper left, so a fanned hand still shows it.
    p.setPen(Qt::NoPen);
    // Painted after restore, so the corner symbol is neither enlarged nor shifted.
    p.setBrush(suitInk(f.suit));
    p.drawPath(suitSymbol(f.suit, QRectF(3.5, 3.5, 10, 11)));
}

}  // namespace

void paintCourtFigure(QPainter& painter, const QRectF& frame, int card, const QString& theme) {
    // The rank is card / 4 + 1: cards 40-43 give 11, 44-47 give 12 and 48-51 give 13.
    Figure figure{themeNamed(theme), suitOfCard(card), card / 4 + 1};
    painter.save();
    painter.translate(frame.topLeft());
    // Grid units to frame units: a 72 x 125 frame draws at 1:1.
    painter.scale(frame.width() / 72.0, frame.height() / 125.0);
    const QRectF panel(0, 0, 72, 125);
    const QRectF half(0, 0, 72, 62.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(figure.theme.ground);
    painter.drawRect(panel);
    // Turn 0 paints the top half; turn 1 turns the painter 180 degrees about the panel centre, so
    // the same half lands upside down at the bottom.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            painter.translate(72, 125);
            painter.rotate(180);
        }
        // The clip is set in the current, possibly turned, coordinates, so it covers whichever
        // half is being painted; restore drops both the clip and the turn before the next half.
        painter.setClipRect(half);
        paintHalf(painter, figure, half);
        painter.restore();
    }
    // The line between the two heads, and the frame.
    painter.setPen(QPen(figure.theme.frame, 0.9));
    // The middle line and the frame are painted after both halves, so they lie over anything that
    // reaches the middle or the edges.
    painter.drawLine(QPointF(0, 62.5), QPointF(72, 62.5));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(figure.theme.frame, 1.6));
    // Inset by half of the 1.6 pen width, so the outer frame lies wholly inside the panel; a thin
    // inner rule follows at an inset of 2.6.
    painter.drawRect(panel.adjusted(0.8, 0.8, -0.8, -0.8));
    painter.setPen(QPen(figure.theme.frame, 0.5));
    painter.drawRect(panel.adjusted(2.6, 2.6, -2.6, -2.6));
    painter.restore();
}

}  // namespace cardkit
