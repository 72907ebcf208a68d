#pragma once
// The notes under the chart: how the azimuths were taken, what the rings and
// lines mean, and everything about the reports that the drawing alone would
// hide (a sun that never rises, rows that could not be placed, values the
// report could only show as asterisks, labels with no room). One note each,
// in this order:
//
//   1. the azimuth convention and why (report/sky_direction.h);
//   2. the rings (or the cartesian diagram's axes and grid), the hour labels
//      and the clock;
//   3. how many steps have the sun above the horizon, or that it stays below;
//   4. then, only when they apply: the hour lines, the skyline (with a
//      horizon profile, and how its files were read), the sunrise and sunset
//      marks or the direct sun's, lines split at the cartesian diagram's
//      edge, days on different clocks, days the sun stays up or down, rows
//      left out for asterisks (of a place or of the hour), a longitude
//      shown as asterisks, labels left out.

#include <cstddef>
#include <string>
#include <vector>

#include "chart/sky_model.h"
#include "chart/sky_projection.h"
#include "report/sky_direction.h"
#include "report/solar_report.h"

namespace chart {

struct NoteFacts {
    report::AzimuthConvention convention;
    const report::ReportHeading* heading = nullptr;  // the first report's
    std::size_t reports = 1;
    const std::vector<SkyDay>* days = nullptr;
    StepCounts counts;
    bool hourLines = false;
    bool crossings = false;
    bool horizon = false;  // drawn over a horizon profile: the direct-sun notes instead of the sunrise note
    const std::vector<std::string>* horizonNotes = nullptr;  // how the profiles were read, after the skyline's note
    int labelsLeftOut = 0;
    const SkyProjection* sky = nullptr;  // how the sky is drawn: never null
    bool edgeCrossed = false;            // a line split at the cartesian diagram's edge bearing
};

std::vector<std::string> chartNotes(const NoteFacts& facts);

inline constexpr std::string_view kDirectSunNote =
    "Ticks on the horizon mark where direct sun begins and ends (the first and last of the day, and each time the "
    "sun goes behind the skyline or comes out), with their clock time and bearing: the sun's height above the "
    "skyline at its bearing is taken as straight in time between the two steps that bracket each, so each is as "
    "precise as the step, within one step and closer the smoother the skyline. The legend's hours of direct sun "
    "and above the horizon add up these crossings over the day's steps.";

// Whether the days are on more than one clock (summer time and winter time).
bool mixedClocks(const std::vector<SkyDay>& days);

// The note of each convention, for tests and the documentation.
std::string conventionNote(const report::AzimuthConvention& convention);
inline constexpr std::string_view kSunBelowHorizonNote =
    "The sun stays below the horizon at every step of the report: there is no path to draw.";
inline constexpr std::string_view kNoStepsNote = "The report has no time steps: there is no path to draw.";
inline constexpr std::string_view kCrossingNote =
    "Ticks on the horizon mark sunrise and sunset, with their clock time and bearing, found by straight-line "
    "interpolation between the two steps that bracket them: geometric (no refraction), and as precise as the step.";

}  // namespace chart
