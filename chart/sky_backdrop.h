#pragma once
// The sky behind the sun's paths: spokes every 30 degrees of bearing, rings
// every 10 degrees of elevation (the last ring is the horizon) with their
// labels, and the bearings around the rim, N E S W and the degrees between.
//
// The bearing labels stand outside the rim, where no path goes. The ring
// labels run along one spoke, just inside the ring each names: the spoke
// toward the site's own pole if every label fits there (the sun's paths
// keep clear of that side), else the nearest spoke where they all fit, else
// each label on the nearest spoke where it fits alone (label_placer.h).

#include <string>
#include <vector>

#include "chart/label_placer.h"
#include "chart/polar_projection.h"
#include "chart/svg_document.h"

namespace chart {

struct PlacedText {
    ChartPoint at;  // centre
    std::string text;
};

void drawSpokesAndRings(SvgDocument& svg, const PolarFrame& frame);

// Placed first: they have one place each.
std::vector<PlacedText> placeBearingLabels(const PolarFrame& frame, LabelPlacer& placer);
// `poleBearing`: 0 for a northern site, 180 for a southern one. Labels with no free place are left out.
std::vector<PlacedText> placeRingLabels(const PolarFrame& frame, double poleBearing, LabelPlacer& placer);

void drawBearingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels);
void drawRingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels);

inline constexpr int kRingLabels = 9;  // 80 degrees of elevation down to the horizon's 0

}  // namespace chart
