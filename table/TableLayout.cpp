/*
 * Computes the pixel rectangles of the gin table from the drawing area, the card size and the
 * spacing, rounding fractions half to even. handsAndReject sizes the computer's hand and the
 * Reject stack. layoutTable or firstLayout then place the player's hand and move the Reject stack.
 * placeCommon derives the draw slots, Deck, score panel and status strips from those rectangles,
 * so it has to run last. fittedClientSize scales a finished table to the screen.
 */
#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace table {

// Examples: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3. For -0.5 the floor is -1, whose remainder -1
// is not even, so the result is 0.
int roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return static_cast<int>(floor) + 1;
    if (fraction < 0.5) return static_cast<int>(floor);
    const int lower = static_cast<int>(floor);
    return lower % 2 == 0 ? lower : lower + 1;
}

int cardSpacingFor(int cardSpacing, int cardWidth) {
    // Any stored value below 1 counts as unset. With a card width of 100 the fallback is 22.
    return cardSpacing >= 1 ? cardSpacing : roundHalfEven(0.22 * cardWidth);
}

int spreadCardSpacing(int tableWidth, int spacing, int cardWidth) {
    // The hand starts at a tenth of the width and its drawn card ends a
    // twentieth short of the right edge: 10 steps, 2 half steps for the gaps,
    // one step to the drawn card, and two card widths.
    constexpr double kSteps = 12.0;
    // Example: a 1000-pixel table with 100-pixel cards leaves 650 pixels, which gives 54 per step
    // unless spacing is larger.
    const double room = 0.85 * tableWidth - 2.0 * cardWidth;
    return std::max(spacing, static_cast<int>(std::floor(room / kSteps)));
}

int cardRaiseFor(int cardHeight) { return roundHalfEven(0.2 * cardHeight); }

int addHalfStep(int x, int cardSpacing) { return roundHalfEven(x + cardSpacing / 2.0); }

HandPositions handPositions(int cardSpacing, int gapA, int gapB, int cardWidth) {
    HandPositions p;
    int x = 0;
    // With spacing 20 and gaps after cards 2 and 5, the left edges run 0, 20, 40, 70, 90, 110, 140
    // and so on. Each strip ends at the next card's left edge, and the last card's strip ends at
    // its own right edge.
    for (int i = 0; i < 10; ++i) {
        p.left[i] = x;
        x += cardSpacing;
        if (i == gapA || i == gapB) x = addHalfStep(x, cardSpacing);
        p.right[i] = i == 9 ? p.left[i] + cardWidth : x;
    }
    return p;
}

HandPositions evenPositions(int cardSpacing, int cardWidth) { return handPositions(cardSpacing, -1, -1, cardWidth); }

namespace {

QSize handSize(int cardSpacing) { return {10 * cardSpacing + cardkit::kCardWidth, cardkit::kCardHeight}; }

// The places both layouts share: the hands' draw slots, the Deck beside the
// Reject stack, the score panel beside the Deck and the status line.
void placeCommon(TableLayout& t, QSize scorePanelSize, const BorderMetrics& border) {
    const int W = t.area.width();
    const int H = t.area.height();
    // QRect::right() is the last pixel column, hence the +1, so the slot starts exactly one
    // spacing past the hand.
    t.computerDraw = QRect(t.computerHand.right() + 1 + t.cardSpacing, t.computerHand.top(), cardkit::kCardWidth,
                           cardkit::kCardHeight);
    // Starts cardRaise below the hand's top, which is the extra height of the player's hand
    // rectangle.
    t.playerDraw = QRect(t.playerHand.right() + 1 + t.cardSpacing, t.playerHand.top() + t.cardRaise,
                         cardkit::kCardWidth, cardkit::kCardHeight);
    const QSize deckSize(roundHalfEven(1.1 * cardkit::kCardWidth), roundHalfEven(1.1 * cardkit::kCardHeight));
    // The Deck starts half a Reject width to the right of the Reject stack.
    t.deck = QRect(QPoint(roundHalfEven(t.reject.left() + 1.5 * t.reject.width()), t.reject.top()), deckSize);
    int panelLeft = t.deck.left() + 2 * t.deck.width();
    // Pulls the panel left so its right edge stays 30 pixels inside the area, overriding the
    // two-Deck-widths offset when that would reach further.
    if (W - scorePanelSize.width() - 30 < panelLeft) panelLeft = W - scorePanelSize.width() - 30;
    // Centres the panel vertically on the Deck.
    const int panelTop = roundHalfEven(t.deck.top() + t.deck.height() / 2.0 - scorePanelSize.height() / 2.0);
    t.scorePanel = QRect(QPoint(panelLeft, panelTop), scorePanelSize);
    t.status = QRect(12, H - border.bottom - border.statusHeight, W - 24, border.statusHeight);
    t.bottomStrip = QRect(0, H - border.bottom - (border.statusHeight - 1) - border.bottom, W, border.bottom);
}

TableLayout handsAndReject(QSize area, int cardSpacing) {
    TableLayout t;
    t.area = area;
    t.cardSpacing = cardSpacing;
    // Uses the default card height, not any size passed in.
    t.cardRaise = cardRaiseFor();
    const QSize hand = handSize(cardSpacing);
    const int W = area.width();
    const int H = area.height();
    t.computerHand = QRect(QPoint(roundHalfEven(0.1 * W), roundHalfEven(0.05 * H)), hand);
    // Placed at the origin; each caller moves it afterwards.
    t.reject = QRect(0, 0, roundHalfEven(1.3 * cardkit::kCardWidth), roundHalfEven(1.1 * cardkit::kCardHeight));
    return t;
}

}  // namespace

TableLayout layoutTable(QSize area, int cardSpacing, QSize scorePanelSize, const BorderMetrics& border) {
    TableLayout t = handsAndReject(area, cardSpacing);
    const int W = area.width();
    const int H = area.height();
    const QSize player(t.computerHand.width(), cardkit::kCardHeight + t.cardRaise);
    // Puts the hand's bottom 30 pixels above 95% of the height.
    t.playerHand = QRect(QPoint(roundHalfEven(0.1 * W), roundHalfEven(0.95 * H - player.height() - 30)), player);
    t.reject.moveTo(roundHalfEven(0.15 * W), roundHalfEven(H / 2.0 - t.reject.height() / 2.0 - 12));
    placeCommon(t, scorePanelSize, border);
    return t;
}

TableLayout firstLayout(QSize area, int cardSpacing, QSize scorePanelSize, const BorderMetrics& border) {
    TableLayout t = handsAndReject(area, cardSpacing);
    const int W = area.width();
    const int H = area.height();
    const QSize player(t.computerHand.width(), cardkit::kCardHeight + t.cardRaise);
    // The value is floored rather than rounded. The tiny addition stops a value that should be
    // whole from flooring one below.
    t.playerHand =
        QRect(QPoint(roundHalfEven(0.1 * W), static_cast<int>(std::floor(0.95 * H - player.height() + 1e-9))), player);
    t.reject.moveTo(roundHalfEven(1.5 * t.computerHand.left()), roundHalfEven(H / 2.0 - t.reject.height() / 2.0));
    placeCommon(t, scorePanelSize, border);
    return t;
}

QSize fittedClientSize(QSize table, int menuBarHeight, QSize frameExtra, QSize available, QSize minimum) {
    // An empty table size skips the scaling and returns minimum.
    if (table.isEmpty()) return minimum;
    const double roomW = available.width() - frameExtra.width();
    const double roomH = available.height() - frameExtra.height() - menuBarHeight;
    // The scale never exceeds 1, so a table that fits keeps its size. The menu bar height is added
    // after scaling and is not scaled.
    const double scale = std::min({1.0, roomW / table.width(), roomH / table.height()});
    // A hair above the product keeps an exact fit from flooring one pixel short.
    const QSize client(static_cast<int>(std::floor(table.width() * scale + 1e-6)),
                       static_cast<int>(std::floor(table.height() * scale + 1e-6)) + menuBarHeight);
    return client.expandedTo(minimum);
}

}  // namespace table
