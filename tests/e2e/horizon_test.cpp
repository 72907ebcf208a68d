// Both companions over a horizon profile (--horizon FILE): the chart's
// direct-sun crossings, shaded points and legend hours, and the table's
// direct_sun and skyline columns, each checked against an independent
// working from the report's own rows: the elevation 90 - sza and the bearing
// (az north of the equator, 180 - az south of it) at each step, the
// skyline the test's own function of the bearing, and each crossing where
// elevation - skyline changes sign between two steps, straight in time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/chart_reading.h"
#include "tests/support/labels_clear.h"
#include "tests/support/process_runner.h"

namespace {

using charttest::ChartReading;
using e2e::solargeomReport;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// The exit status both companions give when they refuse a command line or a profile; the tests
// compare it together with the exact message.
constexpr int kRefused = 2;
// Some runs below set a temporary working directory and still pass this path, so the examples path
// has to hold from there as well.
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
const std::string kExampleHorizon = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt";

using Skyline = std::function<double(double bearing)>;

// One row of a report in the terms the checks use. The elevation is negative while the sun is
// below the horizon, and the bearing is in degrees from north through east, from 0 up to but not
// including 360.
struct Row {
    double minute = 0.0;  // clock minutes of the day
    double elevation = 0.0;
    double bearing = 0.0;
};

// A crossing the chart should show. It is rising when the sun comes out over the skyline and not
// rising when it goes behind; minute and bearing are interpolated between two rows, so they are
// seldom whole.
struct Expected {
    bool rising = false;
    double minute = 0.0;
    double bearing = 0.0;
};

// The local run hides this function's own name inside the body. runProgram has no
// using-declaration here: it is found through the namespace of its argument's type. With dir left
// out, the working directory stays an empty string.
ProgramOutcome run(const std::string& program, std::vector<std::string> arguments, const std::string& dir = {}) {
    ProgramRun run;
    run.program = program;
    run.arguments = std::move(arguments);
    run.workingDirectory = dir;
    return runProgram(run);
}

// The rows of a one-day report, read from its fixed columns.
std::vector<Row> rowsOf(const std::string& report) {
    std::istringstream lines(report);
    std::string line;
    std::vector<Row> rows;
    bool south = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (number == 2) south = std::stod(line.substr(line.find("lat=") + 4, 6)) < 0.0;
        // Four heading lines come first. A row needs 25 characters, as its azimuth ends at column
        // 17 + 8, so shorter lines such as an empty one holding just its CR are passed over.
        if (number <= 4 || line.size() < 25) continue;
        const double az = std::stod(line.substr(17, 8));
        // An azimuth of -60 becomes 180 + 60 = 240 at a southern site and -60 + 360 = 300 at a
        // northern one. One correction each way is enough while the azimuth stays within a turn of
        // 0.
        double bearing = south ? 180.0 - az : az;
        if (bearing < 0.0) bearing += 360.0;
        if (bearing >= 360.0) bearing -= 360.0;
        // The hour is in columns 0 to 3, the minute in 4 to 8 and the zenith angle in 9 to 16. A
        // row starting "  12    0" gives 12 * 60 + 0 = 720 minutes.
        rows.push_back({std::stod(line.substr(0, 4)) * 60.0 + std::stod(line.substr(4, 5)),
                        90.0 - std::stod(line.substr(9, 8)), bearing});
    }
    return rows;
}

// Degrees of sun above whichever is higher, the skyline or the true horizon, and negative when
// hidden. With a skyline of 0 this is the plain elevation, so the same working also gives sunrise,
// sunset and the hours above the horizon.
double above(const Row& row, const Skyline& skyline) { return row.elevation - std::max(0.0, skyline(row.bearing)); }
// Strict on purpose of the comparison with the program: a sun standing exactly on the skyline, 10
// degrees over a skyline of 10, counts as shaded.
bool sunny(const Row& row, const Skyline& skyline) { return row.elevation > 0.0 && above(row, skyline) > 0.0; }

// Each change of direct sun between two rows, where elevation - skyline reaches 0.
std::vector<Expected> crossingsOf(const std::vector<Row>& rows, const Skyline& skyline) {
    std::vector<Expected> crossings;
    // Neighbouring rows are compared, so fewer than two rows give no crossing, and a gap or a peak
    // that the sun passes wholly between two rows gives none either.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& a = rows[i - 1];
        const Row& b = rows[i];
        if (sunny(a, skyline) == sunny(b, skyline)) continue;
        // The two rows differ in sun, so one height is above 0 and the other is not: the divisor
        // cannot be 0 and f lies within 0 to 1. From -2 to 6 degrees f is -2 / -8 = 0.25, which is
        // 3.75 minutes into a 15 minute step.
        const double f = above(a, skyline) / (above(a, skyline) - above(b, skyline));
        // The bearing is interpolated the short way round. From 350 to 10 the plain difference is
        // -340, corrected to +20; without this the crossing would be placed on the far side of the
        // sky.
        double turn = b.bearing - a.bearing;
        if (turn > 180.0) turn -= 360.0;
        if (turn < -180.0) turn += 360.0;
        // The 360 added before fmod keeps the bearing from going negative: from 5 towards 355 with
        // f = 0.75 it is 5 - 7.5 + 360 = 357.5.
        crossings.push_back(
            {sunny(b, skyline), a.minute + f * (b.minute - a.minute), std::fmod(a.bearing + f * turn + 360.0, 360.0)});
    }
    return crossings;
}

// The minutes of direct sun: each interval between rows, whole where both
// rows have it, up to or from its crossing where one has it.
double minutesOf(const std::vector<Row>& rows, const Skyline& skyline) {
    double minutes = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& a = rows[i - 1];
        const Row& b = rows[i];
        // Worked out for each interval but used just where one of the rows has sun and the other
        // has not. Elsewhere it may be a division by 0, whose result is then left unread.
        const double f = above(a, skyline) / (above(a, skyline) - above(b, skyline));
        if (sunny(a, skyline) && sunny(b, skyline)) minutes += b.minute - a.minute;
        // With f = 0.25 over 15 minutes, a sun going behind adds the 3.75 minutes before the
        // crossing, and a sun coming out adds the 11.25 minutes after it.
        if (sunny(a, skyline) && !sunny(b, skyline)) minutes += f * (b.minute - a.minute);
        if (!sunny(a, skyline) && sunny(b, skyline)) minutes += (1.0 - f) * (b.minute - a.minute);
    }
    return minutes;
}

// The rows, and where the sun is up at every one, the hours reach 23 past
// the first and the rows span less than a day, the first again a day
// later: the pair that closes the turn of the clock.
std::vector<Row> withTurnClosed(std::vector<Row> rows) {
    if (rows.empty() || rows.back().minute - rows.front().minute >= 1440.0 ||
        std::floor(rows.back().minute / 60.0) - std::floor(rows.front().minute / 60.0) < 23.0)
        return rows;
    for (const Row& row : rows) {
        if (row.elevation <= 0.0) return rows;
    }
    Row again = rows.front();
    again.minute += 1440.0;
    rows.push_back(again);
    return rows;
}

// Rounds to whole minutes before splitting, so 119.6 minutes become "2 h 0 min" and not "1 h 60
// min".
std::string hoursText(double minutes) {
    const long whole = std::lround(minutes);
    return std::to_string(whole / 60) + " h " + std::to_string(whole % 60) + " min";
}

// Rounds first for the same reason as hoursText: 333.75 becomes 334 and reads "5:34". The hour has
// no leading zero, the minute does.
std::string clockText(double minute) {
    const long whole = std::lround(minute);
    const long m = whole % 60;
    return std::to_string(whole / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

// Compared as text with the chart's title, so the two decimals must round as the chart's do.
std::string bearingText(double bearing) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", bearing);
    return text;
}

// Without -o the chart comes on the standard output. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value, so after a failed run the output is still
// handed to readChart.
ChartReading chartOf(const std::vector<std::string>& arguments) {
    const ProgramOutcome outcome = run(SOLARGEOM_CHART_BINARY, arguments);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    return charttest::readChart(outcome.standardOutput);
}

// Degrees: a tick's bearing worked back from coordinates of 2 decimals.
constexpr double kTickBearing = 0.05;

// The projections a chart is drawn in: the default (polar) and the cartesian diagram.
const std::vector<std::vector<std::string>> kProjections = {{}, {"--projection", "cartesian"}};

// The arguments are taken by value, so the caller's list stays as it was. An empty projection adds
// nothing and leaves the program to its default.
std::vector<std::string> inProjection(const std::vector<std::string>& projection, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), projection.begin(), projection.end());
    return arguments;
}

// The chart of `report` over the profile `profile`, checked against the rows
// worked with `skyline`, in both projections.
void expectChartAgreesOver(const std::string& report, const std::vector<std::string>& horizon, const Skyline& skyline,
                           const std::string& dayName, const std::string& given) {
    for (const std::vector<std::string>& projection : kProjections) {
        const std::string why = given + (projection.empty() ? " (polar)" : " (cartesian)");
        std::vector<std::string> arguments = horizon;
        arguments.push_back(report);
        const ChartReading chart = chartOf(inProjection(projection, arguments));
        EXPECT_EQ(chart.cartesian, !projection.empty()) << why;
        const std::vector<Row> rows = rowsOf(readFile(report));
        const std::vector<Expected> expected = crossingsOf(rows, skyline);
        ASSERT_EQ(chart.crossings.size(), expected.size()) << why;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(chart.crossings[i].rising, expected[i].rising) << why << ", crossing " << i;
            EXPECT_EQ(chart.crossings[i].title,
                      std::string(expected[i].rising ? "direct sun from " : "direct sun until ") +
                          clockText(expected[i].minute) + ", bearing " + bearingText(expected[i].bearing) +
                          "\xC2\xB0, " + dayName)
                << why;
        }
        std::size_t point = 0;
        for (const Row& row : rows) {
            if (row.elevation <= 0.0) continue;
            ASSERT_LT(point, chart.sunPointShaded.size()) << why;
            EXPECT_EQ(chart.sunPointShaded[point], !sunny(row, skyline)) << why << " at minute " << row.minute;
            ++point;
        }
        EXPECT_EQ(point, chart.sunPoints.size()) << why;
        const Skyline open = [](double) { return 0.0; };
        ASSERT_EQ(chart.legend.size(), 1u);
        const std::vector<Row> counted = withTurnClosed(rows);
        const std::string hours =
            "direct sun " + hoursText(minutesOf(counted, skyline)) + " of " + hoursText(minutesOf(counted, open));
        EXPECT_NE(chart.legend[0].find(hours), std::string::npos) << why << ": " << chart.legend[0] << " / " << hours;
        for (std::size_t i = 0; i < chart.crossings.size(); ++i) {
            // On the horizon at the crossing's bearing, as sunrise and sunset are: the tick's ends either side of it.
            const charttest::CrossingReading& tick = chart.crossings[i];
            EXPECT_LT(charttest::skyPlace(chart, tick.inner).zenith, 90.0) << why << ": " << tick.title;
            EXPECT_GT(charttest::skyPlace(chart, tick.outer).zenith, 90.0) << why << ": " << tick.title;
            const double off =
                std::fmod(charttest::skyPlace(chart, tick.inner).bearing - expected[i].bearing + 540.0, 360.0);
            EXPECT_NEAR(off, 180.0, kTickBearing) << why << ": " << tick.title;
        }
        charttest::expectLabelsClear(chart, why);
    }
}

void expectChartAgrees(const std::string& report, const std::string& profile, const Skyline& skyline,
                       const std::string& dayName, const std::string& given) {
    expectChartAgreesOver(report, {"--horizon", profile}, skyline, dayName, given);
}

TEST(HorizonChart, AFlatSkylineAt10DegreesGivesTheTimesTheSunCrosses10Degrees) {
    TempDir dir;
    // Two points are enough for the whole circle, as the profile closes from its last point
    // through north to its first.
    writeFile(dir.file("flat.txt"), "# flat\n0 10\n180 10\n");
    const Skyline flat = [](double) { return 10.0; };
    expectChartAgrees(kSampleDay, dir.file("flat.txt"), flat, "20 June 1996, day 172", "flat at 10");
    // The helper would also pass if the chart and the test's working both found no crossing, so
    // the test's own count is pinned here.
    const std::vector<Row> rows = rowsOf(readFile(kSampleDay));
    const auto crossings = crossingsOf(rows, flat);
    ASSERT_EQ(crossings.size(), 2u) << "one coming out over 10 degrees in the "
                                       "morning, one going behind in the evening";
    EXPECT_TRUE(crossings[0].rising);
    EXPECT_FALSE(crossings[1].rising);
}

TEST(HorizonChart, AWallOf90DegreesOverTheWestLeavesOnlyTheMorning) {
    TempDir dir;
    writeFile(dir.file("wall.txt"), "bearing,elevation\n0,0\n180,0\n180.01,90\n359.99,90\n");
    // Follows the profile point by point, with both flanks 0.01 degree wide. The last piece is the
    // closing one through north: at 359.995 the wall is half way down, at 45.
    const Skyline wall = [](double b) {
        if (b <= 180.0) return 0.0;
        if (b < 180.01) return (b - 180.0) / 0.01 * 90.0;
        if (b <= 359.99) return 90.0;
        return (360.0 - b) / 0.01 * 90.0;
    };
    expectChartAgrees(kSampleDay, dir.file("wall.txt"), wall, "20 June 1996, day 172", "a wall over the west");
    const ChartReading chart = chartOf({"--horizon", dir.file("wall.txt"), kSampleDay});
    const ChartReading open = chartOf({kSampleDay});
    ASSERT_EQ(chart.crossings.size(), 2u);
    // Compared exactly, not nearly: with nothing in the way in the morning, the direct-sun tick
    // must be the very tick of sunrise.
    EXPECT_EQ(chart.crossings[0].inner.x, open.crossings[0].inner.x) << "direct sun begins at sunrise";
    // Only the words in front differ, so they are cut off and the time, bearing and day must be
    // equal.
    EXPECT_EQ(chart.crossings[0].title.substr(std::string("direct sun from ").size()),
              open.crossings[0].title.substr(std::string("sunrise ").size()));
    const std::string until = chart.crossings[1].title;
    // Pins the hour and leaves the minute to the working in expectChartAgrees.
    EXPECT_EQ(until.find("direct sun until 13:"), 0u)
        << until << ": the sun reaches bearing 180 near 13:00 summer time";
}

TEST(HorizonChart, ASkylineOf0GivesExactlyTodaysSunriseAndSunset) {
    TempDir dir;
    // A profile of heights with no bearings. As they are all 0, the place of each along the
    // horizon makes no difference here.
    writeFile(dir.file("zero.txt"), "elevation\n0\n0\n0\n0\n");
    TempDir reports;
    // Day 172 from hour 5 to hour 19 in steps of 15 minutes, at a southern latitude, so that the
    // turned azimuth is covered too.
    solargeomReport(reports, "1996 0 'Southern Vineyard' 10 -34.93 138.6 172 5 19 15\n", "south.txt");
    for (const std::vector<std::string>& projection : kProjections) {
        for (const std::string& given :
             {kSampleDay, std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt", reports.file("south.txt")}) {
            const std::string report = given + (projection.empty() ? " (polar)" : " (cartesian)");
            const ProgramOutcome open = run(SOLARGEOM_CHART_BINARY, inProjection(projection, {given}));
            // The same command but for the profile, so a difference between the two charts can
            // come from nothing else.
            const ProgramOutcome zero =
                run(SOLARGEOM_CHART_BINARY, inProjection(projection, {"--horizon", dir.file("zero.txt"), given}));
            const ChartReading a = charttest::readChart(open.standardOutput);
            const ChartReading b = charttest::readChart(zero.standardOutput);
            ASSERT_EQ(a.crossings.size(), b.crossings.size()) << report;
            for (std::size_t i = 0; i < a.crossings.size(); ++i) {
                EXPECT_EQ(a.crossings[i].inner.x, b.crossings[i].inner.x);
                EXPECT_EQ(a.crossings[i].inner.y, b.crossings[i].inner.y);
                EXPECT_EQ(a.crossings[i].outer.x, b.crossings[i].outer.x);
                EXPECT_EQ(a.crossings[i].outer.y, b.crossings[i].outer.y);
                // The two charts word a crossing differently. Each prefix is chosen from its own
                // chart's rising flag, and what follows it must be the same text.
                const std::string kind = a.crossings[i].rising ? "sunrise " : "sunset ";
                const std::string sun = b.crossings[i].rising ? "direct sun from " : "direct sun until ";
                EXPECT_EQ(a.crossings[i].title.substr(kind.size()), b.crossings[i].title.substr(sun.size()));
            }
            // Every label of the sky in the same place with the same text: a skyline on the horizon moves none.
            ASSERT_EQ(a.skyLabels.size(), b.skyLabels.size()) << report;
            for (std::size_t i = 0; i < a.skyLabels.size(); ++i) {
                EXPECT_EQ(a.skyLabels[i].text, b.skyLabels[i].text) << report;
                EXPECT_EQ(a.skyLabels[i].at.x, b.skyLabels[i].at.x) << report << ": " << a.skyLabels[i].text;
                EXPECT_EQ(a.skyLabels[i].at.y, b.skyLabels[i].at.y) << report << ": " << a.skyLabels[i].text;
            }
            for (const bool shaded : b.sunPointShaded) EXPECT_FALSE(shaded);
            EXPECT_EQ(a.axes.topElevation, b.axes.topElevation) << report << ": a skyline of 0 raises no scale";
        }
    }
}

TEST(HorizonChart, ASouthernSiteHasItsNoonInTheNorthAndAWallOverTheEastLeavesTheAfternoon) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 5 19 15\n", "harbour.txt");
    writeFile(dir.file("east.txt"), "0 90\n179.99 90\n180 0\n359.99 0\n");
    // The mirror of the western wall. Its closing piece climbs from 0 at 359.99 back to 90 at
    // north, so 359.995 gives 45.
    const Skyline east = [](double b) {
        if (b <= 179.99) return 90.0;
        if (b < 180.0) return (180.0 - b) / 0.01 * 90.0;
        if (b <= 359.99) return 0.0;
        return (b - 359.99) / 0.01 * 90.0;
    };
    expectChartAgrees(dir.file("harbour.txt"), dir.file("east.txt"), east, "20 June 1996, day 172",
                      "a southern site behind an eastern wall");
    const ChartReading chart = chartOf({"--horizon", dir.file("east.txt"), dir.file("harbour.txt")});
    // The winter sun at 33.87 S rises in the north-east, crosses north at noon and sets in the
    // north-west: all morning behind the wall (bearings 0 to 180 are east of the meridian).
    ASSERT_FALSE(chart.sunPointShaded.empty());
    // The points are in the order of the rows, so the first is the earliest in the morning and the
    // last the latest in the afternoon.
    EXPECT_TRUE(chart.sunPointShaded.front());
    EXPECT_FALSE(chart.sunPointShaded.back());
    writeFile(dir.file("flat.txt"), "0 10\n180 10\n");
    expectChartAgrees(
        dir.file("harbour.txt"), dir.file("flat.txt"), [](double) { return 10.0; }, "20 June 1996, day 172",
        "a southern site, flat at 10");
}

TEST(HorizonChart, APolarDayGoesBehindA10DegreeSkylineAtNightAndAPolarNightHasNoSun) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Tromso' 1 69.65 18.96 172 0 23 60\n", "june.txt");
    solargeomReport(dir, "1996 0 'Tromso' 1 69.65 18.96 356 0 23 60\n", "december.txt");
    writeFile(dir.file("flat.txt"), "0 10\n180 10\n");
    const Skyline flat = [](double) { return 10.0; };
    // The midnight sun at 69.65 N stands 23.44 - (90 - 69.65) = 3.1 degrees high at midnight: behind 10.
    expectChartAgrees(dir.file("june.txt"), dir.file("flat.txt"), flat, "20 June 1996, day 172", "a polar day");
    const ChartReading june = chartOf({"--horizon", dir.file("flat.txt"), dir.file("june.txt")});
    EXPECT_NE(june.legend[0].find("of 24 h 0 min"), std::string::npos)
        << june.legend[0] << ": above the horizon at every hourly step from 0:00 to 23:00, and round to 0:00";
    const ChartReading december = chartOf({"--horizon", dir.file("flat.txt"), dir.file("december.txt")});
    EXPECT_TRUE(december.crossings.empty());
    EXPECT_TRUE(december.sunPoints.empty());
    EXPECT_NE(december.legend[0].find("direct sun 0 h 0 min of 0 h 0 min"), std::string::npos) << december.legend[0];
}

// Each pair of rows' minutes of sun (`skyline`) shared out between the
// calendar days at the midnights it spans, straight in time: the minutes of
// each day after the report's first.
std::vector<double> minutesByDay(const std::vector<Row>& rows, const Skyline& skyline) {
    std::vector<double> days;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& a = rows[i - 1];
        const Row& b = rows[i];
        double from = a.minute;
        double to = a.minute;
        const double f = above(a, skyline) / (above(a, skyline) - above(b, skyline));
        if (sunny(a, skyline)) to = sunny(b, skyline) ? b.minute : a.minute + f * (b.minute - a.minute);
        if (!sunny(a, skyline) && sunny(b, skyline)) {
            from = a.minute + f * (b.minute - a.minute);
            to = b.minute;
        }
        for (int day = static_cast<int>(a.minute / 1440.0); day <= static_cast<int>(b.minute / 1440.0); ++day) {
            if (days.size() <= static_cast<std::size_t>(day)) days.resize(static_cast<std::size_t>(day) + 1);
            days[static_cast<std::size_t>(day)] +=
                std::max(0.0, std::min(to, (day + 1) * 1440.0) - std::max(from, day * 1440.0));
        }
    }
    return days;
}

// The midnight sun at 69.65 N from noon to noon behind a notch of 10
// degrees through north: each calendar day counted once, the pair across
// midnight shared at 0:00, direct sun within the time up, and both days
// marked as the sun staying up. (Before, the first day's legend read
// "direct sun 11 h 49 min of 11 h 45 min".)
TEST(HorizonChart, NoonToNoonCountsEachCalendarDayOnceWithDirectSunWithinTheTimeUp) {
    TempDir dir;
    solargeomReport(dir, "1996 1 'Tromso' 1 69.65 18.96 172 12 35 15\n", "noon.txt");
    solargeomReport(dir, "1996 1 'Tromso' 1 69.65 18.96 172 0 24 15\n", "whole.txt");
    writeFile(dir.file("notch.txt"), "0 10\n20 10\n21 1\n346 1\n347 10\n");
    writeFile(dir.file("open.txt"), "0 0\n180 0\n");
    const Skyline notch = [](double b) {
        if (b <= 20.0 || b >= 347.0) return 10.0;
        if (b < 21.0) return 10.0 - 9.0 * (b - 20.0);
        if (b <= 346.0) return 1.0;
        return 1.0 + 9.0 * (b - 346.0);
    };
    const Skyline open = [](double) { return 0.0; };
    const std::vector<Row> rows = withTurnClosed(rowsOf(readFile(dir.file("noon.txt"))));
    ASSERT_EQ(rows.back().minute, 36 * 60.0) << "11:45 closed round to noon";
    const std::vector<double> sun = minutesByDay(rows, notch);
    const std::vector<double> up = minutesByDay(rows, open);
    ASSERT_GE(up.size(), 2u);
    EXPECT_EQ(up[0], 720.0) << "noon to midnight";
    EXPECT_EQ(up[1], 720.0) << "midnight to 11:45, and round to noon";
    for (const std::vector<std::string>& projection : kProjections) {
        const ChartReading chart =
            chartOf(inProjection(projection, {"--horizon", dir.file("notch.txt"), dir.file("noon.txt")}));
        EXPECT_EQ(chart.legend,
                  (std::vector<std::string>{
                      "20 June 1996, day 172 (the sun stays up): direct sun " + hoursText(sun[0]) + " of 12 h 0 min",
                      "21 June 1996, day 173 (the sun stays up): direct sun " + hoursText(sun[1]) + " of 12 h 0 min"}));
        EXPECT_NE(chart.notes.find("On 20 June 1996, day 172 and 21 June 1996, day 173 the sun stays up: it is above "
                                   "the horizon at every step of a run that reaches every hour of the clock across "
                                   "midnight, with no sunset in it."),
                  std::string::npos)
            << chart.notes;
    }
    const ChartReading whole = chartOf({"--horizon", dir.file("open.txt"), dir.file("whole.txt")});
    ASSERT_EQ(whole.legend.size(), 2u);
    EXPECT_EQ(whole.legend[0], "20 June 1996, day 172 (the sun stays up): direct sun 24 h 0 min of 24 h 0 min")
        << "0:00 to the next day's 0:00";
    // Hourly from 0:00 to 23:00: the turn closed from 23:00 round to 0:00,
    // where the sun goes behind the notch, ticked at its clock time.
    solargeomReport(dir, "1996 1 'Tromso' 1 69.65 18.96 172 0 23 60\n", "day.txt");
    const std::vector<Row> day = withTurnClosed(rowsOf(readFile(dir.file("day.txt"))));
    const std::vector<Expected> crossings = crossingsOf(day, notch);
    const ChartReading hourly = chartOf({"--horizon", dir.file("notch.txt"), dir.file("day.txt")});
    EXPECT_EQ(hourly.legend, std::vector<std::string>{"20 June 1996, day 172 (the sun stays up): direct sun " +
                                                      hoursText(minutesOf(day, notch)) + " of 24 h 0 min"});
    ASSERT_FALSE(crossings.empty());
    ASSERT_GT(crossings.back().minute, 23 * 60.0) << "a crossing between 23:00 and the next 0:00";
    ASSERT_EQ(hourly.crossings.size(), crossings.size());
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        EXPECT_EQ(hourly.crossings[i].title,
                  std::string(crossings[i].rising ? "direct sun from " : "direct sun until ") +
                      clockText(crossings[i].minute) + ", bearing " + bearingText(crossings[i].bearing) +
                      "\xC2\xB0, 20 June 1996, day 172");
    }
}

TEST(HorizonChart, TheExampleProfileDrawsItsSilhouetteUnderThePathsWithEveryLabelClear) {
    for (const std::vector<std::string>& projection : kProjections) {
        const std::string why = projection.empty() ? "the example profile (polar)" : "the example profile (cartesian)";
        const std::string svg =
            run(SOLARGEOM_CHART_BINARY,
                inProjection(projection,
                             {"--horizon", kExampleHorizon, std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_mar.txt",
                              std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_jun.txt",
                              std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt"}))
                .standardOutput;
        const ChartReading chart = charttest::readChart(svg);
        ASSERT_EQ(chart.skylineEdges.size(), 1u) << why << ": a northern site's skyline runs north to north unbroken";
        // SVG paints in document order, so the silhouette has to stand before the first sun path
        // or it would cover it.
        EXPECT_LT(svg.find("class=\"skyline\""), svg.find("class=\"sun-path\"")) << why << ": the silhouette first";
        // The edge's top at the barn: bearing 230, 28 degrees high.
        bool barn = false;
        for (const charttest::Spot& at : chart.skylineEdges[0]) {
            const charttest::SkyPlace place = charttest::skyPlace(chart, at);
            // The zenith angle is 90 - 28 = 62. The tolerance of 0.01 allows for coordinates
            // rounded when they were written.
            if (std::abs(place.bearing - 230.0) < 0.01) barn = std::abs(place.zenith - 62.0) < 0.01;
        }
        EXPECT_TRUE(barn) << why;
        charttest::expectLabelsClear(chart, why);
    }
}

// The d of the <path class="skyline">: its subpaths, each a list of points.
std::vector<std::vector<charttest::Spot>> silhouetteOf(const std::string& svg) {
    const std::size_t at = svg.find("class=\"skyline\"");
    // Searched from the class onwards, so the class must stand before d in the tag. The 4 skips
    // the space, the d, the equals sign and the quote.
    const std::size_t d = svg.find(" d=\"", at) + 4;
    std::istringstream outline(svg.substr(d, svg.find('"', d) - d));
    std::vector<std::vector<charttest::Spot>> shapes;
    std::string word;
    while (outline >> word) {
        // An M opens a new shape, and the pairs after it go to the newest one. The outline must
        // therefore begin with an M, or there would be no shape to add to.
        if (word == "M") shapes.emplace_back();
        if (word == "M" || word == "L" || word == "Z") continue;
        // Commands and pairs are parted by blanks, and a pair such as "12.50,80.00" has a comma
        // inside: it is split there into x 12.5 and y 80.
        const std::size_t comma = word.find(',');
        shapes.back().push_back({std::stod(word.substr(0, comma)), std::stod(word.substr(comma + 1))});
    }
    return shapes;
}

TEST(HorizonChart, TheCartesianSilhouetteIsCutAtTheEdgeBearingAndTheScaleReachesItsTop) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 5 19 15\n", "harbour.txt");
    // Higher than any sun of the two days: 45 degrees from bearing 150 to 210, through south.
    writeFile(dir.file("hill.txt"), "0 0\n140 0\n150 45\n210 45\n220 0\n");
    for (const std::string& report :
         {dir.file("harbour.txt"), std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt"}) {
        const std::string svg =
            run(SOLARGEOM_CHART_BINARY, {"--projection", "cartesian", "--horizon", dir.file("hill.txt"), report})
                .standardOutput;
        const ChartReading chart = charttest::readChart(svg);
        // The same report without the hill, to show that it is the skyline that raises the scale.
        const ChartReading open = chartOf({"--projection", "cartesian", report});
        const bool southern = report == dir.file("harbour.txt");
        // The winter noon sun: 90 - 33.87 - 23.44 = 32.7 degrees at 33.87 S, 90 - 40 - 23.44 = 26.6 at 40 N.
        EXPECT_EQ(open.axes.topElevation, southern ? 40.0 : 30.0) << report;
        // The skyline's 45 degrees at its top, rounded up: the scale reaches 50.
        EXPECT_EQ(chart.axes.topElevation, 50.0) << report;
        const auto shapes = silhouetteOf(svg);
        // A southern site's diagram has south at both side edges: the hill is cut in two there.
        ASSERT_EQ(shapes.size(), southern ? 2u : 1u) << report;
        ASSERT_EQ(chart.skylineEdges.size(), southern ? 2u : 1u) << report;
        for (const auto& shape : shapes) {
            // In SVG y grows downwards, so the top of the diagram has the smaller y and the
            // horizon the larger.
            for (const charttest::Spot& at : shape) {
                EXPECT_GE(at.x, chart.axes.left) << report;
                EXPECT_LE(at.x, chart.axes.right) << report;
                EXPECT_GE(at.y, chart.axes.top) << report;
                EXPECT_LE(at.y, chart.axes.horizon) << report;
            }
        }
        // Each piece of the top edge stays on its side: no step spans more than the hill's flank.
        for (const auto& edge : chart.skylineEdges) {
            for (std::size_t k = 1; k < edge.size(); ++k) {
                // The full width is 360 degrees of bearing, so a 36th of it is 10 degrees, the
                // width of the flank from 140 to 150. An edge joined across the cut would show a
                // step of nearly the whole width.
                EXPECT_LT(std::abs(edge[k].x - edge[k - 1].x), (chart.axes.right - chart.axes.left) / 36.0) << report;
            }
        }
        // The hill's top at bearing 180, 45 degrees high: on the side edges for the south, at the middle for the north.
        bool top = false;
        for (const auto& edge : chart.skylineEdges) {
            for (const charttest::Spot& at : edge) {
                const charttest::SkyPlace place = charttest::skyPlace(chart, at);
                // The zenith angle is 90 - 45 = 45. For the southern site a point on either side
                // edge will do, as both stand for bearing 180.
                if (std::abs(place.bearing - 180.0) < 0.01 && std::abs(place.zenith - 45.0) < 0.01) top = true;
            }
        }
        EXPECT_TRUE(top) << report;
        charttest::expectLabelsClear(chart, report);
    }
}

TEST(HorizonTable, DirectSunAndTheSkylineAtEachRowsBearing) {
    TempDir dir;
    writeFile(dir.file("ramp.txt"), "0 0\n180 18\n");  // 0.1 degree of skyline a degree of bearing, to the south
    const ProgramOutcome table = run(SOLARGEOM_TABLE_BINARY, {"--horizon", dir.file("ramp.txt"), kSampleDay});
    ASSERT_TRUE(table.exitedWith(0)) << table.standardError;
    const std::vector<Row> rows = rowsOf(readFile(kSampleDay));
    std::istringstream lines(table.standardOutput);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line,
              "site,year,day_of_year,date,hour,minute,clock,zenith,"
              "elevation,azimuth,bearing,direct_sun,skyline");
    for (const Row& row : rows) {
        // The table must have a line for each row of the report, in the same order, the rows with
        // the sun below the horizon included.
        ASSERT_TRUE(std::getline(lines, line));
        // Up the ramp to the south and down again through the closing piece: bearing 60.11 gives
        // 6.011, and bearing 270 gives 90 / 10 = 9.
        const double skyline = row.bearing <= 180.0 ? row.bearing / 10.0 : (360.0 - row.bearing) / 10.0;
        const std::size_t comma = line.rfind(',');
        const std::string shown = line.substr(comma + 1);
        // In "6.01" the point is at 1 and the size is 4, which is 1 + 3.
        EXPECT_EQ(shown.size(), shown.find('.') + 3) << line << ": 2 decimals";
        EXPECT_NEAR(std::stod(shown), skyline, 0.005 + 1e-9) << line;  // a tie such as 4.735 may go either way
        // The field between the last two commas: in a line ending ",false,6.01" it is "false".
        const std::string sun = line.substr(line.rfind(',', comma - 1) + 1, comma - line.rfind(',', comma - 1) - 1);
        // The skyline is at least 0, so this one comparison also gives false for a sun below the
        // horizon.
        EXPECT_EQ(sun, row.elevation > skyline ? "true" : "false") << line;
    }
    const ProgramOutcome json =
        run(SOLARGEOM_TABLE_BINARY, {"--format", "json", "--horizon", dir.file("ramp.txt"), kSampleDay});
    // The closing brace is part of the text looked for, so skyline must be the last member of its
    // object.
    EXPECT_NE(json.standardOutput.find("\"bearing\":60.11,\"direct_sun\":false,\"skyline\":6.01}"), std::string::npos)
        << "5:45, elevation 1.44 below a skyline of 60.11 / 10";
}

// Hours 10000 to 10003 are too wide for the report's four places: rows with
// no clock time and no date. The table keeps each row with an empty date and
// no direct_sun, the skyline at its bearing still given; the chart draws none
// of them, has no legend line, and its notes say why instead of counting four
// steps above the horizon on the heading's day.
TEST(HorizonTable, RowsWhoseHourIsAsterisksHaveNoDateAndNoDirectSun) {
    TempDir dir;
    solargeomReport(dir, "1996 1 'Sample Farm' -5 40 -75 172 10000 10003 60\n", "late.txt");
    writeFile(dir.file("flat.txt"), "0 10\n180 10\n");
    const std::string report = readFile(dir.file("late.txt"));
    std::istringstream lines(report);
    std::string line;
    std::string expected =
        "site,year,day_of_year,date,hour,minute,clock,zenith,elevation,azimuth,bearing,direct_sun,"
        "skyline\n";
    int rows = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (number <= 4) continue;
        std::istringstream fields(line);
        std::string hour, minute, zenith, azimuth;
        fields >> hour >> minute >> zenith >> azimuth;
        ASSERT_EQ(hour, "****") << line;
        // The elevation is 90 less the zenith angle, in the report's hundredths.
        const long elevation = 9000 - std::lround(std::stod(zenith) * 100.0);
        ASSERT_GT(elevation, 0) << "the sun above the horizontal and the skyline's 10 degrees: " << line;
        const std::string cents = std::to_string(100 + elevation % 100).substr(1);
        expected += "Sample Farm,,,,," + minute + ",SUMMER TIME," + zenith + "," + std::to_string(elevation / 100) +
                    "." + cents + "," + azimuth + "," + azimuth + ",,10.00\n";
        ++rows;
    }
    ASSERT_EQ(rows, 4);
    const ProgramOutcome csv = run(SOLARGEOM_TABLE_BINARY, {"--horizon", dir.file("flat.txt"), dir.file("late.txt")});
    EXPECT_TRUE(csv.exitedWith(0)) << csv.describe();
    EXPECT_EQ(csv.standardOutput, expected);
    const ProgramOutcome json =
        run(SOLARGEOM_TABLE_BINARY, {"--format", "json", "--horizon", dir.file("flat.txt"), dir.file("late.txt")});
    EXPECT_TRUE(json.exitedWith(0)) << json.describe();
    std::istringstream objects(json.standardOutput);
    for (std::string object; std::getline(objects, object);) {
        EXPECT_NE(object.find("\"date\":null,\"hour\":null"), std::string::npos) << object;
        EXPECT_NE(object.find("\"direct_sun\":null,\"skyline\":10.00}"), std::string::npos) << object;
    }
    for (const std::vector<std::string>& projection : kProjections) {
        const ChartReading chart =
            chartOf(inProjection(projection, {"--horizon", dir.file("flat.txt"), dir.file("late.txt")}));
        EXPECT_TRUE(chart.sunPoints.empty());
        EXPECT_TRUE(chart.legend.empty());
        EXPECT_NE(chart.notes.find("No row of the report has a clock time: there is no path to draw."),
                  std::string::npos)
            << chart.notes;
        EXPECT_NE(chart.notes.find("4 rows with the hour shown as asterisks"), std::string::npos) << chart.notes;
        EXPECT_EQ(chart.notes.find("above the horizon at"), std::string::npos) << chart.notes;
    }
}

// One site's skyline is never applied to another site's sun: with --horizon
// the table refuses a report of another site than the first, as the chart
// refuses any (one line, status 2, nothing of that report written); another
// day of the same site is welcome, and without a profile any sites are.
TEST(HorizonTable, AReportOfAnotherSiteIsRefusedAsTheChartRefusesIt) {
    TempDir dir;
    writeFile(dir.file("flat.txt"), "0 10\n180 10\n");
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 5 19 15\n", "harbour.txt");
    solargeomReport(dir, "1996 1 'Sample Farm' -5 40 -75 173 4 20 15\n", "next.txt");
    const std::string farm = kSampleDay;
    const std::string harbour = dir.file("harbour.txt");
    const std::string farmRows = run(SOLARGEOM_TABLE_BINARY, {"--horizon", dir.file("flat.txt"), farm}).standardOutput;
    const std::string harbourRows =
        run(SOLARGEOM_TABLE_BINARY, {"--horizon", dir.file("flat.txt"), harbour}).standardOutput;
    const std::string farmSite = "\"Sample Farm\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W";
    const std::string harbourSite = "\"Harbour Station\", 33.87\xC2\xB0 S, 151.21\xC2\xB0 E";
    const struct {
        std::string first, second, output, firstSite, secondSite;
    } cases[] = {
        {farm, harbour, farmRows, farmSite, harbourSite},
        {harbour, farm, harbourRows, harbourSite, farmSite},
    };
    for (const auto& c : cases) {
        const ProgramOutcome table =
            run(SOLARGEOM_TABLE_BINARY, {"--horizon", dir.file("flat.txt"), c.first, c.second});
        EXPECT_TRUE(table.exitedWith(kRefused)) << table.describe();
        EXPECT_EQ(table.standardError, "solargeom-table: " + c.second + ": is of another site than " + c.first + " (" +
                                           c.secondSite + ", not " + c.firstSite +
                                           "): a horizon profile is the skyline of one site\n");
        EXPECT_EQ(table.standardOutput, c.output) << "the first report's rows, none of the other site's";
        const ProgramOutcome chart =
            run(SOLARGEOM_CHART_BINARY, {"--horizon", dir.file("flat.txt"), c.first, c.second});
        EXPECT_TRUE(chart.exitedWith(kRefused)) << chart.describe();
        EXPECT_EQ(chart.standardError, "solargeom-chart: " + c.second + ": is of another site than " + c.first + " (" +
                                           c.secondSite + ", not " + c.firstSite + "): a chart shows one site\n");
    }
    EXPECT_TRUE(
        run(SOLARGEOM_TABLE_BINARY, {"--horizon", dir.file("flat.txt"), farm, dir.file("next.txt")}).exitedWith(0))
        << "another day of the same site";
    EXPECT_TRUE(run(SOLARGEOM_TABLE_BINARY, {farm, harbour}).exitedWith(0)) << "two sites without a profile";
}

// A profile that is not one: one line naming the file and the line, status 2,
// and nothing drawn or written (an existing chart left as it was).
TEST(HorizonFiles, EveryBadProfileIsOneLineAndStatus2FromBothPrograms) {
    struct Case {
        std::string text;
        std::string failure;  // after "<program>: <file>: "
    };
    const Case cases[] = {
        {"0 1\n90 high\n", "line 2: does not read: \"high\" is not a number"},
        {"0 1\n400 2\n", "line 2: bearing \"400\" is not within 0 to 360 degrees"},
        {"0 1\n90 95\n", "line 2: elevation \"95\" is not within -90 to 90 degrees"},
        {"0 1\n90 2\n80 3\n",
         "line 3: bearing \"80\" is below the bearing of "
         "line 2: the bearings must increase down the file"},
        {"0 1\n90 2\n90 3\n", "line 3: bearing \"90\" is the bearing of line 2 again"},
        {"0 1\n360 3\n",
         "line 2: bearing 360 is the direction of bearing 0 of "
         "line 1: give one of the two"},
        {"# only\n12\n",
         "line 2: the file ends with 1 point; a horizon profile "
         "needs at least 2"},
        {std::string(300, '#') + "\n", "line 1: longer than 256 bytes: not a line of a horizon profile"},
    };
    TempDir dir;
    writeFile(dir.file("old.svg"), "old");
    for (const Case& c : cases) {
        writeFile(dir.file("bad.txt"), c.text);
        const ProgramOutcome chart =
            run(SOLARGEOM_CHART_BINARY, {"--horizon", "bad.txt", "-o", "old.svg", kSampleDay}, dir.path());
        EXPECT_TRUE(chart.exitedWith(kRefused)) << c.failure;
        EXPECT_EQ(chart.standardError, "solargeom-chart: bad.txt: " + c.failure + "\n");
        EXPECT_EQ(readFile(dir.file("old.svg")), "old");
        const ProgramOutcome table = run(SOLARGEOM_TABLE_BINARY, {"--horizon=bad.txt", kSampleDay}, dir.path());
        EXPECT_TRUE(table.exitedWith(kRefused)) << c.failure;
        EXPECT_EQ(table.standardError, "solargeom-table: bad.txt: " + c.failure + "\n");
        EXPECT_EQ(table.standardOutput, "");
    }
    const ProgramOutcome missing = run(SOLARGEOM_TABLE_BINARY, {"--horizon", "none.txt", kSampleDay}, dir.path());
    EXPECT_TRUE(missing.exitedWith(kRefused));
    EXPECT_EQ(missing.standardError, "solargeom-table: none.txt: cannot read it: No such file or directory\n");
    const ProgramOutcome noName = run(SOLARGEOM_CHART_BINARY, {kSampleDay, "--horizon"});
    EXPECT_TRUE(noName.exitedWith(kRefused));
    EXPECT_EQ(noName.standardError.find("solargeom-chart: --horizon needs the "
                                        "horizon profile's file name; usage:"),
              0u);
    const ProgramOutcome overwrite =
        run(SOLARGEOM_CHART_BINARY, {"--horizon", "bad.txt", "-o", "bad.txt", kSampleDay}, dir.path());
    EXPECT_TRUE(overwrite.exitedWith(kRefused));
    EXPECT_EQ(overwrite.standardError,
              "solargeom-chart: bad.txt: is the horizon profile bad.txt; the "
              "chart would overwrite it\n");
}

// Profiles in the forms users have them (companion/horizon_profile.h): the
// files written here in each layout, the skyline worked here from the file's
// own numbers and the origin its azimuths count from.

// An azimuth and a height as a file writes them.
using Written = std::vector<std::pair<double, double>>;

// Straight between the points (azimuths increasing, from an origin `offset`
// degrees clockwise of north) and round the turn, at `bearing` from north.
double interpolated(const Written& written, double offset, double bearing) {
    const double first = written.front().first;
    double azimuth = std::fmod(bearing - offset - first, 360.0);
    if (azimuth < 0.0) azimuth += 360.0;
    azimuth += first;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto [a0, h0] = written[i];
        const auto [a1, h1] =
            i + 1 < written.size() ? written[i + 1] : std::pair{first + 360.0, written.front().second};
        if (azimuth >= a0 && azimuth <= a1 && a1 > a0) return h0 + (azimuth - a0) / (a1 - a0) * (h1 - h0);
    }
    return 0.0;
}

// The example profile's own points: "bearing elevation" lines, '#' comments.
Written exampleProfile() {
    std::istringstream lines(readFile(kExampleHorizon));
    std::string line;
    Written points;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        double bearing = 0.0;
        double elevation = 0.0;
        if (fields >> bearing >> elevation) points.emplace_back(bearing, elevation);
    }
    return points;
}

std::string tenths(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The example skyline as PVGIS would give it: every 7.5 degrees, heights to
// a tenth, as azimuths from south (A = bearing - 180), -180 to 180.
Written pvgisOfExample() {
    const Written example = exampleProfile();
    Written points;
    for (int i = 0; i <= 48; ++i) {
        const double height = std::round(interpolated(example, 0.0, 7.5 * (i % 48)) * 10.0) / 10.0;
        points.emplace_back(-180.0 + 7.5 * i, height);
    }
    return points;
}

std::string pvgisTextOf(const Written& points) {
    std::string text = "Latitude (deg.): 40.000\r\nLongitude (deg.): -75.000\r\n\r\n";
    text += "A\t\tH_hor\t\tA_sun(w)\t\tH_sun(w)\t\tA_sun(s)\t\tH_sun(s)\r\n";
    for (const auto& [a, h] : points) {
        text += tenths(a) + "\t\t" + tenths(h) + "\t\t" + tenths(a / 2.0) + "\t\t0.0\t\t" + tenths(a / 4.0) +
                "\t\t73.4\r\n";
    }
    text += "\r\nA: Azimuth (0 = S, 90 = W, -90 = E) (degree)\r\nH_hor: Horizon height (degree)\r\n";
    return text;
}

std::string pvgisJsonOf(const Written& points) {
    std::string text =
        "{\"inputs\": {\"location\": {\"latitude\": 40.0, \"longitude\": -75.0, \"elevation\": 90.0}, "
        "\"horizon_db\": \"DEM-calculated\"},\n \"outputs\": {\"horizon_profile\": [\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        text += std::string(i > 0 ? ",\n" : "") + "  {\"A\": " + tenths(points[i].first) +
                ", \"H_hor\": " + tenths(points[i].second) + "}";
    }
    text += "],\n \"winter_solstice\": [], \"summer_solstice\": []}, \"meta\": {}}\n";
    return text;
}

const std::string kDecember = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt";

// The chart of the sample farm's December day over the example skyline in
// PVGIS's text and JSON forms, and as PVGIS's 49 heights copied into a
// column: each the chart over the same skyline written as bearings from
// north (the hours, ticks, labels and points alike), its crossings and
// hours those worked from the PVGIS file's own numbers, and a note saying
// which origin was used and why.
TEST(HorizonForms, TheDecemberChartOverPvgisFormsIsTheChartOverTheNorthBasedFile) {
    TempDir dir;
    const Written pvgis = pvgisOfExample();
    std::string north = "bearing elevation\n";
    std::string column;
    for (std::size_t i = 0; i < pvgis.size(); ++i) {
        if (i + 1 < pvgis.size()) north += tenths(pvgis[i].first + 180.0) + " " + tenths(pvgis[i].second) + "\n";
        column += tenths(pvgis[i].second) + "\n";
    }
    writeFile(dir.file("north.txt"), north);
    writeFile(dir.file("pvgis.txt"), pvgisTextOf(pvgis));
    writeFile(dir.file("pvgis.json"), pvgisJsonOf(pvgis));
    writeFile(dir.file("column.txt"), column);
    const Skyline fromSouth = [&](double bearing) { return interpolated(pvgis, 180.0, bearing); };
    struct Form {
        std::string file;
        std::string note;
    };
    const Form forms[] = {
        {"pvgis.txt", "Horizon profile " + dir.file("pvgis.txt") +
                          " (PVGIS's text output): azimuths counted from south (0 = S, 90 = W, -90 = E), as its "
                          "column names A and H_hor say, turned to bearings from north; its last point is the "
                          "direction of its first again, with the same elevation: taken once."},
        {"pvgis.json", "Horizon profile " + dir.file("pvgis.json") +
                           " (PVGIS's JSON output): azimuths counted from south (0 = S, 90 = W, -90 = E), as PVGIS's "
                           "always are, turned to bearings from north; its last point is the direction of its first "
                           "again, with the same elevation: taken once."},
        {"column.txt", "Horizon profile " + dir.file("column.txt") +
                           ": its 49 heights close the circle, the last repeating the first: read as 48 points "
                           "7.5\xC2\xB0 apart, clockwise from north."},
    };
    // The docs' worked example is this file as PVGIS writes it, its solstices' columns the sun's real paths.
    const std::string example = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_pvgis.txt";
    const ChartReading docs = chartOf({"--horizon", example, kDecember});
    EXPECT_EQ(docs.legend, chartOf({"--horizon", dir.file("north.txt"), kDecember}).legend);
    ASSERT_EQ(docs.crossings.size(), 2u);
    EXPECT_EQ(docs.crossings[1].title, "direct sun until 14:23, bearing 214.62\xC2\xB0, 21 December 1996, day 356")
        << "the issue's 14:23 for this skyline sampled at 7.5 degrees";
    for (const Form& form : forms) {
        expectChartAgrees(kDecember, dir.file(form.file), fromSouth, "21 December 1996, day 356", form.file);
        for (const std::vector<std::string>& projection : kProjections) {
            const std::string why = form.file + (projection.empty() ? " (polar)" : " (cartesian)");
            const ChartReading a = chartOf(inProjection(projection, {"--horizon", dir.file("north.txt"), kDecember}));
            const ChartReading b = chartOf(inProjection(projection, {"--horizon", dir.file(form.file), kDecember}));
            EXPECT_EQ(a.legend, b.legend) << why;
            EXPECT_EQ(a.sunPointShaded, b.sunPointShaded) << why;
            ASSERT_EQ(a.crossings.size(), b.crossings.size()) << why;
            for (std::size_t i = 0; i < a.crossings.size(); ++i) {
                EXPECT_EQ(a.crossings[i].title, b.crossings[i].title) << why;
                EXPECT_EQ(a.crossings[i].inner.x, b.crossings[i].inner.x) << why;
                EXPECT_EQ(a.crossings[i].inner.y, b.crossings[i].inner.y) << why;
            }
            ASSERT_EQ(a.skyLabels.size(), b.skyLabels.size()) << why;
            for (std::size_t i = 0; i < a.skyLabels.size(); ++i) {
                EXPECT_EQ(a.skyLabels[i].text, b.skyLabels[i].text) << why;
                EXPECT_EQ(a.skyLabels[i].at.x, b.skyLabels[i].at.x) << why << ": " << a.skyLabels[i].text;
                EXPECT_EQ(a.skyLabels[i].at.y, b.skyLabels[i].at.y) << why << ": " << a.skyLabels[i].text;
            }
            EXPECT_EQ(a.skylineEdges.size(), b.skylineEdges.size()) << why;
            EXPECT_EQ(a.notes.find("Horizon profile"), std::string::npos) << why << ": a file read as always";
            EXPECT_NE(b.notes.find(form.note), std::string::npos) << why << ": " << b.notes;
        }
    }
}

// PVGIS's terrain beside the near objects surveyed on site, a sea horizon
// below the horizontal among them: the table's skyline is at each row's
// bearing the highest of the profiles, the direct sun needs the sun above
// the horizontal and above that skyline, and the chart agrees, drawing the
// skyline below the horizontal on the horizon and naming every file.
TEST(HorizonForms, SeveralProfilesAreTheirUpperEnvelopeAndASkylineBelowTheHorizontalCountsAsIt) {
    TempDir dir;
    // Terrain from south, the sea in the east (bearings 60 to 100) at -1.5, below the horizontal.
    const Written terrain = {{-180, 4.0}, {-135, 3.0}, {-120, -1.5}, {-80, -1.5},
                             {-45, 3.0},  {0, 5.0},    {90, 2.0},    {180, 4.0}};
    std::string json = "{\"outputs\": {\"horizon_profile\": [";
    for (std::size_t i = 0; i < terrain.size(); ++i) {
        json += std::string(i > 0 ? ", " : "") + "{\"A\": " + tenths(terrain[i].first) +
                ", \"H_hor\": " + tenths(terrain[i].second) + "}";
    }
    writeFile(dir.file("terrain.json"), json + "]}}");
    // A barn in the west-south-west and a tree line, surveyed from north with a distance column.
    const Written near = {{200, 0}, {215, 30}, {240, 30}, {250, 0}, {280, 0}, {290, 12}, {300, 0}};
    std::string survey = "\"Bearing (deg)\",\"Distance (m)\",\"Elevation (deg)\"\r\n";
    for (const auto& [b, h] : near) survey += tenths(b) + ",40," + tenths(h) + "\r\n";
    writeFile(dir.file("near.csv"), survey);
    const std::string terrainNote =
        "Horizon profile " + dir.file("terrain.json") +
        " (PVGIS's JSON output): azimuths counted from south (0 = S, 90 = W, -90 = E), as PVGIS's always are, "
        "turned to bearings from north; its last point is the direction of its first again, with the same "
        "elevation: taken once; its skyline lies below the horizontal at some bearings (down to -1.5\xC2\xB0): "
        "drawn on the horizon there, where the sun is in direct sun once it is above the horizontal.";
    const std::string envelopeNote = "The skyline is the upper envelope of the horizon profiles " +
                                     dir.file("terrain.json") + " and " + dir.file("near.csv") +
                                     ": at each bearing the highest of them.";
    for (const bool both : {false, true}) {
        const std::string why = both ? "terrain and near objects" : "terrain alone";
        const Skyline skyline = [&](double bearing) {
            const double ground = interpolated(terrain, 180.0, bearing);
            return both ? std::max(ground, interpolated(near, 0.0, bearing)) : ground;
        };
        std::vector<std::string> horizon = {"--horizon", dir.file("terrain.json")};
        if (both) horizon.insert(horizon.end(), {"--horizon", dir.file("near.csv")});
        std::vector<std::string> arguments = horizon;
        arguments.push_back(kSampleDay);
        const ProgramOutcome table = run(SOLARGEOM_TABLE_BINARY, arguments);
        ASSERT_TRUE(table.exitedWith(0)) << table.standardError;
        std::istringstream lines(table.standardOutput);
        std::string line;
        std::getline(lines, line);
        int belowTheHorizontal = 0;
        for (const Row& row : rowsOf(readFile(kSampleDay))) {
            ASSERT_TRUE(std::getline(lines, line));
            const std::size_t comma = line.rfind(',');
            EXPECT_NEAR(std::stod(line.substr(comma + 1)), skyline(row.bearing), 0.005 + 1e-9) << why << ": " << line;
            const std::size_t before = line.rfind(',', comma - 1);
            EXPECT_EQ(line.substr(before + 1, comma - before - 1), sunny(row, skyline) ? "true" : "false") << line;
            if (skyline(row.bearing) < 0.0 && row.elevation > 0.0) {
                ++belowTheHorizontal;
                EXPECT_EQ(line.substr(before + 1, comma - before - 1), "true") << "up over the sea: " << line;
            }
        }
        if (!both) {
            EXPECT_GT(belowTheHorizontal, 0) << "the morning sun over the sea's -1.5";
        }
        expectChartAgreesOver(kSampleDay, horizon, skyline, "20 June 1996, day 172", why);
        for (const std::vector<std::string>& projection : kProjections) {
            const ChartReading chart = chartOf(inProjection(projection, arguments));
            // On the horizon where the skyline is below it: within the 2 decimals of the drawing.
            for (const auto& edge : chart.skylineEdges) {
                for (const charttest::Spot& at : edge) {
                    EXPECT_LE(charttest::skyPlace(chart, at).zenith, 90.0 + kTickBearing) << why;
                }
            }
            EXPECT_NE(chart.notes.find(terrainNote), std::string::npos) << chart.notes;
            EXPECT_EQ(chart.notes.find(envelopeNote) != std::string::npos, both) << chart.notes;
        }
    }
}

// What the origin option and the profiles' forms refuse: one line, status 2,
// from both programs.
TEST(HorizonForms, AnOriginNotSaidOrSaidTwoWaysIsRefusedNamingTheOption) {
    TempDir dir;
    writeFile(dir.file("pm.txt"), "-180 3\n-90 4\n0 5\n90 2\n");
    writeFile(dir.file("pvgis.txt"), pvgisTextOf(pvgisOfExample()));
    writeFile(dir.file("comma.txt"), "1,5\n2,0\n3,5\n4,0\n");
    const std::string usage = "; usage: ";
    struct Case {
        std::vector<std::string> arguments;
        std::string failure;  // after "<program>: "
    };
    const Case cases[] = {
        {{"--horizon", "pm.txt"},
         "pm.txt: line 1: azimuth \"-180\" is below 0: azimuths from -180 to 180 count from north or from south, and "
         "the file does not say which; say it with --horizon-origin north or --horizon-origin south"},
        {{"--horizon-origin", "north", "--horizon", "pvgis.txt"},
         "pvgis.txt: line 4: the file says its azimuths count from south, where --horizon-origin says north"},
        {{"--horizon", "comma.txt"},
         "comma.txt: line 1: does not read: \"1,5\" is two whole numbers apart by a comma, or one with a decimal "
         "comma: write decimals with a point, or name the two columns in a header line (bearing,elevation)"},
        {{"--horizon", "pm.txt", "--horizon-origin", "east"}, "--horizon-origin takes north or south, not \"east\""},
        {{"--horizon", "pm.txt", "--horizon-origin"}, "--horizon-origin needs north or south"},
        {{"--horizon-origin=south"},
         "--horizon-origin says how a horizon profile's azimuths count: give it with --horizon"},
        {{"--horizon", "pm.txt", "--horizon-origin", "south", "--horizon-origin=south"},
         "--horizon-origin given twice: give it once, for every profile whose file does not say its origin"},
        {{"--horizon", "pm.txt", "--horizon", ""}, "an empty horizon profile name"},
        {{"--horizon-origin", "south", "--horizon"}, "--horizon needs the horizon profile's file name"},
    };
    for (const Case& c : cases) {
        for (const std::string& program : {std::string(SOLARGEOM_CHART_BINARY), std::string(SOLARGEOM_TABLE_BINARY)}) {
            std::vector<std::string> arguments = c.arguments;
            // The report before an option that ends the command without its value.
            const bool valueMissing = c.arguments.back() == "--horizon-origin" || c.arguments.back() == "--horizon";
            arguments.insert(valueMissing ? arguments.begin() : arguments.end(), kSampleDay);
            const ProgramOutcome outcome = run(program, arguments, dir.path());
            const std::string name = program == SOLARGEOM_CHART_BINARY ? "solargeom-chart: " : "solargeom-table: ";
            EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.failure;
            EXPECT_EQ(outcome.standardError.substr(0, name.size() + c.failure.size()), name + c.failure);
            EXPECT_EQ(std::count(outcome.standardError.begin(), outcome.standardError.end(), '\n'), 1);
            EXPECT_EQ(outcome.standardOutput, "");
        }
    }
    // Said, the same file reads: from south as PVGIS's, and from north as the same skyline half a turn on.
    const ProgramOutcome south =
        run(SOLARGEOM_TABLE_BINARY, {"--horizon", "pm.txt", "--horizon-origin", "south", kSampleDay}, dir.path());
    ASSERT_TRUE(south.exitedWith(0)) << south.standardError;
    const std::string firstRow = south.standardOutput.substr(south.standardOutput.find('\n') + 1);
    const Written pm = {{-180, 3}, {-90, 4}, {0, 5}, {90, 2}};
    const Row row = rowsOf(readFile(kSampleDay)).front();
    const std::string shown = firstRow.substr(0, firstRow.find('\n'));
    EXPECT_NEAR(std::stod(shown.substr(shown.rfind(',') + 1)), interpolated(pm, 180.0, row.bearing), 0.005 + 1e-9)
        << shown;
}

}  // namespace
