// The generated program folder: every picture and sound the programs read,
// with the sizes, formats and transparent colour they rely on.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <cmath>

namespace {

// LARKSPIN_TEST_PROGRAM_DIR overrides the folder fixed at build time, so the checks can run
// against another copy.
QString folder() { return qEnvironmentVariable("LARKSPIN_TEST_PROGRAM_DIR", QStringLiteral(BUILD_PROGRAM_DIR)); }
QString file(const QString& relative) { return folder() + QLatin1Char('/') + relative; }

// Opaque magenta as ARGB; pictures are converted to RGB32, which sets alpha to 0xFF, before
// comparing.
constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr int kCardW = 118, kCardH = 159;

// Whether the centre of pixel (x, y) lies inside a rounded card outline
// shrunk by `inset` pixels (negative: grown).
bool withinOutline(int x, int y, double inset) {
    // Pixel centres are tested against an outline whose edges lie on the centres of the outermost
    // pixels.
    const double px = x + 0.5, py = y + 0.5;
    const double left = 0.5 + inset, top = 0.5 + inset, right = kCardW - 0.5 - inset, bottom = kCardH - 0.5 - inset;
    // The corner radius of 7 shrinks with the inset, 5.5 at an inset of 1.5 and 8 when grown by 1.
    const double r = std::max(0.0, 7.0 - inset);
    if (px < left || px > right || py < top || py > bottom) return false;
    // The point is clamped to the inner rectangle of corner centres, and the distance to that
    // point decides; for (0, 0) at inset 0 the centre (0.5, 0.5) clamps to (7.5, 7.5), distance
    // squared 98 > 49, so it is outside.
    const double cx = std::clamp(px, left + r, right - r), cy = std::clamp(py, top + r, bottom - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

// A card picture: 118 x 159, pure magenta outside the rounded outline (the
// corners) and never inside it.
void expectCardPicture(const QString& relative) {
    SCOPED_TRACE(relative.toStdString());
    const QImage picture(file(relative));
    ASSERT_FALSE(picture.isNull()) << "missing or unreadable";
    ASSERT_EQ(picture.size(), QSize(kCardW, kCardH));
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int magentaInside = 0, otherOutside = 0;
    for (int y = 0; y < kCardH; ++y)
        for (int x = 0; x < kCardW; ++x) {
            const bool magenta = rgb.pixel(x, y) == kMagenta;
            // Pixels between the inset of 1.5 and the growth of 1.0 are checked by neither count,
            // leaving room for smoothed edges.
            if (withinOutline(x, y, 1.5) && magenta) ++magentaInside;
            if (!withinOutline(x, y, -1.0) && !magenta) ++otherOutside;
        }
    EXPECT_EQ(magentaInside, 0);
    EXPECT_EQ(otherOutside, 0);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(kCardW - 1, 0), QPoint(0, kCardH - 1), QPoint(kCardW - 1, kCardH - 1)})
        EXPECT_EQ(rgb.pixel(corner), kMagenta) << corner.x() << "," << corner.y();
}

TEST(ProgramFolder, CardFacesOfEveryCardAndTheme) {
    // Cats must have all 52 pictures; the other themes are checked only for cards 40 to 51.
    for (int card = 0; card < 52; ++card) expectCardPicture(QStringLiteral("pics/cats/%1.bmp").arg(card));
    for (const char* theme : {"dogs", "cars", "spring", "holidays"})
        for (int card = 40; card < 52; ++card) expectCardPicture(QStringLiteral("pics/%1/%2.bmp").arg(theme).arg(card));
}

TEST(ProgramFolder, ThemesDrawTheirOwnCourtCards) {
    const QImage cats(file("pics/cats/51.bmp"));
    for (const char* theme : {"dogs", "cars", "spring", "holidays"})
        EXPECT_NE(QImage(file(QStringLiteral("pics/%1/51.bmp").arg(theme))), cats) << theme;
}

TEST(ProgramFolder, CustomBacksIncludeTheDefaultAndDiffer) {
    // Every file in the folder counts as a back, so each must pass the card checks and differ from
    // all earlier ones.
    const QStringList backs = QDir(file("pics/backs")).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(backs.contains("custom6.bmp"));
    EXPECT_GE(backs.size(), 6);
    QList<QImage> seen;
    for (const QString& back : backs) {
        expectCardPicture("pics/backs/" + back);
        const QImage picture(file("pics/backs/" + back));
        EXPECT_FALSE(seen.contains(picture)) << back.toStdString() << " repeats another back";
        seen.append(picture);
    }
}

// The rummy table lays its elements out by fractions of the window, which
// takes the size of the background: the player's hand (card height plus the
// lift zone, ending 5% plus 30 pixels above the bottom) must clear the
// Reject stack (1.1 card heights, centred 12 pixels above the middle).
bool rummyTableFits(QSize size) {
    const double h = size.height(), card = 159, raise = 32;
    // At a height of 768: rejectBottom = 384 - 87.45 - 12 + 174.9 = 459.45 and playerTop = 729.6 -
    // 191 - 30 = 508.6, so it fits; the player condition needs a height of about 659 or more.
    const double rejectBottom = h / 2 - 1.1 * card / 2 - 12 + 1.1 * card;
    const double playerTop = 0.95 * h - (card + raise) - 30;
    const double computerBottom = 0.05 * h + card;
    const double rejectTop = h / 2 - 1.1 * card / 2 - 12;
    return playerTop >= rejectBottom && rejectTop >= computerBottom && size.width() >= 800;
}

TEST(ProgramFolder, BackgroundsAreRealPicturesLargeEnoughForTheTable) {
    const struct {
        const char* name;
        const char* format;
    } backgrounds[] = {{"tableau2.jpg", "jpeg"},  {"beach.gif", "gif"},        {"beach2.jpg", "jpeg"},
                       {"winter.jpg", "jpeg"},    {"mondrelwood.jpg", "jpeg"}, {"vpwood.jpg", "jpeg"},
                       {"vpokerwood.jpg", "jpeg"}};
    for (const auto& b : backgrounds) {
        SCOPED_TRACE(b.name);
        QImageReader reader(file(QStringLiteral("pics/") + b.name));
        // The format comes from the file's contents, so a picture whose contents do not match its
        // extension fails here.
        EXPECT_EQ(reader.format(), QByteArray(b.format));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(rummyTableFits(picture.size())) << picture.width() << "x" << picture.height();
    }
}

TEST(ProgramFolder, EveryBackgroundFitsTheMenuOfElevenEntries) {
    const QStringList entries = QDir(file("pics")).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(entries.contains("readme.txt"));
    // readme.txt is counted among the eleven entries.
    EXPECT_LE(entries.size(), 11) << "the background menu shows the first eleven entries only";
    for (const QString& entry : entries) {
        if (entry == "readme.txt") continue;
        // An unreadable file gives a null picture of width 0, which fails rummyTableFits.
        const QImage picture(file("pics/" + entry));
        EXPECT_TRUE(rummyTableFits(picture.size())) << entry.toStdString();
    }
}

TEST(ProgramFolder, DesktopCoverPicturesMatchTheirScreenWidths) {
    for (int width : {1024, 1280, 1440, 1600}) {
        const QImage picture(file(QStringLiteral("pics/fullscreen/%1.jpg").arg(width)));
        ASSERT_FALSE(picture.isNull()) << width;
        EXPECT_EQ(picture.width(), width);
        // The height must reach 16:9 of the width, e.g. 720 for 1280.
        EXPECT_GE(picture.height(), width * 9 / 16);
    }
}

TEST(ProgramFolder, IconsForTheDesktopEntries) {
    for (int size : {48, 64, 128, 256})
        for (const char* name : {"vellacard", "tessaro"}) {
            const QImage icon(file(QStringLiteral("icons/%1/%2.png").arg(size).arg(name)));
            EXPECT_EQ(icon.size(), QSize(size, size)) << name << " " << size;
            EXPECT_TRUE(icon.hasAlphaChannel());
        }
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
    // Duration is samples over rate times channels; a rate of 0 gives 0, and channels are taken as
    // at least 1.
    double seconds() const { return rate ? double(samples.size()) / (rate * std::max(1, channels)) : 0; }
};

// Reads the chunks of a WAV file; fields stay 0 when a chunk is missing.
Wav readWav(const QString& path) {
    QFile f(path);
    Wav wav;
    if (!f.open(QIODevice::ReadOnly)) return wav;
    const QByteArray b = f.readAll();
    // The 12-byte RIFF header is "RIFF", a size, then "WAVE"; chunks with 8-byte headers of id and
    // size follow.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return wav;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const auto size = qFromLittleEndian<uint32_t>(b.constData() + at + 4);
        const char* body = b.constData() + at + 8;
        // A chunk claiming more bytes than the file holds ends the walk, so reads stay within the
        // data.
        if (at + 8 + qsizetype(size) > b.size()) break;
        if (id == "fmt ") {
            // Offsets in the fmt chunk: format tag at 0, channels at 2, sample rate at 4, bits per
            // sample at 14.
            wav.format = qFromLittleEndian<uint16_t>(body);
            wav.channels = qFromLittleEndian<uint16_t>(body + 2);
            wav.rate = int(qFromLittleEndian<uint32_t>(body + 4));
            wav.bits = qFromLittleEndian<uint16_t>(body + 14);
        } else if (id == "data") {
            // Samples are read as 16-bit whatever the bits field says; an odd last byte is
            // skipped.
            for (uint32_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(qFromLittleEndian<int16_t>(body + i));
        }
        // RIFF pads chunks to an even length, so an odd size moves one byte further.
        at += 8 + size + (size & 1);
    }
    return wav;
}

TEST(ProgramFolder, SoundsAreShortNormalised16BitPcm) {
    const char* effects[] = {"deal.wav",      "drop.wav",      "peek.wav",     "doh.wav",   "ohdear.wav",
                             "wrong.wav",     "wrong2.wav",    "wrong3.wav",   "lost1.wav", "lost2.wav",
                             "pokerwin1.wav", "pokerwin2.wav", "pokerwin3.wav"};
    const char* ambience[] = {"beach.wav", "wolf.wav", "bird.wav"};
    const auto check = [](const char* name, double longest) {
        SCOPED_TRACE(name);
        const Wav wav = readWav(file(QStringLiteral("wavs/") + name));
        EXPECT_EQ(wav.format, 1) << "PCM";
        EXPECT_EQ(wav.bits, 16);
        ASSERT_FALSE(wav.samples.empty());
        // Effects must be shorter than 1.5 seconds, ambience shorter than 10.
        EXPECT_LT(wav.seconds(), longest);
        int peak = 0;
        for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
        // A peak of 32767 counts as clipped; it must also exceed half of full scale.
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GT(peak, 32767 / 2) << "too quiet";
        // No click at the start or the end.
        EXPECT_LT(std::abs(int(wav.samples.front())), 1000);
        EXPECT_LT(std::abs(int(wav.samples.back())), 1000);
    };
    for (const char* name : effects) check(name, 1.5);
    for (const char* name : ambience) check(name, 10.0);
}

}  // namespace
