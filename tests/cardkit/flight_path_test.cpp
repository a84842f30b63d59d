/*
 * Pins how a card's flight between two points is stepped. The longer axis moves one pixel per
 * step, and the shorter axis gains a fraction that is drawn rounded toward minus infinity. The
 * last step lands exactly on the end point. The same path object decides which final steps are
 * drawn masked and how large the repaint rectangle behind the card is.
 */
#include <gtest/gtest.h>

#include "cardkit/FlightPath.h"

namespace cardkit {
namespace {

TEST(FlightPath, MajorAxisOnePixelPerStepMinorAxisByItsIntegerPart) {
    // dx 300 and dy 150 make x the major axis, so there are 300 steps with y gaining 0.5 per step;
    // y first reaches 101 at step 2.
    const cardkit::FlightPath path({100, 100}, {400, 250});
    EXPECT_EQ(path.stepCount(), 300);
    EXPECT_EQ(path.at(1), QPoint(101, 100));  // 100.5 drawn as 100
    EXPECT_EQ(path.at(2), QPoint(102, 101));
    EXPECT_EQ(path.at(3), QPoint(103, 101));
    EXPECT_EQ(path.at(300), QPoint(400, 250));
}

TEST(FlightPath, StepsRunTowardTheEndInEveryDirection) {
    const struct {
        QPoint start, end;
        int steps;
        QPoint firstStep;
    } cases[] = {
        {{400, 250}, {100, 100}, 300, {399, 249}},  // up-left: 249.5 drawn as 249 (toward minus infinity)
        {{10, 10}, {10, 200}, 190, {10, 11}},       // straight down
        {{50, 300}, {60, 100}, 200, {50, 299}},     // y major, x grows by 0.05
        {{0, 0}, {30, 30}, 30, {1, 1}},             // equal axes: both steps 1
    };
    for (const auto& c : cases) {
        const cardkit::FlightPath path(c.start, c.end);
        EXPECT_EQ(path.stepCount(), c.steps);
        EXPECT_EQ(path.at(1), c.firstStep);
        EXPECT_EQ(path.at(path.stepCount()), c.end);
    }
}

TEST(FlightPath, ZeroLengthFlightOnlyArrives) {
    const cardkit::FlightPath path({70, 80}, {70, 80});
    EXPECT_EQ(path.stepCount(), 0);
    EXPECT_EQ(path.at(0), QPoint(70, 80));
}

TEST(FlightPath, LandsMaskedOnTheLastFiveSteps) {
    const cardkit::FlightPath path({0, 0}, {100, 0});
    EXPECT_FALSE(path.isMaskedStep(95));
    EXPECT_TRUE(path.isMaskedStep(96));
    EXPECT_TRUE(path.isMaskedStep(100));
}

TEST(FlightPath, TrailWidensTowardWhereTheCardCameFrom) {
    // The trail rectangle is the card grown by 10 pixels each way and reaches back toward the
    // start. Flying down-right, its corner is 10 up and left of (50,50); flying up-left, it starts
    // at (50,50) and spans 128 by 169.
    const QSize card(118, 159);
    EXPECT_EQ(cardkit::FlightPath({0, 0}, {100, 100}).trailRect({50, 50}, card).topLeft(), QPoint(40, 40));
    EXPECT_EQ(cardkit::FlightPath({100, 0}, {0, 100}).trailRect({50, 50}, card).topLeft(), QPoint(50, 40));
    EXPECT_EQ(cardkit::FlightPath({0, 100}, {100, 0}).trailRect({50, 50}, card).topLeft(), QPoint(40, 50));
    EXPECT_EQ(cardkit::FlightPath({100, 100}, {0, 0}).trailRect({50, 50}, card), QRect(50, 50, 128, 169));
}

}  // namespace
}  // namespace cardkit
