#pragma once
// The sky model (report/sky_days.h, hour_lines.h) placed on the chart's projection,
// once, when the chart is drawn: every path point and hour-line point as a
// drawing point, and each piece of a path and each hour line as the
// polylines the projection cuts it into. The placement of labels
// (sky_labels.h) and the SVG (sun_path_chart.h) both read these.

#include <vector>

#include "chart/hour_lines.h"
#include "chart/sky_model.h"
#include "chart/sky_projection.h"

namespace chart {

struct DrawnPiece {
    std::vector<ChartPoint> points;  // one for each of the piece's path points, in order
    Pieces polylines;                // the piece as drawn
};

struct DrawnDay {
    std::vector<DrawnPiece> pieces;  // one for each of the day's pieces
};

struct DrawnHourLine {
    std::vector<ChartPoint> points;  // one for each of the line's places
    Pieces polylines;
};

struct DrawnSky {
    std::vector<DrawnDay> days;            // one for each of the chart's days
    std::vector<DrawnHourLine> hourLines;  // one for each hour line
};

DrawnSky drawSky(const SkyProjection& sky, const std::vector<SkyDay>& days, const std::vector<HourLine>& lines);

// Whether a path or an hour line is drawn in more than one piece for
// crossing the projection's edge.
bool crossesEdge(const DrawnSky& drawn);

}  // namespace chart
