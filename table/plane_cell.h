#pragma once
// The plane's column, with --plane TILT,AZIMUTH (companion/plane.h): after
// the bearing, or after the horizon's columns where there are some.
//
//   incidence   the angle between the sun and the plane's normal, degrees,
//               2 decimals, 0 to 180: below 90 the sun is in front of the
//               plane, above 90 behind it
//
// Pure geometry from the row's zenith angle and bearing, given whether the
// sun is up or not; it has no value where either has none (a zenith angle
// shown as asterisks, a bearing that cannot be told: table_row.h).

#include <array>
#include <cstddef>
#include <string_view>

#include "companion/plane.h"
#include "report/solar_report.h"
#include "table/table_row.h"

namespace table {

inline constexpr std::array<std::string_view, 1> kPlaneColumns{"incidence"};

// The column's place among all the table's columns, as appendCellOfLine
// counts them (table_format.h): after the row's and the horizon's, whether
// the horizon's are written or not.
inline constexpr std::size_t kIncidenceColumn = kColumns.size() + kHorizonColumns.size();

Cell incidenceCell(const report::ReportHeading& heading, const report::ReportRow& row, const companion::Plane& plane);

}  // namespace table
