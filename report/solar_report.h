#pragma once
// A solargeom report as read back: what its heading says of the site and the
// day, and its time-step rows. A value the report shows as asterisks (too
// wide for its field) is absent here.
//
// Every angle the report shows has 2 decimals, so it is kept exactly, as a
// whole number of hundredths of a degree (`Hundredths`), beside the nearest
// double for drawing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "companion/report_clock.h"

namespace report {

inline constexpr int kHundredthsPerDegree = 100;

// An angle as the report shows it: 21.05 is {2105}.
struct Hundredths {
    int count = 0;

    double degrees() const { return static_cast<double>(count) / kHundredthsPerDegree; }
    friend bool operator==(Hundredths, Hundredths) = default;
};

struct ReportHeading {
    std::string siteName;                 // the name as written, trailing blanks removed
    std::optional<Hundredths> latitude;   // degrees, north positive
    std::optional<Hundredths> longitude;  // degrees, east positive (west negative), as shown
    std::optional<int> dayOfYear;         // the whole day, 1 = 1 January
    std::optional<int> year;
    companion::ReportClock clock = companion::ReportClock::winter;  // the clock the hours are on
};

struct ReportRow {
    std::int64_t lineNumber = 0;        // of the file, counted from 1, for messages
    std::optional<int> hour;            // local clock hour, as written (not reduced to 0-23)
    std::optional<int> minute;          // 0 to 59
    std::optional<Hundredths> zenith;   // sza: zenith angle, 0 to 180 degrees
    std::optional<Hundredths> azimuth;  // az: 0 to 360 degrees, from the report's own origin
};

// A whole report held in memory: for small reports and tests. The companions
// read rows one at a time (reader.h).
struct SolarReport {
    ReportHeading heading;
    std::vector<ReportRow> rows;  // in the order written, which is time order
};

}  // namespace report
