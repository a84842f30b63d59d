#pragma once
// Palettes the programs' colours are checked against: the contrast of two
// colours as the web's accessibility guidelines define it, the dark Fusion
// palette (what a dark desktop gives Qt's own style), and a desktop palette
// mended where one of its pairs would be unreadable.
#include <QColor>
#include <QPalette>

namespace cardkit {

// 1 (the same) to 21 (black on white); text wants at least kReadableContrast.
double contrastRatio(const QColor& a, const QColor& b);
inline constexpr double kReadableContrast = 4.5;

QPalette darkFusionPalette();

// The palette with its alternate rows brought close to the base colour when
// the theme left them too near the text (a dark theme with light alternate
// rows); a readable palette comes back unchanged.
QPalette readablePalette(QPalette palette);

}  // namespace cardkit
