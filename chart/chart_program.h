#pragma once
// The solargeom-chart program: solargeom reports in, their sun-path chart out.
//
//   solargeom-chart [-o CHART.svg] [--projection polar|cartesian] [--horizon FILE]... [--horizon-origin north|south] REPORT...
//   solargeom-chart REPORT CHART.svg        (the first form of the program, kept)
//   solargeom-chart --months [-o CHART.svg] [--horizon FILE]... [--horizon-origin north|south] [--plane TILT,AZIMUTH] REPORT...
//
// Reads each REPORT a row at a time (any length, in bounded memory), draws
// the days of all of them on one chart and writes it to CHART.svg, or to the
// standard output when no chart is named. Without -o, two names of which the
// second ends in ".svg" are a report and its chart, as the program has
// always read them. With --months the reports' months are drawn as bars
// instead (month_reports.h, month_bars_chart.h), the reports of any number
// of sites, written as the sun-path chart is; --plane adds the plane's
// figures to them, and is a usage error without --months.
//
// Every failure (wrong arguments, a report that cannot be read, is not a
// report or is cut short, a row that does not read, reports of different
// sites, more days than a chart holds, a chart that cannot be written) is
// one line on the standard error, "solargeom-chart: " and the reason, and
// the status refused (companion/exit_status.h); nothing is written then, and
// an existing CHART.svg is left as it was. --help and --version write to
// the standard output and end with done.

#include <span>
#include <string_view>

#include "companion/exit_status.h"

namespace chart {

// The line a usage error ends in. It stays as scripts have read it since the
// first release, so that a usage error without the later options (--paths, --months, --plane)
// gives the same bytes as before: --help and the manual page list them all.
inline constexpr std::string_view kUsage =
    "usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian] [--horizon FILE]... [--horizon-origin north|south] REPORT...";

// `arguments` follow the program's name. Returns the exit status.
companion::ExitStatus runChartProgram(std::span<const std::string_view> arguments);

}  // namespace chart
