#pragma once
// The framed figures of the jacks, queens and kings, with each theme's motif
// and palette.
#include <QPainter>
#include <QRectF>
#include <QString>

namespace cardkit {

// Paints the figure panel of court card `card` (40-51) into `frame`, a box on
// the 118 x 159 card grid.
void paintCourtFigure(QPainter& painter, const QRectF& frame, int card, const QString& theme);

}  // namespace cardkit
