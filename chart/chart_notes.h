#pragma once
// The notes under the chart: how the azimuths were taken, what the rings
// mean, and everything about the report that the drawing alone would hide
// (a sun that never rises, rows that could not be placed, values the
// report could only show as asterisks). One line each, in this order:
//
//   1. the azimuth convention and why (sky_direction.h);
//   2. the rings and the hour labels;
//   3. how many steps have the sun above the horizon, or that it stays below;
//   4. then, only when they apply: rows left out for asterisks, points drawn
//      without an hour label, a longitude shown as asterisks.

#include <string>
#include <vector>

#include "chart/sky_direction.h"
#include "chart/solar_report.h"
#include "chart/sun_path.h"

namespace chart {

std::vector<std::string> chartNotes(const SolarReport& report, const AzimuthConvention& convention,
                                    const SunPath& path);

// The note of each convention, for tests and the documentation.
std::string conventionNote(const AzimuthConvention& convention);
inline constexpr std::string_view kSunBelowHorizonNote =
    "The sun stays below the horizon at every step of the report: there is no path to draw.";
inline constexpr std::string_view kNoStepsNote = "The report has no time steps: there is no path to draw.";

}  // namespace chart
