#include "cardkit/CardLibrary.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "cardkit/BackDesigns.h"
#include "cardkit/CardArt.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kTable = 0xFF123456;

// A surface of `size` logical pixels at `ratio`, filled with the table colour.
QImage surface(QSize size, qreal ratio = 1.0) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kTable);
    return image;
}

QImage drawn(int card, int mode, QRgb colour, QSize size = {71, 96}, qreal ratio = 1.0, bool* result = nullptr) {
    QImage image = surface(size, ratio);
    QPainter p(&image);
    const bool ok = cardkit::cdtDrawExt(p, 0, 0, size.width(), size.height(), card, mode, colour);
    p.end();
    if (result) *result = ok;
    return image;
}

TEST(CardLibrary, StartsWithTheClassicCardSize) {
    int32_t w = 0, h = 0;
    EXPECT_TRUE(cardkit::cdtInit(w, h));
    EXPECT_EQ(w, 71);
    EXPECT_EQ(h, 96);
    EXPECT_TRUE(cardkit::cdtTerm());
}

TEST(CardLibrary, DrawsAtThePlaceGivenInTheCardSize) {
    QImage image = surface({200, 150});
    QPainter p(&image);
    EXPECT_TRUE(cardkit::cdtDraw(p, 30, 20, 12, cardkit::kModeFaceUp, kWhite));
    p.end();
    EXPECT_EQ(image.pixel(29, 60), kTable);
    EXPECT_EQ(image.pixel(30 + 71, 60), kTable);
    EXPECT_EQ(image.pixel(60, 19), kTable);
    EXPECT_EQ(image.pixel(60, 20 + 96), kTable);
    EXPECT_EQ(image.pixel(30, 20), kWhite) << "the corner outside the rounded outline takes the colour";
    EXPECT_NE(image.pixel(65, 68), kTable);
}

TEST(CardLibrary, RefusesWhatItDoesNotKnowAndDrawsNothing) {
    const struct { int card, mode; } unknown[] = {{-1, 0}, {52, 0}, {53, 0}, {0, 1}, {52, 1}, {68, 1}, {54, 2}};
    for (const auto& u : unknown) {
        bool ok = true;
        const QImage image = drawn(u.card, u.mode, kWhite, {71, 96}, 1.0, &ok);
        EXPECT_FALSE(ok) << u.card << " mode " << u.mode;
        EXPECT_EQ(image, surface({71, 96})) << u.card << " mode " << u.mode;
    }
}

TEST(CardLibrary, TheBackgroundColourFillsTheCornersEachTime) {
    // Drawn pictures are kept for reuse; a new colour must not reuse an old one.
    for (QRgb colour : {kWhite, 0xFFFF00FFu, 0xFF00FF00u}) {
        const QImage image = drawn(54, cardkit::kModeFaceDown, colour);
        EXPECT_EQ(image.pixel(0, 0), colour);
        EXPECT_EQ(image.pixel(70, 95), colour);
    }
}

TEST(CardLibrary, EveryBackDesignIsDistinct) {
    QList<QImage> seen;
    for (int design : {53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67}) {
        bool ok = false;
        const QImage image = drawn(design, cardkit::kModeFaceDown, kWhite, {71, 96}, 1.0, &ok);
        EXPECT_TRUE(ok) << design;
        EXPECT_FALSE(seen.contains(image)) << design;
        seen.append(image);
    }
}

TEST(CardLibrary, SlotMarkerDesignIsMostlyWhite) {
    // Back 53 is laid over the table and over held cards with white as the
    // transparent colour, so most of it must be white.
    const QImage image = drawn(53, cardkit::kModeFaceDown, kWhite, {118, 159});
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) white += image.pixel(x, y) == kWhite;
    EXPECT_GT(white, image.width() * image.height() / 2);
}

TEST(CardLibrary, DrawsAtTheFullResolutionOfHighDensitySurfaces) {
    // A 71 x 96 card that covers 142 x 192 device pixels, on a surface of
    // pixel ratio 2 or through a painter scaled by 2, is painted at that
    // resolution: it matches the card drawn directly at 142 x 192.
    const QImage direct = drawn(50, cardkit::kModeFaceUp, kWhite, {142, 192});
    QImage dense = drawn(50, cardkit::kModeFaceUp, kWhite, {71, 96}, 2.0);
    ASSERT_EQ(dense.size(), QSize(142, 192));
    dense.setDevicePixelRatio(1.0);
    EXPECT_EQ(dense, direct);

    QImage scaled = surface({142, 192});
    QPainter p(&scaled);
    p.scale(2, 2);
    cardkit::cdtDraw(p, 0, 0, 50, cardkit::kModeFaceUp, kWhite);
    p.end();
    EXPECT_EQ(scaled, direct);
}

TEST(CardLibrary, FacesLookLikeTheCardPictures) {
    // Same drawing code: inside the outline the library's card at 118 x 159
    // equals the generated picture.
    for (int card : {0, 17, 45}) {
        const QImage library =
            drawn(card, cardkit::kModeFaceUp, kWhite, {118, 159}).convertToFormat(QImage::Format_RGB32);
        const QImage picture = cardkit::keyedCardFace(card, "cats", {118, 159});
        int differ = 0;
        for (int y = 10; y < 149; ++y)
            for (int x = 10; x < 108; ++x) differ += library.pixel(x, y) != picture.pixel(x, y);
        EXPECT_EQ(differ, 0) << card;
    }
}

TEST(CardArt, FaceAndBackPicturesKeepTheKeyOutside) {
    const QImage face = cardkit::keyedCardFace(8, "cats", {118, 159});
    const QImage back = cardkit::keyedCardBack(65, {118, 159});
    for (const QImage& image : {face, back}) {
        EXPECT_EQ(image.pixel(0, 0), cardkit::kPictureKey);
        EXPECT_EQ(image.pixel(117, 158), cardkit::kPictureKey);
        EXPECT_NE(image.pixel(59, 79), cardkit::kPictureKey);
    }
}

}  // namespace
