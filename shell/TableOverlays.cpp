/*
 * Places the table overlays within the free band between the two hands and to the right of the
 * Deck and Reject stacks. The panel and the sheet share one scale and are centred vertically in
 * the band, the panel at its left edge and the sheet at its right. The match-over room runs from
 * the border to one gap before the panel.
 */
#include "shell/TableOverlays.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

constexpr int kGap = 10;  // between overlays, hands and the table's frame

// Sizes are rounded down, so a scaled overlay never exceeds the room it was fitted to.
QSize scaled(QSize design, double scale) {
    return {static_cast<int>(std::floor(design.width() * scale)),
            static_cast<int>(std::floor(design.height() * scale))};
}

}  // namespace

OverlayPlaces overlayPlaces(const table::TableLayout& layout, QSize panelDesign, QSize sheetDesign,
                            const table::BorderMetrics& border) {
    const int W = layout.area.width();
    // The band between the hands: below the computer's cards, above the
    // player's lift zone (a raised card reaches the top of its box).
    const int top = std::max(layout.computerHand.bottom(), layout.computerDraw.bottom()) + 1 + kGap;
    const int bottom = std::min(layout.playerHand.top(), layout.playerDraw.top()) - kGap;
    const int left = std::max(layout.deck.right(), layout.reject.right()) + 1 + kGap;
    const int right = W - border.side - kGap;
    // The band's height and width are at least 1, so the scale stays positive.
    const int height = std::max(1, bottom - top);
    const int width = std::max(1, right - left);

    OverlayPlaces places;
    // The scale is capped at 1, so overlays never grow. The width term keeps one gap between panel
    // and sheet. For example, a band 200 high with a 250-high sheet gives 0.8.
    places.scale = std::min({1.0, double(height) / std::max(panelDesign.height(), sheetDesign.height()),
                             double(width - kGap) / (panelDesign.width() + sheetDesign.width())});
    const QSize panel = scaled(panelDesign, places.scale);
    const QSize sheet = scaled(sheetDesign, places.scale);
    const int middle = top + height / 2;
    places.resultPanel = QRect(QPoint(left, middle - panel.height() / 2), panel);
    places.scoreSheet = QRect(QPoint(right - sheet.width(), middle - sheet.height() / 2), sheet);
    const int roomLeft = border.side + kGap;
    places.matchOver = QRect(roomLeft, top, std::max(1, places.resultPanel.left() - kGap - roomLeft), height);
    return places;
}

}  // namespace shell
