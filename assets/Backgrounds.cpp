/*
 * Generates the table and cover pictures procedurally, with no image files. Each public function
 * starts from a flat RGB32 image from blank() and recomputes every pixel through shade(), which
 * hands a per-pixel lambda its coordinates and the pixel's current colour. The lambdas combine
 * value noise from Noise.h under fixed seeds, so a picture comes out the same on every run, with
 * the mix/scaled colour arithmetic and a vignette that darkens towards the corners. winter,
 * autumnWoods and desktopCover then paint shapes with QPainter after the pixel pass, so those
 * shapes sit on top of the shaded ground.
 */
#include "assets/Backgrounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/Noise.h"
#include "cardkit/SuitSymbols.h"

namespace assets {
namespace {

using PixelShader = std::function<QRgb(int x, int y, QRgb current)>;

// Writes the shader's result straight back into each scan line. The cast to QRgb* needs a 32-bit
// format, which blank() supplies.
void shade(QImage& image, const PixelShader& shader) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = shader(x, y, row[x]);
    }
}

int clampByte(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Alpha is not carried over: qRgb always produces an opaque colour.
QRgb scaled(QRgb c, float factor) {
    return qRgb(clampByte(qRed(c) * factor), clampByte(qGreen(c) * factor), clampByte(qBlue(c) * factor));
}

// Straight interpolation from a at t = 0 to b at t = 1. Clamping t first lets callers pass raw
// noise expressions that stray outside 0..1; for example t = -0.2 gives exactly a.
QRgb mix(QRgb a, QRgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return qRgb(clampByte(qRed(a) + (qRed(b) - qRed(a)) * t), clampByte(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                clampByte(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// 1 in the middle of the picture, falling off towards the corners.
float vignette(int x, int y, QSize size, float strength) {
    // dx and dy run from -1 at the left or top edge to +1 at the right or bottom edge. At a corner
    // dx² + dy² = 2, so the bracket is 1 and the result is 1 - strength, e.g. 0.45 for strength
    // 0.55. The centre gives 1, and the 1.3 power keeps the middle flat for longer.
    const float dx = (x - size.width() / 2.0f) / (size.width() / 2.0f);
    const float dy = (y - size.height() / 2.0f) / (size.height() / 2.0f);
    return 1.0f - strength * std::pow((dx * dx + dy * dy) / 2.0f, 1.3f);
}

// Format_RGB32 is what lets shade() treat each scan line as an array of QRgb.
QImage blank(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A quiet grain so large flat areas do not band.
void addGrain(QImage& image, float amount, uint32_t seed) {
    // latticeValue at integer pixels gives uncorrelated values in [0, 1). Centred on zero, they
    // scale each pixel by 1 ± amount/2, e.g. ±2.5% for amount 0.05.
    shade(image, [&](int x, int y, QRgb c) { return scaled(c, 1.0f + (latticeValue(x, y, seed) - 0.5f) * amount); });
}

// Draws a three-tier snowy fir standing on foot. The trunk fills the bottom 16% of height.
void paintPine(QPainter& p, QPointF foot, double height) {
    const QColor needles(0x1F, 0x4D, 0x3F);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x33, 0x22));
    p.drawRect(QRectF(foot.x() - height * 0.04, foot.y() - height * 0.16, height * 0.08, height * 0.16));
    // Each tier's base sits 0.26 * height above the previous one, is 0.07 * height narrower in
    // half-width, and is 0.4 * height tall, so the tiers overlap. The top tier peaks at about 1.04
    // * height above the foot.
    for (int tier = 0; tier < 3; ++tier) {
        const double base = foot.y() - height * (0.12 + tier * 0.26);
        const double half = height * (0.3 - tier * 0.07);
        const double top = base - height * 0.4;
        // The brush is reset on every tier because the snow brush from the previous tier is still
        // set.
        p.setBrush(needles);
        p.drawPolygon(
            QPolygonF({QPointF(foot.x() - half, base), QPointF(foot.x(), top), QPointF(foot.x() + half, base)}));
        // The snow cap covers the upper 55% of the tier. Its lower edge curves upward through a
        // control point at 35% of the tier's height.
        p.setBrush(QColor(0xF4, 0xF8, 0xFF));
        QPainterPath snow;
        snow.moveTo(foot.x() - half * 0.55, top + (base - top) * 0.55);
        snow.lineTo(foot.x(), top);
        snow.lineTo(foot.x() + half * 0.55, top + (base - top) * 0.55);
        snow.quadTo(foot.x(), top + (base - top) * 0.35, foot.x() - half * 0.55, top + (base - top) * 0.55);
        p.drawPath(snow);
    }
}

}  // namespace

// Sums three independent noise layers with their own seed offsets: a broad mottle about 110 px
// across (±8%), fibres stretched along y (±3.5%) and per-pixel grain (±3%). The final 1.05 lifts
// the centre slightly above base to balance the darkening from the vignette.
QImage feltTable(QSize size, QColor base, uint32_t seed) {
    QImage image = blank(size, base);
    const QRgb b = base.rgb();
    shade(image, [&](int x, int y, QRgb) {
        const float mottle = (fractalNoise(x / 110.0f, y / 110.0f, 3, seed) - 0.5f) * 0.16f;
        const float fibre = (valueNoise(x / 1.3f, y / 5.0f, seed + 7) - 0.5f) * 0.07f;
        const float grain = (latticeValue(x, y, seed + 13) - 0.5f) * 0.06f;
        return scaled(b, (1.0f + mottle + fibre + grain) * vignette(x, y, size, 0.55f) * 1.05f);
    });
    return image;
}

// Boards are laid as horizontal rows 96 px high and up to 520 px long. For example, y = 200 is row
// 2 at local offset 8.
QImage woodTable(QSize size, QColor light, QColor dark, uint32_t seed) {
    QImage image = blank(size, light);
    const int plank = 96;
    shade(image, [&](int x, int y, QRgb) {
        const int row = y / plank;
        const float local = static_cast<float>(y % plank);
        // Boards are laid with staggered end joints.
        const int jointEvery = 520;
        // The shift is in [0, 520) and differs by row, so the end joints of neighbouring rows do
        // not line up.
        const int shift = static_cast<int>(latticeValue(row, 0, seed) * jointEvery);
        const int board = (x + shift) / jointEvery;
        // Each board gets its own seed so its grain warp differs from the boards beside it.
        const uint32_t boardSeed = seed + row * 31u + board * 977u;
        const float warp = fractalNoise(x / 260.0f, y / 35.0f, 3, boardSeed) * 9.0f;
        // A sine of the position across the board's height, bent by the warp noise and by a slow
        // sine along x, gives 0..1 bands that follow the board.
        const float rings = 0.5f + 0.5f * std::sin((local * 0.42f + warp + std::sin(x / 190.0f + row) * 1.4f) * 1.7f);
        const float streak = valueNoise(x / 45.0f, y * 1.6f, boardSeed + 5);
        // Raising rings to the power 2.2 narrows the dark bands. t peaks at 0.9, so no pixel
        // reaches the full dark colour.
        float t = std::pow(rings, 2.2f) * 0.55f + streak * 0.35f;
        QRgb c = mix(light.rgb(), dark.rgb(), t);
        float f = 0.92f + latticeValue(row, board, seed + 3) * 0.16f;  // each board a shade of its own
        const int joint = (x + shift) % jointEvery;
        // The outer 1.5 px of each row and the first 2 px after each end joint drop to 55%
        // brightness.
        if (local < 1.5f || local > plank - 1.5f || joint < 2) f *= 0.55f;  // seams
        f *= 1.0f + (latticeValue(x, y, seed + 11) - 0.5f) * 0.05f;
        return scaled(c, f * vignette(x, y, size, 0.5f) * 1.04f);
    });
    return image;
}

// Splits the picture by y into sky above a horizon at 40% of the height, sea down to a wavy
// shoreline near 63%, and sand below. Evening swaps the palette and moves the sun to just above
// the horizon.
QImage beach(QSize size, bool evening) {
    const int w = size.width(), h = size.height();
    const int horizon = static_cast<int>(h * 0.40);
    const QRgb skyTop = evening ? qRgb(0x2C, 0x3A, 0x78) : qRgb(0x3A, 0x8C, 0xD8);
    const QRgb skyLow = evening ? qRgb(0xF7, 0xA4, 0x62) : qRgb(0xC4, 0xE6, 0xF8);
    const QRgb seaFar = evening ? qRgb(0x3A, 0x4C, 0x7C) : qRgb(0x1C, 0x62, 0x94);
    const QRgb seaNear = evening ? qRgb(0x5A, 0x7C, 0x98) : qRgb(0x3C, 0xB4, 0xBC);
    const QRgb sand = evening ? qRgb(0xD8, 0xA8, 0x7A) : qRgb(0xEC, 0xD6, 0xA4);
    const QPointF sun = evening ? QPointF(w * 0.68, horizon - 8) : QPointF(w * 0.82, h * 0.12);
    QImage image = blank(size, Qt::black);
    shade(image, [&](int x, int y, QRgb) {
        // The shoreline depends on x only (the noise y is fixed at 0.5). It wanders by a ±7 px
        // sine plus up to 16 px of noise.
        const float shore = h * 0.63f + std::sin(x / 95.0f) * 7 + fractalNoise(x / 120.0f, 0.5f, 3, 17) * 16;
        if (y < horizon) {
            // The 1.4 power keeps the top sky colour over more of the sky.
            QRgb c = mix(skyTop, skyLow, std::pow(static_cast<float>(y) / horizon, 1.4f));
            const float cloud = fractalNoise(x / 220.0f, y / 60.0f, 4, 3);
            // Only cloud noise above 0.55 shows. Its opacity is capped at 0.85 and fades to 40% of
            // that strength towards the horizon.
            const float puff =
                std::clamp((cloud - 0.55f) * 4.0f, 0.0f, 0.85f) * (1.0f - static_cast<float>(y) / horizon * 0.6f);
            c = mix(c, evening ? qRgb(0xF8, 0xC8, 0xB0) : qRgb(0xFF, 0xFF, 0xFF), puff);
            // The sun glow falls off exponentially with distance: a mix of 0.9 at the centre, with
            // a decay length of 60 px by day and 90 px in the evening.
            const float d = std::hypot(x - sun.x(), y - sun.y());
            c = mix(c, evening ? qRgb(0xFF, 0xD0, 0x80) : qRgb(0xFF, 0xFA, 0xE0),
                    std::exp(-d / (evening ? 90.0f : 60.0f)) * 0.9f);
            return c;
        }
        if (y < shore) {
            // depth is 0 at the horizon and 1 at the shoreline.
            const float depth = (y - horizon) / (shore - horizon);
            QRgb c = mix(seaFar, seaNear, depth);
            // The vertical noise scale grows with depth, so wave crests get taller nearer the
            // shore. Noise above 0.72 turns into whitecaps.
            const float wave = valueNoise(x / 55.0f, y / (2.0f + depth * 4.0f), 9);
            if (wave > 0.72f) c = mix(c, qRgb(0xF0, 0xF8, 0xFF), (wave - 0.72f) * 2.2f);
            if (evening) {
                // An evening reflection column under the sun widens from 40 px at the horizon to
                // 100 px at the shore, and is brightest on the wave crests.
                const float column = std::exp(-std::fabs(x - sun.x()) / (40.0f + depth * 60.0f));
                c = mix(c, qRgb(0xFF, 0xC0, 0x70), column * (wave > 0.5f ? 0.8f : 0.25f));
            }
            // Over the last 7 px above the shoreline the sea blends towards foam white, reaching
            // full white at the shoreline.
            if (shore - y < 7) c = mix(c, qRgb(0xF6, 0xFA, 0xFF), 1.0f - (shore - y) / 7.0f);  // foam
            return c;
        }
        // Wet sand is up to 35% darker right at the water, and the darkening decays over about 22
        // px.
        const float wet = std::exp(-(y - shore) / 22.0f) * 0.35f;
        const float dune = (fractalNoise(x / 180.0f, y / 70.0f, 3, 21) - 0.5f) * 0.16f;
        const float grain = (latticeValue(x, y, 23) - 0.5f) * 0.12f;
        return scaled(sand, (1.0f - wet + dune + grain) * vignette(x, y, size, 0.35f));
    });
    return image;
}

// Sky lies above a noisy far ridge, and snowfield below it. Within 30 px of a point at (22%, 15%)
// the sky becomes a pale mottled disc with a glow around it. Pines and falling snow are painted
// afterwards.
QImage winter(QSize size) {
    const int w = size.width(), h = size.height();
    QImage image = blank(size, Qt::black);
    shade(image, [&](int x, int y, QRgb) {
        // Both hill lines depend on x only, because the noise y is fixed.
        const float farHill = h * 0.50f + fractalNoise(x / 260.0f, 1.5f, 3, 41) * 90 - 40;
        const float nearHill = h * 0.64f + fractalNoise(x / 340.0f, 4.5f, 3, 43) * 70 - 30;
        if (y < farHill) {
            QRgb c =
                mix(qRgb(0x16, 0x24, 0x4E), qRgb(0x9C, 0xBC, 0xDE), std::pow(static_cast<float>(y) / farHill, 1.6f));
            const float d = std::hypot(x - w * 0.22f, y - h * 0.15f);
            if (d < 30)
                return mix(qRgb(0xF6, 0xF4, 0xE8), qRgb(0xDA, 0xDE, 0xE6), valueNoise(x / 9.0f, y / 9.0f, 5) * 0.5f);
            return mix(c, qRgb(0xE8, 0xEE, 0xF8), std::exp(-(d - 30) / 55.0f) * 0.5f);
        }
        const float shadeNoise = fractalNoise(x / 150.0f, y / 60.0f, 4, 47);
        // The band between the far and near hill lines is a bluer snow, and the ground below the
        // near line is brighter.
        const QRgb snow = y < nearHill ? qRgb(0xC8, 0xD8, 0xEE) : qRgb(0xEE, 0xF3, 0xFA);
        // (shadeNoise - 0.35) * 0.9 can be negative; mix() clamps it, so the low noise values
        // leave plain snow.
        QRgb c = mix(snow, qRgb(0xA6, 0xBC, 0xDA), (shadeNoise - 0.35f) * 0.9f);
        c = scaled(c, 1.0f + (latticeValue(x, y, 49) - 0.5f) * 0.05f);
        return scaled(c, vignette(x, y, size, 0.35f));
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pines along the far ridge, smaller where they stand further away.
    for (int i = 0; i < 26; ++i) {
        // The 26 trees are spread evenly from 20 to w - 20, each jittered by up to ±15 px.
        const double x = 20 + i * (w - 40) / 25.0 + (latticeValue(i, 3, 51) - 0.5) * 30;
        // Repeats the farHill formula so each tree stands on the ridge. The two expressions must
        // stay identical.
        const double ridge = h * 0.50 + fractalNoise(x / 260.0f, 1.5f, 3, 41) * 90 - 40;
        // The foot is 12 px below the ridge so the trunk base sinks into the snow. Heights run
        // from 70 to 130.
        paintPine(p, QPointF(x, ridge + 12), 70 + latticeValue(i, 5, 53) * 60);
    }
    // Falling snow.
    p.setPen(Qt::NoPen);
    // Each of the 700 flakes takes its radius (0.6..2.5), alpha (90..229) and position over the
    // whole picture from the lattice hash, using a separate seed for each property.
    for (int i = 0; i < 700; ++i) {
        const double r = 0.6 + latticeValue(i, 1, 57) * 1.9;
        p.setBrush(QColor(255, 255, 255, 90 + int(latticeValue(i, 2, 59) * 140)));
        p.drawEllipse(QPointF(latticeValue(i, 3, 61) * w, latticeValue(i, 4, 63) * h), r, r);
    }
    return image;
}

// The layers are drawn from back to front: mist and forest floor in the pixel pass, pale far
// trunks, the canopy overlay, dark near trunks, fallen leaves, then falling leaves. The drawing
// order is what gives the depth.
QImage autumnWoods(QSize size) {
    const int w = size.width(), h = size.height();
    // The ground line lies near 60% of the height, ±12 px, and varies with x only.
    const auto groundAt = [&](int x) { return h * 0.6f + fractalNoise(x / 300.0f, 2.0f, 2, 71) * 24 - 12; };
    QImage image = blank(size, Qt::black);
    // Warm mist, then the leaf litter of the forest floor, finer further away.
    shade(image, [&](int x, int y, QRgb) {
        const float ground = groundAt(x);
        if (y < ground) return mix(qRgb(0xF4, 0xE6, 0xC6), qRgb(0xD8, 0xC0, 0x98), static_cast<float>(y) / ground);
        // depth runs from 0 at the ground line to 1 at the bottom edge. The noise scale grows from
        // 5 to 17, so the litter gets coarser nearer the viewer.
        const float depth = (y - ground) / (h - ground);
        const float scale = 5.0f + depth * 12.0f;
        const float litter = fractalNoise(x / scale, (y - ground) / (scale * 0.7f) + depth * 9.0f, 4, 79);
        QRgb c = mix(qRgb(0x6E, 0x34, 0x16), qRgb(0xD4, 0x8C, 0x34), std::clamp((litter - 0.3f) * 2.2f, 0.0f, 1.0f));
        c = mix(c, qRgb(0xC8, 0xB0, 0x88), (1.0f - depth) * 0.35f);  // haze in the distance
        return scaled(c, (0.92f + (latticeValue(x, y, 81) - 0.5f) * 0.12f) * vignette(x, y, size, 0.45f));
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each trunk runs from the top edge down to its foot and flares at the base. The bark gradient
    // runs across the width, so one side looks lit.
    const auto trunks = [&](int count, uint32_t seed, QColor tone, double minWidth, double extraWidth,
                            double footOffset) {
        for (int i = 0; i < count; ++i) {
            const double x = latticeValue(i, 0, seed) * w;
            const double width = minWidth + latticeValue(i, 1, seed) * extraWidth;
            // The foot sits on the ground line, shifted by footOffset and by 0..10 px of jitter.
            const double foot = groundAt(static_cast<int>(x)) + footOffset + latticeValue(i, 2, seed) * 10;
            QLinearGradient bark(x - width / 2, 0, x + width / 2, 0);
            bark.setColorAt(0, tone.darker(135));
            bark.setColorAt(0.35, tone.lighter(118));
            bark.setColorAt(1, tone.darker(170));
            QPainterPath trunk;
            trunk.moveTo(x - width * 0.42, 0);
            trunk.lineTo(x + width * 0.42, 0);
            trunk.lineTo(x + width * 0.5, foot - width * 0.3);
            trunk.quadTo(x + width * 0.6, foot, x + width * 0.85, foot + 2);
            trunk.lineTo(x - width * 0.85, foot + 2);
            trunk.quadTo(x - width * 0.6, foot, x - width * 0.5, foot - width * 0.3);
            trunk.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(bark);
            p.drawPath(trunk);
        }
    };
    // Sixteen narrow (7..15 px) translucent trunks stand behind the canopy.
    trunks(16, 83, QColor(0xA8, 0x98, 0x84, 150), 7, 8, 0);
    // The canopy: thick at the top, thinning out towards the floor.
    QImage canopy(size, QImage::Format_ARGB32_Premultiplied);
    canopy.fill(Qt::transparent);
    // Only the upper 62% of the height can hold leaves.
    for (int y = 0; y < h * 0.62; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(canopy.scanLine(y));
        const float fall = static_cast<float>(y) / (h * 0.62f);
        for (int x = 0; x < w; ++x) {
            const float leaves = fractalNoise(x / 120.0f, y / 90.0f, 5, 73);
            // The threshold rises from 0.36 at the top to 0.68 at the bottom of the canopy band,
            // so fewer leaves pass lower down.
            const float edge = leaves - (0.36f + 0.32f * fall * fall);
            if (edge <= 0) continue;
            const float hue = fractalNoise(x / 70.0f, y / 60.0f, 3, 75);
            QRgb c =
                hue < 0.42f ? qRgb(0xB0, 0x30, 0x18) : (hue < 0.56f ? qRgb(0xDC, 0x6E, 0x1C) : qRgb(0xE8, 0xB0, 0x34));
            const float clumps = fractalNoise(x / 9.0f, y / 9.0f, 3, 77);
            c = scaled(c, 0.7f + edge * 1.2f + (clumps - 0.5f) * 0.7f);
            // edge * 2600 reaches 255 at an edge of about 0.098, so the leaves fade in over a
            // narrow band of noise.
            const int alpha = std::min(255, static_cast<int>(edge * 2600));
            // The pixel has to be premultiplied because the canopy image's format is
            // premultiplied.
            row[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), alpha));
        }
    }
    p.drawImage(0, 0, canopy);
    // Six dark trunks 22..40 px wide, with feet 16 px lower, stand in front of the canopy.
    trunks(6, 87, QColor(0x3E, 0x2C, 0x20), 22, 18, 16);
    // Fallen leaves scattered on the floor, smaller further away.
    for (int i = 0; i < 1400; ++i) {
        const double x = latticeValue(i, 5, 99) * w;
        const double ground = groundAt(static_cast<int>(x));
        const double depth = latticeValue(i, 6, 101);
        // Squaring depth bunches the leaves near the ground line. Lengths grow with depth from 1.5
        // to 7.5.
        const double y = ground + 4 + depth * depth * (h - ground);
        const double length = 1.5 + depth * depth * 6;
        p.save();
        p.translate(x, y);
        p.rotate(latticeValue(i, 7, 103) * 360);
        p.setPen(Qt::NoPen);
        // Hues 6..43 run from red to orange, with brightness 150..239.
        p.setBrush(
            QColor::fromHsv(6 + int(latticeValue(i, 8, 105) * 38), 200, 150 + int(latticeValue(i, 9, 107) * 90)));
        p.drawEllipse(QPointF(0, 0), length, length * 0.5);
        p.restore();
    }
    // Falling leaves.
    for (int i = 0; i < 70; ++i) {
        p.save();
        // The falling leaves are scattered over the whole picture and drawn last, over everything
        // else.
        p.translate(latticeValue(i, 1, 91) * w, latticeValue(i, 2, 93) * h);
        p.rotate(latticeValue(i, 3, 95) * 360);
        p.setBrush(QColor::fromHsv(8 + int(latticeValue(i, 4, 97) * 35), 210, 225));
        p.drawEllipse(QPointF(0, 0), 5, 2.4);
        p.restore();
    }
    return image;
}

// A dark radial glow, then a staggered grid of suit symbols at alpha 9, then grain.
QImage desktopCover(QSize size) {
    QImage image = blank(size, Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(size.width() / 2.0, size.height() * 0.45), size.width() * 0.7);
        glow.setColorAt(0, QColor(0x1A, 0x2A, 0x4A));
        glow.setColorAt(1, QColor(0x04, 0x06, 0x0E));
        p.fillRect(image.rect(), glow);
        // The grid has 16 columns across the width. Both loops run one step past the edges so the
        // shifted rows still reach the right edge.
        const double step = size.width() / 16.0;
        for (int row = 0; row * step < size.height() + step; ++row) {
            for (int col = 0; col * step < size.width() + step; ++col) {
                // The suit is (row + col) % 4, so each diagonal repeats one suit.
                const auto suit = static_cast<cardkit::Suit>((row + col) % 4);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 9));
                // Odd rows are shifted by half a step.
                const double x = col * step + ((row % 2) ? step / 2 : 0);
                p.drawPath(cardkit::suitSymbol(
                    suit, QRectF(x - step * 0.22, row * step - step * 0.24, step * 0.44, step * 0.48)));
            }
        }
    }
    addGrain(image, 0.05f, 101);
    return image;
}

}  // namespace assets
