// The chart's polar projection of the sky: north up, east right, the zenith
// at the centre and the horizon at the rim.

#include <gtest/gtest.h>

#include "chart/polar_projection.h"

namespace {

struct ProjectionCase {
    double bearing;
    double zenith;
    double x;  // on a frame centred at (100, 200) with a horizon radius of 90
    double y;
    const char* why;
};

TEST(PolarProjection, NorthUpEastRightZenithAtTheCentre) {
    const chart::PolarFrame frame{100.0, 200.0, 90.0};
    const ProjectionCase cases[] = {
        {0.0, 0.0, 100.0, 200.0, "the zenith is the centre, whatever the bearing"},
        {123.0, 0.0, 100.0, 200.0, "the zenith has no bearing"},
        {0.0, 90.0, 100.0, 110.0, "north on the horizon: top of the rim"},
        {90.0, 90.0, 190.0, 200.0, "east: right"},
        {180.0, 45.0, 100.0, 245.0, "south at 45 degrees: halfway down"},
        {270.0, 30.0, 70.0, 200.0, "west: left, a third of the way out"},
        {45.0, 60.0, 100.0 + 60.0 * 0.70710678118654752, 200.0 - 60.0 * 0.70710678118654752, "north-east"},
    };
    for (const ProjectionCase& c : cases) {
        const chart::ChartPoint point = chart::project(frame, c.bearing, c.zenith);
        EXPECT_NEAR(point.x, c.x, 1e-9) << c.why;
        EXPECT_NEAR(point.y, c.y, 1e-9) << c.why;
    }
    EXPECT_TRUE(chart::aboveHorizon(89.99));
    EXPECT_FALSE(chart::aboveHorizon(90.0));  // on the horizon is not above it
}

}  // namespace
