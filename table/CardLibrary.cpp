/*
 * Provides cdt-style card drawing entry points on a QPainter. Init reports the fixed library card
 * size. Draw and drawExt fill the box with the given colour, then outline a rounded white face or
 * a blue back. Term does nothing.
 */
#include "table/CardLibrary.h"

#include <QColor>
#include <QRectF>

namespace table {

bool isLibraryBackDesign(int design) {
  return design >= 53 && design <= 67;
}

bool cdtInit(int32_t& width, int32_t& height) {
  width = kLibraryCardWidth;
  height = kLibraryCardHeight;
  return true;
}

bool cdtDraw(QPainter& surface, int x, int y, int card, int mode, QRgb colour) {
  return cdtDrawExt(surface, x, y, kLibraryCardWidth, kLibraryCardHeight, card, mode, colour);
}

bool cdtDrawExt(QPainter& surface, int x, int y, int width, int height, int card, int mode,
                QRgb colour) {
  const bool faceUp = mode == kModeFaceUp && card >= 0 && card < 52;
  const bool faceDown = mode == kModeFaceDown && isLibraryBackDesign(card);
  // Any other mode, or a card number outside its range, is refused with false and nothing is
  // painted.
  if (!faceUp && !faceDown) return false;
  const QRectF box(x, y, width, height);
  surface.save();
  surface.fillRect(box, QColor::fromRgb(colour));
  surface.setRenderHint(QPainter::Antialiasing);
  surface.setPen(Qt::black);
  surface.setBrush(faceUp ? QColor(Qt::white) : QColor(30, 60, 140));
  surface.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  surface.restore();
  return true;
}

bool cdtTerm() {
  return true;
}

}  // namespace table
