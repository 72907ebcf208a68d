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

#include "chart/chart_point.h"
#include "chart/sky_model.h"

namespace chart {

struct PolarFrame {
    double centreX = 0.0;
    double centreY = 0.0;
    double horizonRadius = 0.0;  // drawing units from the centre to the horizon
};

// `bearing` in degrees from north through east, `zenith` in degrees.
ChartPoint project(const PolarFrame& frame, double bearing, double zenith);

}  // namespace chart
