#pragma once
// A whole solargeom report read from its bytes: the four heading lines, then
// one row per line to the end of the file. Any line that does not read ends
// the reading with a failure that names the line; nothing is half read.

#include <string>
#include <string_view>

#include "chart/solar_report.h"

namespace chart {

struct ReportOutcome {
    SolarReport report;
    std::string failure;  // empty when the whole report was read

    bool ok() const { return failure.empty(); }
};

// Failures begin "not a solargeom report", "truncated heading" or "line N",
// and never end with a line end.
ReportOutcome readReport(std::string_view bytes);

}  // namespace chart
