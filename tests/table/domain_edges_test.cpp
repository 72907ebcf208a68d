// The table's columns at the ends of every value a report can hold: the
// hours -999 and 9999 that I4 writes, days of the year from -99 to 999 and
// years from -999 to 9999 in the heading, and the years either side of what
// an ISO 8601 date's four digits hold (0 to 9999).
//
// The expected day of each step is counted here by a road of its own, one
// year at a time with the Gregorian rule (a leap year is divisible by 4, and
// not by 100 unless by 400, year 0 included), then checked by hand in the
// table's comments; the table's own calendar counts in 400-year eras.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "report/solar_report.h"
#include "table/table_row.h"

namespace {

enum Column { kSite, kYear, kDay, kDate, kHour, kMinute, kClock, kZenith, kElevation, kAzimuth, kBearing };

bool leap(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
long daysIn(long year) { return leap(year) ? 366 : 365; }

// floor(a / b) for b > 0.
long floorDiv(long a, long b) { return a / b - ((a % b != 0) && (a < 0)); }

struct Day {
    long year;
    long dayOfYear;
    std::string iso;  // empty outside the years 0 to 9999
};

Day stepDay(long year, long dayOfYear, long hour) {
    long day = dayOfYear + floorDiv(hour, 24);
    while (day < 1) day += daysIn(--year);
    while (day > daysIn(year)) day -= daysIn(year++);
    Day result{year, day, {}};
    if (year < 0 || year > 9999) return result;
    const std::array<int, 12> lengths{31, leap(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long month = 0;
    while (day > lengths[static_cast<std::size_t>(month)]) day -= lengths[static_cast<std::size_t>(month++)];
    char text[64];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", year, month + 1, day);
    result.iso = text;
    return result;
}

report::ReportHeading headingOf(int year, int day, int latitude) {
    report::ReportHeading heading;
    heading.siteName = "Edge Post";
    heading.year = year;
    heading.dayOfYear = day;
    heading.latitude = report::Hundredths{latitude};
    heading.longitude = report::Hundredths{0};
    heading.clock = companion::ReportClock::winter;
    return heading;
}

report::ReportRow rowAt(int hour, int minute, int zenith, int azimuth) {
    report::ReportRow row;
    row.hour = hour;
    row.minute = minute;
    row.zenith = report::Hundredths{zenith};
    row.azimuth = report::Hundredths{azimuth};
    return row;
}

std::string valueOf(const table::Cell& cell) { return cell.value ? *cell.value : "(none)"; }

TEST(TableDomainEdges, TheStepsDayAndHourAtTheEndsOfEveryRange) {
    const struct {
        int year, day, hour;
        const char* date;  // worked by hand
        const char* why;
    } cases[] = {
        {0, 1, 0, "0000-01-01", "year 0 is a year of four digits"},
        {0, 60, 0, "0000-02-29", "and a leap year: divisible by 400"},
        {0, 366, 23, "0000-12-31", "its last hour"},
        {1, 1, -1, "0000-12-31", "back from year 1 into year 0"},
        {1, 0, 0, "0000-12-31", "day 0 of year 1"},
        {0, 1, -1, "", "back into year -1: no four-digit year"},
        {0, 0, 0, "", "day 0 of year 0 is in year -1"},
        {9999, 365, 23, "9999-12-31", "the last hour four digits hold"},
        {9999, 365, 24, "", "the first hour past them: year 10000"},
        {-999, -99, -999, "", "the lowest of every field: 42 days before day -99 of -999, at 9 o'clock"},
        {-999, 999, 9999, "", "year -999, day 999 and hour 9999: 416 days on, at 15 o'clock"},
        {9999, 999, 9999, "", "the highest of every field: into year 10002"},
        {9999, -99, -999, "9998-08-12", "the lowest day and hour from the highest year: day 365 - 141 = 224 of 9998"},
        {1996, 999, -999, "1998-08-14", "a day past two years, back 42 days: 957 - 366 - 365 = 226 of 1998"},
        {1996, -99, 9999, "1996-11-12", "a day before the year, on 416 days: day 317 of a leap year"},
        {1, -99, -999, "0000-08-12", "day -141 of year 1: day 366 - 141 = 225 of year 0"},
    };
    for (const auto& c : cases) {
        const Day want = stepDay(c.year, c.day, c.hour);
        EXPECT_EQ(want.iso, c.date) << c.why << ": the test's own count and the hand count differ";
        const table::TableRow row = table::tableRow(headingOf(c.year, c.day, 4000), rowAt(c.hour, 30, 2105, 13726));
        EXPECT_EQ(valueOf(row[kYear]), std::to_string(want.year)) << c.why;
        EXPECT_EQ(valueOf(row[kDay]), std::to_string(want.dayOfYear)) << c.why;
        EXPECT_EQ(valueOf(row[kDate]), want.iso.empty() ? "(none)" : want.iso) << c.why;
        EXPECT_EQ(valueOf(row[kHour]), std::to_string(c.hour - 24 * floorDiv(c.hour, 24))) << c.why;
        EXPECT_EQ(valueOf(row[kMinute]), "30") << c.why;
    }
}

// The angles at their ends: the report's zenith 0.00 to 180.00 and az 0.00
// to 360.00, on both sides of the equator and at the ends of the latitude
// F6.2 holds. Elevation is 90 - zenith; the bearing is az north of the
// equator and 180 - az south of it, within [0, 360); a latitude past a pole
// (above 90 or below -90) is still on its own side of the equator.
TEST(TableDomainEdges, AnglesAtTheEndsOfTheirRanges) {
    const struct {
        int latitude;  // hundredths
        int zenith, azimuth;
        const char* elevation;
        const char* bearing;
        const char* why;
    } cases[] = {
        {4000, 0, 0, "90.00", "0.00", "the sun at the zenith, az at north"},
        {4000, 18000, 36000, "-90.00", "0.00", "the nadir, az a full turn: north"},
        {4000, 1, 35999, "89.99", "359.99", "a hundredth inside each end"},
        {-4000, 0, 0, "90.00", "180.00", "south: az 0 is south"},
        {-4000, 18000, 36000, "-90.00", "180.00", "south: a full turn is south too"},
        {-4000, 17999, 18001, "-89.99", "359.99", "south: 180 - 180.01 = -0.01, a hundredth west of north"},
        {-4000, 9000, 17999, "0.00", "0.01", "south: a hundredth east of north; on the horizon, elevation 0.00"},
        {99999, 9001, 9000, "-0.01", "90.00", "the highest latitude F6.2 holds is north of the equator"},
        {-9999, 9001, 9000, "-0.01", "90.00", "the lowest is south of it: 180 - 90"},
        {1, 4500, 27000, "45.00", "270.00", "the least latitude north of the equator"},
        {-1, 4500, 27000, "45.00", "270.00", "the least south of it: 180 - 270 = -90, a bearing of 270"},
    };
    for (const auto& c : cases) {
        const table::TableRow row =
            table::tableRow(headingOf(1996, 172, c.latitude), rowAt(12, 0, c.zenith, c.azimuth));
        EXPECT_EQ(valueOf(row[kElevation]), c.elevation) << c.why;
        EXPECT_EQ(valueOf(row[kBearing]), c.bearing) << c.why;
    }
}

}  // namespace
