#pragma once
// Where a report's heading cannot tell which way its azimuths count (a
// latitude of .00 or asterisks, report/sky_direction.h), no bearing can be
// drawn, nor a skyline found at the sun's bearing.

#include <string>
#include <string_view>

#include "report/solar_report.h"

namespace chart {

// Why, or empty when the heading tells it; `consequence` ends the reason.
std::string originDoubt(const report::ReportHeading& heading, std::string_view consequence = "no bearing can be drawn");

}  // namespace chart
