/*
 * Draws a profile's skyline over an invented day, reads the drawing back and checks where the
 * skyline's edge landed. checkSkylineDrawn builds the day for a northern and then a southern site,
 * and passes each through drawSunPathChart and readChart in both projections. The chart read back
 * goes to the check for its projection, which compares the edge's spots with the frame or circle
 * found in that same drawing. The first broken rule ends the run and is returned with the
 * hemisphere it came from.
 */
#include "tests/fuzz_horizon/skyline_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "chart/sun_path_chart.h"
#include "report/solar_report.h"
#include "tests/support/chart_reading.h"

namespace horizonfuzz {
namespace {

constexpr double kDrawingSlack = 0.01;  // the chart's coordinates are rounded to 2 decimals
constexpr int kLatitude = 4000;         // hundredths of a degree: 40.00 north or south
constexpr int kFirstHour = 4;           // the day's steps, hourly, 4:00 to 20:00
constexpr int kLastHour = 20;
constexpr int kNoon = 12;
constexpr int kNoonZenith = 2000;      // hundredths: 20 degrees at noon
constexpr int kZenithPerHour = 900;    // and 9 degrees lower each hour away from it
constexpr int kFirstAzimuth = 6000;    // hundredths: 60 degrees at the first step
constexpr int kAzimuthPerHour = 1500;  // turning 15 degrees an hour

// A made-up day: the reader of the chart needs a sun, not the true one.
report::SolarReport dayAt(bool north) {
    report::SolarReport day;
    day.heading.siteName = "Fuzz";
    day.heading.latitude = report::Hundredths{north ? kLatitude : -kLatitude};
    day.heading.longitude = report::Hundredths{0};
    day.heading.dayOfYear = 172;
    day.heading.year = 1996;
    for (int hour = kFirstHour; hour <= kLastHour; ++hour) {
        report::ReportRow row;
        row.lineNumber = hour;
        row.hour = hour;
        row.minute = 0;
        // 12:00 gives 20 degrees and 5:00 gives 20 + 7 * 9 = 83, while 4:00 and 20:00 give 92, so
        // the day begins and ends below the horizon.
        row.zenith = report::Hundredths{kNoonZenith + std::abs(hour - kNoon) * kZenithPerHour};
        // From 60 degrees at 4:00 through 180 at noon to 300 at 20:00, the same for both
        // hemispheres; only the latitude's sign differs.
        row.azimuth = report::Hundredths{kFirstAzimuth + (hour - kFirstHour) * kAzimuthPerHour};
        day.rows.push_back(row);
    }
    return day;
}

std::string checkCartesian(const charttest::ChartReading& chart, double highest) {
    const charttest::CartesianAxes& axes = chart.axes;
    if (axes.topElevation < highest) return "a cartesian scale below the skyline's highest point";
    for (const auto& edge : chart.skylineEdges) {
        for (std::size_t k = 0; k < edge.size(); ++k) {
            const charttest::Spot& at = edge[k];
            // y grows down the page, so the top is the smaller bound and the horizon the larger.
            if (at.x < axes.left - kDrawingSlack || at.x > axes.right + kDrawingSlack ||
                at.y < axes.top - kDrawingSlack || at.y > axes.horizon + kDrawingSlack) {
                return "a skyline edge outside the cartesian frame";
            }
            // Steps are measured within one edge only, so a skyline split in two at the diagram's
            // side passes, while one line joining both sides does not.
            if (k > 0 && std::abs(at.x - edge[k - 1].x) > (axes.right - axes.left) / 2.0) {
                return "a skyline edge drawn across the cartesian diagram";
            }
        }
    }
    return {};
}

std::string checkPolar(const charttest::ChartReading& chart) {
    for (const auto& edge : chart.skylineEdges) {
        for (const charttest::Spot& at : edge) {
            if (std::hypot(at.x - chart.centre.x, at.y - chart.centre.y) > chart.horizonRadius + kDrawingSlack) {
                return "a skyline edge outside the polar horizon";
            }
        }
    }
    return {};
}

}  // namespace

std::string checkSkylineDrawn(const companion::HorizonProfile& profile) {
    // Starting from 0 means a skyline wholly below the horizon asks only that the scale reach 0.
    double highest = 0.0;
    for (const companion::HorizonPoint& point : profile.points()) highest = std::max(highest, point.elevation);
    for (const bool north : {true, false}) {
        for (const chart::Projection projection : {chart::Projection::polar, chart::Projection::cartesian}) {
            charttest::ChartReading chart;
            // A chart that cannot be drawn or read is returned as a broken rule, so the caller can
            // report it like the others.
            try {
                chart = charttest::readChart(chart::drawSunPathChart(dayAt(north), projection, &profile));
            } catch (const std::exception& error) {
                return std::string("a chart over the profile that does not read back: ") + error.what();
            }
            // Without this, a chart lacking its skyline would pass, since the checks below loop
            // over the edges and would find nothing wrong.
            if (chart.skylineEdges.empty()) return "a chart over a profile without its skyline";
            const bool cartesian = projection == chart::Projection::cartesian;
            // Must come before the checks: they are chosen by the projection asked for, and each
            // uses measurements of its own kind of chart.
            if (chart.cartesian != cartesian) return "a chart in another projection than asked";
            std::string problem = cartesian ? checkCartesian(chart, highest) : checkPolar(chart);
            if (!problem.empty()) return problem + (north ? " (a northern site)" : " (a southern site)");
        }
    }
    return {};
}

}  // namespace horizonfuzz
