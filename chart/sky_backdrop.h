#pragma once
// The sky behind the sun's path: spokes every 30 degrees of bearing, rings
// every 10 degrees of elevation with their labels (the last ring is the
// horizon), and the bearings around the rim, N E S W and the degrees between.
//
// The ring labels run along the spoke at `ringLabelBearing` (degrees from
// north); the chart puts them on the side of the pole nearer the site,
// which the sun's path keeps clear of.

#include "chart/polar_projection.h"
#include "chart/svg_document.h"

namespace chart {

void drawSkyBackdrop(SvgDocument& svg, const PolarFrame& frame, double ringLabelBearing);

}  // namespace chart
