#pragma once
// The solargeom-chart program: a solargeom report in, its sun-path chart out.
//
//   solargeom-chart REPORT [CHART.svg]
//
// Reads REPORT whole, draws the chart and writes it to CHART.svg, or to the
// standard output when no second name is given. Every failure (wrong
// arguments, a file that cannot be read, a file that is not a report or is
// cut short, a row that does not read, a chart that cannot be written) is
// one line on the standard error, "solargeom-chart: " and the reason, and
// exit status kChartRefused; nothing is written then, and an existing
// CHART.svg is left as it was.

#include <span>
#include <string_view>

namespace chart {

inline constexpr int kChartDone = 0;     // exit status: the chart is written
inline constexpr int kChartRefused = 2;  // exit status: nothing written, the reason on standard error

inline constexpr std::string_view kUsage = "usage: solargeom-chart REPORT [CHART.svg]";

// `arguments` follow the program's name. Returns the exit status.
int runChartProgram(std::span<const std::string_view> arguments);

}  // namespace chart
