#pragma once
// The sun's path over the chart: one point for every row with the sun above
// the horizon, joined in the order of the rows, which is time order.
//
// A row with the sun on or below the horizon ends a piece of the path, and
// so does a row whose zenith angle or azimuth is asterisks (its place is
// unknown): a report over more than one day, or a polar day with a dip
// below the horizon, gives several pieces rather than a line across the sky.

#include <optional>
#include <vector>

#include "chart/polar_projection.h"
#include "chart/sky_direction.h"
#include "chart/solar_report.h"

namespace chart {

struct PathPoint {
    ChartPoint at;
    double zenith = 0.0;         // degrees
    double reportAzimuth = 0.0;  // degrees, as the report shows it
    double bearing = 0.0;        // degrees from north through east
    std::optional<int> hour;     // absent when the report shows asterisks
    std::optional<int> minute;
};

struct SunPath {
    std::vector<std::vector<PathPoint>> pieces;  // none empty
    int rowsAboveHorizon = 0;
    int rowsOnOrBelowHorizon = 0;
    int rowsWithoutPlace = 0;   // zenith angle or azimuth shown as asterisks
    int pointsWithoutHour = 0;  // drawn, but the hour is asterisks
};

SunPath traceSunPath(const SolarReport& report, AzimuthOrigin origin, const PolarFrame& frame);

}  // namespace chart
