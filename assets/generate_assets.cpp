// Draws the card pictures, backs, table backgrounds, desktop cover pictures
// and program icons, and synthesises the sound effects, into a program
// folder. Run by the build; usage: generate_assets <program folder>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <functional>

#include "assets/Backgrounds.h"
#include "assets/GifWriter.h"
#include "assets/Icons.h"
#include "assets/Sounds.h"
#include "assets/WavWriter.h"
#include "cardkit/CardArt.h"

namespace {

// Every card face and back is drawn at this size, the 118 x 159 the readme promises.
const QSize kCardSize(118, 159);

// Writes each output under one root folder and creates the parent folders first. A failed write is
// printed to stderr and clears ok_, but later writes still run, so one run reports every failure.
class Writer {
public:
    explicit Writer(QString root) : root_(std::move(root)) {}

    bool ok() const { return ok_; }

    QString path(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }

    void image(const QString& relative, const QImage& picture, const char* format, int quality = -1) {
        ensureFolder(relative);
        check(picture.save(path(relative), format, quality), relative);
    }
    void gif(const QString& relative, const QImage& picture) {
        ensureFolder(relative);
        check(assets::saveGif(picture, path(relative)), relative);
    }
    void wav(const QString& relative, const std::vector<float>& samples) {
        ensureFolder(relative);
        // An empty sample vector, which synthesise gives for an unknown name, counts as a failure
        // instead of producing a header-only WAV.
        check(!samples.empty() && assets::saveWav(samples, path(relative)), relative);
    }
    void text(const QString& relative, const QByteArray& content) {
        ensureFolder(relative);
        QSaveFile file(path(relative));
        // The && chain stops at the first failure; a short write or a failed commit leaves any
        // earlier file in place.
        check(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit(), relative);
    }

private:
    // The mkpath result is ignored: a folder that cannot be made shows up as a failed save in
    // check.
    void ensureFolder(const QString& relative) { QDir().mkpath(QFileInfo(path(relative)).absolutePath()); }
    void check(bool written, const QString& relative) {
        if (written) return;
        std::fprintf(stderr, "generate_assets: could not write %s\n", qPrintable(path(relative)));
        ok_ = false;
    }

    QString root_;
    bool ok_ = true;
};

// The cats theme gets all 52 faces. Other themes get only cards 40 to 51, the court cards (40 / 4
// + 1 = rank 11). Cats is skipped in that loop so its courts are not written twice.
void writeCardFaces(Writer& out) {
    for (int card = 0; card < 52; ++card)
        out.image(QStringLiteral("pics/cats/%1.bmp").arg(card), cardkit::keyedCardFace(card, "cats", kCardSize), "BMP");
    for (const QString& theme : cardkit::courtThemes()) {
        if (theme == QLatin1String("cats")) continue;
        for (int card = 40; card < 52; ++card)
            out.image(QStringLiteral("pics/%1/%2.bmp").arg(theme).arg(card),
                      cardkit::keyedCardFace(card, theme, kCardSize), "BMP");
    }
}

// The custom backs offered by the preferences; "custom6.bmp" is the default.
void writeCustomBacks(Writer& out) {
    const int designs[] = {54, 55, 56, 57, 58, 65, 61, 66};
    // custom(i + 1).bmp takes designs[i], so custom6.bmp, the default back, is drawn from design
    // 65.
    for (int i = 0; i < 8; ++i)
        out.image(QStringLiteral("pics/backs/custom%1.bmp").arg(i + 1), cardkit::keyedCardBack(designs[i], kCardSize),
                  "BMP");
}

void writeBackgrounds(Writer& out) {
    using namespace assets;
    const QSize size = kTableSize;
    out.image("pics/tableau2.jpg", feltTable(size, QColor(0x1C, 0x6E, 0x3A), 1), "JPG", 92);
    out.image("pics/tableau1.jpg", feltTable(size, QColor(0x1E, 0x4E, 0x8C), 2), "JPG", 92);
    out.image("pics/tableau3.jpg", feltTable(size, QColor(0x7A, 0x1E, 0x2C), 3), "JPG", 92);
    out.image("pics/mondrelwood.jpg", woodTable(size, QColor(0xC8, 0x94, 0x5C), QColor(0x7A, 0x4A, 0x22), 4), "JPG",
              92);
    out.image("pics/vpwood.jpg", woodTable(size, QColor(0xA8, 0x52, 0x38), QColor(0x5A, 0x1E, 0x14), 5), "JPG", 92);
    out.image("pics/vpokerwood.jpg", woodTable(size, QColor(0x7A, 0x56, 0x3A), QColor(0x36, 0x22, 0x16), 6), "JPG", 92);
    // The beach background is written in two variants: the false one as GIF through saveGif, the
    // true one as JPG.
    out.gif("pics/beach.gif", beach(size, false));
    out.image("pics/beach2.jpg", beach(size, true), "JPG", 92);
    out.image("pics/winter.jpg", winter(size), "JPG", 92);
    out.image("pics/autumn.jpg", autumnWoods(size), "JPG", 92);
    out.text("pics/readme.txt",
             "This folder holds the pictures of the card table.\n"
             "\n"
             "Every picture file directly in this folder is offered as a table\n"
             "background in the Background menu (the first eleven, this file\n"
             "excepted); the window takes the size of the background picture.\n"
             "\n"
             "cats/        card faces 0.bmp to 51.bmp (the court cards 40-51 of the\n"
             "             \"cats\" theme)\n"
             "dogs/, cars/, spring/, holidays/\n"
             "             court cards 40.bmp to 51.bmp of the other themes\n"
             "backs/       card backs offered in the preferences\n"
             "fullscreen/  pictures of the desktop cover, by screen width\n"
             "\n"
             "Card pictures are 118 x 159 pixels; pure magenta (255, 0, 255) is\n"
             "transparent. Card n is rank n / 4 + 1 (ace low) of suit n mod 4:\n"
             "0 hearts, 1 spades, 2 diamonds, 3 clubs.\n");
}

void writeDesktopCovers(Writer& out) {
    // Each cover is named by its width alone, so 1440 x 900 becomes fullscreen/1440.jpg; two sizes
    // sharing a width would overwrite each other.
    const QSize sizes[] = {{1024, 768}, {1280, 1024}, {1440, 900}, {1600, 1200}};
    for (const QSize& size : sizes)
        out.image(QStringLiteral("pics/fullscreen/%1.jpg").arg(size.width()), assets::desktopCover(size), "JPG", 90);
}

void writeIcons(Writer& out) {
    // One copy per icon size in its own folder, plus 256-pixel copies directly in icons/.
    for (int size : assets::kIconSizes) {
        out.image(QStringLiteral("icons/%1/vellacard.png").arg(size), assets::vellacardIcon(size), "PNG");
        out.image(QStringLiteral("icons/%1/tessaro.png").arg(size), assets::tessaroIcon(size), "PNG");
    }
    out.image("icons/vellacard.png", assets::vellacardIcon(256), "PNG");
    out.image("icons/tessaro.png", assets::tessaroIcon(256), "PNG");
}

void writeSounds(Writer& out) {
    // Each sound name becomes a file name under wavs/.
    for (const QString& name : assets::soundNames()) out.wav("wavs/" + name, assets::synthesise(name));
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the build can draw without a display. It must be set
    // before QGuiApplication is constructed, and a platform the caller already chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for wrong usage, 1 if any file failed, 0 when everything was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_assets <program folder>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    Writer out(QString::fromLocal8Bit(argv[1]));
    writeCardFaces(out);
    writeCustomBacks(out);
    writeBackgrounds(out);
    writeDesktopCovers(out);
    writeIcons(out);
    writeSounds(out);
    std::printf("generate_assets: program folder content written in %lld ms\n",
                static_cast<long long>(clock.elapsed()));
    // The timing is printed even when some writes failed; only the exit code reports the failure.
    return out.ok() ? 0 : 1;
}
