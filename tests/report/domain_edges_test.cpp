// The ends of every value the report reader accepts, at the values solargeom
// itself can write there, and the first value past each end that a field
// can still show.
//
// What solargeom writes, field by field (nothing it is given is range-checked):
//   hour    I4: any clock hour from the data file; -999 is the lowest four
//           places hold ("-999"), 9999 the highest; beyond them asterisks.
//   minute  I5: 0, step, 2 step, ... below 60, so 0 to 59 and nothing else.
//   sza     F8.2: the zenith angle, 0.00 (the sun at the zenith) to 180.00
//           (at the nadir).
//   az      F8.2: the azimuth, 0.00 to below 360, which rounds up to 360.00
//           within 0.005 degrees of a full turn.
//   lat, long  F6.2: as entered, so -99.99 to 999.99; beyond, asterisks.
//   DOY     I3: -99 to 999.   Year  I4: -999 to 9999.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "report/reader.h"
#include "tests/report/report_text.h"

namespace {

using reporttest::HeadingText;
using reporttest::reportText;

// A row laid out as solargeom lays it out, I4 I5 F8.2 F8.2, from its field texts.
std::string rowOf(const std::string& hour, const std::string& minute, const std::string& zenith,
                  const std::string& azimuth) {
    std::string row;
    row.append(4 - hour.size(), ' ').append(hour);
    row.append(5 - minute.size(), ' ').append(minute);
    row.append(8 - zenith.size(), ' ').append(zenith);
    row.append(8 - azimuth.size(), ' ').append(azimuth);
    return row;
}

TEST(ReportDomainEdges, EveryEndOfARowsRangesReads) {
    const struct {
        std::string hour, minute, zenith, azimuth;
        std::optional<int> wantHour;
        int wantMinute;
        int wantZenith, wantAzimuth;  // hundredths
        const char* why;
    } cases[] = {
        {"-999", "0", "100.00", "10.00", -999, 0, 10000, 1000, "the lowest hour I4 holds: a first hour of -999"},
        {"-100", "0", "100.00", "10.00", -100, 0, 10000, 1000, "three digits and a sign"},
        {"-10", "0", "100.00", "10.00", -10, 0, 10000, 1000, "two digits and a sign"},
        {"-1", "59", "100.00", "10.00", -1, 59, 10000, 1000, "the last step before midnight of the day before"},
        {"0", "0", "100.00", "10.00", 0, 0, 10000, 1000, "midnight"},
        {"9999", "0", "100.00", "10.00", 9999, 0, 10000, 1000, "the highest hour I4 holds"},
        {"****", "0", "100.00", "10.00", std::nullopt, 0, 10000, 1000, "an hour of 10000 or more, or -1000 or less"},
        {"12", "59", "21.05", "137.26", 12, 59, 2105, 13726, "the last minute a step of 1 gives"},
        {"12", "0", ".00", ".00", 12, 0, 0, 0, "the sun at the zenith, az at its origin: no zero before the point"},
        {"12", "0", ".01", "359.99", 12, 0, 1, 35999, "a hundredth inside both ends"},
        {"12", "0", "180.00", "360.00", 12, 0, 18000, 36000, "the nadir, and az rounded up to a full turn"},
        {"12", "0", "179.99", "359.99", 12, 0, 17999, 35999, "a hundredth below the top ends"},
    };
    for (const auto& c : cases) {
        const std::string row = rowOf(c.hour, c.minute, c.zenith, c.azimuth);
        ASSERT_EQ(row.size(), 25u) << c.why;
        const report::ReportOutcome outcome = report::readReport(reportText(HeadingText{}, {row}));
        ASSERT_TRUE(outcome.ok()) << c.why << ": " << outcome.failure;
        ASSERT_EQ(outcome.report.rows.size(), 1u) << c.why;
        const report::ReportRow& read = outcome.report.rows[0];
        EXPECT_EQ(read.hour, c.wantHour) << c.why;
        EXPECT_EQ(read.minute, c.wantMinute) << c.why;
        EXPECT_EQ(read.zenith, report::Hundredths{c.wantZenith}) << c.why;
        EXPECT_EQ(read.azimuth, report::Hundredths{c.wantAzimuth}) << c.why;
    }
}

// One step past each end that the field can still show is not a value
// solargeom writes: the row is refused, naming the field and its range.
TEST(ReportDomainEdges, OneStepPastAnEndIsRefusedNamingTheField) {
    const struct {
        std::string minute, zenith, azimuth;
        std::string why;  // the failure's end: the field, its text and its range
    } cases[] = {
        {"-1", "21.05", "137.26", "the minute \"   -1\" is outside 0 to 59"},
        {"60", "21.05", "137.26", "the minute \"   60\" is outside 0 to 59"},
        {"0", "-.01", "137.26", "the sza \"    -.01\" is outside 0 to 180"},
        {"0", "180.01", "137.26", "the sza \"  180.01\" is outside 0 to 180"},
        {"0", "21.05", "-.01", "the az \"    -.01\" is outside 0 to 360"},
        {"0", "21.05", "360.01", "the az \"  360.01\" is outside 0 to 360"},
    };
    for (const auto& c : cases) {
        const std::string row = rowOf("12", c.minute, c.zenith, c.azimuth);
        const report::ReportOutcome outcome = report::readReport(reportText(HeadingText{}, {row}));
        EXPECT_EQ(outcome.failure, "line 5 is not a report row: \"" + row + "\": " + c.why);
    }
}

TEST(ReportDomainEdges, EveryEndOfTheHeadingsFieldsReads) {
    const struct {
        std::string latitude, longitude, day, year;
        int wantLatitude, wantLongitude;  // hundredths
        int wantDay, wantYear;
        const char* why;
    } cases[] = {
        {"-99.99", "-99.99", "-99", "-999", -9999, -9999, -99, -999, "the lowest each field holds"},
        {"999.99", "999.99", "999", "9999", 99999, 99999, 999, 9999, "the highest each field holds"},
        {"   .00", "   .00", "  0", "   0", 0, 0, 0, 0, "zero in each: the year 0 and day 0"},
        {"  -.01", "   .01", " -1", "  -1", -1, 1, -1, -1, "a step either side of zero"},
        {" 90.00", "180.00", "366", "1996", 9000, 18000, 366, 1996, "the pole, the date line, a leap year's last day"},
    };
    for (const auto& c : cases) {
        HeadingText heading;
        heading.latitude = c.latitude;
        heading.longitude = c.longitude;
        heading.day = c.day;
        heading.year = c.year;
        const report::ReportOutcome outcome = report::readReport(reportText(heading, {}));
        ASSERT_TRUE(outcome.ok()) << c.why << ": " << outcome.failure;
        const report::ReportHeading& read = outcome.report.heading;
        EXPECT_EQ(read.latitude, report::Hundredths{c.wantLatitude}) << c.why;
        EXPECT_EQ(read.longitude, report::Hundredths{c.wantLongitude}) << c.why;
        EXPECT_EQ(read.dayOfYear, c.wantDay) << c.why;
        EXPECT_EQ(read.year, c.wantYear) << c.why;
    }
}

}  // namespace
