#pragma once
// Where everything of the gin table goes for a given drawing area: the two
// hands, the draw slots, the Reject stack, the Deck, the score panel and the
// status line, and the card positions inside a hand.
#include <QRect>
#include <QSize>
#include <array>

#include "cardkit/CardSize.h"

namespace table {

// Layout arithmetic rounds halves to the even neighbour.
int roundHalfEven(double value);

// cardSpacing: the stored spacing when it is 1 or more, else 0.22 x card width.
int cardSpacingFor(int cardSpacing, int cardWidth = cardkit::kCardWidth);
// The spacing of a hand spread over the table's width: ten cards, their two
// half-step gaps and the drawn card beside them fill it from the hand's left
// edge to a margin at the right. Never below `spacing`.
int spreadCardSpacing(int tableWidth, int spacing, int cardWidth = cardkit::kCardWidth);

// cardRaise: the lift zone of the player's hand, 0.2 x card height.
int cardRaiseFor(int cardHeight = cardkit::kCardHeight);

// x advanced by half a spacing step, a half going to the even neighbour.
int addHalfStep(int x, int cardSpacing);

// Left edges and clickable strip ends of the ten cards of a hand with a
// half-step gap after the cards at gapA and gapB (-1: no gap).
struct HandPositions {
    std::array<int, 10> left{};
    std::array<int, 10> right{};
};
HandPositions handPositions(int cardSpacing, int gapA = 2, int gapB = 5, int cardWidth = cardkit::kCardWidth);
// The same without any gap: every card one step after the previous.
HandPositions evenPositions(int cardSpacing, int cardWidth = cardkit::kCardWidth);

// Thicknesses of the border pictures and the status strip.
struct BorderMetrics {
    int top = 14;
    int bottom = 14;
    int side = 14;
    int statusHeight = 26;
};

struct TableLayout {
    QSize area;
    int cardSpacing = 25;
    int cardRaise = 32;
    QRect computerHand;
    QRect playerHand;  // cardRaise taller than the computer's
    QRect computerDraw;
    QRect playerDraw;
    QRect reject;
    QRect deck;        // the Deck pile
    QRect scorePanel;  // the end-of-hand score panel
    QRect status;
    QRect bottomStrip;  // the border strip above the status line
};

// The table of a hand in progress (resetGraphics).
TableLayout layoutTable(QSize area, int cardSpacing, QSize scorePanelSize, const BorderMetrics& border = {});
// The first layout of a run (FirstInit): the player's hand sits lower and the
// Reject stack is centred on the table's height.
TableLayout firstLayout(QSize area, int cardSpacing, QSize scorePanelSize, const BorderMetrics& border = {});

// The first size of the main window's client area (table and menu bar): the
// table at its own size when the window fits the screen's available area with
// its frame, else scaled down keeping its shape; never below `minimum`.
QSize fittedClientSize(QSize table, int menuBarHeight, QSize frameExtra, QSize available, QSize minimum);

}  // namespace table
