#pragma once
// A point of the drawing, in drawing units (chart_layout.h), y growing
// downward as in SVG.

namespace chart {

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

}  // namespace chart
