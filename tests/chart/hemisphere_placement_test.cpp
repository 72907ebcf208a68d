// What a site's hemisphere changes in the picture, and bearings within half
// a degree of north.
//
//   - The ring labels run along the spoke toward the site's own pole (north
//     for a northern site, south for a southern one) when all of them fit
//     there, else along the nearest spoke where they all fit, else each on
//     the nearest spoke where it fits alone.
//   - The cartesian diagram is centred on south for a northern site and on
//     north for a southern one; its side edges are the opposite bearing,
//     which grows from the left edge to the right.
//   - A crossing's label gives its bearing to the whole degree, so one
//     within half a degree west of north is "0°", never "360°"; its title
//     gives it to 2 decimals, so one within 0.005 degrees west of north is
//     "0.00°". Both hemispheres, whose azimuths count from opposite poles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "chart/cartesian_sky.h"
#include "chart/label_placer.h"
#include "chart/polar_sky.h"
#include "chart/sky_backdrop.h"
#include "chart/sun_path_chart.h"
#include "report/reader.h"
#include "tests/report/report_text.h"
#include "tests/support/chart_reading.h"

namespace {

using reporttest::HeadingText;

constexpr double kNorthPole = 0.0;  // the pole's bearing, degrees
constexpr double kSouthPole = 180.0;
constexpr double kCoordinates = 1e-9;  // degrees: the labels stand on the spoke itself

// The chart's own skies, as a chart of no days would have them.
std::unique_ptr<chart::SkyProjection> chartSky(chart::Projection projection, report::AzimuthOrigin origin) {
    return chart::chartSky(projection, origin, {}, nullptr);
}

double bearingOf(const chart::PolarFrame& frame, chart::ChartPoint at) {
    const double degrees = std::atan2(at.x - frame.centreX, frame.centreY - at.y) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// A low sun's path across the spoke at `bearing`: from 30 degrees of
// elevation (or `highest`) down to the horizon, over the lowest ring labels.
void pathAcross(chart::LabelPlacer& placer, const chart::PolarFrame& frame, double bearing, double highest = 30.0) {
    placer.addLine(chart::project(frame, bearing, 90.0 - highest), chart::project(frame, bearing, 90.0), 1.0);
}

TEST(HemispherePlacement, RingLabelsStandOnTheSitesOwnPolesSpokeOrTheNearestWhereTheyFit) {
    const struct {
        double pole;
        std::vector<double> crossed;  // spokes a low path crosses
        double spoke;                 // where every label must stand
        const char* why;
    } cases[] = {
        {kNorthPole, {}, 0.0, "a northern site: the north spoke"},
        {kSouthPole, {}, 180.0, "a southern site: the south spoke, never the north one first"},
        {kSouthPole, {0.0}, 180.0, "a southern site with a path over the north spoke"},
        {kNorthPole, {180.0}, 0.0, "a northern site with a path over the south spoke"},
        {kNorthPole, {0.0, 30.0}, 330.0, "the north spoke and the one east of it taken: the one west of it"},
        {kNorthPole, {0.0, 330.0}, 30.0, "the north spoke and the one west of it taken: the one east of it"},
        {kSouthPole, {180.0, 210.0}, 150.0, "the south spoke and the one west of it taken"},
        {kSouthPole, {180.0, 150.0}, 210.0, "the south spoke and the one east of it taken"},
        {kSouthPole, {180.0, 150.0, 210.0, 120.0}, 240.0, "60 degrees round from south, not from north"},
    };
    const std::unique_ptr<chart::SkyProjection> sky = chartSky(chart::Projection::polar, report::AzimuthOrigin::north);
    const chart::PolarFrame frame = dynamic_cast<const chart::PolarSky&>(*sky).frame();
    for (const auto& c : cases) {
        chart::LabelPlacer placer(chart::Box{0.0, 0.0, 2.0 * frame.centreX, 2.0 * frame.centreY});
        for (const double spoke : c.crossed) pathAcross(placer, frame, spoke);
        const std::vector<chart::PlacedText> labels = sky->placeRingLabels(c.pole, placer);
        ASSERT_EQ(labels.size(), 9u) << c.why;
        for (const chart::PlacedText& label : labels) {
            EXPECT_NEAR(bearingOf(frame, label.at), c.spoke, kCoordinates) << c.why << ": " << label.text;
        }
    }
}

// With a low path across every spoke no spoke holds them all: each label
// stands on the nearest spoke to the pole where it fits alone, which for
// the high rings is the pole's own; the low ones find no place.
TEST(HemispherePlacement, RingLabelsThatFitNowhereTogetherStandEachFromThePolesSpoke) {
    const std::unique_ptr<chart::SkyProjection> sky = chartSky(chart::Projection::polar, report::AzimuthOrigin::north);
    const chart::PolarFrame frame = dynamic_cast<const chart::PolarSky&>(*sky).frame();
    for (const double pole : {kNorthPole, kSouthPole}) {
        chart::LabelPlacer placer(chart::Box{0.0, 0.0, 2.0 * frame.centreX, 2.0 * frame.centreY});
        for (double spoke = 0.0; spoke < 360.0; spoke += 30.0) pathAcross(placer, frame, spoke, 35.0);
        const std::vector<chart::PlacedText> labels = sky->placeRingLabels(pole, placer);
        std::vector<std::string> texts;
        for (const chart::PlacedText& label : labels) {
            texts.push_back(label.text);
            EXPECT_NEAR(bearingOf(frame, label.at), pole, kCoordinates) << "pole " << pole << ": " << label.text;
        }
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"40\xC2\xB0", "50\xC2\xB0", "60\xC2\xB0", "70\xC2\xB0", "80\xC2\xB0"}))
            << "pole " << pole << ": the rings 0 to 30 lie under the paths";
    }
}

// The same through a whole chart: the site's latitude alone chooses the
// spoke. A day's sun on the side away from the pole (south of a northern
// site, north of a southern one) leaves the pole's spoke free, so every ring
// label stands on it.
TEST(HemispherePlacement, AWholeChartPutsTheRingLabelsOnTheSpokeOfTheSitesOwnPole) {
    const struct {
        const char* latitude;
        double spoke;
        const char* why;
    } cases[] = {
        {" 40.00", kNorthPole, "a northern site: its azimuths from north, the sun to the south"},
        {"-40.00", kSouthPole, "a southern site: its azimuths from south (bearing 180 - az), the sun to the north"},
        {"   .01", kNorthPole, "the least latitude north of the equator"},
        {"  -.01", kSouthPole, "the least latitude south of it"},
    };
    std::vector<std::string> rows;
    for (int hour = 8; hour <= 16; ++hour) {
        char text[32];
        std::snprintf(text, sizeof text, "%4d%5d%8.2f%8.2f", hour, 0, 40.0 + 5.0 * std::abs(hour - 12),
                      120.0 + 15.0 * (hour - 8));
        rows.push_back(text);
    }
    for (const auto& c : cases) {
        HeadingText heading;
        heading.latitude = c.latitude;
        const report::ReportOutcome report = report::readReport(reporttest::reportText(heading, rows));
        ASSERT_TRUE(report.ok()) << report.failure;
        const charttest::ChartReading chart = charttest::readChart(chart::drawSunPathChart(report.report));
        std::size_t ringLabels = 0;
        for (const charttest::PlacedLabel& label : chart.skyLabels) {
            if (label.className != "ring-label") continue;
            ++ringLabels;
            const double bearing = charttest::skyPlace(chart, label.at).bearing;
            const double off = std::remainder(bearing - c.spoke, 360.0);
            EXPECT_NEAR(off, 0.0, 0.5) << c.why << ": " << label.text << " at bearing " << bearing;
        }
        EXPECT_EQ(ringLabels, 9u) << c.why;
    }
}

// The cartesian diagram: x grows with the bearing from the edge bearing,
// the left edge, round to the same bearing at the right edge.
TEST(HemispherePlacement, TheCartesianDiagramIsCentredOppositeTheSitesPole) {
    const struct {
        report::AzimuthOrigin origin;
        double centre;
        double bearing;
        double fromLeft;  // of the diagram's width
        const char* why;
    } cases[] = {
        {report::AzimuthOrigin::north, 180.0, 180.0, 0.5, "north: south at the centre"},
        {report::AzimuthOrigin::north, 180.0, 0.4, 0.4 / 360.0, "north: just east of north at the left edge"},
        {report::AzimuthOrigin::north, 180.0, 359.6, 359.6 / 360.0, "north: just west of north at the right edge"},
        {report::AzimuthOrigin::north, 180.0, 90.0, 0.25, "north: east left of the centre"},
        {report::AzimuthOrigin::south, 0.0, 0.0, 0.5, "south: north at the centre"},
        {report::AzimuthOrigin::south, 0.0, 0.4, 0.5 + 0.4 / 360.0, "south: just east of north, right of the centre"},
        {report::AzimuthOrigin::south, 0.0, 359.6, 0.5 - 0.4 / 360.0, "south: just west of north, left of it"},
        {report::AzimuthOrigin::south, 0.0, 180.4, 0.4 / 360.0, "south: just west of south at the left edge"},
        {report::AzimuthOrigin::south, 0.0, 179.6, 359.6 / 360.0, "south: just east of south at the right edge"},
        {report::AzimuthOrigin::south, 0.0, 90.0, 0.75, "south: east right of the centre"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<chart::SkyProjection> sky = chartSky(chart::Projection::cartesian, c.origin);
        const chart::CartesianFrame frame = dynamic_cast<const chart::CartesianSky&>(*sky).frame();
        EXPECT_EQ(frame.centreBearing, c.centre) << c.why;
        const double width = frame.right - frame.left;
        const chart::ChartPoint at = sky->place(c.bearing, 45.0);
        EXPECT_NEAR((at.x - frame.left) / width, c.fromLeft, 1e-9) << c.why;
    }
}

// One sunset between two rows, the straight line between them reaching a
// zenith angle of 90 at `fraction` of the 15 minutes from 12:00.
std::string sunsetRows(double azimuthBefore, double azimuthAfter, double zenithAfter) {
    char before[32];
    char after[32];
    std::snprintf(before, sizeof before, "%4d%5d%8.2f%8.2f", 12, 0, 89.0, azimuthBefore);
    std::snprintf(after, sizeof after, "%4d%5d%8.2f%8.2f", 12, 15, zenithAfter, azimuthAfter);
    return std::string(before) + "\r\n" + after;
}

TEST(HemispherePlacement, ACrossingJustWestOfNorthIsLabelledZeroInBothHemispheres) {
    // Bearings worked by hand: the crossing lies at fraction f = (90 - 89) /
    // (zenith after - 89) of the way, the bearing the short way round; a
    // southern site's bearing is 180 - az.
    const struct {
        bool south;
        double azimuthBefore, azimuthAfter, zenithAfter;
        const char* label;  // "12:08 0°": the time to the minute, the bearing to the degree
        const char* title;  // "sunset 12:08, bearing 359.70°"
        const char* why;
    } cases[] = {
        {false, 359.00, 0.40, 91.00, "12:08 0\xC2\xB0", "sunset 12:08, bearing 359.70\xC2\xB0",
         "north: f 0.5, 359 + 0.7 = 359.7, within half a degree of north"},
        {true, 181.00, 179.60, 91.00, "12:08 0\xC2\xB0", "sunset 12:08, bearing 359.70\xC2\xB0",
         "south: bearings 180 - 181 = -1 (359) and 180 - 179.6 = 0.4, so 359.7 again"},
        {false, 358.80, 359.60, 91.00, "12:08 359\xC2\xB0", "sunset 12:08, bearing 359.20\xC2\xB0",
         "north: more than half a degree west of north"},
        {true, 181.20, 180.40, 91.00, "12:08 359\xC2\xB0", "sunset 12:08, bearing 359.20\xC2\xB0",
         "south: 180 - 181.2 = -1.2 and 180 - 180.4 = -0.4: 359.2"},
        {false, 359.80, .60, 91.00, "12:08 0\xC2\xB0", "sunset 12:08, bearing 0.20\xC2\xB0", "north: across north"},
        {false, 359.98, .00, 90.25, "12:12 0\xC2\xB0", "sunset 12:12, bearing 0.00\xC2\xB0",
         "north: f 0.8, 359.98 + 0.016 = 359.996, within 0.005 of north: 0.00 at 2 decimals"},
        {true, 180.02, 180.00, 90.25, "12:12 0\xC2\xB0", "sunset 12:12, bearing 0.00\xC2\xB0",
         "south: bearings 359.98 and 0.00, so 359.996 again"},
    };
    for (const auto& c : cases) {
        HeadingText heading;
        if (c.south) heading.latitude = "-40.00";
        const std::string text = reporttest::joinLines(reporttest::headingLines(heading)) +
                                 sunsetRows(c.azimuthBefore, c.azimuthAfter, c.zenithAfter) + "\r\n";
        const report::ReportOutcome report = report::readReport(text);
        ASSERT_TRUE(report.ok()) << report.failure;
        for (const chart::Projection projection : {chart::Projection::polar, chart::Projection::cartesian}) {
            const charttest::ChartReading chart =
                charttest::readChart(chart::drawSunPathChart(report.report, projection));
            ASSERT_EQ(chart.crossings.size(), 1u) << c.why;
            EXPECT_EQ(chart.crossings[0].title, std::string(c.title) + ", 20 June 1996, day 172") << c.why;
            std::vector<std::string> labels;
            for (const charttest::PlacedLabel& label : chart.skyLabels) {
                if (label.className == "crossing-label") labels.push_back(label.text);
            }
            EXPECT_EQ(labels, std::vector<std::string>{c.label}) << c.why;
        }
    }
}

}  // namespace
