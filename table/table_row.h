#pragma once
// One row of a report as a row of the table: the columns, their names and
// their values as text.
//
//   site         the site's name, as the heading writes it (trailing blanks removed)
//   year         the year of the step's own day
//   day_of_year  its day of the year, 1 = 1 January
//   date         that day as an ISO 8601 date, 1996-06-20
//   hour         the clock hour of that day, 0 to 23
//   minute       0 to 59
//   clock        the clock as the heading writes it: "SUMMER TIME" or "WINTER TIME"
//   zenith       the zenith angle sza, degrees
//   elevation    90 minus the zenith angle, degrees
//   azimuth      az as the report gives it, degrees
//   bearing      the sun's bearing from true north, clockwise, degrees
//
// A step's own day: the report does not reduce its hours to a day, so hour
// 25 of day 172 is 1 o'clock of day 173 (report/calendar.h).
//
// Angles keep the report's 2 decimals exactly; elevation and bearing are
// worked in hundredths of a degree, so they have the same 2 decimals and no
// other digits. A value the report shows as asterisks, or one that rests on
// it (the date when the year or the day is asterisks, the bearing when the
// latitude is), has no value: an empty CSV field, a JSON null. So has the
// bearing at a latitude shown as .00, which cannot tell from which pole the
// azimuths count (report/sky_direction.h). An az of 360.00 (the sun within
// 0.005 degrees of the origin, on its western side) is a bearing of 0.00
// north of the equator and 180.00 south of it.
//
// With a horizon profile (companion/horizon_profile.h) two further columns
// follow the bearing:
//
//   direct_sun   true when the sun is above the horizontal and above the
//                skyline at its bearing (companion/direct_sun.h), else false
//   skyline      the skyline's elevation at the sun's bearing, degrees, 2 decimals
//
// Neither has a value where the bearing has none; direct_sun has none where
// the zenith angle is asterisks either, nor where the hour is (a row with no
// clock time and no date, whose date column is empty too). direct_sun is decided on the
// skyline's own value, before its rounding to 2 decimals: a row may show the
// sun at 10.00 over a skyline of 10.00 and be in direct sun, or not.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "companion/horizon_profile.h"
#include "report/solar_report.h"

namespace table {

inline constexpr std::array<std::string_view, 11> kColumns{
    "site", "year", "day_of_year", "date", "hour", "minute", "clock", "zenith", "elevation", "azimuth", "bearing"};

enum class Kind { text, number };  // a number is written as it stands, as true and false are

struct Cell {
    Kind kind = Kind::number;
    std::optional<std::string> value;  // absent: no value
};

using TableRow = std::array<Cell, kColumns.size()>;

// Each column's place in kColumns (and in a TableRow).
enum Column : std::size_t {
    kSite,
    kYear,
    kDay,
    kDate,
    kHour,
    kMinute,
    kClock,
    kZenith,
    kElevation,
    kAzimuth,
    kBearing,
};
static_assert(kBearing + 1 == kColumns.size() && kColumns[kClock] == "clock");

TableRow tableRow(const report::ReportHeading& heading, const report::ReportRow& row);

// The year, day_of_year and date columns of a step at clock hour `hour` (none
// for a row whose hour is asterisks): each absent where the heading does not
// tell it, the date also for a year its four digits cannot hold. The date is
// digits and hyphens, 1996-06-20, and needs no quoting or escaping.
struct StepDay {
    std::optional<int> year;
    std::optional<int> dayOfYear;
    std::optional<std::string> date;
};
StepDay stepDay(const report::ReportHeading& heading, std::optional<int> hour);

inline constexpr std::array<std::string_view, 2> kHorizonColumns{"direct_sun", "skyline"};

using HorizonCells = std::array<Cell, kHorizonColumns.size()>;

HorizonCells horizonCells(const report::ReportHeading& heading, const report::ReportRow& row,
                          const companion::HorizonProfile& profile);

// The elevation column's value: 90 minus the zenith angle, exact in hundredths.
std::optional<report::Hundredths> elevationOf(std::optional<report::Hundredths> zenith);

// 2105 -> "21.05", -5 -> "-0.05".
std::string hundredthsText(report::Hundredths angle);

// The same text written from `at`, which has room for the longest ("-21474836.48",
// kLongestHundredthsText characters); returns where it ends.
inline constexpr std::size_t kLongestHundredthsText = 12;
char* hundredthsChars(report::Hundredths angle, char* at);

}  // namespace table
