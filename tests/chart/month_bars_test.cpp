// The monthly bar chart's layout from hand-made month records: the run of
// months, the hours axis, each bar's height on it, and the rows of figures;
// then the document drawn from them, read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chart/month_bars.h"
#include "chart/month_bars_chart.h"
#include "chart/month_bars_layout.h"
#include "chart/title_lines.h"
#include "tests/support/xml_reader.h"

namespace {

using chart::MonthBar;
using chart::MonthKey;
using chart::MonthsChart;
using chart::SiteMonths;
namespace M = chart::months_layout;

// Checks the monthly bar chart at three levels: the geometry laid out from month records, the text
// helpers for titles and figures, and the finished drawing read back as XML. The month function
// builds the records, a chart holds them by site, and layOutMonths or drawMonthBars turns that
// chart into boxes or a document. Records carry totals over a month's days while bars and figures
// show means a day, so inputs are mostly written as days times hours a day. Each test builds its
// own chart and sets the direct and plane options before laying it out, as those options decide
// which rows a panel gets.
constexpr double kTolerance = 1e-9;

// Both hour counts are totals over the given days, not means. Leaving out the direct hours leaves
// them unset, which differs from passing 0.0: a month of no direct sun is still a value to show.
MonthBar month(int year, int month, int days, double hoursUp, std::optional<double> direct = std::nullopt) {
    MonthBar bar;
    bar.year = year;
    bar.month = month;
    bar.days = days;
    bar.hoursUp = hoursUp;
    bar.directHours = direct;
    return bar;
}

// The list is taken by value and moved into the site, so a caller can pass a braced list or keep
// its own copy. The direct and plane options stay at their defaults; tests that need them set them
// afterwards.
MonthsChart oneSite(std::vector<MonthBar> months) {
    MonthsChart chart;
    chart.sites.push_back({"Sample Farm", "40.00\xC2\xB0 N, 75.00\xC2\xB0 W", std::move(months)});
    return chart;
}

// A bar's height in hours a day on its panel's axis.
double shownHours(const chart::BarBox& box, const chart::PanelLayout& panel, double hoursTop, double top) {
    // Inverts the layout: y grows downward, so the foot less the top is the bar's height, and its
    // share of the plot's height times the axis's top gives hours. On a 16 h axis a bar three
    // quarters of the plot tall reads 12 h.
    return (box.foot - top) / (panel.plotBottom - panel.plotTop) * hoursTop;
}

// One set of records with the run of months, axis top and bar heights it must give. The expected
// hours need one entry for each expected month, since both are compared with the same slots.
struct LayoutCase {
    const char* what;
    std::vector<MonthBar> months;
    std::vector<MonthKey> expectedMonths;
    double expectedTop;                 // the axis's top, hours a day
    std::vector<double> expectedHours;  // a day, one a slot; negative: no bar there
};

// The twelve keys of one calendar year, January first, for comparison with a layout that spans
// exactly that year.
std::vector<MonthKey> year(int y) {
    std::vector<MonthKey> keys;
    for (int m = 1; m <= chart::kMonthsInYear; ++m) keys.push_back({y, m});
    return keys;
}

TEST(MonthBarsLayout, EachBarStandsForItsHoursADayOnTheSharedAxis) {
    std::vector<MonthBar> twelve;
    std::vector<double> twelveHours;
    for (int m = 1; m <= 12; ++m) {
        // 31 days of 9 h + m/2: the mean a day is what the bar shows, 9.5 to 15 h.
        twelve.push_back(month(1996, m, 31, 31.0 * (9.0 + m / 2.0)));
        // Kept beside the record so that the expected mean comes from the same formula without the
        // factor of 31 days.
        twelveHours.push_back(9.0 + m / 2.0);
    }
    const std::vector<LayoutCase> cases{
        {"twelve months: the axis rounds 15 h up to 16", twelve, year(1996), 16.0, twelveHours},
        {"a partial year, given out of order: March to May",
         {month(1996, 5, 31, 31 * 14.0), month(1996, 3, 31, 31 * 12.0), month(1996, 4, 30, 30 * 13.0)},
         {{1996, 3}, {1996, 4}, {1996, 5}},
         16.0,
         {12.0, 13.0, 14.0}},
        {"missing months keep their slot, empty; a month's missing days are not filled in",
         {month(1996, 1, 10, 10 * 9.25), month(1996, 4, 1, 12.5)},
         {{1996, 1}, {1996, 2}, {1996, 3}, {1996, 4}},
         16.0,  // above 12 h, whole steps of 4 h
         {9.25, -1.0, -1.0, 12.5}},
        {"a polar night month of 0 h beside a short day: the axis at least one step",
         {month(1996, 12, 31, 0.0), month(1997, 1, 31, 31 * 1.5)},
         {{1996, 12}, {1997, 1}},
         2.0,
         {0.0, 1.5}},
        {"24 h months: the axis ends at the day's 24 h",
         {month(1996, 6, 30, 30 * 24.0), month(1996, 7, 31, 31 * 24.0), month(1996, 8, 31, 31 * 19.0)},
         {{1996, 6}, {1996, 7}, {1996, 8}},
         24.0,
         {24.0, 24.0, 19.0}},
        {"a run of months across the year's end",
         {month(1996, 11, 30, 30 * 3.0), month(1997, 2, 28, 28 * 5.0)},
         {{1996, 11}, {1996, 12}, {1997, 1}, {1997, 2}},
         6.0,
         {3.0, -1.0, -1.0, 5.0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MonthsChart chart = oneSite(c.months);
        const chart::MonthsLayout layout = chart::layOutMonths(chart);
        // The sizes and keys are asserted rather than expected because the loop below indexes the
        // panel and the expected hours by slot; a mismatch has to end the test before that.
        ASSERT_EQ(layout.months, c.expectedMonths);
        EXPECT_EQ(layout.hoursTop, c.expectedTop);
        ASSERT_EQ(layout.panels.size(), 1U);
        const chart::PanelLayout& panel = layout.panels[0];
        ASSERT_EQ(panel.bars.size(), c.expectedHours.size());
        for (std::size_t i = 0; i < panel.bars.size(); ++i) {
            SCOPED_TRACE(i);
            // A negative expectation marks a slot without a bar. Zero is not such a mark: the
            // polar night month must have a box, with its top at its foot.
            if (c.expectedHours[i] < 0.0) {
                EXPECT_FALSE(panel.bars[i]);
                continue;
            }
            ASSERT_TRUE(panel.bars[i]);
            const chart::BarBox& box = *panel.bars[i];
            EXPECT_NEAR(shownHours(box, panel, layout.hoursTop, box.upTop), c.expectedHours[i], kTolerance);
            EXPECT_EQ(box.foot, panel.plotBottom);
            EXPECT_GE(box.upTop, panel.plotTop);  // never above the axis's top
            // Centred in its slot, the slots side by side across the axis.
            const double slot = (M::kPlotRight - M::kPlotLeft) / static_cast<double>(c.expectedMonths.size());
            // Slot i has its centre i and a half slots from the plot's left edge: with four
            // months, the second bar is centred 1.5 slots in. Empty slots count too, so a missing
            // month does not shift its neighbours.
            EXPECT_NEAR(box.left + box.width / 2.0, M::kPlotLeft + (static_cast<double>(i) + 0.5) * slot, kTolerance);
            // The bar takes a fixed share of its slot up to a widest width, so a run of few months
            // does not give slabs across the plot.
            EXPECT_NEAR(box.width, std::min(slot * M::kBarShare, M::kWidestBar), kTolerance);
        }
    }
}

// The three months cover direct sun below the hours up, equal to them, and a millionth of an hour
// above them. The last must be held to the bar's own top.
TEST(MonthBarsLayout, DirectSunLiesInsideItsBarFromTheFoot) {
    MonthsChart chart = oneSite({month(1996, 6, 30, 30 * 15.0, 30 * 9.0), month(1996, 7, 2, 2 * 14.0, 2 * 14.0),
                                 month(1996, 8, 1, 13.0, 13.000001)});  // rounded past its hours up
    chart.direct = true;
    const chart::MonthsLayout layout = chart::layOutMonths(chart);
    const chart::PanelLayout& panel = layout.panels[0];
    const std::vector<double> direct{9.0, 14.0, 13.0};
    for (std::size_t i = 0; i < direct.size(); ++i) {
        SCOPED_TRACE(i);
        const chart::BarBox& box = *panel.bars[i];
        // This tolerance is looser than the others and wider than the third month's excess of
        // 0.000001 h, so it does not tell a held value from an unheld one. The comparison after it
        // does.
        EXPECT_NEAR(shownHours(box, panel, layout.hoursTop, box.directTop), direct[i], 1e-5);
        // With y growing downward, a direct top not less than the bar's top means that the direct
        // part does not stick out above the bar.
        EXPECT_GE(box.directTop, box.upTop);
    }
}

// June comes from one site, August from the other and July from neither, so the run has to be
// joined over the sites and its gap filled. Both panels then have three slots, and the same month
// stands in the same column in each.
TEST(MonthBarsLayout, SitesArePanelsStackedOnOneRunOfMonths) {
    MonthsChart chart;
    chart.sites.push_back({"North", "", {month(1996, 6, 30, 30 * 15.0)}});
    chart.sites.push_back({"South", "", {month(1996, 8, 31, 31 * 10.0)}});
    chart.direct = true;
    chart.plane = companion::Plane{30.0, 180.0};
    const chart::MonthsLayout layout = chart::layOutMonths(chart);
    ASSERT_EQ(layout.months, (std::vector<MonthKey>{{1996, 6}, {1996, 7}, {1996, 8}}));
    ASSERT_EQ(layout.panels.size(), 2U);
    const chart::PanelLayout& north = layout.panels[0];
    const chart::PanelLayout& south = layout.panels[1];
    EXPECT_TRUE(north.bars[0] && !north.bars[1] && !north.bars[2]);
    EXPECT_TRUE(!south.bars[0] && !south.bars[1] && south.bars[2]);
    // Month names, hours up, direct sun, plane hours, plane direct, access, days: the second panel
    // below the first's last row.
    ASSERT_EQ(north.rowBaselines.size(), 7U);
    // The distance must exceed a whole row, so that the second heading is set apart from the first
    // panel's figures and does not read as one more row of them.
    EXPECT_GT(south.headingBaseline - north.rowBaselines.back(), M::kRowHeight);
    EXPECT_GT(layout.notesTop, south.rowBaselines.back());
}

// Thirteen records make 24 slots, because the eleven months from January to November 1997 are
// missing yet keep their places. That makes the slots narrow enough to force smaller figures.
TEST(MonthBarsLayout, FiguresShrinkToTheirSlotAndAHeadingToTheLine) {
    std::vector<MonthBar> two;
    for (int m = 1; m <= 12; ++m) two.push_back(month(1996, m, 1, 10.0));
    two.push_back(month(1997, 12, 1, 10.0));
    MonthsChart chart = oneSite(two);
    // A run of 128 wide letters makes a heading that cannot fit the line at the normal size.
    chart.sites[0].site = std::string(128, 'W');
    const chart::MonthsLayout layout = chart::layOutMonths(chart);
    ASSERT_EQ(layout.months.size(), 24U);
    // The figure size times its width in ems is the room that a figure takes, and it must stay
    // within its share of the slot. The next check shows that the size was really reduced, not
    // that the normal size happened to fit.
    EXPECT_LE(layout.figureSize * M::kFigureEm, layout.slotWidth * M::kFigureShare + kTolerance);
    EXPECT_LT(layout.figureSize, M::kFigureSize);
    const double headingSize = layout.panels[0].headingSize;
    EXPECT_LT(headingSize, M::kHeadingSize);
    // The bold width is measured for a size of one, so multiplying by the heading's size gives
    // drawing units.
    EXPECT_LE(chart::boldWidth(chart::panelHeading(chart.sites[0])) * headingSize, M::kPlotRight - 20.0 + kTolerance);
}

TEST(MonthBarsText, TitlesSpansAndFigures) {
    MonthsChart chart = oneSite({month(1996, 7, 31, 0.0), month(1997, 6, 30, 0.0)});
    EXPECT_EQ(chart::monthsTitle(chart), "Sun hours by month at Sample Farm");
    // A site without months adds its name to the title but nothing to the span, which is still
    // July 1996 to June 1997 below.
    chart.sites.push_back({"Tromso", "", {}});
    EXPECT_EQ(chart::monthsTitle(chart), "Sun hours by month at Sample Farm and Tromso");
    chart.sites.push_back({"", "", {}});
    EXPECT_EQ(chart::monthsTitle(chart), "Sun hours by month at Sample Farm, Tromso and an unnamed site");
    EXPECT_EQ(chart::monthsSpanText(chart::chartMonths(chart)), "July 1996 to June 1997");
    // The span is worded from the first and last keys alone, so two keys are enough here. Within
    // one year the year is written once, at the end, and a single month stands by itself.
    EXPECT_EQ(chart::monthsSpanText({{1996, 1}, {1996, 12}}), "January to December 1996");
    EXPECT_EQ(chart::monthsSpanText({{1996, 6}}), "June 1996");
    EXPECT_EQ(chart::hoursFigure(14.649), "14.6");
    EXPECT_EQ(chart::hoursFigure(14.65), "14.7");  // the nearest of 14.65's double; half away from zero
    EXPECT_EQ(chart::hoursFigure(0.0), "0.0");
    EXPECT_EQ(chart::hoursFigure(24.0), "24.0");
    // Access rounds to a whole percent, but a value short of 1 stops at 99% and a value above 0
    // starts at 1%. So 0.998 would round to 100 and gives 99%, while 0.003 would round to 0 and
    // gives 1%.
    EXPECT_EQ(chart::accessFigure(0.874), "87%");
    EXPECT_EQ(chart::accessFigure(1.0), "100%");
    EXPECT_EQ(chart::accessFigure(0.998), "99%");  // some of the beam lost: never shown as all of it
    EXPECT_EQ(chart::accessFigure(0.995), "99%");
    EXPECT_EQ(chart::accessFigure(0.994), "99%");
    EXPECT_EQ(chart::accessFigure(0.003), "1%");  // some of it left: never shown as none
    EXPECT_EQ(chart::accessFigure(0.0), "0%");
    EXPECT_EQ(chart::accessFigure(0.006), "1%");
    // Both ends are counted: November, December, January and February make 4. A last month before
    // the first gives 0 rather than wrapping round, which matters as the count is unsigned.
    EXPECT_EQ(chart::monthsSpanned({1996, 11}, {1997, 2}), 4U);
    EXPECT_EQ(chart::monthsSpanned({1997, 2}, {1996, 11}), 0U);
}

// The figures of one row of one panel, in the months' order.
std::vector<std::string> rowFigures(const charttest::XmlDocument& svg, const std::string& row,
                                    const std::string& site = "1") {
    std::vector<std::string> figures;
    // Figures come in the order the reader returns them, so a row drawn out of month order would
    // fail the comparisons. Each figure must carry both attributes, as looking up a missing one
    // throws.
    for (const charttest::XmlElement* text : svg.withClass("text", "figure")) {
        if (text->attributes.at("data-row") == row && text->attributes.at("data-site") == site) {
            figures.push_back(text->text);
        }
    }
    return figures;
}

TEST(MonthBarsChart, TheDocumentShowsEachMonthsBarAndFigures) {
    // July is left out between two months with data, and August has direct sun of 0.0. Together
    // they separate a month without a record from a month whose value is zero.
    MonthsChart chart = oneSite({month(1996, 6, 30, 30 * 15.0, 30 * 9.0), month(1996, 8, 31, 31 * 24.0, 0.0)});
    chart.direct = true;
    chart.plane = companion::Plane{30.0, 180.0};
    chart.sites[0].months[0].planeHours = 30 * 12.0;
    chart.sites[0].months[0].planeDirect = 30 * 8.25;
    chart.sites[0].months[0].access = 0.874;
    // August gets plane hours and plane direct hours but no access, so its access cell has to show
    // the mark for no value while its other cells show numbers.
    chart.sites[0].months[1].planeHours = 31 * 12.0;
    chart.sites[0].months[1].planeDirect = 0.0;
    const charttest::XmlDocument svg = charttest::readXml(chart::drawMonthBars(chart));
    const auto up = svg.withClass("rect", "hours-up");
    ASSERT_EQ(up.size(), 2U);
    EXPECT_EQ(up[0]->attributes.at("data-month"), "1996-06");
    EXPECT_EQ(up[0]->attributes.at("data-hours"), "15.00");
    EXPECT_EQ(up[1]->attributes.at("data-hours"), "24.00");
    // The axis is 0 to 24 h over the plot's height: 15 h is 15/24 of it.
    EXPECT_NEAR(up[0]->number("height"), M::kPlotHeight * 15.0 / 24.0, 0.005);
    EXPECT_NEAR(up[1]->number("height"), M::kPlotHeight, 0.005);
    const auto direct = svg.withClass("rect", "direct-sun");
    ASSERT_EQ(direct.size(), 2U);
    EXPECT_NEAR(direct[0]->number("height"), M::kPlotHeight * 9.0 / 24.0, 0.005);
    // Both rectangles must end at the same y, since the direct sun is drawn from the foot of the
    // bar and not stacked on it.
    EXPECT_EQ(direct[0]->number("y") + direct[0]->number("height"), up[0]->number("y") + up[0]->number("height"));
    // Zero direct sun still gives a rectangle, of no height, so there are two of them, one for
    // each recorded month.
    EXPECT_EQ(direct[1]->number("height"), 0.0);
    // The mark shown where a month has no value: in July for want of a record, and in August's
    // access because it was left unset.
    const std::string none = "\xE2\x80\x93";
    EXPECT_EQ(rowFigures(svg, "month"), (std::vector<std::string>{"Jun", "Jul", "Aug"}));
    EXPECT_EQ(rowFigures(svg, "hours-up"), (std::vector<std::string>{"15.0", none, "24.0"}));
    EXPECT_EQ(rowFigures(svg, "direct-sun"), (std::vector<std::string>{"9.0", none, "0.0"}));
    EXPECT_EQ(rowFigures(svg, "plane-hours"), (std::vector<std::string>{"12.0", none, "12.0"}));
    EXPECT_EQ(rowFigures(svg, "plane-direct"), (std::vector<std::string>{"8.3", none, "0.0"}));
    EXPECT_EQ(rowFigures(svg, "access"), (std::vector<std::string>{"87%", none, none}));
    // The plane's figures carry their values: hours a day, the access as the table writes it.
    std::vector<std::string> values;
    for (const charttest::XmlElement* text : svg.withClass("text", "figure")) {
        // Looked up with find because not every figure carries a value: cells with the mark have
        // none, and neither do the rows of months, hours up, direct sun and days. Only five values
        // are expected from the three plane rows.
        const auto value = text->attributes.find("data-value");
        if (value != text->attributes.end()) values.push_back(text->attributes.at("data-row") + " " + value->second);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"plane-hours 12.00", "plane-hours 12.00", "plane-direct 8.25",
                                                "plane-direct 0.00", "access 0.874"}));
    // A month without a record counts 0 days, a true number, so this row does not use the mark.
    EXPECT_EQ(rowFigures(svg, "days"), (std::vector<std::string>{"30", "0", "31"}));
    EXPECT_TRUE(rowFigures(svg, "year").empty());  // one year: the subtitle's
    const auto grid = svg.withClass("line", "grid");
    ASSERT_EQ(grid.size(), 6U);  // every 4 h from 4 to 24
    EXPECT_EQ(grid.back()->attributes.at("data-hours"), "24.00");
    EXPECT_EQ(svg.withClass("text", "title")[0]->text, "Sun hours by month at Sample Farm");
    EXPECT_EQ(svg.withClass("text", "subtitle")[0]->text,
              "Hours a day above the horizon and in direct sun, June to August 1996");
}

TEST(MonthBarsChart, ARunAcrossTheYearsEndNamesEachYearUnderItsFirstMonth) {
    const MonthsChart chart = oneSite({month(1996, 11, 30, 30 * 9.0), month(1997, 2, 28, 28 * 10.0)});
    const charttest::XmlDocument svg = charttest::readXml(chart::drawMonthBars(chart));
    EXPECT_EQ(rowFigures(svg, "month"), (std::vector<std::string>{"Nov", "Dec", "Jan", "Feb"}));
    // Four months give two year figures, one where the run starts and one where January begins a
    // new year.
    EXPECT_EQ(rowFigures(svg, "year"), (std::vector<std::string>{"1996", "1997"}));
    // Month names, years, hours up and days: the row of years takes room only when the run spans
    // more than one year.
    EXPECT_EQ(chart::layOutMonths(chart).panels[0].rowBaselines.size(), 4U);
}

TEST(MonthBarsChart, WithoutAHorizonOnlyTheHoursUp) {
    const MonthsChart chart = oneSite({month(1996, 6, 30, 30 * 15.0)});
    const charttest::XmlDocument svg = charttest::readXml(chart::drawMonthBars(chart));
    EXPECT_EQ(svg.withClass("rect", "hours-up").size(), 1U);
    EXPECT_TRUE(svg.withClass("rect", "direct-sun").empty());
    EXPECT_TRUE(rowFigures(svg, "direct-sun").empty());
    EXPECT_TRUE(rowFigures(svg, "access").empty());
    EXPECT_TRUE(rowFigures(svg, "plane-hours").empty());
    // One key is left because the hours up are the one thing drawn; a key for direct sun would
    // name a colour that is not in the picture.
    EXPECT_EQ(svg.withClass("text", "key").size(), 1U);
}

// A plane without a horizon profile: its hours in front only (the table's
// plane_hours), since its direct hours would be those hours and its access
// 1; the note says which plane, and what its access would be is not said.
TEST(MonthBarsChart, APlaneWithoutAHorizonShowsItsHoursInFrontOnly) {
    MonthsChart chart = oneSite({month(1996, 6, 30, 30 * 15.0)});
    chart.plane = companion::Plane{90.0, 247.5};
    // Plane hours are a total as well, so 30 days of 7.5 h must come back as 7.5 in the row.
    chart.sites[0].months[0].planeHours = 30 * 7.5;
    const charttest::XmlDocument svg = charttest::readXml(chart::drawMonthBars(chart));
    EXPECT_EQ(rowFigures(svg, "plane-hours"), std::vector<std::string>{"7.5"});
    EXPECT_TRUE(rowFigures(svg, "plane-direct").empty());
    EXPECT_TRUE(rowFigures(svg, "access").empty());
    EXPECT_EQ(chart::layOutMonths(chart).panels[0].rowBaselines.size(), 4U);  // months, hours up, plane hours, days
    std::string notes;
    // The notes are joined with spaces so that a phrase broken over two text elements can still be
    // found whole.
    for (const charttest::XmlElement* note : svg.withClass("text", "note")) notes += note->text + " ";
    EXPECT_NE(notes.find("tilted 90\xC2\xB0 from the horizontal and faces 247.5\xC2\xB0 from true north"),
              std::string::npos)
        << notes;
    EXPECT_EQ(notes.find("access"), std::string::npos) << notes;
}

}  // namespace
