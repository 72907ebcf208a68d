#pragma once
// The chart's sky as a cartesian diagram: bearing across, elevation up. The
// bearing at the middle is the one the site's sun culminates toward (south
// for a northern site, north for a southern one), so the day's path is one
// unbroken arch; the diagram's two side edges are the opposite bearing (the
// edge bearing), where a path that goes round the pole leaves on one side
// and comes back on the other.
//
// In drawing units, y grows downward:
//     turn = bearing - centreBearing, taken into [-180, 180)
//     x = left + (turn + 180) / 360 * (right - left)
//     y = horizonY - (90 - zenith) / topElevation * (horizonY - topY)
// A zenith angle beyond 90 falls below the horizon line, as a tick's outer
// end and the labels under the diagram do.

#include "chart/chart_point.h"
#include "chart/sky_model.h"

namespace chart {

struct CartesianFrame {
    double left = 0.0;             // drawing units: the edge bearing on the left
    double right = 0.0;            // and again on the right
    double horizonY = 0.0;         // the horizon line, elevation 0
    double topY = 0.0;             // the top of the diagram, elevation topElevation
    double centreBearing = 180.0;  // degrees from north through east
    double topElevation = 90.0;    // degrees
};

ChartPoint project(const CartesianFrame& frame, double bearing, double zenith);

// The bearing of both side edges, [0, 360).
double edgeBearing(const CartesianFrame& frame);

// The turn from the centre bearing, in [-180, 180): the edge bearing is -180.
double turnFromCentre(const CartesianFrame& frame, double bearing);

}  // namespace chart
