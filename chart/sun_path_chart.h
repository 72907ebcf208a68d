#pragma once
// The whole sun-path chart of one or more days at one site as a
// self-contained SVG document: the title from the heading, the sky
// (sky_backdrop.h), each day's path in its own colour with a point per step
// above the horizon, the hour lines across the days (hour_lines.h), the
// sunrise and sunset marks (report/horizon_crossing.h), the hour labels, the legend
// naming each day, and the notes (chart_notes.h). Labels are placed so that
// none overprints another or a line (sky_labels.h, which places them; this
// file only draws).
//
// The sky is drawn in the projection the user chose (sky_projection.h):
// polar (polar_sky.h), or cartesian with bearing across and elevation up
// (cartesian_sky.h).
//
// What a reader of the document can rely on (the tests do):
//   - polar: the horizon is the <circle> of class "ring horizon"; its centre
//     is the zenith and its radius the horizon's distance;
//   - cartesian: the diagram's frame is the <rect class="sky-frame">, whose
//     left and right sides are the edge bearing, its bottom the horizon and
//     its top the elevation in data-top-elevation, with the bearing at the
//     middle in data-centre-bearing (cartesian_projection.h); the horizon is
//     the <line class="horizon"> along its bottom;
//   - every step above the horizon is one <circle class="sun">, in the
//     days' order and each day's rows' order, at its bearing and zenith
//     angle, its coordinates rounded to 2 decimals; data-day gives its
//     day's place in the legend, from 1;
//   - each piece of a path is a <polyline class="sun-path"> through those
//     points in the same order, with its data-day; in the cartesian diagram
//     a piece that crosses the edge bearing is drawn as two or more
//     polylines, each ending (or beginning) on the side edge it leaves (or
//     enters) by;
//   - each hour line is a <polyline class="hour-line"> with data-hour (in
//     the cartesian diagram split at the edge bearing as the paths are);
//   - each sunrise or sunset is a <line class="crossing sunrise"> or
//     "crossing sunset" across the horizon at its bearing, whose <title>
//     gives its clock time and bearing, and whose label is a <text
//     class="crossing-label">;
//   - each label is a <text> of class "hour-label", "ring-label", "cardinal"
//     or "bearing" centred on its x and y (the cartesian diagram's elevation
//     labels are its "ring-label"s, and its axis title a <text
//     class="axis-title">);
//   - each legend line is a <text class="legend">, each note line a
//     <text class="note">.
//
// With a horizon profile, besides:
//   - the skyline is one <path class="skyline"> drawn under the paths: its
//     vertices along the skyline at every degree of bearing and at each of
//     the profile's points from north round to north, each placed by
//     the projection at zenith angle 90 less the skyline's elevation, then back
//     along the horizon; a <polyline class="skyline-edge"> traces its top.
//     In the cartesian diagram the path holds one closed subpath for each
//     piece of the silhouette between the side edges (cutSilhouette: two for
//     a southern site, cut at south) and each piece of the top has its own
//     skyline-edge (cutPath); the elevation scale reaches the
//     skyline's highest point;
//   - a step behind the skyline is its <circle class="sun"> with
//     data-shaded="true", hollow and grey;
//   - the crossings marked are where direct sun begins and ends: <line
//     class="crossing comes-out"> and "crossing goes-behind", placed and
//     labelled as sunrise and sunset are;
//   - each legend line ends "direct sun 7 h 45 min of 14 h 51 min": the
//     day's hours of direct sun and above the horizon (minutesOfSun).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "chart/sky_model.h"
#include "chart/sky_projection.h"
#include "companion/horizon_profile.h"
#include "report/sky_direction.h"
#include "report/solar_report.h"

namespace chart {

// The sky a chart of `days` is drawn in: the polar diagram of the chart's
// layout, or the cartesian one, centred on the bearing opposite the site's
// own pole (`origin`), reaching up to the highest point drawn (of the paths,
// and of the skyline of `horizon` when not null), rounded up to the grid's
// 10 degrees.
std::unique_ptr<SkyProjection> chartSky(Projection projection, report::AzimuthOrigin origin,
                                        const std::vector<SkyDay>& days,
                                        const companion::HorizonProfile* horizon = nullptr);

struct ChartDays {
    report::ReportHeading heading;                       // the first report's: every report is of the same site
    const companion::HorizonProfile* horizon = nullptr;  // the skyline drawn, or none
    std::vector<std::string> horizonNotes;               // how its files were read (companion/horizon_source.h)
    std::size_t reports = 1;
    std::vector<SkyDay> days;
    StepCounts counts;
    Projection projection = Projection::polar;
};

std::string drawSunPathChart(const ChartDays& chart);

// The chart of one report held in memory, over `horizon` when not null.
std::string drawSunPathChart(const report::SolarReport& report, Projection projection = Projection::polar,
                             const companion::HorizonProfile* horizon = nullptr);

// "7 h 45 min": clock minutes to the nearest minute.
std::string hoursText(double minutes);

}  // namespace chart
