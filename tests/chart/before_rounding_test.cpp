// Decisions the chart takes on exact values before anything is rounded for
// the reader, each tried within the rounding of what is shown:
//   - a step is behind the skyline (a hollow point) when its elevation is not
//     above the skyline's own value at its bearing, not the skyline rounded;
//   - the cartesian diagram's scale reaches the highest point drawn, of the
//     paths or of the skyline's own points, rounded up to the grid's 10
//     degrees: a skyline of 70.004 needs 80;
//   - a crossing near midnight belongs to the day of its clock time to the
//     minute shown: 0:00 (less than half a minute before midnight) is the
//     new day's, 23:59 the old day's;
//   - the legend's hours add the exact spans between the crossings and round
//     the sum once to the minute, not each span.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chart/sun_path_chart.h"
#include "companion/horizon_profile.h"
#include "report/reader.h"
#include "tests/report/report_text.h"
#include "tests/support/chart_reading.h"

namespace {

using reporttest::HeadingText;

std::string row(int hour, int minute, double zenith, double azimuth) {
    char text[32];
    std::snprintf(text, sizeof text, "%4d%5d%8.2f%8.2f", hour, minute, zenith, azimuth);
    return text;
}

report::SolarReport reportOf(const std::vector<std::string>& rows) {
    const report::ReportOutcome outcome = report::readReport(reporttest::reportText(HeadingText{}, rows));
    if (!outcome.ok()) throw std::runtime_error(outcome.failure);
    return outcome.report;
}

companion::HorizonProfile levelSkyline(double elevation) {
    return companion::HorizonProfile({{0.0, elevation}, {180.0, elevation}});
}

TEST(ChartBeforeRounding, AStepIsBehindTheSkylineByTheSkylinesOwnValue) {
    const struct {
        double skyline;
        bool shaded;
        const char* why;
    } cases[] = {
        {9.996, false, "the sun at 10.00 over a skyline of 9.996 (10.00 to 2 decimals) is in direct sun"},
        {10.0, true, "on the skyline: hidden"},
        {10.004, true, "a skyline of 10.004 (also 10.00) hides it"},
    };
    const report::SolarReport report = reportOf({row(12, 0, 80.00, 180.00), row(12, 30, 80.00, 185.00)});
    for (const auto& c : cases) {
        const companion::HorizonProfile skyline = levelSkyline(c.skyline);
        for (const chart::Projection projection : {chart::Projection::polar, chart::Projection::cartesian}) {
            const charttest::ChartReading chart =
                charttest::readChart(chart::drawSunPathChart(report, projection, &skyline));
            ASSERT_EQ(chart.sunPointShaded.size(), 2u) << c.why;
            EXPECT_EQ(chart.sunPointShaded[0], c.shaded) << c.why;
            EXPECT_EQ(chart.sunPointShaded[1], c.shaded) << c.why;
            // Half an hour of sun at both steps, or none.
            ASSERT_EQ(chart.legend.size(), 1u);
            EXPECT_TRUE(chart.legend[0].ends_with(c.shaded ? "direct sun 0 h 0 min of 0 h 30 min"
                                                           : "direct sun 0 h 30 min of 0 h 30 min"))
                << c.why << ": " << chart.legend[0];
        }
    }
}

TEST(ChartBeforeRounding, TheElevationScaleReachesTheHighestPointUnrounded) {
    const struct {
        double highestSun;                  // the lowest zenith's elevation
        std::vector<double> skylinePoints;  // elevations at 0, 90, 180 and 270; empty: no profile
        double top;
        const char* why;
    } cases[] = {
        {70.00, {}, 70.0, "a noon sun at exactly 70.00: the grid line itself"},
        {70.01, {}, 80.0, "a hundredth above it: the next grid line"},
        {50.00, {0.0, 70.0, 0.0, 0.0}, 70.0, "a skyline point at exactly 70"},
        {50.00, {0.0, 70.004, 0.0, 0.0}, 80.0, "a skyline point of 70.004, which 2 decimals show as 70.00"},
        {50.00, {0.0, 69.996, 0.0, 0.0}, 70.0, "one of 69.996, which they show as 70.00 too"},
        {9.99, {0.0, 0.004, 0.0, 0.0}, 10.0, "the lowest step, 10"},
        {0.01, {}, 10.0, "at least one step"},
    };
    for (const auto& c : cases) {
        const report::SolarReport report =
            reportOf({row(11, 0, 90.0 - c.highestSun + 5.0, 150.00), row(12, 0, 90.0 - c.highestSun, 180.00),
                      row(13, 0, 90.0 - c.highestSun + 5.0, 210.00)});
        std::optional<companion::HorizonProfile> skyline;
        if (!c.skylinePoints.empty()) {
            std::vector<companion::HorizonPoint> points;
            for (std::size_t i = 0; i < c.skylinePoints.size(); ++i) {
                points.push_back({90.0 * static_cast<double>(i), c.skylinePoints[i]});
            }
            skyline.emplace(points);
        }
        const charttest::ChartReading chart = charttest::readChart(
            chart::drawSunPathChart(report, chart::Projection::cartesian, skyline ? &*skyline : nullptr));
        EXPECT_EQ(chart.axes.topElevation, c.top) << c.why;
    }
}

TEST(ChartBeforeRounding, ACrossingNearMidnightBelongsToTheDayOfTheMinuteShown) {
    // A sunset between 23:45 and hour 24: the straight line from zenith 89.xx
    // to 90.01 reaches 90 at f = (90 - z) / (90.01 - z) of the 15 minutes.
    const struct {
        double zenithBefore;
        const char* time;
        const char* day;
        const char* why;
    } cases[] = {
        {89.73, "23:59", "20 June 1996, day 172", "f = 0.27 / 0.28: 23:59.46, shown 23:59, the old day's"},
        {89.70, "0:00", "21 June 1996, day 173", "f = 0.30 / 0.31: 23:59.52, shown 0:00, the new day's"},
        {89.50, "0:00", "21 June 1996, day 173", "f = 0.50 / 0.51: 23:59.71, shown 0:00"},
        {89.80, "23:59", "20 June 1996, day 172", "f = 0.20 / 0.21: 23:59.29, shown 23:59"},
    };
    for (const auto& c : cases) {
        const report::SolarReport report = reportOf({row(23, 45, c.zenithBefore, 340.00), row(24, 0, 90.01, 340.00)});
        const charttest::ChartReading chart = charttest::readChart(chart::drawSunPathChart(report));
        ASSERT_EQ(chart.crossings.size(), 1u) << c.why;
        EXPECT_EQ(chart.crossings[0].title, std::string("sunset ") + c.time + ", bearing 340.00\xC2\xB0, " + c.day)
            << c.why;
        ASSERT_EQ(chart.legend.size(), 2u) << c.why;
        EXPECT_TRUE(chart.legend.at(static_cast<std::size_t>(chart.crossings[0].day - 1)).starts_with(c.day))
            << c.why << ": the crossing is drawn as its day's, the legend's line " << chart.crossings[0].day;
    }
}

TEST(ChartBeforeRounding, TheLegendAddsTheExactSpansAndRoundsTheSumOnce) {
    // Twice in the day the sun rises at f = (91 - 90) / (91 - 89) = 0.5 of a
    // step, 7.5 minutes in, and sets at f = (90 - 89) / (90.90 - 89) = 1 /
    // 1.9 of a step, 7.894... minutes in: each span is 30.394... minutes
    // (30 to the minute), the two 60.789... (1 h 1 min, where 30 + 30 would
    // give 1 h 0 min). Over a skyline of 0 the direct sun is the same.
    const report::SolarReport report = reportOf({
        row(6, 0, 91.00, 90.00),
        row(6, 15, 89.00, 92.00),
        row(6, 30, 89.00, 94.00),
        row(6, 45, 90.90, 96.00),
        row(7, 0, 91.00, 98.00),
        row(7, 15, 89.00, 100.00),
        row(7, 30, 89.00, 102.00),
        row(7, 45, 90.90, 104.00),
    });
    const companion::HorizonProfile skyline = levelSkyline(0.0);
    const charttest::ChartReading chart =
        charttest::readChart(chart::drawSunPathChart(report, chart::Projection::polar, &skyline));
    ASSERT_EQ(chart.legend.size(), 1u);
    EXPECT_EQ(chart.legend[0], "20 June 1996, day 172: direct sun 1 h 1 min of 1 h 1 min");
    EXPECT_EQ(chart::hoursText(2 * (30.0 + 15.0 / 1.9 - 7.5)), "1 h 1 min");
}

}  // namespace
