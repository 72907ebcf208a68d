#pragma once
// The whole sun-path chart of one or more days at one site as a
// self-contained SVG document: the title from the heading, the sky
// (sky_backdrop.h), each day's path in its own colour with a point per step
// above the horizon, the hour lines across the days (hour_lines.h), the
// sunrise and sunset marks (horizon_crossing.h), the hour labels, the legend
// naming each day, and the notes (chart_notes.h). Labels are placed so that
// none overprints another or a line (sky_labels.h, which places them; this
// file only draws).
//
// What a reader of the document can rely on (the tests do):
//   - the horizon is the <circle> of class "ring horizon"; its centre is the
//     zenith and its radius the horizon's distance;
//   - every step above the horizon is one <circle class="sun">, in the
//     days' order and each day's rows' order, at its bearing and zenith
//     angle (polar_projection.h), its coordinates rounded to 2 decimals;
//     data-day gives its day's place in the legend, from 1;
//   - each piece of a path is a <polyline class="sun-path"> through those
//     points in the same order, with its data-day;
//   - each hour line is a <polyline class="hour-line"> with data-hour;
//   - each sunrise or sunset is a <line class="crossing sunrise"> or
//     "crossing sunset" across the horizon at its bearing, whose <title>
//     gives its clock time and bearing, and whose label is a <text
//     class="crossing-label">;
//   - each label is a <text> of class "hour-label", "ring-label", "cardinal"
//     or "bearing" centred on its x and y;
//   - each legend line is a <text class="legend">, each note line a
//     <text class="note">.

#include <cstddef>
#include <string>
#include <vector>

#include "chart/polar_projection.h"
#include "chart/sky_days.h"
#include "report/solar_report.h"

namespace chart {

// The frame every chart is drawn in.
PolarFrame chartFrame();

struct ChartDays {
    report::ReportHeading heading;  // the first report's: every report is of the same site
    std::size_t reports = 1;
    std::vector<SkyDay> days;
    StepCounts counts;
};

std::string drawSunPathChart(const ChartDays& chart);

// The chart of one report held in memory.
std::string drawSunPathChart(const report::SolarReport& report);

}  // namespace chart
