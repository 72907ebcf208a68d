#pragma once
// The chart's sky: a polar diagram with the zenith at the centre and the
// horizon at the rim, north at the top and east to the right (the sky seen
// on a map). The distance from the centre grows evenly with the zenith angle,
// so the rings of equal elevation are evenly spaced.
//
// In drawing units, y grows downward:
//     r = horizonRadius * zenith / 90
//     x = centreX + r sin(bearing)
//     y = centreY - r cos(bearing)

namespace chart {

inline constexpr double kHorizonZenith = 90.0;  // degrees: the zenith angle of the horizon

struct PolarFrame {
    double centreX = 0.0;
    double centreY = 0.0;
    double horizonRadius = 0.0;  // drawing units from the centre to the horizon
};

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

// `bearing` in degrees from north through east, `zenith` in degrees.
ChartPoint project(const PolarFrame& frame, double bearing, double zenith);

// The sun is drawn only while its zenith angle is below 90 degrees.
constexpr bool aboveHorizon(double zenith) { return zenith < kHorizonZenith; }

}  // namespace chart
