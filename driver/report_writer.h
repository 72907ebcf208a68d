#pragma once
// The report file: four heading records naming the site, the day and the
// clock, then one 25-character row per time step with the clock time, the
// zenith angle and the azimuth in degrees. Records end with CR LF.
//
//    Solar geometry at Sample Farm<117 blanks>
//    lat= 40.00 long=-75.00 DOY=172 Year=1996
//    the time is SUMMER TIME
//    hour   min   sza      az
//     12    0   21.05  137.26

#include <cstdint>
#include <string_view>

#include "textio/run_state.h"

namespace driver {

// The heading shows latitude and longitude as entered (west negative). A day
// or year that does not fit its field is written as asterisks.
void writeReportHeading(textio::RunState& run, std::string_view siteName, double latitude, double longitude,
                        std::int32_t dayWhole, std::int32_t yearWhole, std::string_view seasonWord);

// One row: the hour and minute of the step, the zenith angle `sza` (0 to 180)
// and the azimuth `az` (0 to below 360), both 32-bit and written to 2 decimals.
void writeReportRow(textio::RunState& run, std::int32_t stepHour, std::int32_t stepMinute, float sza, float az);

}  // namespace driver
