// The built solargeom-chart program drawing the cartesian diagram
// (--projection cartesian): real solargeom reports of a northern and a
// southern site, polar days that cross the diagram's edge, a sunset at
// midnight, two clocks and 31 days, each read back and judged by the rules:
// every step above the horizon drawn once at its bearing and elevation, the
// diagram centred on the sun's side of the sky and as tall as its highest
// point, nothing drawn across the picture, the sunrise and sunset ticks on
// the horizon line, and no label on another or on a line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/chart_reading.h"
#include "tests/support/glyph_boxes.h"
#include "tests/support/process_runner.h"

namespace {

using charttest::ChartReading;
using charttest::Spot;
using e2e::chartProgram;
using e2e::solargeomReport;
using e2e::stepsOf;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
const std::string kExamples = SOLARGEOM_EXAMPLES;
constexpr double kPlaced = 0.01;  // degrees: the report's 2 decimals, drawn to 2 decimals of a unit

double turnBetween(double a, double b) {
    const double turn = std::fmod(std::abs(a - b), 360.0);
    return std::min(turn, 360.0 - turn);
}

struct CartesianCase {
    const char* why;
    std::vector<std::string> data;     // solargeom data lines, one report each
    std::vector<std::string> reports;  // or reports ready made
    bool southern;
    bool crossesTheEdge;  // the path goes round the pole
};

const CartesianCase kCases[] = {
    {"a northern summer day", {}, {kExamples + "/sample_farm_day.txt"}, false, false},
    {"a southern winter day", {"1996 0 'Southern Vineyard' 10 -34.93 138.6 172 5 19 15"}, {}, true, false},
    // From 0:00 to 23:00 the sun does not pass north: it did just before the first hour.
    {"a polar day at 69.65 N, hourly", {"1996 0 'Tromso' 1 69.65 18.96 172 0 23 60"}, {}, false, false},
    {"a polar day at 78 N, 0:00 to 23:45", {"1996 0 'Longyearbyen' 1 78.22 15.65 172 0 23 15"}, {}, false, false},
    // On universal time at 15.65 E the sun passes north at about 22:59.
    {"a polar day at 78 N on universal time, across north",
     {"1996 0 'Longyearbyen' 0 78.22 15.65 172 0 23 15"},
     {},
     false,
     true},
    // At 166.67 E on zone 12 the sun passes south at about 0:53.
    {"a polar day at 78 S", {"1996 0 'Ice Shelf Camp' 12 -77.85 166.67 355 0 23 30"}, {}, true, true},
    {"a sunset just before midnight", {"1996 1 'Tromso' 1 69.65 18.96 140 12 35 15"}, {}, false, false},
    {"two clocks", {}, {kExamples + "/sample_farm_jun.txt", kExamples + "/sample_farm_day.txt"}, false, false},
    {"31 days of June", {"1996 1 'Sample Farm' -5 40 -75 153 0 743 30"}, {}, false, false},
};

// The reports of a case, made in `dir`.
std::vector<std::string> reportsOf(const CartesianCase& c, const TempDir& dir) {
    std::vector<std::string> reports = c.reports;
    for (std::size_t i = 0; i < c.data.size(); ++i) {
        const std::string name = "report" + std::to_string(i) + ".txt";
        solargeomReport(dir, c.data[i], name);
        reports.push_back(dir.file(name));
    }
    return reports;
}

bool insideFrame(const ChartReading& chart, Spot p) {
    const double slack = 0.006;  // the drawing's rounding
    return p.x >= chart.axes.left - slack && p.x <= chart.axes.right + slack && p.y >= chart.axes.top - slack &&
           p.y <= chart.axes.horizon + slack;
}

bool onASideEdge(const ChartReading& chart, Spot p) {
    return std::abs(p.x - chart.axes.left) < 0.006 || std::abs(p.x - chart.axes.right) < 0.006;
}

// Every step above the horizon is one point, in order, at its bearing (the
// report's azimuth, counted from south through east at a southern site) and
// elevation.
void expectEveryStepPlaced(const ChartReading& chart, const std::vector<std::string>& reports, bool southern,
                           const char* why) {
    std::size_t next = 0;
    double highest = 0.0;
    for (const std::string& report : reports) {
        for (const e2e::ReportStep& step : stepsOf(readFile(report))) {
            if (step.zenith >= 90.0) continue;
            highest = std::max(highest, 90.0 - step.zenith);
            ASSERT_LT(next, chart.sunPoints.size()) << why << ": too few points";
            const charttest::SkyPlace seen = charttest::skyPlace(chart, chart.sunPoints[next]);
            // Counted from south through east (S 0, E 90, N 180), a southern
            // site's azimuth is the bearing 180 - az.
            const double bearing = southern ? std::fmod(540.0 - step.azimuth, 360.0) : step.azimuth;
            EXPECT_NEAR(seen.zenith, step.zenith, kPlaced) << why << ", point " << next;
            EXPECT_LT(turnBetween(seen.bearing, bearing), kPlaced)
                << why << ", point " << next << " at " << seen.bearing << " for bearing " << bearing;
            ++next;
        }
    }
    EXPECT_EQ(next, chart.sunPoints.size()) << why << ": no other points";
    EXPECT_EQ(chart.axes.topElevation, std::ceil(highest / 10.0) * 10.0) << why << ": as tall as its highest point";
}

// No polyline runs across the picture: each step is a short one, and every
// vertex lies inside the diagram's frame.
void expectNothingAcross(const ChartReading& chart, const std::vector<Spot>& line, const char* what, const char* why) {
    const double quarter = (chart.axes.right - chart.axes.left) / 4.0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        EXPECT_TRUE(insideFrame(chart, line[k])) << why << ": " << what << " at " << line[k].x << "," << line[k].y;
        if (k > 0) {
            EXPECT_LT(std::abs(line[k].x - line[k - 1].x), quarter) << why << ": " << what << " across the picture";
        }
    }
}

void expectLabelsClear(const ChartReading& chart, const char* why) {
    ASSERT_FALSE(chart.skyLabels.empty());
    std::vector<charttest::GlyphBox> boxes;
    for (const charttest::PlacedLabel& label : chart.skyLabels) boxes.push_back(charttest::glyphBox(label));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string name = "\"" + chart.skyLabels[i].text + "\" (" + chart.skyLabels[i].className + ")";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(charttest::overlap(boxes[i], boxes[j]))
                << why << ": " << name << " and \"" << chart.skyLabels[j].text << "\"";
        }
        for (const auto& piece : chart.pathPieces) {
            for (std::size_t k = 1; k < piece.size(); ++k) {
                EXPECT_FALSE(charttest::lineTouches(piece[k - 1], piece[k], 1.0, boxes[i]))
                    << why << ": " << name << " on a path";
            }
        }
        for (const auto& line : chart.hourLines) {
            for (std::size_t k = 1; k < line.points.size(); ++k) {
                EXPECT_FALSE(charttest::lineTouches(line.points[k - 1], line.points[k], 0.5, boxes[i]))
                    << why << ": " << name << " on the hour line of " << line.hour;
            }
        }
        for (const auto& tick : chart.crossings) {
            EXPECT_FALSE(charttest::lineTouches(tick.inner, tick.outer, 1.0, boxes[i]))
                << why << ": " << name << " on " << tick.title;
        }
    }
}

// Each tick stands across the horizon line at its crossing's bearing (the
// one its title gives), and the labels of the crossings stand under it.
void expectTicksOnTheHorizonLine(const ChartReading& chart, const char* why) {
    for (const auto& tick : chart.crossings) {
        EXPECT_EQ(tick.inner.x, tick.outer.x) << why << ": " << tick.title;
        EXPECT_LT(tick.inner.y, chart.axes.horizon) << why << ": " << tick.title;
        EXPECT_GT(tick.outer.y, chart.axes.horizon) << why << ": " << tick.title;
        const std::size_t at = tick.title.find("bearing ");
        ASSERT_NE(at, std::string::npos) << tick.title;
        const double bearing = std::stod(tick.title.substr(at + 8));
        EXPECT_LT(turnBetween(charttest::skyPlace(chart, tick.inner).bearing, bearing), kPlaced)
            << why << ": " << tick.title;
    }
    for (const auto& label : chart.skyLabels) {
        const charttest::GlyphBox box = charttest::glyphBox(label);
        if (label.className == "crossing-label") {
            EXPECT_GT(box.top, chart.axes.horizon) << why << ": " << label.text << " under the horizon line";
        }
        if (label.className == "hour-label") {
            EXPECT_TRUE(insideFrame(chart, {box.left, box.top}) && insideFrame(chart, {box.right, box.bottom}))
                << why << ": hour " << label.text << " inside the diagram";
        }
    }
}

TEST(CartesianChart, EveryStepIsDrawnOnceAtItsBearingAndElevationAndNothingAcrossThePicture) {
    for (const CartesianCase& c : kCases) {
        TempDir dir;
        const std::vector<std::string> reports = reportsOf(c, dir);
        std::vector<std::string> arguments = {"--projection", "cartesian"};
        arguments.insert(arguments.end(), reports.begin(), reports.end());
        const ProgramOutcome outcome = chartProgram(arguments);
        ASSERT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_EQ(outcome.standardError, "") << c.why;
        const ChartReading chart = charttest::readChart(outcome.standardOutput);
        ASSERT_TRUE(chart.cartesian) << c.why;

        EXPECT_EQ(chart.axes.centreBearing, c.southern ? 0.0 : 180.0) << c.why << ": centred on the sun's side";
        ASSERT_EQ(chart.axisTitles.size(), 1u) << c.why;
        EXPECT_NE(chart.axisTitles[0].find(c.southern ? "north at the centre" : "south at the centre"),
                  std::string::npos)
            << c.why << ": " << chart.axisTitles[0];
        expectEveryStepPlaced(chart, reports, c.southern, c.why);

        std::size_t edgeEnds = 0;
        for (const auto& piece : chart.pathPieces) {
            expectNothingAcross(chart, piece, "a path", c.why);
            edgeEnds += onASideEdge(chart, piece.front()) + onASideEdge(chart, piece.back());
        }
        for (const auto& line : chart.hourLines) expectNothingAcross(chart, line.points, "an hour line", c.why);
        const bool edgeNote = chart.notes.find("comes back by the other") != std::string::npos;
        EXPECT_EQ(edgeNote, c.crossesTheEdge) << c.why << ": " << chart.notes;
        if (c.crossesTheEdge) {
            EXPECT_GE(edgeEnds, 2u) << c.why << ": the path leaves by one side edge and comes back by the other";
        }
        expectTicksOnTheHorizonLine(chart, c.why);
        expectLabelsClear(chart, c.why);
    }
}

// The bearings under the horizon line, left to right, from the edge bearing
// round to it again; the centre's cardinal at the middle.
TEST(CartesianChart, TheBearingsRunFromEdgeToEdgeWithTheSunsSideAtTheCentre) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Southern Vineyard' 10 -34.93 138.6 172 5 19 15", "south.txt");
    const struct {
        std::string report;
        std::vector<std::string> cardinals;
        const char* why;
    } cases[] = {
        {kExamples + "/sample_farm_day.txt", {"N", "E", "S", "W", "N"}, "a northern site: north at both edges"},
        {dir.file("south.txt"), {"S", "W", "N", "E", "S"}, "a southern site: south at both edges"},
    };
    for (const auto& c : cases) {
        const ProgramOutcome outcome = chartProgram({"--projection=cartesian", c.report});
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
        const ChartReading chart = charttest::readChart(outcome.standardOutput);
        std::vector<charttest::Label> cardinals = chart.cardinals;
        std::sort(cardinals.begin(), cardinals.end(), [](const auto& a, const auto& b) { return a.at.x < b.at.x; });
        std::vector<std::string> names;
        for (const auto& label : cardinals) names.push_back(label.text);
        EXPECT_EQ(names, c.cardinals) << c.why;
        ASSERT_EQ(cardinals.size(), 5u) << c.why;
        const double width = chart.axes.right - chart.axes.left;
        for (std::size_t i = 0; i < cardinals.size(); ++i) {
            EXPECT_NEAR(cardinals[i].at.x, chart.axes.left + width * static_cast<double>(i) / 4.0, 0.006) << c.why;
            EXPECT_GT(cardinals[i].at.y, chart.axes.horizon) << c.why;
        }
        std::size_t elevations = 0;
        for (const auto& label : chart.skyLabels) {
            if (label.className != "ring-label") continue;
            ++elevations;
            EXPECT_LT(charttest::glyphBox(label).right, chart.axes.left) << c.why << ": " << label.text;
        }
        EXPECT_EQ(elevations, static_cast<std::size_t>(chart.axes.topElevation / 10.0) + 1)
            << c.why << ": 0 up to the top";
    }
}

TEST(CartesianChart, AProjectionOtherThanPolarOrCartesianIsOneLineAndStatusTwo) {
    const std::string usage =
        "; usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian] [--horizon FILE]... [--horizon-origin north|south] REPORT...\n";
    const std::string day = kExamples + "/sample_farm_day.txt";
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--projection", "mercator", day},
         "solargeom-chart: --projection takes polar or cartesian, not \"mercator\"" + usage},
        {{"--projection=Polar", day}, "solargeom-chart: --projection takes polar or cartesian, not \"Polar\"" + usage},
        {{"--projection=", day}, "solargeom-chart: --projection takes polar or cartesian, not \"\"" + usage},
        {{day, "--projection"}, "solargeom-chart: --projection needs polar or cartesian" + usage},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), {"-o", dir.file("chart.svg")});
        const ProgramOutcome outcome = chartProgram(arguments);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.error);
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_FALSE(std::filesystem::exists(dir.file("chart.svg"))) << c.error;
    }
    // Polar is the default; either spelling of the option gives the same chart.
    const ProgramOutcome plain = chartProgram({day});
    ASSERT_TRUE(plain.exitedWith(0));
    EXPECT_EQ(chartProgram({"--projection", "polar", day}).standardOutput, plain.standardOutput);
    EXPECT_FALSE(charttest::readChart(plain.standardOutput).cartesian);
    EXPECT_EQ(chartProgram({"--projection", "cartesian", day}).standardOutput,
              chartProgram({day, "--projection=cartesian"}).standardOutput);
}

}  // namespace
