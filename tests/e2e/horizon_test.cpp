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
#include "tests/e2e/program_runs.h"
#include "tests/support/process_runner.h"

namespace {

using charttest::ChartReading;
using e2e::solargeomReport;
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

// Degrees: a tick's bearing worked back from coordinates of 2 decimals.
constexpr double kTickBearing = 0.05;

// The projections a chart is drawn in: the default (polar) and the cartesian diagram.
const std::vector<std::vector<std::string>> kProjections = {{}, {"--projection", "cartesian"}};

std::vector<std::string> inProjection(const std::vector<std::string>& projection, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), projection.begin(), projection.end());
    return arguments;
}

// The chart of `report` over the profile `profile`, checked against the rows
// worked with `skyline`, in both projections.
void expectChartAgrees(const std::string& report, const std::string& profile, const Skyline& skyline,
                       const std::string& dayName, const std::string& given) {
    for (const std::vector<std::string>& projection : kProjections) {
        const std::string why = given + (projection.empty() ? " (polar)" : " (cartesian)");
        const ChartReading chart = chartOf(inProjection(projection, {"--horizon", profile, report}));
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
        const std::string hours =
            "direct sun " + hoursText(minutesOf(rows, skyline)) + " of " + hoursText(minutesOf(rows, open));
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
    for (const std::vector<std::string>& projection : kProjections) {
        for (const std::string& given :
             {kSampleDay, std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt", reports.file("south.txt")}) {
            const std::string report = given + (projection.empty() ? " (polar)" : " (cartesian)");
            const ProgramOutcome open = run(SOLARGEOM_CHART_BINARY, inProjection(projection, {given}));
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
        EXPECT_LT(svg.find("class=\"skyline\""), svg.find("class=\"sun-path\"")) << why << ": the silhouette first";
        // The edge's top at the barn: bearing 230, 28 degrees high.
        bool barn = false;
        for (const charttest::Spot& at : chart.skylineEdges[0]) {
            const charttest::SkyPlace place = charttest::skyPlace(chart, at);
            if (std::abs(place.bearing - 230.0) < 0.01) barn = std::abs(place.zenith - 62.0) < 0.01;
        }
        EXPECT_TRUE(barn) << why;
        charttest::expectLabelsClear(chart, why);
    }
}

// The d of the <path class="skyline">: its subpaths, each a list of points.
std::vector<std::vector<charttest::Spot>> silhouetteOf(const std::string& svg) {
    const std::size_t at = svg.find("class=\"skyline\"");
    const std::size_t d = svg.find(" d=\"", at) + 4;
    std::istringstream outline(svg.substr(d, svg.find('"', d) - d));
    std::vector<std::vector<charttest::Spot>> shapes;
    std::string word;
    while (outline >> word) {
        if (word == "M") shapes.emplace_back();
        if (word == "M" || word == "L" || word == "Z") continue;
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
                EXPECT_LT(std::abs(edge[k].x - edge[k - 1].x), (chart.axes.right - chart.axes.left) / 36.0) << report;
            }
        }
        // The hill's top at bearing 180, 45 degrees high: on the side edges for the south, at the middle for the north.
        bool top = false;
        for (const auto& edge : chart.skylineEdges) {
            for (const charttest::Spot& at : edge) {
                const charttest::SkyPlace place = charttest::skyPlace(chart, at);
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

}  // namespace
