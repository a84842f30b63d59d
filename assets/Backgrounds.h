#pragma once
// The table backgrounds and the desktop cover pictures.
#include <QColor>
#include <QImage>
#include <QSize>

namespace assets {

// Size of every table background: room for the rummy table with two hands of
// ten 118 x 159 cards, the draw slots, the Deck, the Reject stack and the
// score panel.
inline constexpr QSize kTableSize(1024, 768);

QImage feltTable(QSize size, QColor base, uint32_t seed);
QImage woodTable(QSize size, QColor light, QColor dark, uint32_t seed);
QImage beach(QSize size, bool evening);
QImage winter(QSize size);
QImage autumnWoods(QSize size);
// The picture of the desktop cover: a dark, quiet field of faint suits.
QImage desktopCover(QSize size);

}  // namespace assets
