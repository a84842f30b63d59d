#pragma once
// The path of a card flight: one pixel of the major axis per step, the minor
// coordinate kept in a float accumulator and drawn at its integer part.
#include <QPoint>

namespace tutor {

class FlightSteps {
public:
    FlightSteps(QPoint start, QPoint end);
    int count() const { return count_; }
    // Where the card is at step i (1..count()); the last step is the end.
    QPoint at(int step) const;

private:
    QPoint start_;
    QPoint end_;
    int count_ = 0;
    bool xMajor_ = true;
    float minorStep_ = 0;
    int majorStep_ = 1;
};

}  // namespace tutor
