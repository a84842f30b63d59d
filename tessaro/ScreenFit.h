#pragma once
// Dialogs open at a comfortable size, but never larger than the screen they
// open on: on a small screen their buttons must stay in reach.
#include <QSize>

class QWidget;

namespace tessaro {

// Resizes `window` to `preferred`, capped by the available area of the screen
// it opens on (its parent's), and keeps it inside that area.
void fitToScreen(QWidget* window, QSize preferred);

}  // namespace tessaro
