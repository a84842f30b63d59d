#pragma once
// Our own card-drawing library. It keeps the calling convention of the classic
// card library both programs were written against: start it to learn the card
// size, draw a card face up (mode 0, card 0-51) or a back design face down
// (mode 1), stretched or at the natural size, and end it at exit.
//
// Everything is drawn as vectors at the resolution the card lands in, so
// cards stay crisp on high-density devices and under scaling painters.
#include <QPainter>
#include <QRgb>
#include <cstdint>

namespace cardkit {

// The card size of the library: the classic 71 x 96.
inline constexpr int32_t kLibraryCardWidth = 71;
inline constexpr int32_t kLibraryCardHeight = 96;

// Drawing modes.
inline constexpr int kModeFaceUp = 0;
inline constexpr int kModeFaceDown = 1;

// Back designs the library knows (mode 1).
bool isLibraryBackDesign(int design);

// Starts the library and fills in its card size. Always succeeds.
bool cdtInit(int32_t& width, int32_t& height);

// Draws at (x, y) in the library's card size. `colour` fills what lies
// outside the rounded card outline (the programs pass white).
// Returns false for a card or design the library does not know.
bool cdtDraw(QPainter& surface, int x, int y, int card, int mode, QRgb colour);

// As cdtDraw, stretched to width x height.
bool cdtDrawExt(QPainter& surface, int x, int y, int width, int height, int card, int mode, QRgb colour);

// Ends the library.
bool cdtTerm();

}  // namespace cardkit
