// The chart's title and notes from the report's heading: the site's name as
// typed (made safe for XML and read back unchanged), the latitude,
// longitude, day and year, and "unknown" for a value shown as asterisks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_title.h"
#include "chart/sun_path_chart.h"
#include "chart/title_lines.h"
#include "report/reader.h"
#include "tests/report/report_text.h"
#include "tests/support/chart_reading.h"

namespace {

using reporttest::HeadingText;

// Takes the long way round: heading to report text, text to report, report to drawing, drawing
// back to what it shows. The single row gives the chart a sun position to draw and has no part in
// the titles. A report that cannot be read throws, so the test fails with the reader's own words.
charttest::ChartReading chartOf(const HeadingText& heading) {
    const report::ReportOutcome report =
        report::readReport(reporttest::reportText(heading, {"  12    0   21.05  137.26"}));
    if (!report.ok()) throw std::runtime_error(report.failure);
    return charttest::readChart(chart::drawSunPathChart(report.report));
}

TEST(ChartTitle, NamesTheSiteAndTheDay) {
    const charttest::ChartReading chart = chartOf(HeadingText{});
    EXPECT_EQ(chart.title, "Sun path at Sample Farm");
    // The bytes C2 B0 are the degree sign in UTF-8. The sides come from the signs: north for a
    // positive latitude, west for a negative longitude.
    EXPECT_EQ(chart.subtitle, "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, day 172, year 1996");
}

TEST(ChartTitle, ASiteNameWithMarkupCharactersReadsBackAsTyped) {
    HeadingText heading;
    // An ampersand, an apostrophe, angle brackets and quotation marks together. Left unescaped,
    // the ampersand or the < would make the drawing ill-formed, and reading it back would throw.
    heading.siteName = "Tom & Jerry's <\"North\"> field";
    const charttest::ChartReading chart = chartOf(heading);
    EXPECT_EQ(chart.title, "Sun path at Tom & Jerry's <\"North\"> field");
}

TEST(ChartTitle, ANameInAn8BitCodePageStaysLegible) {
    HeadingText heading;
    heading.siteName = "Caf\xE9 M\xFChle";  // Latin-1: not UTF-8
    const charttest::ChartReading chart = chartOf(heading);
    // Each stray byte becomes one U+FFFD, written EF BF BD. E9 could open a three-byte character,
    // but the blank after it does not continue one, so only E9 is replaced and the blank stays.
    EXPECT_EQ(chart.title, "Sun path at Caf\xEF\xBF\xBD M\xEF\xBF\xBDhle");
}

TEST(ChartTitle, ValuesShownAsAsterisksAreUnknown) {
    HeadingText heading;
    heading.latitude = "-12.05";
    // Six places hold -75.00 but not -100.00, which needs seven.
    heading.longitude = "******";  // 100 degrees or more west
    heading.day = "***";
    heading.year = "****";
    const charttest::ChartReading chart = chartOf(heading);
    EXPECT_EQ(chart.subtitle, "12.05\xC2\xB0 S, longitude unknown, day unknown, year unknown");
    // Only a part of the note is looked for, so the rest of its wording may change.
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

// An angle with the letters for its two sides. Zero belongs to neither side and gets no letter,
// and -0.25 shows that the side survives when the whole degrees are 0.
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

namespace {

// The title's lines put back together: the blanks at the breaks were dropped.
std::string rejoined(const chart::TitleLines& title, std::string_view between) {
    std::string text;
    for (const std::string& line : title.lines) {
        if (!text.empty()) text += between;
        text += line;
    }
    return text;
}

TEST(ChartTitle, ALongNameIsWrappedOrSetSmallerNeverCut) {
    constexpr double kLine = 680.0;  // the page's 720 less a margin of 20 each side
    const std::string fiftyNine = "Upper Valley Agricultural Research Station (irrigated plot)";
    ASSERT_EQ(fiftyNine.size(), 59u);
    const chart::TitleLines shortTitle = chart::titleLines("Sun path at Sample Farm", kLine);
    EXPECT_EQ(shortTitle.lines, std::vector<std::string>{"Sun path at Sample Farm"});
    EXPECT_EQ(shortTitle.fontSize, 20.0) << "a title that fits keeps its size";

    const chart::TitleLines longTitle = chart::titleLines("Sun path at " + fiftyNine, kLine);
    // Nothing lost and nothing added: 71 characters, 12 of them before the name.
    EXPECT_EQ(rejoined(longTitle, " "), "Sun path at " + fiftyNine);
    EXPECT_LE(longTitle.lines.size(), 2u);
    EXPECT_GE(longTitle.fontSize, 14.0) << "still easily read";
    EXPECT_TRUE(longTitle.lines.back().ends_with("(irrigated plot)"));

    // 128 of the widest capital: no blank to break at, so broken between characters.
    const std::string wide = "Sun path at " + std::string(128, 'W');
    const chart::TitleLines wideTitle = chart::titleLines(wide, kLine);
    // No blank after "at": the break there has dropped it, so the capitals start on a line of
    // their own.
    EXPECT_EQ(rejoined(wideTitle, ""), "Sun path at" + std::string(128, 'W'));
    // With "Sun path at" on the first line, two are left for 128 capitals. One of them has at
    // least 64, and 64 * 1.2 * size <= 680 puts the size below 8.9.
    EXPECT_LE(wideTitle.lines.size(), 3u);
    for (const std::string& line : wideTitle.lines) {
        // A bold W of the chart's first font is at most 1.2 em wide.
        EXPECT_LE(static_cast<double>(std::count(line.begin(), line.end(), 'W')) * 1.2 * wideTitle.fontSize, kLine)
            << line;
    }
    ASSERT_EQ(wideTitle.baselines.size(), wideTitle.lines.size());
    // y grows downwards, so a smaller baseline is higher on the page.
    EXPECT_LT(wideTitle.baselines.back(), 45.0) << "above the subtitle's capitals";

    // 64 two-byte characters: every line is whole characters.
    std::string accents = "Sun path at ";
    for (int i = 0; i < 64; ++i) accents += "\xC3\x89";  // É
    const chart::TitleLines accented = chart::titleLines(accents, kLine);
    // The first 12 bytes are "Sun path at ", put back here without the blank lost at the break.
    EXPECT_EQ(rejoined(accented, ""), "Sun path at" + accents.substr(12));
    for (const std::string& line : accented.lines) {
        // A continuation byte has the top bits 10. The second byte of É, 89, gives 80 under the
        // mask and would fail; the first, C3, gives C0.
        EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << "a line begins inside a character";
    }
}

TEST(ChartTitle, ALongSiteNameIsDrawnWhole) {
    HeadingText heading;
    heading.siteName = "Upper Valley Agricultural Research Station (irrigated plot)";
    // The name of the test above, now through the whole drawing: however the title is split into
    // lines, it must read back with its blanks.
    EXPECT_EQ(chartOf(heading).title, "Sun path at Upper Valley Agricultural Research Station (irrigated plot)");
}

}  // namespace
