/*
 * Holds the 52 face pictures and the back picture ready for drawing. The constructor fills them
 * with pictures painted by the card library, and files can replace them later. A loaded file goes
 * through readPicture, which prefers a double-resolution twin, and then maskMagenta before setFace
 * or setBack. Those two store the picture as premultiplied ARGB and bump generation_, and setFace
 * also drops that face's cached inverted picture, which invertedFace rebuilds only when asked.
 */
#include "cardkit/CardImages.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "cardkit/CardLibrary.h"
#include "cardkit/CardSize.h"
#include "cardkit/ProgramFolder.h"

namespace cardkit {

QImage maskMagenta(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Only RGB is compared, so magenta matches whatever alpha the file had.
            if ((line[x] & 0x00FFFFFF) == 0x00FF00FF) line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage invertedColours(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // InvertRgb leaves alpha alone, and fully transparent pixels, which the inversion turned
    // white, are reset to zero.
    out.invertPixels(QImage::InvertRgb);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(line[x]) == 0) line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

QImage drawnOn(int card, int mode, QRgb outside, qreal scale) {
    // The image is prefilled with the outside colour, and the painter is scaled so the library
    // draws in logical card units.
    QImage image(qRound(kCardWidth * scale), qRound(kCardHeight * scale), QImage::Format_ARGB32);
    image.fill(outside);
    QPainter p(&image);
    p.scale(scale, scale);
    cdtDrawExt(p, 0, 0, kCardWidth, kCardHeight, card, mode, outside);
    return image;
}

// The library fills the corners with a colour; drawn once on black and once
// on white, the two pictures give each pixel's coverage, so the rounded
// edges come out smooth instead of fringed with the corner colour.
QImage drawnByLibrary(int card, int mode, qreal scale = 2.0) {
    const QImage onBlack = drawnOn(card, mode, 0xFF000000, scale);
    const QImage onWhite = drawnOn(card, mode, 0xFFFFFFFF, scale);
    QImage out(onBlack.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* b = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // A covered pixel looks the same on both backgrounds, so its alpha is 255. If on white
            // green is 200 and on black it is 72, alpha is 255 - 128 = 127, and channel
            // un-premultiplies 72 * 255 / 127 = 144.
            const int alpha = std::clamp(255 - (qGreen(w[x]) - qGreen(b[x])), 0, 255);
            auto channel = [&](int black) { return alpha == 0 ? 0 : std::min(255, black * 255 / alpha); };
            o[x] = qRgba(channel(qRed(b[x])), channel(qGreen(b[x])), channel(qBlue(b[x])), alpha);
        }
    }
    out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The pixel ratio makes the picture draw at the logical card size.
    out.setDevicePixelRatio(scale);
    return out;
}

// A picture and, when it lies beside it, its double-resolution twin
// ("7@2x.bmp"), which high-DPI screens draw instead.
QImage readPicture(const QString& path) {
    const QFileInfo file(path);
    const QString twin = file.path() + "/" + file.completeBaseName() + "@2x." + file.suffix();
    if (FileExists(twin)) {
        QImage sharp(twin);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QImage(path);
}

void checkIndex(int index) {
    if (index < 0 || index > 51) throw std::out_of_range("Subscript out of range");
}

}  // namespace

QImage builtInFace(int index) { return drawnByLibrary(index, kModeFaceUp); }
// The built-in back is library design 54 and the slot marker is design 53, both face down.
QImage builtInBack() { return drawnByLibrary(54, kModeFaceDown); }
QImage slotMarker() { return drawnByLibrary(53, kModeFaceDown); }

CardImages::CardImages() {
    for (int i = 0; i < 52; ++i) faces_[i] = builtInFace(i);
    back_ = builtInBack();
}

bool CardImages::loadFace(int index, const QString& path) {
    checkIndex(index);
    // The index is checked first, so a bad index throws even when the file is missing.
    if (!FileExists(path)) return false;
    const QImage picture = readPicture(path);
    if (picture.isNull()) return false;
    setFace(index, maskMagenta(picture));
    return true;
}

int CardImages::loadFromProgramFolder(const QString& theme) {
    int missing = 0;
    for (int i = 0; i < 52; ++i) {
        // Faces 0-39 always come from "cats", and only the court cards follow the theme; theme
        // "dogs" and card 45 give "pics/dogs/45.bmp".
        const QString folder = i < 40 ? QStringLiteral("cats") : theme;
        if (!loadFace(i, programFile(QStringLiteral("pics/%1/%2.bmp").arg(folder).arg(i)))) ++missing;
    }
    return missing;
}

void CardImages::setFace(int index, const QImage& picture) {
    checkIndex(index);
    faces_[index] = picture.format() == QImage::Format_ARGB32_Premultiplied
                        ? picture
                        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Clearing the inverted copy makes the next invertedFace build it from the new picture.
    inverted_[index] = QImage();
    ++generation_;
}

void CardImages::setBack(const QImage& picture) {
    // A null picture restores the built-in back.
    back_ = picture.isNull() ? builtInBack() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ++generation_;
}

bool CardImages::loadBack(const QString& path) {
    if (!FileExists(path)) return false;
    const QImage picture = readPicture(path);
    if (picture.isNull()) return false;
    setBack(maskMagenta(picture));
    return true;
}

const QImage& CardImages::face(int index) const {
    checkIndex(index);
    return faces_[index];
}

const QImage& CardImages::invertedFace(int index) const {
    checkIndex(index);
    if (inverted_[index].isNull()) inverted_[index] = invertedColours(faces_[index]);
    return inverted_[index];
}

const QImage& CardImages::picture(int cardNumber) const {
    // Unlike face, this never throws: any number outside 0-51 yields the back.
    return cardNumber >= 0 && cardNumber <= 51 ? faces_[cardNumber] : back_;
}

}  // namespace cardkit
