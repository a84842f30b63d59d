// Lays every card face, court-card theme, card back (pictures and library
// designs) and background of a program folder out on one PNG.
// Usage: contact_sheet <program folder> <out.png> [library card width]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "cardkit/BackDesigns.h"
#include "cardkit/CardArt.h"

namespace {

// Space around the sheet's edge; it also sets where rows start and where tiles wrap.
constexpr int kMargin = 16;
constexpr int kGap = 8;
// Thirteen 118 px card tiles with their gaps, plus both margins: 13 × 126 + 32 = 1670 px. A suit
// row of 13 faces fits exactly: the thirteenth tile ends at 1646, and a fourteenth would pass 1670
// − 16 = 1654 and wrap.
constexpr int kSheetWidth = 13 * (118 + kGap) + 2 * kMargin;
const QColor kSheetColour(0x3A, 0x44, 0x4E);

// The picture with its magenta made transparent, as the table shows it.
QImage keyedOut(const QString& path) {
    // A file that fails to load gives a null image, which tile() paints as a red box.
    QImage picture(path);
    if (picture.isNull()) return {};
    // The mask is taken from the picture as loaded, before the format change. Pixels of the key
    // colour become transparent.
    const QImage mask = picture.createMaskFromColor(cardkit::kPictureKey, Qt::MaskOutColor);
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    picture.setAlphaChannel(mask);
    return picture;
}

// A layout cursor over one painter. x_ is where the next tile goes, y_ is the top of the current
// row, and rowHeight_ is the tallest tile so far in that row, counting its label. The painter must
// outlive the Sheet.
class Sheet {
public:
    explicit Sheet(QPainter& p) : p_(p) {}

    // Closes the current row, then takes a 40 px band (10 above, 30 for the text) with the
    // baseline 20 px into the text part. The next tile starts a fresh row right under it.
    void heading(const QString& text) {
        newRow();
        y_ += 10;
        p_.setPen(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setBold(true);
        p_.setFont(font);
        p_.drawText(QPointF(kMargin, y_ + 20), text);
        y_ += 30;
    }

    // Places a tile, wrapping to a new row; `label` goes under it.
    void tile(const QImage& picture, QSize size, const QString& label = {}) {
        if (x_ + size.width() > kSheetWidth - kMargin) newRow();
        const QRect box(x_, y_, size.width(), size.height());
        if (picture.isNull()) {
            p_.fillRect(box, Qt::red);  // missing file: impossible to overlook
        } else {
            p_.drawImage(box, picture);
        }
        if (!label.isEmpty()) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(12);
            p_.setFont(font);
            p_.setPen(QColor(0xE0, 0xE6, 0xEC));
            // The label box starts just below the tile and is 16 px high. Together with the 2 px
            // gap, that is the 18 px added to the row height.
            p_.drawText(QRect(box.left(), box.bottom() + 2, box.width(), 16), Qt::AlignCenter, label);
        }
        x_ += size.width() + kGap;
        rowHeight_ = std::max(rowHeight_, size.height() + (label.isEmpty() ? 0 : 18));
    }

    void newRow() {
        // An empty row adds nothing, so a heading followed by newRow(), as in each suit's first
        // row, leaves no blank band.
        if (rowHeight_ > 0) y_ += rowHeight_ + kGap;
        x_ = kMargin;
        rowHeight_ = 0;
    }

    // Includes the row still open and the bottom margin. main() uses it after the first pass to
    // size the real sheet.
    int height() const { return y_ + rowHeight_ + kMargin; }

private:
    QPainter& p_;
    int x_ = kMargin, y_ = kMargin, rowHeight_ = 0;
};

// A corner of the default table with a fanned hand, a Deck pile of the
// default back and the empty-slot marker keyed on white, as the game lays
// them out.
QImage tablePreview(const QString& root) {
    // Without the felt picture the whole preview is a null image and shows as one red 1000×250
    // tile.
    QImage felt(root + "/pics/tableau2.jpg");
    if (felt.isNull()) return {};
    QImage scene = felt.copy(0, 0, 1000, 250).convertToFormat(QImage::Format_RGB32);
    QPainter p(&scene);
    const int hand[] = {0, 4, 8, 21, 25, 29, 44, 45, 46, 51};
    int x = 20;
    for (int i = 0; i < 10; ++i) {
        p.drawImage(x, 50, keyedOut(root + QStringLiteral("/pics/cats/%1.bmp").arg(hand[i])));
        // Cards step 26 px, with 13 px more after the third and sixth cards, giving groups of 3, 3
        // and 4: x = 20, 46, 72, 111, 137, 163, 202, 228, 254, 280.
        x += 26 + ((i == 2 || i == 5) ? 13 : 0);
    }
    // Four copies, each 2 px right and 1 px down from the last, draw a pile.
    for (int j = 0; j < 4; ++j) p.drawImage(520 + 2 * j, 45 + j, keyedOut(root + "/pics/backs/custom6.bmp"));
    QImage marker(118, 159, QImage::Format_ARGB32);
    marker.fill(Qt::white);
    {
        // The painter is scoped so it ends before the alpha channel of marker is changed below.
        QPainter m(&marker);
        cardkit::paintCardBack(m, QRectF(0, 0, 118, 159), 53);
    }
    // Opaque white, the fill left where design 53 painted nothing, becomes transparent.
    marker.setAlphaChannel(marker.createMaskFromColor(0xFFFFFFFF, Qt::MaskOutColor));
    p.drawImage(690, 45, marker);
    p.drawImage(840, 45, keyedOut(root + "/pics/dogs/49.bmp"));
    return scene;
}

void layOut(Sheet& sheet, const QString& root, int libraryWidth) {
    const QSize card(118, 159);
    sheet.heading(QStringLiteral("On the table: a hand, the Deck (custom6), the empty-slot marker (53)"));
    sheet.tile(tablePreview(root), QSize(1000, 250));
    sheet.heading(QStringLiteral("Card faces (pics/cats), one row per suit"));
    for (int suit = 0; suit < 4; ++suit) {
        // One row per suit. The file number is rank × 4 + suit, so suit 1 at rank 2 reads 9.bmp.
        sheet.newRow();
        for (int rank = 0; rank < 13; ++rank)
            sheet.tile(keyedOut(root + QStringLiteral("/pics/cats/%1.bmp").arg(rank * 4 + suit)), card);
    }
    sheet.heading(QStringLiteral("Court-card themes"));
    for (const QString& theme : cardkit::courtThemes()) {
        sheet.newRow();
        // Twelve pictures, 40 to 51, per theme; only the first is labelled, with the theme's name.
        for (int n = 40; n < 52; ++n)
            sheet.tile(keyedOut(root + QStringLiteral("/pics/%1/%2.bmp").arg(theme).arg(n)), card,
                       n == 40 ? theme : QString());
    }
    sheet.heading(QStringLiteral("Card backs (pics/backs)"));
    for (const QFileInfo& file : QDir(root + "/pics/backs").entryInfoList(QDir::Files, QDir::Name))
        sheet.tile(keyedOut(file.filePath()), card, file.fileName());
    sheet.heading(QStringLiteral("Card library: back designs and faces at %1 px wide, on white").arg(libraryWidth));
    // Height keeps the 71:96 ratio with integer division: 71 → 96, 100 → 135.
    const QSize small(libraryWidth, libraryWidth * 96 / 71);
    for (int design : cardkit::backDesignNumbers()) {
        QImage img(small * 2, QImage::Format_RGB32);
        // The painter works in logical coordinates the size of small but renders at twice the
        // resolution. tile() then draws the image into a box of size small.
        img.setDevicePixelRatio(2);
        img.fill(Qt::white);
        QPainter painter(&img);
        cardkit::paintCardBack(painter, QRectF(QPointF(0, 0), small), design);
        painter.end();
        sheet.tile(img, small, QString::number(design));
    }
    for (int card : {0, 5, 22, 39, 43, 50}) {
        QImage img(small * 2, QImage::Format_RGB32);
        img.setDevicePixelRatio(2);
        img.fill(Qt::white);
        QPainter painter(&img);
        cardkit::paintCardFace(painter, QRectF(QPointF(0, 0), small), card);
        painter.end();
        sheet.tile(img, small, QString::number(card));
    }
    sheet.heading(QStringLiteral("Backgrounds (pics) and desktop cover pictures (pics/fullscreen)"));
    for (const QString& folder : {QStringLiteral("/pics"), QStringLiteral("/pics/fullscreen")}) {
        for (const QFileInfo& file : QDir(root + folder).entryInfoList(QDir::Files, QDir::Name)) {
            if (file.suffix() == QLatin1String("txt")) continue;
            QImage picture(file.filePath());
            // Width fixed at 310 px with the height scaled to keep the aspect. std::max keeps the
            // division defined when the picture failed to load and has width 0.
            sheet.tile(picture, QSize(310, 310 * picture.height() / std::max(1, picture.width())),
                       QStringLiteral("%1  %2x%3").arg(file.fileName()).arg(picture.width()).arg(picture.height()));
        }
    }
    sheet.heading(QStringLiteral("Icons"));
    for (const QString& name : {QStringLiteral("vellacard"), QStringLiteral("tessaro")})
        for (int size : {256, 64, 48})
            sheet.tile(QImage(root + QStringLiteral("/icons/%1/%2.png").arg(size).arg(name)), QSize(size, size));
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs without a display; a platform the caller
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheet <program folder> <out.png> [library card width]\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // A width below 20, or text atoi reads as 0, becomes 20.
    const int libraryWidth = argc > 3 ? std::max(20, std::atoi(argv[3])) : 71;
    // Lay out once on a scratch picture to learn the height, then for real.
    int height = 4000;
    for (int pass = 0; pass < 2; ++pass) {
        // In the first pass, tiles past 4000 px are clipped, but the Sheet still counts them, so
        // sheet.height() is the full height.
        QImage sheetImage(kSheetWidth, height, QImage::Format_RGB32);
        sheetImage.fill(kSheetColour);
        QPainter painter(&sheetImage);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        Sheet sheet(painter);
        layOut(sheet, root, libraryWidth);
        painter.end();
        if (pass == 1) return sheetImage.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
        height = sheet.height();
    }
    return 1;
}
