#pragma once
// Where the table's overlays go, so that none covers another or a hand: the
// result panel and the match's score sheet stand side by side in the band
// between the two hands, right of the Deck; the match-over dialog takes the
// band's left part, over the Reject stack and the Deck, which are out of play
// once a hand is over. All in table coordinates: the window scales them with
// the table. Each shrinks together when the band is too small for the sizes
// they were drawn for.
#include <QRect>
#include <QSize>

#include "table/TableLayout.h"

namespace shell {

struct OverlayPlaces {
    QRect resultPanel;
    QRect scoreSheet;
    QRect matchOver;     // the room the match-over dialog fits itself into
    double scale = 1.0;  // of the panel and the sheet against their design sizes
};

OverlayPlaces overlayPlaces(const table::TableLayout& layout, QSize panelDesign, QSize sheetDesign,
                            const table::BorderMetrics& border);

}  // namespace shell
