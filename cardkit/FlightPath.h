#pragma once
// The path of a card flight: one pixel of the major axis per step, the minor
// coordinate kept in a float accumulator and drawn at its integer part.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace cardkit {

class FlightPath {
public:
    FlightPath(QPoint start, QPoint end);

    int stepCount() const { return count_; }
    // Where the card is drawn at step i (1..stepCount()).
    QPoint at(int step) const;
    QPoint start() const { return start_; }
    QPoint end() const { return end_; }
    // The card lands with its transparent corners masked during the last five steps.
    bool isMaskedStep(int step) const { return step > count_ - 5; }
    bool movesDown() const { return start_.y() < end_.y(); }
    bool movesRight() const { return start_.x() < end_.x(); }

    // The card's rectangle widened by 10 pixels toward where it came from:
    // what has to be repainted for the card drawn at `topLeft`.
    QRect trailRect(QPoint topLeft, QSize card) const;

private:
    QPoint start_;
    QPoint end_;
    int count_ = 0;
    bool xMajor_ = true;
    double minorStep_ = 0;
    int majorStep_ = 1;
};

}  // namespace cardkit
