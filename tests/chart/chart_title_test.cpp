// The chart's title and notes from the report's heading: the site's name as
// typed (made safe for XML and read back unchanged), the latitude,
// longitude, day and year, and "unknown" for a value shown as asterisks.

#include <gtest/gtest.h>

#include <string>

#include "chart/chart_title.h"
#include "report/reader.h"
#include "chart/sun_path_chart.h"
#include "tests/chart/chart_reading.h"
#include "tests/report/report_text.h"

namespace {

using reporttest::HeadingText;

charttest::ChartReading chartOf(const HeadingText& heading) {
    const report::ReportOutcome report =
        report::readReport(reporttest::reportText(heading, {"  12    0   21.05  137.26"}));
    if (!report.ok()) throw std::runtime_error(report.failure);
    return charttest::readChart(chart::drawSunPathChart(report.report));
}

TEST(ChartTitle, NamesTheSiteAndTheDay) {
    const charttest::ChartReading chart = chartOf(HeadingText{});
    EXPECT_EQ(chart.title, "Sun path at Sample Farm");
    EXPECT_EQ(chart.subtitle, "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, day 172, year 1996");
}

TEST(ChartTitle, ASiteNameWithMarkupCharactersReadsBackAsTyped) {
    HeadingText heading;
    heading.siteName = "Tom & Jerry's <\"North\"> field";
    const charttest::ChartReading chart = chartOf(heading);
    EXPECT_EQ(chart.title, "Sun path at Tom & Jerry's <\"North\"> field");
}

TEST(ChartTitle, ANameInAn8BitCodePageStaysLegible) {
    HeadingText heading;
    heading.siteName = "Caf\xE9 M\xFChle";  // Latin-1: not UTF-8
    const charttest::ChartReading chart = chartOf(heading);
    EXPECT_EQ(chart.title, "Sun path at Caf\xEF\xBF\xBD M\xEF\xBF\xBDhle");
}

TEST(ChartTitle, ValuesShownAsAsterisksAreUnknown) {
    HeadingText heading;
    heading.latitude = "-12.05";
    heading.longitude = "******";  // 100 degrees or more west
    heading.day = "***";
    heading.year = "****";
    const charttest::ChartReading chart = chartOf(heading);
    EXPECT_EQ(chart.subtitle, "12.05\xC2\xB0 S, longitude unknown, day unknown, year unknown");
    EXPECT_NE(chart.notes.find("longitude as asterisks"), std::string::npos) << chart.notes;
}

TEST(ChartTitle, ALatitudeOfAsterisksIsSaidInTheNotes) {
    HeadingText heading;
    heading.latitude = "******";
    const charttest::ChartReading chart = chartOf(heading);
    EXPECT_EQ(chart.subtitle, "latitude unknown, 75.00\xC2\xB0 W, day 172, year 1996");
    EXPECT_NE(chart.notes.find("latitude as asterisks"), std::string::npos) << chart.notes;
}

TEST(ChartTitle, AnUnnamedSite) {
    HeadingText heading;
    heading.siteName = "";
    EXPECT_EQ(chartOf(heading).title, "Sun path at an unnamed site");
}

struct AngleCase {
    double degrees;
    char positive;
    char negative;
    const char* expected;
};

TEST(ChartTitle, SidedAngles) {
    const AngleCase cases[] = {
        {40.0, 'N', 'S', "40.00\xC2\xB0 N"},    {-33.87, 'N', 'S', "33.87\xC2\xB0 S"},
        {0.0, 'N', 'S', "0.00\xC2\xB0"},        {-75.0, 'E', 'W', "75.00\xC2\xB0 W"},
        {151.21, 'E', 'W', "151.21\xC2\xB0 E"}, {-0.25, 'E', 'W', "0.25\xC2\xB0 W"},
    };
    for (const AngleCase& c : cases) EXPECT_EQ(chart::sidedAngle(c.degrees, c.positive, c.negative), c.expected);
}

}  // namespace
