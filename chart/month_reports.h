#pragma once
// The reports of a chart of months (month_bars.h) read one after another,
// each day of each report summed into its site's month by the one per-month
// tally the table's --months writes from too (report/day_summary.h,
// report/month_summary.h), so that the bars and the table cannot disagree.
// The sites stand in the order of their first report; one whose reports
// hold no day (no time step) keeps its panel, empty.
//
// With a horizon profile every report must be of one site, the first's:
// the profile is the skyline seen from that site; and its heading must tell
// which way its azimuths count, since the skyline is found at the sun's
// bearing. The same calendar day of a site, covered twice (on either
// clock), is refused: it would count twice in its month (the lone step at
// 0:00 that ends a report of hours 0 to 24 covers nothing of its day and
// collides with no other); so is a day whose date is unknown, which no
// month can hold; and a run of months longer than kMostMonths.
//
// With a plane (--plane), each day's sun on it is gathered as the table's
// --months --plane gathers it (report/plane_sun.h) and summed into its
// month: a bar's plane hours are the month's plane_hours, and with a horizon
// profile its direct hours and access the month's plane_direct_hours and
// plane_access. Every report must then tell which way its azimuths count,
// since the plane's side of the sun rests on the bearing.

#include <string>
#include <vector>

#include "chart/month_bars.h"
#include "companion/horizon_profile.h"
#include "companion/plane.h"

namespace chart {

struct MonthsReading {
    MonthsChart chart;
    std::string failure;  // empty when every report was read; else "NAME: why"
};

// `horizon`: the skyline, or null for none; `plane` likewise.
MonthsReading readMonthReports(const std::vector<std::string>& names, const companion::HorizonProfile* horizon,
                               const companion::Plane* plane = nullptr);

}  // namespace chart
