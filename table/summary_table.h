#pragma once
// The table of days (--days) and the table of months (--months): a line a
// calendar day of each report, or a line a site and month, from the day
// summaries that the chart's legend and labels show (report/day_summary.h,
// report/month_summary.h).
//
// Days:
//   site              the site's name, as the rows' site column
//   date              the day, ISO 8601 (none where the heading's year or day is asterisks)
//   clock             "SUMMER TIME" or "WINTER TIME", as the rows' clock column
//   sunrise           the day's first sunrise, HH:MM on that clock: the minute the
//                     chart's label shows, with two digits for the hour (05:33 where
//                     the label says 5:33). A crossing less than half a minute
//                     before midnight shows 00:00, as the label's 0:00: the day's
//                     last minute rounded up, never 24:00
//   sunrise_bearing   its bearing from true north, clockwise, 2 decimals (as the
//                     chart's tick says it: 360.00 is 0.00)
//   sunset, sunset_bearing   the day's last sunset, the same way
//   noon              the clock time of the step with the sun highest, HH:MM
//   noon_elevation    the sun's elevation at that step, degrees (negative in a
//                     polar night)
//   hours_up          the hours with the sun above the horizon that the day's
//                     steps span, 2 decimals (the legend's "of 9 h 9 min")
//   sun               up (it does not set: a polar day), down (below the horizon
//                     from the day's first hour to its last: a polar night), rises
//                     (a sunrise or a sunset that day), or none where the steps
//                     hold only part of the day and never cross the horizon
// With --horizon:
//   first_direct_sun, last_direct_sun   where direct sun begins and ends that
//                     day, HH:MM (none where it begins before the day's first
//                     step or ends after its last)
//   direct_sun_hours  of hours_up, those in direct sun, 2 decimals (the legend's
//                     "direct sun 6 h 12 min")
//   direct_sun_share  direct_sun_hours over hours_up, 0 to 1, 3 decimals (none
//                     where hours_up is 0)
// Then:
//   year, day_of_year   the day's, as the rows' columns
//
// The bearings, and with --horizon the direct sun, have no value where the
// heading's latitude cannot tell from which pole the azimuths count
// (report/sky_direction.h).
//
// Months: site, year, month (1 to 12), days (covered by a report),
// missing_days (the month's other days), hours_up, and with --horizon
// direct_sun_hours and direct_sun_share: the sums of the days'.

#include <span>
#include <string_view>
#include <vector>

#include "report/day_summary.h"
#include "report/month_summary.h"
#include "table/table_row.h"

namespace table {

std::span<const std::string_view> dayColumns(bool horizon);
std::span<const std::string_view> monthColumns(bool horizon);

// `bearingsTold`: the heading tells where its azimuths count from.
std::vector<Cell> dayCells(const report::DaySummary& day, bool horizon, bool bearingsTold);
std::vector<Cell> monthCells(const report::MonthSummary& month, bool horizon);

}  // namespace table
