#pragma once
// One time-step row of a solargeom report: I4 I5 F8.2 F8.2, 25 characters,
//
//      12    0   21.05  137.26
//
// the clock hour, the minute, the zenith angle sza and the azimuth az. A field
// of asterisks stands for a value too wide to show and is kept as absent. A
// value the report cannot hold (a minute outside 0 to 59, sza outside 0 to
// 180, az outside 0 to 360) makes the row unreadable like a malformed field.

#include <cstdint>
#include <string>
#include <string_view>

#include "report/solar_report.h"

namespace report {

inline constexpr std::size_t kRowLength = 25;

struct RowOutcome {
    ReportRow row;
    std::string failure;  // empty when the row was read
};

// `lineNumber` counts the file's lines from 1; it goes into the row and into
// the failure message.
RowOutcome readRow(std::string_view line, std::int64_t lineNumber);

}  // namespace report
