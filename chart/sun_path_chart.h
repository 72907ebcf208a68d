#pragma once
// The whole sun-path chart of one report as a self-contained SVG document:
// the title from the heading, the sky (sky_backdrop.h), the sun's path
// (sun_path.h) with a point per step above the horizon and the clock hour
// beside each point on the hour, and the notes (chart_notes.h).
//
// What a reader of the document can rely on (the tests do):
//   - the horizon is the <circle> of class "ring horizon"; its centre is the
//     zenith and its radius the horizon's distance;
//   - every step above the horizon is one <circle class="sun">, in the
//     report's order, at its bearing and zenith angle (polar_projection.h),
//     its coordinates rounded to 2 decimals;
//   - each piece of the path is a <polyline class="sun-path"> through those
//     points in the same order;
//   - each hour label is a <text class="hour-label">;
//   - each note line is a <text class="note">.

#include <string>

#include "chart/solar_report.h"

namespace chart {

std::string drawSunPathChart(const SolarReport& report);

}  // namespace chart
