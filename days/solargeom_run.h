#pragma once
// One run of the solargeom program on a data file, as a script runs it by
// hand:
//
//   printf '2\n\n\n' | solargeom DATAFILE REPORT
//
// (2: the data come from a file; the two empty answers take both file
// names from the command line). The program is started from an argument
// vector, never through a shell, so no name is ever read as a command; its
// standard output and error are this program's own, so what it prints reaches
// the user as it would from that command.

#include <string>

namespace days {

inline constexpr std::string_view kSolargeomName = "solargeom";

// The solargeom that stands in this program's own folder (the build and an
// installation both put the two side by side), found from /proc/self/exe;
// empty with `failure` set when it is not there to run.
std::string solargeomBesideThisProgram(std::string& failure);

struct RunEnd {
    std::string failure;  // why the program could not be started; empty when it ran
    int status = 0;       // its exit status; 128 + the signal's number when a signal ended it
};

RunEnd runSolargeom(const std::string& program, const std::string& dataFile, const std::string& report);

}  // namespace days
