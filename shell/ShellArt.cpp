/*
 * Paints the shell's decorative art: a radial green felt, a fan of face-up cards drawn through the
 * card library and, for most banners, a title and subtitle. ArtBanner takes its size hint and
 * layout from its Kind. The Exit kind gets a taller, centred fan and no text.
 */
#include "shell/ShellArt.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QRadialGradient>

#include "cardkit/CardLibrary.h"

namespace shell {

void paintFelt(QPainter& painter, const QRectF& area) {
    // The radius is 0.75 of the longer side: for a 440 x 200 splash it is 330, and the corners lie
    // about 242 from the centre, inside the darkest band.
    QRadialGradient felt(area.center(), std::max(area.width(), area.height()) * 0.75);
    felt.setColorAt(0.0, QColor(28, 122, 68));
    felt.setColorAt(0.7, QColor(14, 84, 46));
    felt.setColorAt(1.0, QColor(6, 46, 26));
    painter.fillRect(area, felt);
}

void paintCardFan(QPainter& painter, QPointF center, int cardHeight, const QList<int>& cards, double spreadDegrees) {
    // The width keeps the library card's aspect ratio; integer division truncates it.
    const int cardWidth = cardHeight * cardkit::kLibraryCardWidth / cardkit::kLibraryCardHeight;
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        // The angles step evenly from -spread/2 to +spread/2: five cards over 40 degrees get -20,
        // -10, 0, 10 and 20, and a single card stands upright.
        const double angle = count > 1 ? -spreadDegrees / 2 + spreadDegrees * i / (count - 1) : 0.0;
        painter.save();
        // Each card pivots about a point 0.55 of a card below the centre and is drawn 1.05 of a
        // card above that pivot, so the cards turn like a fan held at its base.
        painter.translate(center.x(), center.y() + cardHeight * 0.55);
        painter.rotate(angle);
        // A soft shadow under each card lifts it off the felt.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 60));
        // The shadow sits 3 right and 4 down from its card.
        painter.drawRoundedRect(QRectF(-cardWidth / 2.0 + 3, -cardHeight * 1.05 + 4, cardWidth, cardHeight), 6, 6);
        painter.translate(-cardWidth / 2.0, -cardHeight * 1.05);
        cardkit::cdtDrawExt(painter, 0, 0, cardWidth, cardHeight, cards[i], cardkit::kModeFaceUp, qRgb(255, 255, 255));
        // save/restore undo each card's translate and rotate before the next card.
        painter.restore();
    }
}

ArtBanner::ArtBanner(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ArtBanner::sizeHint() const {
    switch (kind_) {
        case Kind::Login: return {360, 96};
        case Kind::Splash: return {440, 200};
        case Kind::About: return {380, 120};
        case Kind::Exit: return {300, 260};
    }
    return {360, 96};
}

void ArtBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();
    paintFelt(painter, area);

    // Ace of spades, then kings and queens: the card index is rank-major, suit-minor.
    const QList<int> hand = {3, 51, 50, 49, 48};
    const bool tall = kind_ == Kind::Exit;
    // The fan's cards reach half a card above and below its centre (plus the tilt).
    const int cardHeight = tall ? int(area.height() * 0.62) : int(area.height() * 0.66);
    const QPointF fanCenter = tall ? QPointF(area.center().x(), area.height() * 0.42)
                                   : QPointF(area.width() - cardHeight * 0.85, area.height() * 0.14 + cardHeight * 0.5);
    paintCardFan(painter, fanCenter, cardHeight, hand, tall ? 48 : 40);

    if (kind_ == Kind::Exit) return;
    QFont title = font();
    title.setPointSizeF(kind_ == Kind::Splash ? 30 : 22);
    title.setBold(true);
    painter.setFont(title);
    const QRectF titleArea(18, 0, area.width() * 0.6, area.height() * (kind_ == Kind::Splash ? 0.55 : 0.62));
    painter.setPen(QColor(0, 0, 0, 110));
    // The title is drawn twice: first 2 pixels down and right in translucent black as a shadow,
    // then in cream on top.
    painter.drawText(titleArea.translated(2, 2), Qt::AlignLeft | Qt::AlignBottom, "Vellacard");
    painter.setPen(QColor(250, 244, 220));
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignBottom, "Vellacard");

    QFont subtitle = font();
    subtitle.setPointSizeF(kind_ == Kind::Splash ? 12 : 10);
    subtitle.setLetterSpacing(QFont::PercentageSpacing, 115);
    painter.setFont(subtitle);
    painter.setPen(QColor(214, 232, 200));
    const QRectF subArea(20, titleArea.bottom() + 2, area.width() * 0.6, 28);
    painter.drawText(subArea, Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("shell::ArtBanner", "GIN RUMMY"));
}

}  // namespace shell
