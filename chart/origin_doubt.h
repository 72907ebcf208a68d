#pragma once
// Where a report's heading cannot tell which way its azimuths count (a
// latitude of .00 or asterisks, report/sky_direction.h), no bearing can be
// drawn, nor a skyline found at the sun's bearing.

#include <string>

#include "report/solar_report.h"

namespace chart {

// Why, or empty when the heading tells it.
std::string originDoubt(const report::ReportHeading& heading);

}  // namespace chart
