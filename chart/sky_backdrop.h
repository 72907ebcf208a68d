#pragma once
// The sky's labels as the backdrop places and draws them: the bearings, the
// elevations (the polar rings' labels, the cartesian diagram's elevation
// labels) and the cartesian diagram's axis title. Where each stands is the
// projection's own (polar_sky.h, cartesian_sky.h); how they are written is
// the same for both.

#include <string>
#include <vector>

#include "chart/chart_point.h"
#include "chart/svg_document.h"

namespace chart {

struct PlacedText {
    ChartPoint at;  // centre
    std::string text;
};

// "N", "E", "S", "W" at the quarters, else "30°": `bearing` a whole number
// of degrees in [0, 360).
std::string bearingName(double bearing);

void drawBearingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels);
void drawRingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels);
void drawAxisTitle(SvgDocument& svg, const std::vector<PlacedText>& labels);

}  // namespace chart
