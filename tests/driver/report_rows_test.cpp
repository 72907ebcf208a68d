// Every row of whole runs, to its last digit, against the rows worked out in
// the tests from the rules (tests/solar/solar_reference.h): the data file's
// values handed to the solar computation with the time zone and longitude
// negated, the hour and minute of each step, then 90 - elevation and
// 180 - azimuth formed in 64 bits and rounded once to 32, under F8.2. A
// different order of rounding flips the second decimal in only a few rows
// of thousands, so each run is a whole day by the minute.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solar/solar_reference.h"
#include "tests/support/in_process_run.h"

namespace {

using testsupport::FakeOs;
using testsupport::runProgram;

struct Site {
    double year, summer, zone, latitude, longitude;
    const char* why;
};

// A number as a data file gives it, exactly (every value here is short).
std::string dataValue(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

// The report's rows: the lines after its four heading records.
std::vector<std::string> rowsOf(const std::string& report) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (int line = 1; start < report.size(); ++line) {
        const std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos) break;
        if (line > 4) rows.push_back(report.substr(start, end - start));
        start = end + 2;
    }
    return rows;
}

// Each site on five days of its year, every minute of each: 57,600 rows, so
// that a value off by a 32-bit rounding of the elevation or the azimuth,
// which lands on a hundredth's edge about once in two thousand rows, shows.
TEST(ReportRows, EveryMinuteOfTheDayToTheLastDigitOfEachAngle) {
    const Site sites[] = {
        {1996, 1, -5, 40, -75, "the sample farm's site, summer time"},
        {1979, 0, 2, -33.9, 18.4, "south of the equator, before 1980"},
        {2024, 0, 5.5, 12.97, 77.59, "a half-hour zone, a leap year"},
        {2037.5, 1, -1, 69.65, -18.96, "a fraction of a year, the midnight sun"},
        {1983, 0, 0, 51.48, 0, "Greenwich, the year before a leap year"},
        {2000, 1, 10, -37.81, 144.96, "south and east, a century's leap year"},
        {1950.25, 0, -3, -0.5, -47.9, "just south of the equator, a fraction of a year"},
        {2100, 0, -8, 1.35, -123.5, "just north of it, a century that is no leap year"},
    };
    const double days[] = {1, 60.5, 172, 264, 366};
    long compared = 0;
    for (const Site& site : sites) {
        for (const double day : days) {
            SCOPED_TRACE(std::string(site.why) + ", day " + dataValue(day));
            FakeOs fake;
            fake.addFile("site.dat", dataValue(site.year) + " " + dataValue(site.summer) + " 'Site' " +
                                         dataValue(site.zone) + " " + dataValue(site.latitude) + " " +
                                         dataValue(site.longitude) + " " + dataValue(day) + " 0 23 1\n");
            fake.keyboardInput = "2\nsite.dat\nreport.txt\n";
            ASSERT_EQ(runProgram(fake), 0) << fake.errors;
            const std::vector<std::string> rows = rowsOf(fake.contentsOf("report.txt"));
            ASSERT_EQ(rows.size(), 24u * 60u);
            std::vector<solarref::Instant> instants;
            for (int hour = 0; hour < 24; ++hour) {
                for (int minute = 0; minute < 60; ++minute) {
                    instants.push_back({site.year, day, static_cast<double>(hour), static_cast<double>(minute), 0.0,
                                        -site.zone, site.summer, site.latitude, -site.longitude});
                }
            }
            const std::vector<solarref::Position> reference = solarref::positions(instants);
            int differing = 0;
            for (int hour = 0; hour < 24; ++hour) {
                for (int minute = 0; minute < 60; ++minute) {
                    const std::string expected =
                        solarref::reportRow(hour, minute, reference[static_cast<std::size_t>(hour * 60 + minute)]);
                    const std::string& got = rows[static_cast<std::size_t>(hour * 60 + minute)];
                    ++compared;
                    if (got != expected && differing++ < 5) {
                        ADD_FAILURE() << "\"" << got << "\", not \"" << expected << "\"";
                    }
                }
            }
            EXPECT_EQ(differing, 0);
        }
    }
    EXPECT_EQ(compared, 8 * 5 * 24 * 60);
}

}  // namespace
