/*
 * Steps a card from start to end one pixel at a time along the axis with the larger distance,
 * moving the other coordinate by a fractional step each time, and gives the rectangle each drawn
 * position dirties.
 */
#include "cardkit/FlightPath.h"

#include <QRect>
#include <cmath>
#include <cstdlib>

namespace cardkit {

FlightPath::FlightPath(QPoint start, QPoint end) : start_(start), end_(end) {
    const int dx = std::abs(end.x() - start.x());
    const int dy = std::abs(end.y() - start.y());
    // Ties go to y, so a diagonal or a zero-length flight is y-major. For start (0,0) and end
    // (100,40): x-major, 100 steps, minor step 0.4.
    xMajor_ = dy < dx;
    if (xMajor_) {
        count_ = dx;
        minorStep_ = static_cast<double>(dy) / dx;
        majorStep_ = end.x() < start.x() ? -1 : 1;
        if (end.y() < start.y()) minorStep_ = -minorStep_;
    } else {
        count_ = dy;
        // Guards the zero-length flight, where count_ stays 0 and at() returns end for every step
        // of zero or more.
        minorStep_ = dy == 0 ? 0.0 : static_cast<double>(dx) / dy;
        majorStep_ = end.y() < start.y() ? -1 : 1;
        if (end.x() < start.x()) minorStep_ = -minorStep_;
    }
}

QPoint FlightPath::at(int step) const {
    // The last step and any later one land exactly on end, whatever rounding the float sum left.
    if (step >= count_) return end_;
    // Accumulated the way the flight adds it up step by step, so the drawn
    // minor coordinate matches a running float sum.
    float minor = static_cast<float>(xMajor_ ? start_.y() : start_.x());
    const float minorStep = static_cast<float>(minorStep_);
    for (int i = 0; i < step; ++i) minor += minorStep;
    // floor rather than rounding, so a minor sum of 39.9 draws at 39; negative sums also go down.
    const int drawnMinor = static_cast<int>(std::floor(minor));
    const int major = (xMajor_ ? start_.x() : start_.y()) + step * majorStep_;
    return xMajor_ ? QPoint(major, drawnMinor) : QPoint(drawnMinor, major);
}

QRect FlightPath::trailRect(QPoint p, QSize card) const {
    QPoint origin = p;
    if (movesDown()) {
        // Moving down-right, the extra 10 pixels lie above and to the left; down-left, above;
        // up-right, to the left; up-left, the origin stays and they lie below and to the right.
        origin = movesRight() ? p - QPoint(10, 10) : p - QPoint(0, 10);
    } else if (movesRight()) {
        origin = p - QPoint(10, 0);
    }
    return QRect(origin, card + QSize(10, 10));
}

}  // namespace cardkit
