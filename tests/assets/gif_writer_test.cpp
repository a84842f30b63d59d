/*
 * Checks the GIF encoder and the palette reducer by round trips. Indexed pictures with a chosen
 * colour table are encoded, read back by Qt's GIF reader from an in-memory buffer, and compared
 * pixel by pixel. The palette tests reduce true-colour pictures to 8-bit indexed ones and measure
 * how far each pixel moves. Every comparison ORs both pixels with 0xFF000000, so only red, green
 * and blue count and alpha is ignored.
 */
#include "assets/GifWriter.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>

namespace {

// An indexed picture whose pixel indices come from `indexAt`.
template <typename F>
QImage indexed(int w, int h, int colours, F indexAt) {
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    // The multipliers 37, 91 and 53, masked to a byte, spread neighbouring indices over different
    // colours; index 2 gives (74, 182, 113).
    for (int i = 0; i < colours; ++i) table.append(qRgb((i * 37) & 0xFF, (i * 91) & 0xFF, (i * 53 + 7) & 0xFF));
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.scanLine(y)[x] = static_cast<uchar>(indexAt(x, y));
    return image;
}

QImage decode(const QByteArray& gif) {
    QBuffer buffer;
    buffer.setData(gif);
    // A failed read gives a null image, which the test stops on before comparing sizes.
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

struct GifCase {
    const char* name;
    QImage image;
};

// Qt's GIF reader must give back every pixel: this covers the code widths
// growing to 12 bits, the clear code when the table is full, the smallest
// code size and pictures of one pixel.
TEST(GifWriter, DecodesToTheSamePixels) {
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    uint32_t state = 12345;
    const auto noise = [&](int, int) {
        state = state * 1103515245u + 12345u;
        // The upper bits are used because the low bits of this power-of-two linear congruential
        // generator repeat with short periods.
        return (state >> 16) % 256;
    };
    const GifCase cases[] = {
        {"one pixel", indexed(1, 1, 2, [](int, int) { return 1; })},
        {"two colours, long runs", indexed(640, 480, 2, [](int x, int y) { return (x / 97 + y / 61) % 2; })},
        {"four colours, small code size", indexed(33, 17, 4, [](int x, int y) { return (x * y) % 4; })},
        {"256 colours of noise, table refills", indexed(300, 200, 256, noise)},
        {"gradient of 200 colours", indexed(1024, 40, 200, [](int x, int) { return x * 200 / 1024; })},
    };
    for (const GifCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE adds the case name to any failure, because the loop runs all five cases in
        // one test.
        const QImage back = decode(assets::encodeGif(c.image));
        ASSERT_FALSE(back.isNull());
        ASSERT_EQ(back.size(), c.image.size());
        int wrong = 0;
        for (int y = 0; y < c.image.height(); ++y)
            for (int x = 0; x < c.image.width(); ++x)
                if ((back.pixel(x, y) | 0xFF000000) != (c.image.pixel(x, y) | 0xFF000000)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(GifWriter, PaletteKeepsAPictureOfFewColoursExact) {
    QImage picture(64, 48, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 255), qRgb(12, 130, 60), qRgb(250, 250, 250)};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, colours[(x + 3 * y) % 3]);
    const QImage reduced = assets::toPalette(picture);
    EXPECT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_LE(reduced.colorCount(), 256);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(reduced.pixel(x, y) | 0xFF000000, picture.pixel(x, y) | 0xFF000000) << x << "," << y;
}

TEST(GifWriter, PaletteOfAManyColouredPictureStaysClose) {
    // Each (x, y) gets its own colour, 65536 in all, so the palette must approximate; only every
    // fifth pixel is sampled and the largest channel error must stay at or below 40.
    QImage picture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    const QImage reduced = assets::toPalette(picture);
    EXPECT_LE(reduced.colorCount(), 256);
    int worst = 0;
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 5) {
            const QRgb a = picture.pixel(x, y), b = reduced.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 40);
}

}  // namespace
