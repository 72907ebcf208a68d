#pragma once
// The sky behind the sun's paths.
//
// Polar: spokes every 30 degrees of bearing, rings every 10 degrees of
// elevation (the last ring is the horizon) with their labels, and the
// bearings around the rim, N E S W and the degrees between. The bearing
// labels stand outside the rim, where no path goes. The ring labels run
// along one spoke, just inside the ring each names: the spoke toward the
// site's own pole if every label fits there (the sun's paths keep clear of
// that side), else the nearest spoke where they all fit, else each label on
// the nearest spoke where it fits alone (label_placer.h).
//
// Cartesian: a grid of lines every 30 degrees of bearing and every 10 of
// elevation inside the diagram's frame, the horizon as its bottom line; the
// bearings under the horizon line from side edge to side edge (the edge
// bearing named at both), the elevations left of the left edge, and under
// the bearings the axis title, which names the bearing at the centre.

#include <string>
#include <vector>

#include "chart/label_placer.h"
#include "chart/sky_projection.h"
#include "chart/svg_document.h"

namespace chart {

struct PlacedText {
    ChartPoint at;  // centre
    std::string text;
};

void drawSkyBackdrop(SvgDocument& svg, const SkyFrame& frame);

// Placed first: they have one place each.
std::vector<PlacedText> placeBearingLabels(const SkyFrame& frame, LabelPlacer& placer);
// `poleBearing`: 0 for a northern site, 180 for a southern one. Labels with no free place are left out.
std::vector<PlacedText> placeRingLabels(const SkyFrame& frame, double poleBearing, LabelPlacer& placer);
// How many elevation labels the sky has.
int ringLabelsWanted(const SkyFrame& frame);
// The cartesian diagram's title of its bearing axis, or nothing in the polar one.
std::vector<PlacedText> placeAxisTitle(const SkyFrame& frame, LabelPlacer& placer);

void drawBearingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels);
void drawRingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels);
void drawAxisTitle(SvgDocument& svg, const std::vector<PlacedText>& labels);

inline constexpr int kRingLabels = 9;  // polar: 80 degrees of elevation down to the horizon's 0

}  // namespace chart
