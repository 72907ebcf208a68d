#pragma once
// A solargeom report as read back: what its heading says of the site and the
// day, and every time-step row. A value the report shows as asterisks (too
// wide for its field) is absent here.

#include <optional>
#include <string>
#include <vector>

namespace chart {

struct ReportHeading {
    std::string siteName;             // the name as written, trailing blanks removed
    std::optional<double> latitude;   // degrees, north positive, to the 2 decimals shown
    std::optional<double> longitude;  // degrees, east positive (west negative), as shown
    std::optional<int> dayOfYear;     // the whole day, 1 = 1 January
    std::optional<int> year;
    std::string seasonWord;  // "WINTER" or "SUMMER": the clock the hours are on
};

struct ReportRow {
    int lineNumber = 0;             // of the file, counted from 1, for messages
    std::optional<int> hour;        // local clock hour, as written (not reduced to 0-23)
    std::optional<int> minute;      // 0 to 59
    std::optional<double> zenith;   // sza: zenith angle, degrees, 0 to 180
    std::optional<double> azimuth;  // az: degrees, 0 to 360, from the report's own origin
};

struct SolarReport {
    ReportHeading heading;
    std::vector<ReportRow> rows;  // in the order written, which is time order
};

}  // namespace chart
