#pragma once
// The back designs of face-down cards.
#include <QPainter>
#include <QRectF>
#include <vector>

namespace cardkit {

// Design numbers the card-drawing library knows: 53 to 67.
//  53 is a light lattice on white: it marks empty card slots and, laid over a
//     card with white as the transparent colour, shows that card as held.
//  54 is the default back of the rummy table, 65 the one of the poker table.
const std::vector<int>& backDesignNumbers();
bool isBackDesign(int design);

// Paints the whole back (card body, border and pattern) into `box`.
void paintBackDesign(QPainter& painter, const QRectF& box, int design);

}  // namespace cardkit
