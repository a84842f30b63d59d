/*
 * Steps a card from start to end, one pixel per step along the longer axis while the other
 * coordinate follows by a fixed fraction; at() rebuilds any step from the constructor's values
 * alone, so steps can be asked in any order.
 */
#include "tutor/FlightSteps.h"

#include <cmath>
#include <cstdlib>

namespace tutor {

FlightSteps::FlightSteps(QPoint start, QPoint end) : start_(start), end_(end) {
    const int dx = std::abs(end.x() - start.x());
    const int dy = std::abs(end.y() - start.y());
    // Ties go to y: from (0,0) to (3,3) y is the major axis.
    xMajor_ = dy < dx;
    const int major = xMajor_ ? dx : dy;
    const int minor = xMajor_ ? dy : dx;
    count_ = major;
    minorStep_ = major == 0 ? 0.0f : static_cast<float>(minor) / static_cast<float>(major);
    const bool majorBack = xMajor_ ? end.x() < start.x() : end.y() < start.y();
    const bool minorBack = xMajor_ ? end.y() < start.y() : end.x() < start.x();
    majorStep_ = majorBack ? -1 : 1;
    if (minorBack) minorStep_ = -minorStep_;
}

QPoint FlightSteps::at(int step) const {
    if (step >= count_) return end_;
    float minor = static_cast<float>(xMajor_ ? start_.y() : start_.x());
    for (int i = 0; i < step; ++i) minor += minorStep_;
    // From (0,0) to (4,2) the minor step is 0.5, so at(3) sums to 1.5, floors to 1 and gives
    // (3,1); a zero-length flight has count 0 and every step is the end.
    const int drawnMinor = static_cast<int>(std::floor(minor));
    const int major = (xMajor_ ? start_.x() : start_.y()) + step * majorStep_;
    return xMajor_ ? QPoint(major, drawnMinor) : QPoint(drawnMinor, major);
}

}  // namespace tutor
