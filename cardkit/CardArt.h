#pragma once
// Drawing of card faces and backs, shared by the card-drawing library and the
// generator of the card pictures, so that both look alike.
//
// Every card is designed on a 118 x 159 grid (the table's card size) and
// scaled to the box it is drawn in; all drawing is vector drawing, so it is
// crisp at any size and device pixel ratio.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace cardkit {

inline constexpr int kArtWidth = 118;
inline constexpr int kArtHeight = 159;

// The transparent colour of card pictures: pure magenta.
inline constexpr QRgb kPictureKey = 0xFFFF00FF;

// The court-card themes; "cats" is the default and also owns the faces 0-39.
QStringList courtThemes();

// The rounded outline of a card filling `box`.
QPainterPath cardOutline(const QRectF& box);

// Face of card 0-51 (rank-major: 0-3 the aces, 48-51 the kings) with the
// court figures of `theme` (an unknown theme draws "cats").
void paintCardFace(QPainter& painter, const QRectF& box, int card, const QString& theme = QStringLiteral("cats"));

// Back design `design` (see BackDesigns.h), face down.
void paintCardBack(QPainter& painter, const QRectF& box, int design);

// A card picture of `size` with everything outside the card outline in the
// key colour `key`. The outline edge is blended with the card's own border,
// never with the key, so the picture has no coloured fringe after a masked
// copy.
QImage keyedCardFace(int card, const QString& theme, QSize size, QRgb key = kPictureKey);
QImage keyedCardBack(int design, QSize size, QRgb key = kPictureKey);

}  // namespace cardkit
