/*
 * Runs timed waits in nested event loops, stretched by scale_, and reports whether setClosing was
 * called.
 */
#include "cardkit/Pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace cardkit {

bool Pacer::spin(int milliseconds, bool userInput) {
    if (closing_) return false;
    const auto flags = userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    // With scale 0, or a wait that rounds to zero, events already pending are handled once and
    // nothing waits.
    const int scaled = static_cast<int>(std::lround(milliseconds * scale_));
    if (scaled <= 0) {
        QCoreApplication::processEvents(flags);
    } else {
        QEventLoop loop;
        QTimer::singleShot(scaled, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(flags);
    }
    // Checked again after the wait, since an event handled during it can call setClosing.
    return !closing_;
}

bool Pacer::wait(int milliseconds) { return spin(milliseconds, true); }

bool Pacer::frame() { return spin(16, false); }

}  // namespace cardkit
