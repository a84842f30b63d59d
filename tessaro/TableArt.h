#pragma once
// The pictures built into the program: the table shown until a background
// file is loaded, its border, and the exit dialog's picture.
#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace tessaro {

class CardSprites;

inline constexpr int kBorderTopHeight = 8;

// The built-in table: 677 x 402 pixels of green baize.
QPixmap builtInTablePicture();

// The frame around the drawing area: a top strip kBorderTopHeight high,
// a bottom strip and the two sides.
void paintTableBorder(QPainter& painter, const QRect& area);

// A fan of cards on baize, for the exit dialog.
QPixmap exitDialogPicture(CardSprites& sprites, QSize size);

}  // namespace tessaro
