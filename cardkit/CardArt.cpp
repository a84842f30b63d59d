/*
 * Paints card faces and backs as vectors on a 118 x 159 design grid scaled into any box, and can
 * turn either into a key-coloured picture. paintCardFace maps the grid onto the box and draws the
 * white rounded body. It then adds one large ace pip, the pip layout of ranks 2-10, or a court
 * figure, and finally the corner index twice, once upright and once with the painter turned about
 * the far corner. paintCardBack only maps the grid and hands over to the back designs. keyed
 * paints into a transparent image and flattens its alpha into the key colour or a blend over the
 * border grey.
 */
#include "cardkit/CardArt.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <array>
#include <functional>

#include "cardkit/BackDesigns.h"
#include "cardkit/CourtFigures.h"
#include "cardkit/SuitSymbols.h"

namespace cardkit {
namespace {

const QColor kFaceWhite(0xFF, 0xFF, 0xFF);
const QColor kBorderGrey(0x70, 0x70, 0x78);
constexpr double kCornerRadius = 7.0;

// Cards are numbered rank-major, so card / 4 + 1 gives 1 for cards 0-3 (aces) and 13 for 48-51
// (kings); card 37 gives 9 + 1 = 10.
int rankOf(int card) { return card / 4 + 1; }

QString rankText(int rank) {
    switch (rank) {
        case 1: return QStringLiteral("A");
        case 11: return QStringLiteral("J");
        case 12: return QStringLiteral("Q");
        case 13: return QStringLiteral("K");
        default: return QString::number(rank);
    }
}

// The rank as an outline that fits `box` (kept centred, never wider than
// the box), so the index looks the same whatever font the system offers.
QPainterPath rankPath(int rank, const QRectF& box) {
    // Each rank's outline is built once at 100 pixels, and later calls only transform the cached
    // copy.
    static QHash<int, QPainterPath> cache;
    if (!cache.contains(rank)) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(100);
        font.setBold(true);
        // "10" has two glyphs, so it is narrowed more than the other ranks to fit the same corner.
        font.setStretch(rank == 10 ? QFont::ExtraCondensed : QFont::SemiCondensed);
        QPainterPath text;
        text.addText(0, 0, font, rankText(rank));
        cache.insert(rank, text);
    }
    const QPainterPath& text = cache[rank];
    const QRectF bounds = text.boundingRect();
    // One scale for both axes keeps the glyph's shape: bounds of 60 x 70 in a 14 x 17 box give
    // min(0.233, 0.243) = 0.233, so the width fills and the height is about 16.3.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // The calls compose so that points are first moved to put the glyph's centre at the origin,
    // then scaled, then moved to the box centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(text);
}

// The rank and a small suit symbol in the top-left corner; the painter is
// turned for the bottom-right one.
void paintIndex(QPainter& painter, int card) {
    const Suit suit = suitOfCard(card);
    const int rank = rankOf(card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    // The box is centred on x = 11.5 either way: 3 to 20 for the wider "10", 4.5 to 18.5 for the
    // others.
    const double width = rank == 10 ? 17.0 : 14.0;
    painter.drawPath(rankPath(rank, QRectF(11.5 - width / 2, 5, width, 17)));
    // The suit symbol sits below the rank, whose box ends at y = 22.
    painter.drawPath(suitSymbol(suit, QRectF(5, 25, 13, 14)));
}

// Where the pips of the number cards stand, as fractions of the pip area
// (column 0-1, row 0-1). Pips below the middle are printed upside down.
const std::vector<QPointF>& pipLayout(int rank) {
    // Built once on first use. Only entries 2-10 are filled, because aces go to paintAce and court
    // cards to the court figures.
    static const std::array<std::vector<QPointF>, 11> layouts = [] {
        std::array<std::vector<QPointF>, 11> l;
        const std::vector<QPointF> corners = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        const std::vector<QPointF> sixes = {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
        l[2] = {{0.5, 0}, {0.5, 1}};
        l[3] = {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
        l[4] = corners;
        l[5] = corners;
        l[5].push_back({0.5, 0.5});
        l[6] = sixes;
        l[7] = sixes;
        // Seven and eight add middle pips at a quarter and three quarters of the height; the one
        // at 0.75 lies below the middle and so is printed turned.
        l[7].push_back({0.5, 0.25});
        l[8] = sixes;
        l[8].push_back({0.5, 0.25});
        l[8].push_back({0.5, 0.75});
        // Nine and ten share four rows on each side, at thirds of the height. Nine then adds one
        // centre pip, and ten adds two at 1/6 and 5/6.
        for (double row : {0.0, 1.0 / 3, 2.0 / 3, 1.0}) {
            l[9].push_back({0, row});
            l[9].push_back({1, row});
            l[10].push_back({0, row});
            l[10].push_back({1, row});
        }
        l[9].push_back({0.5, 0.5});
        l[10].push_back({0.5, 1.0 / 6});
        l[10].push_back({0.5, 5.0 / 6});
        return l;
    }();
    return layouts[rank];
}

// Translating before rotating turns the pip about its own centre, so a turned pip stays in place;
// save and restore leave the caller's transform unchanged.
void paintPip(QPainter& painter, Suit suit, const QPointF& centre, QSizeF size, bool turned) {
    painter.save();
    painter.translate(centre);
    if (turned) painter.rotate(180);
    painter.drawPath(suitSymbol(suit, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height())));
    painter.restore();
}

void paintPips(QPainter& painter, int card) {
    const Suit suit = suitOfCard(card);
    // The pip area spans x 35-83 and y 32-127; layout point (1, 1/3) lands at (83, 63.7).
    const QRectF area(35, 32, 48, 95);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    for (const QPointF& at : pipLayout(rankOf(card))) {
        const QPointF centre(area.left() + at.x() * area.width(), area.top() + at.y() * area.height());
        // Only rows strictly below the middle are turned, so a centre pip at 0.5 stays upright.
        paintPip(painter, suit, centre, QSizeF(21, 23), at.y() > 0.5);
    }
}

void paintAce(QPainter& painter, int card) {
    const Suit suit = suitOfCard(card);
    const QPointF centre(kArtWidth / 2.0, kArtHeight / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(suit));
    // The pen is switched off and the brush restored before the pip, because paintPip fills with
    // whatever brush is current.
    if (suit == Suit::Spades) {
        // The ace of spades carries a larger, ringed pip.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(suitInk(suit), 1.2));
        painter.drawEllipse(centre, 33, 33);
        painter.setPen(QPen(suitInk(suit), 0.6, Qt::DotLine));
        painter.drawEllipse(centre, 36.5, 36.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(suitInk(suit));
        paintPip(painter, suit, centre, QSizeF(48, 52), false);
        return;
    }
    paintPip(painter, suit, centre, QSizeF(44, 48), false);
}

void paintBody(QPainter& painter) {
    painter.setPen(QPen(kBorderGrey, 1.0));
    painter.setBrush(kFaceWhite);
    // cardOutline insets half a unit, so the 1-unit border pen stays inside the grid.
    painter.drawPath(cardOutline(QRectF(0, 0, kArtWidth, kArtHeight)));
}

// Maps the 118 x 159 design grid onto `box`.
void mapGridTo(QPainter& painter, const QRectF& box) {
    // Translating first keeps the box's top-left in the caller's units, and the scale then applies
    // only to grid units; a 71-wide box scales by 71 / 118, about 0.60.
    painter.translate(box.topLeft());
    painter.scale(box.width() / kArtWidth, box.height() / kArtHeight);
}

QImage keyed(QSize size, QRgb key, const std::function<void(QPainter&, const QRectF&)>& paint) {
    QImage art(size, QImage::Format_ARGB32_Premultiplied);
    // The image starts transparent, so afterwards each pixel's alpha is its coverage by the card.
    art.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting has ended before the pixels are read.
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(0, 0, size.width(), size.height()));
    }
    // Pixels mostly outside the outline become the key; the rest are laid
    // over the border colour so the edge keeps its smoothness without a fringe.
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(art.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int a = qAlpha(src[x]);
            // Take alpha 200: the premultiplied colour gets 55/255 of the grey added, 112 * 55 /
            // 255 = 24 per channel, which composites the pixel over the border grey. Pixels with
            // alpha below 128 become the key.
            if (a < 128) {
                dst[x] = key;
                continue;
            }
            const int rest = 255 - a;
            dst[x] =
                qRgb(qRed(src[x]) + kBorderGrey.red() * rest / 255, qGreen(src[x]) + kBorderGrey.green() * rest / 255,
                     qBlue(src[x]) + kBorderGrey.blue() * rest / 255);
            // A blend that happens to match the key in RGB gets the low bit of its green flipped,
            // so no pixel inside the card can be masked away.
            if ((dst[x] | 0xFF000000) == (key | 0xFF000000)) dst[x] ^= 0x00000100;  // never the key inside
        }
    }
    return out;
}

}  // namespace

QStringList courtThemes() {
    return {QStringLiteral("cats"), QStringLiteral("dogs"), QStringLiteral("cars"), QStringLiteral("spring"),
            QStringLiteral("holidays")};
}

QPainterPath cardOutline(const QRectF& box) {
    // The scale comes from the width alone: a 236-wide box gives scale 2, an inset of 1 and a
    // corner radius of 14.
    const double scale = box.width() / kArtWidth;
    QPainterPath path;
    path.addRoundedRect(box.adjusted(0.5 * scale, 0.5 * scale, -0.5 * scale, -0.5 * scale), kCornerRadius * scale,
                        kCornerRadius * scale);
    return path;
}

void paintCardFace(QPainter& painter, const QRectF& box, int card, const QString& theme) {
    // A card outside 0-51 draws nothing and leaves the painter untouched.
    if (card < 0 || card > 51) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    mapGridTo(painter, box);
    paintBody(painter);
    const int rank = rankOf(card);
    if (rank == 1) {
        paintAce(painter, card);
    } else if (rank <= 10) {
        paintPips(painter, card);
    } else {
        paintCourtFigure(painter, QRectF(23, 17, 72, 125), card, theme);
    }
    paintIndex(painter, card);
    // Translating to the far corner and then rotating maps (x, y) to (118 - x, 159 - y), so the
    // second index lands bottom-right and upside down.
    painter.translate(kArtWidth, kArtHeight);
    painter.rotate(180);
    paintIndex(painter, card);
    painter.restore();
}

void paintCardBack(QPainter& painter, const QRectF& box, int design) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    mapGridTo(painter, box);
    paintBackDesign(painter, QRectF(0, 0, kArtWidth, kArtHeight), design);
    painter.restore();
}

QImage keyedCardFace(int card, const QString& theme, QSize size, QRgb key) {
    // The lambda captures by reference, which works because keyed uses it only during this call.
    return keyed(size, key, [&](QPainter& p, const QRectF& box) { paintCardFace(p, box, card, theme); });
}

QImage keyedCardBack(int design, QSize size, QRgb key) {
    return keyed(size, key, [&](QPainter& p, const QRectF& box) { paintCardBack(p, box, design); });
}

}  // namespace cardkit
