#include "cardkit/CardLibrary.h"

#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "cardkit/BackDesigns.h"
#include "cardkit/CardArt.h"

namespace cardkit {
namespace {

// Rendered cards by what makes them look different. Flights draw the same
// back hundreds of times, so each picture is painted once per size.
struct CardKey {
    int card, mode, width, height, pixelRatioTimes100;
    QRgb colour;
    bool operator==(const CardKey&) const = default;
};

size_t qHash(const CardKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.card, k.mode, k.width, k.height, k.pixelRatioTimes100, k.colour);
}

// Costs are in kilobytes: up to 32 MB of rendered cards.
QCache<CardKey, QImage>& renderedCards() {
    static QCache<CardKey, QImage> cache(32 * 1024);
    return cache;
}

QImage render(const CardKey& key, qreal ratio) {
    const QSize pixels(qRound(key.width * ratio), qRound(key.height * ratio));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgb(key.colour));
    QPainter painter(&image);
    const QRectF box(0, 0, pixels.width(), pixels.height());
    if (key.mode == kModeFaceUp)
        paintCardFace(painter, box, key.card);
    else
        paintCardBack(painter, box, key.card);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

// How many device pixels one unit of the painter covers: the device's pixel
// ratio together with the painter's own scaling, so a card drawn by a
// painter that scales up is still painted at full resolution.
qreal pixelsPerUnit(const QPainter& surface) {
    const QTransform t = surface.deviceTransform();
    const qreal scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return scale > 0 ? scale : 1.0;
}

}  // namespace

bool isLibraryBackDesign(int design) { return isBackDesign(design); }

bool cdtInit(int32_t& width, int32_t& height) {
    width = kLibraryCardWidth;
    height = kLibraryCardHeight;
    return true;
}

bool cdtDraw(QPainter& surface, int x, int y, int card, int mode, QRgb colour) {
    return cdtDrawExt(surface, x, y, kLibraryCardWidth, kLibraryCardHeight, card, mode, colour);
}

bool cdtDrawExt(QPainter& surface, int x, int y, int width, int height, int card, int mode, QRgb colour) {
    const bool faceUp = mode == kModeFaceUp && card >= 0 && card < 52;
    const bool faceDown = mode == kModeFaceDown && isBackDesign(card);
    if ((!faceUp && !faceDown) || width <= 0 || height <= 0) return false;
    const qreal ratio = pixelsPerUnit(surface);
    const CardKey key{card, mode, width, height, qRound(ratio * 100), colour | 0xFF000000u};
    QImage picture;
    if (const QImage* cached = renderedCards().object(key)) {
        picture = *cached;
    } else {
        picture = render(key, ratio);
        renderedCards().insert(key, new QImage(picture), static_cast<qsizetype>(picture.sizeInBytes() / 1024 + 1));
    }
    // The exact logical box: at a fractional pixel ratio the picture's pixels
    // do not divide into it evenly.
    surface.drawImage(QRectF(x, y, width, height), picture);
    return true;
}

bool cdtTerm() {
    renderedCards().clear();
    return true;
}

}  // namespace cardkit
