/*
 * Tests the CardImages store and its helpers. maskMagenta clears alpha only for exact (255, 0,
 * 255), and invertedColours keeps that transparency. loadFace rejects missing or empty files while
 * keeping the current picture, prefers a double-resolution "@2x" twin, and numbers outside the
 * deck fall back to the back or throw. The fixture creates one GUI application for the suite when
 * none exists, because the built-in cards are painted.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "cardkit/CardImages.h"

namespace cardkit {
namespace {

// Pictures need a GUI application for the painter of the built-in cards.
class CardImagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "table_tests";
        static char* argv[] = {name, nullptr};
        // The application is kept in a static pointer and never deleted, so it lasts for every
        // later test in the process.
        if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
    }
    static inline QGuiApplication* app_ = nullptr;
};

TEST_F(CardImagesTest, PureMagentaBecomesTransparentAndNothingElse) {
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 255));
    // One step off in red must stay opaque, proving the match is exact.
    picture.setPixel(1, 0, qRgb(254, 0, 255));
    picture.setPixel(2, 0, qRgb(255, 255, 255));
    const QImage masked = cardkit::maskMagenta(picture);
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(masked.pixel(1, 0)), 255);
    EXPECT_EQ(masked.pixel(2, 0), qRgb(255, 255, 255));
}

TEST_F(CardImagesTest, InvertedColoursKeepTransparency) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 255));
    picture.setPixel(1, 0, qRgb(10, 20, 30));
    const QImage inverted = cardkit::invertedColours(cardkit::maskMagenta(picture));
    EXPECT_EQ(qAlpha(inverted.pixel(0, 0)), 0);
    // Each channel becomes 255 minus itself: 10, 20, 30 give 245, 235, 225.
    EXPECT_EQ(inverted.pixel(1, 0), qRgb(245, 235, 225));
}

TEST_F(CardImagesTest, MissingOrEmptyFilesKeepTheCurrentPicture) {
    QTemporaryDir dir;
    cardkit::CardImages images;
    const QImage before = images.face(7);
    // No file has been written yet, so this load fails on a missing file.
    EXPECT_FALSE(images.loadFace(7, dir.filePath("7.bmp")));
    QFile empty(dir.filePath("empty.bmp"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(images.loadFace(7, empty.fileName()));
    EXPECT_EQ(images.face(7), before);

    QImage picture(118, 159, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 255));
    // The picture is magenta with one black pixel, so after loading the corner is transparent and
    // the black pixel is opaque.
    picture.setPixel(50, 50, qRgb(0, 0, 0));
    ASSERT_TRUE(picture.save(dir.filePath("7.bmp")));
    EXPECT_TRUE(images.loadFace(7, dir.filePath("7.bmp")));
    EXPECT_EQ(qAlpha(images.face(7).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(images.face(7).pixel(50, 50)), 255);
}

TEST_F(CardImagesTest, DoubleResolutionTwinIsPreferredForSharpScreens) {
    QTemporaryDir dir;
    QImage normal(118, 159, QImage::Format_RGB32);
    normal.fill(qRgb(255, 255, 255));
    ASSERT_TRUE(normal.save(dir.filePath("40.bmp")));
    QImage sharp(236, 318, QImage::Format_RGB32);
    sharp.fill(qRgb(255, 0, 255));
    // The twin is magenta and the normal picture white, so a transparent pixel at (3, 3) proves
    // the twin was loaded.
    ASSERT_TRUE(sharp.save(dir.filePath("40@2x.bmp")));
    cardkit::CardImages images;
    ASSERT_TRUE(images.loadFace(40, dir.filePath("40.bmp")));
    // A device pixel ratio of 2 keeps the logical size at 118 x 159.
    EXPECT_EQ(images.face(40).devicePixelRatio(), 2.0);
    EXPECT_EQ(images.face(40).size(), QSize(236, 318));
    EXPECT_EQ(qAlpha(images.face(40).pixel(3, 3)), 0);
}

TEST_F(CardImagesTest, CardNumbersOutsideTheDeckAreBacksOrFailures) {
    cardkit::CardImages images;
    // Out-of-deck numbers give a reference to the back itself, checked by address, while face and
    // setFace throw for 52 and -1.
    EXPECT_EQ(&images.picture(54), &images.back());
    EXPECT_EQ(&images.picture(-1), &images.back());
    EXPECT_THROW(images.face(52), std::out_of_range);
    EXPECT_THROW(images.setFace(-1, QImage()), std::out_of_range);
}

TEST_F(CardImagesTest, BuiltInCardsAreSmoothAtTwiceTheResolution) {
    const QImage back = cardkit::builtInBack();
    EXPECT_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_EQ(back.size(), QSize(236, 318));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);        // the rounded corner is see-through
    // (118, 159) is the centre in device pixels of the 236 x 318 picture.
    EXPECT_EQ(qAlpha(back.pixel(118, 159)), 255);  // the middle is solid
}

}  // namespace
}  // namespace cardkit
