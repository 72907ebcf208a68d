#pragma once
// The plane's columns of the tables of days and of months (--days,
// --months with --plane TILT,AZIMUTH), after every other column of the
// line: the day's or the month's sun on the plane (report/plane_sun.h).
//
//   plane_hours         the hours with the sun above the horizon and in front
//                       of the plane, 2 decimals
// With --horizon:
//   plane_direct_hours  of those, the hours in direct sun, 2 decimals
//   plane_access        the plane's geometric solar access, 0 to 1, 3
//                       decimals: the sum over the steps of cos i where the
//                       sun is in direct sun and in front of the plane,
//                       against the same sum where it is above the horizon
//                       and in front; beam geometry only, no atmosphere. None
//                       where the sun is never in front at a step above the
//                       horizon
//
// Without a profile the two would say nothing: the direct hours are the
// hours, and the access is 1; so they come with --horizon only, as the day's
// direct_sun_hours and direct_sun_share do.
//
// None of them has a value where the bearings cannot be told (a heading's
// latitude of .00 or asterisks: report/sky_direction.h): the plane's side of
// the sun rests on the bearing.

#include <span>
#include <string_view>
#include <vector>

#include "report/plane_sun.h"
#include "table/table_row.h"

namespace table {

std::span<const std::string_view> planeSummaryColumns(bool horizon);

// Appends the plane's cells of `plane` to `cells`, as planeSummaryColumns names them.
void addPlaneCells(const report::PlaneDay& plane, bool horizon, bool bearingsTold, std::vector<Cell>& cells);

}  // namespace table
