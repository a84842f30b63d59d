#include "tessaro/ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tessaro {
namespace {

// Room left for the window manager's title bar and borders.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

}  // namespace

void fitToScreen(QWidget* window, QSize preferred) {
    const QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen* screen = anchor->screen();
    if (!screen) {
        window->resize(preferred);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize room(area.width() - kFrameWidth, area.height() - kFrameHeight);
    const QSize size = preferred.boundedTo(room).expandedTo(window->minimumSizeHint());
    window->resize(size);
    // Centred on the parent where it can be, always within the screen.
    const QPoint centre = anchor != window ? anchor->geometry().center() : area.center();
    const int x = std::clamp(centre.x() - size.width() / 2, area.left(),
                             std::max(area.left(), area.right() - size.width() - kFrameWidth));
    const int y = std::clamp(centre.y() - size.height() / 2, area.top(),
                             std::max(area.top(), area.bottom() - size.height() - kFrameHeight));
    window->move(x, y);
}

}  // namespace tessaro
