#pragma once
// Which site a report is of, and how a message names it.
//
// A site is its name, its latitude and its longitude, each as the heading
// writes it: a hundredth of a degree, a sign, asterisks for a value or a
// letter's case makes another site. Another day, year or clock of the same
// site does not. The companions refuse to put two sites together where one
// site's facts would be applied to another's sun: one chart, or one horizon
// profile.
//
//   "Sample Farm", 40.00° N, 75.00° W
//   "Harbour Station", 33.87° S, 151.21° E
//   "", latitude unknown, longitude unknown      (both shown as asterisks)

#include <string>

#include "report/solar_report.h"

namespace report {

bool sameSite(const ReportHeading& a, const ReportHeading& b);

// The site's name in quotes, its latitude and its longitude, as above.
std::string siteText(const ReportHeading& heading);

}  // namespace report
