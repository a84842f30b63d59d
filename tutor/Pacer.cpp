/*
 * Runs each wait in a nested event loop, scaled by the time scale, so the window stays responsive.
 * The closing flag is checked before and after, so a closing window ends the round by exception.
 */
#include "tutor/Pacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "poker/RoundScreen.h"

namespace tutor {

void Pacer::checkClosing() const {
    if (closing_) throw poker::RoundAborted();
}

void Pacer::spin(int milliseconds, bool userInput) {
    checkClosing();
    const auto flags = userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    const int scaled = static_cast<int>(std::lround(milliseconds * scale_));
    // A scale of 0 rounds to 0 ms: pending events are handled once and the call returns.
    if (scaled <= 0) {
        QCoreApplication::processEvents(flags);
    } else {
        QEventLoop loop;
        QTimer::singleShot(scaled, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(flags);
    }
    checkClosing();
}

void Pacer::wait(int milliseconds) { spin(milliseconds, true); }

void Pacer::frame() { spin(16, false); }

}  // namespace tutor
