// One report row as a table row: the step's own calendar day (the report's
// hours run past 23 and below 0), its hour of that day, and the bearing
// from true north on both sides of the equator. Expected days and bearings
// are worked out here from the calendar and from the azimuth rule: a site
// north of the equator counts az from north through east, one south of it
// from south through east, so its bearing is 180 - az, brought into [0, 360).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "report/solar_report.h"
#include "table/table_row.h"

namespace {

// These enumerators count from 0 and index a table::TableRow directly, from kSite at 0 to kBearing
// at 10, so their order has to match the order of the row's cells. If a column is inserted or
// moved there without the same change here, every later check reads a neighbouring cell. The enum
// is unscoped so that a name can stand as an index without a cast.
enum Column { kSite, kYear, kDay, kDate, kHour, kMinute, kClock, kZenith, kElevation, kAzimuth, kBearing };

// Latitude comes in hundredths of a degree, north positive: 4000 is 40.00 N and -3387 is 33.87 S.
// Longitude and clock are fixed, so a test that needs another clock sets it on the returned
// heading.
report::ReportHeading headingOf(std::optional<int> year, std::optional<int> day, std::optional<int> latitude) {
    report::ReportHeading heading;
    heading.siteName = "Sample Farm";
    heading.year = year;
    heading.dayOfYear = day;
    // Without a latitude the field stays as the heading was constructed, which is how the tests
    // express one shown as asterisks. Writing 0 instead would be a different case: a latitude
    // known to be .00.
    if (latitude) heading.latitude = report::Hundredths{*latitude};
    heading.longitude = report::Hundredths{-7500};
    heading.clock = companion::ReportClock::summer;
    return heading;
}

// The hour is passed on unchecked, because the day tests need values outside 0 to 23, such as -1
// and 48. Angles are in hundredths, and one left out stays unset in the row.
report::ReportRow rowAt(std::optional<int> hour, int minute, std::optional<int> zenith, std::optional<int> azimuth) {
    report::ReportRow row;
    row.hour = hour;
    row.minute = minute;
    if (zenith) row.zenith = report::Hundredths{*zenith};
    if (azimuth) row.azimuth = report::Hundredths{*azimuth};
    return row;
}

// Gives an empty cell a visible text, so absent and present values go through the same string
// comparison and a failure message shows which it was. An empty string would not do: it would look
// the same as a cell holding empty text.
std::string valueOf(const table::Cell& cell) { return cell.value ? *cell.value : "(none)"; }

// The hour is split into whole days and an hour from 0 to 23, rounding the days down: 25 is one
// day and 1 hour, while -1 is one day back and 23 hours. The day then carries over the year's end
// by that year's own length, so 1997 day 1 at hour -1 becomes 1996 day 366. With no year, a step
// that leaves the heading's day has no day number, even where, as after 172, leap and common years
// agree.
TEST(TableRow, TheStepsOwnDayAcrossMidnightAndTheYearsEnd) {
    const struct {
        std::optional<int> year;
        std::optional<int> day;
        int hour;
        std::string wantYear, wantDay, wantDate, wantHour;
        const char* why;
    } cases[] = {
        {1996, 172, 12, "1996", "172", "1996-06-20", "12", "an hour of the heading's day"},
        {1996, 172, 24, "1996", "173", "1996-06-21", "0", "hour 24 is midnight of the next day"},
        {1996, 172, 25, "1996", "173", "1996-06-21", "1", "hour 25 is 1 o'clock of the next day"},
        {1996, 366, 24, "1997", "1", "1997-01-01", "0", "past the last day of a leap year"},
        {1995, 365, 25, "1996", "1", "1996-01-01", "1", "past the last day of a common year"},
        {1997, 1, -1, "1996", "366", "1996-12-31", "23", "an hour before the year began: a leap year's last day"},
        {1996, 59, 24, "1996", "60", "1996-02-29", "0", "29 February of a leap year"},
        {1900, 59, 24, "1900", "60", "1900-03-01", "0", "1900 is no leap year"},
        {1996, 366, 48, "1997", "2", "1997-01-02", "0", "two days on"},
        {std::nullopt, 172, 12, "(none)", "172", "(none)", "12", "year unknown: the heading's day stands"},
        {std::nullopt, 172, 25, "(none)", "(none)", "(none)", "1", "year unknown: the next day cannot be named"},
        {1996, std::nullopt, 12, "(none)", "(none)", "(none)", "12", "day unknown"},
    };
    for (const auto& c : cases) {
        const table::TableRow row = table::tableRow(headingOf(c.year, c.day, 4000), rowAt(c.hour, 30, 2105, 13726));
        EXPECT_EQ(valueOf(row[kYear]), c.wantYear) << c.why;
        EXPECT_EQ(valueOf(row[kDay]), c.wantDay) << c.why;
        EXPECT_EQ(valueOf(row[kDate]), c.wantDate) << c.why;
        EXPECT_EQ(valueOf(row[kHour]), c.wantHour) << c.why;
        // The minute takes no part in the carry, even for a negative hour: hour -1 with minute 30
        // is 23:30 of the day before.
        EXPECT_EQ(valueOf(row[kMinute]), "30") << c.why;
    }
}

// Bearings lie in [0, 360), so 360.00 has to come out as 0.00. In the south, 180 - az can fall
// below zero and then gains 360: az 360 gives -180, hence 180.00. Latitudes of 1 and -1 hundredths
// are the smallest that still have a sign, and sit on either side of the case where no bearing is
// given.
TEST(TableRow, BearingsFromTrueNorthOnBothSidesOfTheEquator) {
    const struct {
        int latitude;  // hundredths of a degree, north positive
        std::optional<int> azimuth;
        std::string wantBearing;
        const char* why;
    } cases[] = {
        {4000, 13726, "137.26", "north: az is the bearing"},
        {4000, 36000, "0.00", "north: az 360.00 is north"},
        {4000, 0, "0.00", "north: az 0.00"},
        {1, 27000, "270.00", "0.01 N: still counted from north"},
        {-3387, 13726, "42.74", "south: 180 - 137.26"},
        {-3387, 20000, "340.00", "south: 180 - 200 = -20, a bearing of 340"},
        {-3387, 0, "180.00", "south: az 0 is south"},
        {-3387, 36000, "180.00", "south: az 360 is south too"},
        {-3387, 9000, "90.00", "south: east stays east"},
        {-1, 6587, "114.13", "0.01 S: counted from south"},
        {0, 6587, "(none)", "latitude .00: north or south cannot be told, no bearing"},
        {-3387, std::nullopt, "(none)", "az shown as asterisks: no bearing"},
    };
    for (const auto& c : cases) {
        const table::TableRow row = table::tableRow(headingOf(1996, 172, c.latitude), rowAt(12, 0, 2105, c.azimuth));
        EXPECT_EQ(valueOf(row[kBearing]), c.wantBearing) << c.why;
        // Checked for the empty bearings too: the column keeps its number kind when it has no
        // value.
        EXPECT_EQ(row[kBearing].kind, table::Kind::number) << c.why;
    }
    // Stands outside the table because the latitude there is a plain int and cannot be absent.
    const table::TableRow unknown = table::tableRow(headingOf(1996, 172, std::nullopt), rowAt(12, 0, 2105, 13726));
    EXPECT_EQ(valueOf(unknown[kBearing]), "(none)") << "latitude shown as asterisks: not even its sign is known";
    EXPECT_EQ(valueOf(unknown[kAzimuth]), "137.26") << "the report's own az is still given";
}

// The subtraction is exact in hundredths: 9000 - 9005 is -5, which must print as -0.05 and keep
// its sign although the whole degrees are 0. An unknown zenith leaves both columns empty.
TEST(TableRow, ElevationIsNinetyLessTheZenithAngleAndTheClockIsNamed) {
    const struct {
        std::optional<int> zenith;
        std::string wantZenith, wantElevation;
    } cases[] = {
        {2105, "21.05", "68.95"},    {9000, "90.00", "0.00"}, {9005, "90.05", "-0.05"},
        {18000, "180.00", "-90.00"}, {0, "0.00", "90.00"},    {std::nullopt, "(none)", "(none)"},
    };
    for (const auto& c : cases) {
        const table::TableRow row = table::tableRow(headingOf(1996, 172, 4000), rowAt(12, 0, c.zenith, 13726));
        EXPECT_EQ(valueOf(row[kZenith]), c.wantZenith);
        EXPECT_EQ(valueOf(row[kElevation]), c.wantElevation);
    }
    // The heading has both year and day here, so the empty day below comes from the missing hour
    // alone.
    report::ReportHeading winter = headingOf(1996, 172, 4000);
    winter.clock = companion::ReportClock::winter;
    const table::TableRow row = table::tableRow(winter, rowAt(std::nullopt, 0, 2105, 13726));
    EXPECT_EQ(valueOf(row[kClock]), "WINTER TIME");
    EXPECT_EQ(row[kClock].kind, table::Kind::text);
    EXPECT_EQ(valueOf(row[kSite]), "Sample Farm");
    EXPECT_EQ(valueOf(row[kHour]), "(none)");
    EXPECT_EQ(valueOf(row[kDay]), "(none)") << "an hour of asterisks: its day cannot be told";
}

}  // namespace

namespace {

// The horizon's columns: the skyline at the sun's bearing (north of the
// equator az is the bearing; south of it the bearing is 180 - az), and direct
// sun where the elevation 90 - sza is above both the horizontal and that skyline.
TEST(TableRow, HorizonColumnsGiveTheSkylineAtTheBearingAndWhetherTheSunClearsIt) {
    // A skyline of 10 degrees from 0 to 180 rising to 30 at 270, back to 10 at north.
    const companion::HorizonProfile profile({{0, 10}, {180, 10}, {270, 30}});
    struct Case {
        std::optional<int> latitude;
        std::optional<int> zenith;
        std::optional<int> azimuth;
        std::string directSun;
        std::string skyline;
        const char* why;
    };
    const Case cases[] = {
        {4000, 7900, 9000, "true", "10.00", "elevation 11 above a skyline of 10"},
        {4000, 8000, 9000, "false", "10.00", "elevation 10 on a skyline of 10 is not above it"},
        {4000, 7000, 22500, "false", "20.00", "half way from 180 (10) to 270 (30): 20 hides an elevation of 20"},
        {4000, 6999, 22500, "true", "20.00", "an elevation of 20.01 clears it"},
        {4000, 7500, 31500, "false", "20.00", "half way back through the wrap: 270 (30) to 360 (10)"},
        {4000, 9000, 31500, "false", "20.00", "on the horizontal: never direct sun"},
        {4000, 2105, 13726, "true", "10.00", "high sun"},
        {-3000, 7900, 4500, "true", "10.00", "south of the equator az 45 is bearing 180 - 45 = 135: skyline 10"},
        {-3000, 7000, 27000, "false", "30.00",
         "south of the equator az 270 is bearing 180 - 270 + 360 = 270: skyline 30"},
        {4000, std::nullopt, 9000, "(none)", "10.00", "the zenith unknown: the skyline known, direct sun not"},
        {4000, 7000, std::nullopt, "(none)", "(none)", "the azimuth unknown: neither"},
        {0, 7000, 9000, "(none)", "(none)", "latitude .00: no bearing, so neither"},
        {std::nullopt, 7000, 9000, "(none)", "(none)", "latitude asterisks: no bearing"},
    };
    for (const Case& c : cases) {
        const report::ReportHeading heading = headingOf(1996, 172, c.latitude);
        const table::HorizonCells cells = table::horizonCells(heading, rowAt(12, 0, c.zenith, c.azimuth), profile);
        EXPECT_EQ(valueOf(cells[0]), c.directSun) << c.why;
        EXPECT_EQ(valueOf(cells[1]), c.skyline) << c.why;
    }
    // An hour of asterisks: no time and no date, so no direct sun, though the
    // sun at 11 degrees clears the skyline's 10 at that bearing.
    const report::ReportHeading heading = headingOf(1996, 172, 4000);
    const report::ReportRow untimed = rowAt(std::nullopt, 0, 7900, 9000);
    EXPECT_EQ(valueOf(table::tableRow(heading, untimed)[kDate]), "(none)");
    const table::HorizonCells cells = table::horizonCells(heading, untimed, profile);
    EXPECT_EQ(valueOf(cells[0]), "(none)") << "no direct sun without a time";
    EXPECT_EQ(valueOf(cells[1]), "10.00") << "the skyline rests on the bearing alone";
}

}  // namespace
