#pragma once
// solargeom-days: a report of a site for each day of a year (or of the days
// chosen), one solargeom run each.
//
// It reads the data file as solargeom would, finds its year and day of the
// year, and checks every file it is to make before it runs anything. Then,
// day by day, it writes the data file's copy with only the day changed into
// the folder and runs the solargeom beside it on that copy, which writes the
// day's report there. It stops at the first run that fails, leaving that
// run's report as solargeom left it, and ends with that run's status.

#include <span>
#include <string_view>

namespace days {

// The process's exit status: 0 when every day's report is made, 2 for bad
// usage or a data file or folder it refuses (before any run), otherwise the
// status of the solargeom run that failed.
int runDaysProgram(std::span<const std::string_view> arguments);

}  // namespace days
