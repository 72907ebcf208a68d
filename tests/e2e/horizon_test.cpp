// Both companions over a horizon profile (--horizon FILE): the chart's
// direct-sun crossings, shaded points and legend hours, and the table's
// direct_sun and skyline columns, each checked against an independent
// working from the report's own rows: the elevation 90 - sza and the bearing
// (az north of the equator, 180 - az south of it) at each step, the
// skyline the test's own function of the bearing, and each crossing where
// elevation - skyline changes sign between two steps, straight in time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/chart/chart_reading.h"
#include "tests/chart/labels_clear.h"
#include "tests/support/process_runner.h"

namespace {

using charttest::ChartReading;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
const std::string kExampleHorizon = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt";

using Skyline = std::function<double(double bearing)>;

struct Row {
    double minute = 0.0;  // clock minutes of the day
    double elevation = 0.0;
    double bearing = 0.0;
};

struct Expected {
    bool rising = false;
    double minute = 0.0;
    double bearing = 0.0;
};

ProgramOutcome run(const std::string& program, std::vector<std::string> arguments, const std::string& dir = {}) {
    ProgramRun run;
    run.program = program;
    run.arguments = std::move(arguments);
    run.workingDirectory = dir;
    return runProgram(run);
}

void solargeomReport(const TempDir& dir, const std::string& data, const std::string& report) {
    writeFile(dir.file(report + ".dat"), data);
    ProgramRun solargeom;
    solargeom.program = SOLARGEOM_BINARY;
    solargeom.workingDirectory = dir.path();
    solargeom.inputBytes = "2\n\n\n";
    solargeom.arguments = {report + ".dat", report};
    ASSERT_TRUE(runProgram(solargeom).exitedWith(0));
}

// The rows of a one-day report, read from its fixed columns.
std::vector<Row> rowsOf(const std::string& report) {
    std::istringstream lines(report);
    std::string line;
    std::vector<Row> rows;
    bool south = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (number == 2) south = std::stod(line.substr(line.find("lat=") + 4, 6)) < 0.0;
        if (number <= 4 || line.size() < 25) continue;
        const double az = std::stod(line.substr(17, 8));
        double bearing = south ? 180.0 - az : az;
        if (bearing < 0.0) bearing += 360.0;
        if (bearing >= 360.0) bearing -= 360.0;
        rows.push_back({std::stod(line.substr(0, 4)) * 60.0 + std::stod(line.substr(4, 5)),
                        90.0 - std::stod(line.substr(9, 8)), bearing});
    }
    return rows;
}

double above(const Row& row, const Skyline& skyline) { return row.elevation - std::max(0.0, skyline(row.bearing)); }
bool sunny(const Row& row, const Skyline& skyline) { return row.elevation > 0.0 && above(row, skyline) > 0.0; }

// Each change of direct sun between two rows, where elevation - skyline reaches 0.
std::vector<Expected> crossingsOf(const std::vector<Row>& rows, const Skyline& skyline) {
    std::vector<Expected> crossings;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& a = rows[i - 1];
        const Row& b = rows[i];
        if (sunny(a, skyline) == sunny(b, skyline)) continue;
        const double f = above(a, skyline) / (above(a, skyline) - above(b, skyline));
        double turn = b.bearing - a.bearing;
        if (turn > 180.0) turn -= 360.0;
        if (turn < -180.0) turn += 360.0;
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
        const double f = above(a, skyline) / (above(a, skyline) - above(b, skyline));
        if (sunny(a, skyline) && sunny(b, skyline)) minutes += b.minute - a.minute;
        if (sunny(a, skyline) && !sunny(b, skyline)) minutes += f * (b.minute - a.minute);
        if (!sunny(a, skyline) && sunny(b, skyline)) minutes += (1.0 - f) * (b.minute - a.minute);
    }
    return minutes;
}

std::string hoursText(double minutes) {
    const long whole = std::lround(minutes);
    return std::to_string(whole / 60) + " h " + std::to_string(whole % 60) + " min";
}

std::string clockText(double minute) {
    const long whole = std::lround(minute);
    const long m = whole % 60;
    return std::to_string(whole / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

std::string bearingText(double bearing) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", bearing);
    return text;
}

ChartReading chartOf(const std::vector<std::string>& arguments) {
    const ProgramOutcome outcome = run(SOLARGEOM_CHART_BINARY, arguments);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    return charttest::readChart(outcome.standardOutput);
}

// The chart of `report` over the profile `profile`, checked against the rows worked with `skyline`.
void expectChartAgrees(const std::string& report, const std::string& profile, const Skyline& skyline,
                       const std::string& dayName, const std::string& why) {
    const ChartReading chart = chartOf({"--horizon", profile, report});
    const std::vector<Row> rows = rowsOf(readFile(report));
    const std::vector<Expected> expected = crossingsOf(rows, skyline);
    ASSERT_EQ(chart.crossings.size(), expected.size()) << why;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(chart.crossings[i].rising, expected[i].rising) << why << ", crossing " << i;
        EXPECT_EQ(chart.crossings[i].title, std::string(expected[i].rising ? "direct sun from " : "direct sun until ") +
                                                clockText(expected[i].minute) + ", bearing " +
                                                bearingText(expected[i].bearing) + "\xC2\xB0, " + dayName)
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
    const std::string hours =
        "direct sun " + hoursText(minutesOf(rows, skyline)) + " of " + hoursText(minutesOf(rows, open));
    EXPECT_NE(chart.legend[0].find(hours), std::string::npos) << why << ": " << chart.legend[0] << " / " << hours;
    charttest::expectLabelsClear(chart, why);
}

TEST(HorizonChart, AFlatSkylineAt10DegreesGivesTheTimesTheSunCrosses10Degrees) {
    TempDir dir;
    writeFile(dir.file("flat.txt"), "# flat\n0 10\n180 10\n");
    const Skyline flat = [](double) { return 10.0; };
    expectChartAgrees(kSampleDay, dir.file("flat.txt"), flat, "20 June 1996, day 172", "flat at 10");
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
    EXPECT_EQ(chart.crossings[0].inner.x, open.crossings[0].inner.x) << "direct sun begins at sunrise";
    EXPECT_EQ(chart.crossings[0].title.substr(std::string("direct sun from ").size()),
              open.crossings[0].title.substr(std::string("sunrise ").size()));
    const std::string until = chart.crossings[1].title;
    EXPECT_EQ(until.find("direct sun until 13:"), 0u)
        << until << ": the sun reaches bearing 180 near 13:00 summer time";
}

TEST(HorizonChart, ASkylineOf0GivesExactlyTodaysSunriseAndSunset) {
    TempDir dir;
    writeFile(dir.file("zero.txt"), "elevation\n0\n0\n0\n0\n");
    TempDir reports;
    solargeomReport(reports, "1996 0 'Southern Vineyard' 10 -34.93 138.6 172 5 19 15\n", "south.txt");
    for (const std::string& report : {kSampleDay, std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt",
                                      reports.file("south.txt")}) {
        const ProgramOutcome open = run(SOLARGEOM_CHART_BINARY, {report});
        const ProgramOutcome zero = run(SOLARGEOM_CHART_BINARY, {"--horizon", dir.file("zero.txt"), report});
        const ChartReading a = charttest::readChart(open.standardOutput);
        const ChartReading b = charttest::readChart(zero.standardOutput);
        ASSERT_EQ(a.crossings.size(), b.crossings.size()) << report;
        for (std::size_t i = 0; i < a.crossings.size(); ++i) {
            EXPECT_EQ(a.crossings[i].inner.x, b.crossings[i].inner.x);
            EXPECT_EQ(a.crossings[i].inner.y, b.crossings[i].inner.y);
            EXPECT_EQ(a.crossings[i].outer.x, b.crossings[i].outer.x);
            EXPECT_EQ(a.crossings[i].outer.y, b.crossings[i].outer.y);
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
    }
}

TEST(HorizonChart, ASouthernSiteHasItsNoonInTheNorthAndAWallOverTheEastLeavesTheAfternoon) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 5 19 15\n", "harbour.txt");
    writeFile(dir.file("east.txt"), "0 90\n179.99 90\n180 0\n359.99 0\n");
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
    EXPECT_NE(june.legend[0].find("of 23 h 0 min"), std::string::npos)
        << june.legend[0] << ": above the horizon at every hourly step from 0:00 to 23:00";
    const ChartReading december = chartOf({"--horizon", dir.file("flat.txt"), dir.file("december.txt")});
    EXPECT_TRUE(december.crossings.empty());
    EXPECT_TRUE(december.sunPoints.empty());
    EXPECT_NE(december.legend[0].find("direct sun 0 h 0 min of 0 h 0 min"), std::string::npos) << december.legend[0];
}

TEST(HorizonChart, TheExampleProfileDrawsItsSilhouetteUnderThePathsWithEveryLabelClear) {
    const std::string svg = run(SOLARGEOM_CHART_BINARY,
                                {"--horizon", kExampleHorizon, std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_mar.txt",
                                 std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_jun.txt",
                                 std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt"})
                                .standardOutput;
    const ChartReading chart = charttest::readChart(svg);
    ASSERT_FALSE(chart.skylineEdge.empty());
    EXPECT_LT(svg.find("class=\"skyline\""), svg.find("class=\"sun-path\"")) << "the silhouette is drawn first";
    // The edge's top at the barn: bearing 230, 28 degrees high.
    bool barn = false;
    for (const charttest::Spot& at : chart.skylineEdge) {
        const charttest::SkyPlace place = charttest::skyPlace(chart, at);
        if (std::abs(place.bearing - 230.0) < 0.01) barn = std::abs(place.zenith - 62.0) < 0.01;
    }
    EXPECT_TRUE(barn);
    charttest::expectLabelsClear(chart, "the example profile");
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
        ASSERT_TRUE(std::getline(lines, line));
        const double skyline = row.bearing <= 180.0 ? row.bearing / 10.0 : (360.0 - row.bearing) / 10.0;
        const std::size_t comma = line.rfind(',');
        const std::string shown = line.substr(comma + 1);
        EXPECT_EQ(shown.size(), shown.find('.') + 3) << line << ": 2 decimals";
        EXPECT_NEAR(std::stod(shown), skyline, 0.005 + 1e-9) << line;  // a tie such as 4.735 may go either way
        const std::string sun = line.substr(line.rfind(',', comma - 1) + 1, comma - line.rfind(',', comma - 1) - 1);
        EXPECT_EQ(sun, row.elevation > skyline ? "true" : "false") << line;
    }
    const ProgramOutcome json =
        run(SOLARGEOM_TABLE_BINARY, {"--format", "json", "--horizon", dir.file("ramp.txt"), kSampleDay});
    EXPECT_NE(json.standardOutput.find("\"bearing\":60.11,\"direct_sun\":false,\"skyline\":6.01}"), std::string::npos)
        << "5:45, elevation 1.44 below a skyline of 60.11 / 10";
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
        {"0 1\n90 95\n", "line 2: elevation \"95\" is not within 0 to 90 degrees"},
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

}  // namespace
