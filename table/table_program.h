#pragma once
// The solargeom-table program: the rows of solargeom reports as a table.
//
//   solargeom-table [--format csv|json] [--horizon FILE]... [--horizon-origin north|south]
//                   [--plane TILT,AZIMUTH] REPORT...
//
// Writes every row of every REPORT, in order, to the standard output: CSV
// with a header line (the default) or JSON Lines (table_format.h), the
// columns of table_row.h (and with --plane the one of plane_cell.h).
//
// With --days, a line a calendar day of each report, and with --months a
// line a site and month, instead of the rows (summary_table.h): a report is
// then read once, its days gathered (report/sky_days.h, without their path
// points) and written when it has read well; the months are written once
// every report has read well, from a small record a site and month.
//
// A report is read through once to check it before any of its rows is
// written, so a bad report gives one line on the standard error, "solargeom-
// table: " and the reason, the status refused (companion/exit_status.h),
// and nothing of that report on the standard output (the rows of the
// reports before it stay written; no later report is read). A report that
// is not a regular file (a pipe, a FIFO) is copied to an unnamed temporary
// file while it is checked, and its rows are written from the copy. Either
// way the memory used does not depend on the report's length.

#include <span>
#include <string_view>

#include "companion/exit_status.h"

namespace table {

// The line a usage error ends in. It stays as scripts have read it since the
// first release, so that a usage error without the later options (--days, --months, --plane)
// gives the same bytes as before: --help and the manual page list them all.
inline constexpr std::string_view kUsage =
    "usage: solargeom-table [--format csv|json] [--horizon FILE]... [--horizon-origin north|south] REPORT...";

companion::ExitStatus runTableProgram(std::span<const std::string_view> arguments);

}  // namespace table
