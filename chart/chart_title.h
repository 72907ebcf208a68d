#pragma once
// The chart's title, from the report's heading: the site's name, then its
// latitude, longitude, day and year: of the calendar day drawn. A value the
// report shows as asterisks is written "unknown".
//
//   Sun path at Sample Farm
//   40.00° N, 75.00° W, day 172, year 1996
//   33.87° S, longitude unknown, day 355, year 2001

#include <cstddef>
#include <string>

#include <vector>

#include "chart/sky_model.h"
#include "report/solar_report.h"

namespace chart {

std::string chartTitle(const report::ReportHeading& heading);
// "40.00° N, 75.00° W"
std::string siteLocation(const report::ReportHeading& heading);
// With more than one day the subtitle counts the days; the legend names them.
std::string chartSubtitle(const report::ReportHeading& heading, std::size_t days = 1);
// The subtitle of the days drawn: one day is named by its own calendar day,
// which is the heading's only when the report's hours stay within 0 to 23
// (hours 28 to 44 of day 172 draw day 173; day 366 of 1995 is day 1 of 1996).
std::string chartSubtitle(const report::ReportHeading& heading, const std::vector<SkyDay>& days);

// An angle to 2 decimals with a degree sign and, unless it is zero, the
// letter of its side: `positiveSide` for a positive value, `negativeSide`
// for a negative one. (40, 'N', 'S') -> "40.00° N", (-75, 'E', 'W') -> "75.00° W".
std::string sidedAngle(double degrees, char positiveSide, char negativeSide);

}  // namespace chart
