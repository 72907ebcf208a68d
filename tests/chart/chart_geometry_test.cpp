// The drawn chart, read back: every step above the horizon lies at its
// zenith angle and true bearing, the steps below it are absent, the path
// joins the points in order, and the sky around them is laid out as a
// sun-path diagram is read (north up, east right, rings every 10 degrees).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "chart/sun_path_chart.h"
#include "report/reader.h"
#include "tests/report/report_text.h"
#include "tests/support/chart_reading.h"
#include "tests/support/glyph_boxes.h"

namespace {

using charttest::ChartReading;
using charttest::Spot;
using reporttest::HeadingText;

// Coordinates are written to 2 decimals: each is off by at most 0.005, so a
// point by at most 0.005 * sqrt(2) drawing units.
constexpr double kRounding = 0.005 * std::numbers::sqrt2;
constexpr double kArithmetic = 1e-9;

ChartReading chartOf(const std::string& reportBytes) {
    const report::ReportOutcome report = report::readReport(reportBytes);
    if (!report.ok()) throw std::runtime_error(report.failure);
    return charttest::readChart(chart::drawSunPathChart(report.report));
}

struct Step {
    const char* row;                // as the report writes it
    std::optional<double> bearing;  // degrees from north through east, worked by hand; absent: not drawn
    double zenith;                  // the row's sza
    const char* why;
};

// Checks that the drawn points are exactly the steps with a bearing, in
// their order, each where its zenith angle and bearing put it.
void expectPointsAt(const ChartReading& chart, const std::vector<Step>& steps) {
    std::vector<const Step*> drawn;
    for (const Step& step : steps) {
        if (step.bearing) drawn.push_back(&step);
    }
    ASSERT_EQ(chart.sunPoints.size(), drawn.size()) << "one point per step above the horizon, none for the others";
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const charttest::SkyPlace place = charttest::skyPlace(chart, chart.sunPoints[i]);
        const double zenithTolerance = kRounding / chart.horizonRadius * 90.0 + kArithmetic;
        EXPECT_NEAR(place.zenith, drawn[i]->zenith, zenithTolerance) << drawn[i]->row << ": " << drawn[i]->why;
        const double distance = chart.horizonRadius * drawn[i]->zenith / 90.0;
        if (distance < 1.0) continue;  // at the zenith the bearing means nothing
        const double bearingTolerance = std::asin(kRounding / distance) * 180.0 / std::numbers::pi + kArithmetic;
        double off = std::fabs(place.bearing - *drawn[i]->bearing);
        off = std::fmin(off, 360.0 - off);
        EXPECT_LE(off, bearingTolerance) << drawn[i]->row << ": " << drawn[i]->why << " (drawn at bearing "
                                         << place.bearing << ")";
    }
}

std::vector<std::string> rowsOf(const std::vector<Step>& steps) {
    std::vector<std::string> rows;
    for (const Step& step : steps) rows.push_back(step.row);
    return rows;
}

// A northern summer day, shaped like the sample farm's: az is the bearing.
const std::vector<Step> kNorthernDay = {
    {"   5    0   95.73   52.69", std::nullopt, 95.73, "before sunrise: absent"},
    {"   6    0   80.00   60.00", 60.0, 80.00, "risen north of east"},
    {"   9   15   45.50   90.00", 90.0, 45.50, "due east: to the right of the zenith"},
    {"  12    0   21.05  137.26", 137.26, 21.05, "the sample farm's documented step"},
    {"  13    0   17.50  180.00", 180.0, 17.50, "due south: straight below the zenith"},
    {"  15   30   35.00  235.50", 235.50, 35.00, "south-west"},
    {"  19    0   89.99  300.00", 300.0, 89.99, "just above the horizon: still drawn"},
    {"  20    0   90.00  302.00", std::nullopt, 90.00, "on the horizon: not above it, absent"},
    {"  21    0  104.16  320.00", std::nullopt, 104.16, "after sunset: absent"},
};

// A southern winter day (33.87 S): az counts from south through east, so
// the noon sun, az 180, is due north. Bearings: 180 - az, within a turn.
const std::vector<Step> kSouthernDay = {
    {"   6    0   92.00  115.00", std::nullopt, 92.00, "before sunrise: absent"},
    {"   7    0   88.00  118.00", 62.0, 88.00, "risen north of east: 180 - 118"},
    {"  10    0   60.00  150.00", 30.0, 60.00, "north-north-east: 180 - 150"},
    {"  12    0   57.00  180.00", 0.0, 57.00, "noon due north: straight above the zenith"},
    {"  14    0   60.00  210.00", 330.0, 60.00, "north-north-west: 180 - 210 + 360"},
    {"  17    0   89.50  242.00", 298.0, 89.50, "setting north of west"},
    {"  18    0   95.00  250.00", std::nullopt, 95.00, "after sunset: absent"},
};

TEST(ChartGeometry, NorthernStepsLieAtTheirAzimuthAndZenith) {
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, rowsOf(kNorthernDay)));
    expectPointsAt(chart, kNorthernDay);
}

TEST(ChartGeometry, SouthernStepsAreTurnedToTrueNorth) {
    const ChartReading chart = chartOf(reporttest::reportText(reporttest::harbourStation(), rowsOf(kSouthernDay)));
    expectPointsAt(chart, kSouthernDay);
    // The winter noon sun of a southern site stands north of the zenith: above it on the page.
    ASSERT_EQ(chart.sunPoints.size(), 5u);
    EXPECT_LT(chart.sunPoints[2].y, chart.centre.y);
    EXPECT_NEAR(chart.sunPoints[2].x, chart.centre.x, kRounding);
    EXPECT_NE(chart.notes.find("south of the equator"), std::string::npos) << chart.notes;
}

TEST(ChartGeometry, TheSunAtTheZenithAndAFullTurnOfAzimuth) {
    const std::vector<Step> steps = {
        {"  12    0     .00  215.00", 0.0, 0.0, "at the zenith: the centre, whatever az says"},
        {"  12   15   10.00  360.00", 0.0, 10.0, "az 360.00 (rounded up) is north"},
        {"  12   30   10.00     .00", 0.0, 10.0, "az .00 is north"},
    };
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, rowsOf(steps)));
    expectPointsAt(chart, steps);
    EXPECT_NEAR(chart.sunPoints[0].x, chart.centre.x, kRounding);
    EXPECT_NEAR(chart.sunPoints[0].y, chart.centre.y, kRounding);
}

TEST(ChartGeometry, OnTheEquatorAzimuthsCountFromNorth) {
    HeadingText heading;
    heading.latitude = "   .00";
    const std::vector<Step> steps = {
        {"   7    0   80.00   67.00", 67.0, 80.0, "as a northern site would: az is the bearing"},
        {"  12    0   23.40     .00", 0.0, 23.4, "June noon on the equator: the sun to the north"},
    };
    const ChartReading chart = chartOf(reporttest::reportText(heading, rowsOf(steps)));
    expectPointsAt(chart, steps);
    EXPECT_NE(chart.notes.find("Latitude .00"), std::string::npos) << chart.notes;
    EXPECT_NE(chart.notes.find("mirrored north to south"), std::string::npos) << chart.notes;
}

TEST(ChartGeometry, APathPieceEndsWhereTheSunSetsOrARowCannotBePlaced) {
    const std::vector<std::string> rows = {
        "  18    0   70.00  280.00",  // piece 1
        "  19    0   80.00  290.00",  // piece 1
        "  20    0   95.00  300.00",  // set: the path breaks
        "  28    0   85.00   60.00",  // the next morning: piece 2
        "  29    0********   70.00",  // no zenith angle: its place is unknown, the path breaks
        "  30    0   60.00   80.00",  // piece 3
        "  31    0   50.00   90.00",  // piece 3
    };
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, rows));
    ASSERT_EQ(chart.pathPieces.size(), 3u);
    EXPECT_EQ(chart.pathPieces[0].size(), 2u);
    EXPECT_EQ(chart.pathPieces[1].size(), 1u);
    EXPECT_EQ(chart.pathPieces[2].size(), 2u);
    EXPECT_EQ(chart.sunPoints.size(), 5u);
    EXPECT_NE(chart.notes.find("1 row with the zenith angle or azimuth shown as asterisks"), std::string::npos)
        << chart.notes;
}

TEST(ChartGeometry, ThePathJoinsThePointsInTheOrderOfTheRows) {
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, rowsOf(kNorthernDay)));
    ASSERT_EQ(chart.pathPieces.size(), 1u);  // one day, sunrise to sunset
    ASSERT_EQ(chart.pathPieces[0].size(), chart.sunPoints.size());
    for (std::size_t i = 0; i < chart.sunPoints.size(); ++i) {
        EXPECT_EQ(chart.pathPieces[0][i].x, chart.sunPoints[i].x) << i;
        EXPECT_EQ(chart.pathPieces[0][i].y, chart.sunPoints[i].y) << i;
    }
    EXPECT_EQ(chart.sunPointTitles[2], "12:00  zenith angle 21.05\xC2\xB0  bearing 137.26\xC2\xB0 (report az 137.26)");
}

TEST(ChartGeometry, TheSkyHasTenDegreeRingsNorthUpAndEastRight) {
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, rowsOf(kNorthernDay)));
    ASSERT_EQ(chart.ringRadii.size(), 9u);  // elevations 80, 70, ... 10 and the horizon, 0
    for (std::size_t k = 0; k < chart.ringRadii.size(); ++k) {
        EXPECT_NEAR(chart.ringRadii[k], chart.horizonRadius * static_cast<double>(k + 1) / 9.0, 0.005) << k;
    }
    ASSERT_EQ(chart.cardinals.size(), 4u);
    for (const charttest::Label& cardinal : chart.cardinals) {
        const double east = cardinal.at.x - chart.centre.x;
        const double north = chart.centre.y - cardinal.at.y;
        const double beyondRim = chart.horizonRadius;
        bool placed = false;
        if (cardinal.text == "N") placed = north > beyondRim && std::fabs(east) < 0.01;
        if (cardinal.text == "E") placed = east > beyondRim && std::fabs(north) < 0.01;
        if (cardinal.text == "S") placed = -north > beyondRim && std::fabs(east) < 0.01;
        if (cardinal.text == "W") placed = -east > beyondRim && std::fabs(north) < 0.01;
        EXPECT_TRUE(placed) << cardinal.text << " at (" << cardinal.at.x << ", " << cardinal.at.y << ")";
    }
}

TEST(ChartGeometry, EveryHourAboveTheHorizonIsLabelledBesideItsPoint) {
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, rowsOf(kNorthernDay)));
    // Steps on the hour above the horizon: 6, 12, 13, 19 (not 9:15 or 15:30; not 5, 20 or 21).
    const std::vector<std::pair<std::string, std::size_t>> expected = {{"6", 0}, {"12", 2}, {"13", 3}, {"19", 5}};
    ASSERT_EQ(chart.hourLabels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const charttest::Label& label = chart.hourLabels[i];
        EXPECT_EQ(label.text, expected[i].first);
        const Spot point = chart.sunPoints[expected[i].second];
        const double distance = std::hypot(label.at.x - point.x, label.at.y - point.y);
        EXPECT_GT(distance, 5.0) << label.text << ": not on top of its point";
        EXPECT_LT(distance, 25.0) << label.text << ": near its point";
    }
}

TEST(ChartGeometry, ASunThatNeverRisesLeavesTheSkyAndANote) {
    const std::vector<std::string> polarNight = {"  10    0   96.50  160.00", "  12    0   93.20  180.00",
                                                 "  14    0   96.50  200.00"};
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, polarNight));
    EXPECT_TRUE(chart.sunPoints.empty());
    EXPECT_TRUE(chart.pathPieces.empty());
    EXPECT_TRUE(chart.hourLabels.empty());
    EXPECT_EQ(chart.ringRadii.size(), 9u);
    EXPECT_NE(chart.notes.find("The sun stays below the horizon at every step of the report"), std::string::npos)
        << chart.notes;
}

TEST(ChartGeometry, AReportWithoutStepsLeavesTheSkyAndANote) {
    const ChartReading chart = chartOf(reporttest::reportText(HeadingText{}, {}));
    EXPECT_TRUE(chart.sunPoints.empty());
    EXPECT_EQ(chart.ringRadii.size(), 9u);
    EXPECT_NE(chart.notes.find("The report has no time steps"), std::string::npos) << chart.notes;
}

// An hour of asterisks is no clock time and no date: the row is left out,
// with a note, and counted neither among the steps nor in a legend line.
TEST(ChartGeometry, ARowWhoseHourIsAsterisksIsLeftOutWithANote) {
    const ChartReading alone = chartOf(reporttest::reportText(HeadingText{}, {"****    0   30.00  180.00"}));
    EXPECT_TRUE(alone.sunPoints.empty());
    EXPECT_TRUE(alone.legend.empty());
    EXPECT_NE(alone.notes.find("No row of the report has a clock time: there is no path to draw."), std::string::npos)
        << alone.notes;
    EXPECT_NE(alone.notes.find("1 row with the hour shown as asterisks (too wide for its four places, as 10000 "
                               "is): no clock time and no date, so left out"),
              std::string::npos)
        << alone.notes;
    const ChartReading after = chartOf(reporttest::reportText(
        HeadingText{}, {"9999    0   30.00  180.00", "****    0   31.00  185.00", "****    0   32.00  190.00"}));
    EXPECT_EQ(after.sunPoints.size(), 1u) << "hour 9999 drawn, the rows after it not";
    EXPECT_EQ(after.legend.size(), 1u);
    EXPECT_NE(after.notes.find("The sun is above the horizon at 1 of the report's 1 steps"), std::string::npos)
        << after.notes;
    EXPECT_NE(after.notes.find("2 rows with the hour shown as asterisks"), std::string::npos) << after.notes;
}

// A polar day at 70 N in June: the sun circles the sky, 86.6 degrees from
// the zenith at midnight in the north (90 - (23.4 - 20)) and 46.6 at noon in
// the south. The ring labels' own spoke, the north one, is on its path near
// the horizon, so they must stand elsewhere; wherever they go, none touches
// the path, judged by where the font's glyphs fall.
TEST(ChartGeometry, RingLabelsKeepOffAPathThatCrossesTheirSpoke) {
    std::vector<std::string> rows;
    for (int hour = 0; hour < 24; ++hour) {
        const double bearing = 15.0 * hour;
        const double zenith = 66.6 + 20.0 * std::cos(bearing * std::numbers::pi / 180.0);
        char row[32];
        std::snprintf(row, sizeof row, "%4d%5d%8.2f%8.2f", hour, 0, zenith, bearing);
        rows.push_back(row);
    }
    HeadingText heading;
    heading.latitude = " 70.00";
    const ChartReading chart = chartOf(reporttest::reportText(heading, rows));
    ASSERT_EQ(chart.pathPieces.size(), 1u);
    std::size_t ringLabels = 0;
    for (const charttest::PlacedLabel& label : chart.skyLabels) {
        if (label.className != "ring-label") continue;
        ++ringLabels;
        const charttest::GlyphBox box = charttest::glyphBox(label);
        const auto& path = chart.pathPieces[0];
        for (std::size_t k = 1; k < path.size(); ++k) {
            EXPECT_FALSE(charttest::lineTouches(path[k - 1], path[k], 1.0, box)) << label.text << " on the path";
        }
        if (label.text == "0\xC2\xB0") {
            // On the north spoke it would stand 3.6 degrees inside the horizon, where the midnight sun is.
            const charttest::SkyPlace place = charttest::skyPlace(chart, label.at);
            EXPECT_GT(place.bearing, 15.0) << "moved off the north spoke";
            EXPECT_LT(place.bearing, 345.0) << "moved off the north spoke";
        }
    }
    EXPECT_EQ(ringLabels, 9u) << "every ring still has its label";
    EXPECT_EQ(chart.notes.find("left out"), std::string::npos) << chart.notes;
}

}  // namespace
