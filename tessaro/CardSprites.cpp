/*
 * Card pictures come from the card library and are kept as pixmaps: each face, each back and the
 * finished-hand lattice is rendered on its first request and then served from a cache. A card is
 * drawn twice, once on black and once on white, and the two images are compared pixel by pixel to
 * build one picture with real transparency.
 */
#include "tessaro/CardSprites.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "cardkit/CardLibrary.h"

namespace tessaro {
namespace {

constexpr int kFinishedPatternDesign = 53;

// Drawn at the screen's pixel density, so cards stay crisp on dense screens.
QImage drawOn(QSize size, int card, int mode, QRgb background) {
    // Without an application object the ratio falls back to 1. At a ratio of 2 the image has twice
    // the pixels on each side but still lays out at its logical size.
    const qreal density = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image(size * density, QImage::Format_ARGB32);
    image.setDevicePixelRatio(density);
    image.fill(background);
    QPainter p(&image);
    cardkit::cdtDraw(p, 0, 0, card, mode, background);
    return image;
}

// The library paints a background colour around the card. Drawing the card
// once on black and once on white tells, pixel by pixel, how much of the
// background shows through, which recovers smooth transparent corners.
QImage withoutBackground(const QImage& onBlack, const QImage& onWhite) {
    QImage out(onBlack.size(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(onBlack.devicePixelRatio());
    for (int y = 0; y < out.height(); ++y) {
        const QRgb* b = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        const QRgb* w = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // A pixel the card covers fully is the same on both images, so show is 0 and alpha is
            // 255. Pure background gives 255 - 0, so alpha is 0. An edge pixel that is half
            // covered gives about 128, so alpha is about 127.
            const int show =
                std::max({qRed(w[x]) - qRed(b[x]), qGreen(w[x]) - qGreen(b[x]), qBlue(w[x]) - qBlue(b[x])});
            const int alpha = std::clamp(255 - show, 0, 255);
            // Over black, the drawn colour is the card colour times alpha / 255, so dividing by
            // that factor restores it. The 255 cap absorbs rounding overshoot.
            auto unpremultiplied = [&](int c) { return alpha == 0 ? 0 : std::min(255, c * 255 / alpha); };
            o[x] =
                qRgba(unpremultiplied(qRed(b[x])), unpremultiplied(qGreen(b[x])), unpremultiplied(qBlue(b[x])), alpha);
        }
    }
    return out;
}

}  // namespace

CardSprites::CardSprites() {
    int32_t w = cardkit::kLibraryCardWidth;
    int32_t h = cardkit::kLibraryCardHeight;
    cardkit::cdtInit(w, h);
    size_ = QSize(w, h);
}

QPixmap CardSprites::render(int card, int mode) {
    const QImage onBlack = drawOn(size_, card, mode, qRgb(0, 0, 0));
    const QImage onWhite = drawOn(size_, card, mode, qRgb(255, 255, 255));
    return QPixmap::fromImage(withoutBackground(onBlack, onWhite));
}

QPixmap CardSprites::face(int card) {
    const int key = card;
    if (!cache_.contains(key)) cache_.insert(key, render(card, cardkit::kModeFaceUp));
    return cache_.value(key);
}

QPixmap CardSprites::back(int design) {
    // Back keys start at 1000, which keeps them apart from face keys, since those are the card
    // numbers themselves.
    const int key = 1000 + design;
    if (!cache_.contains(key)) cache_.insert(key, render(design, cardkit::kModeFaceDown));
    return cache_.value(key);
}

QPixmap CardSprites::finishedPattern() {
    if (pattern_.isNull()) {
        // White is the transparent colour of the lattice.
        QImage image = drawOn(size_, kFinishedPatternDesign, cardkit::kModeFaceDown, qRgb(255, 255, 255))
                           .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int lightness = std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
                // Alpha is 255 minus the darkest channel: white becomes fully transparent, black
                // fully opaque, and greys fall in between.
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - lightness);
            }
        }
        pattern_ = QPixmap::fromImage(image);
    }
    return pattern_;
}

}  // namespace tessaro
