/*
 * Turns a chart of monthly sun hours into the text of one SVG document. drawMonthBars drives it:
 * layOutMonths fixes where everything stands, the notes are wrapped so that the height is known,
 * and then the parts are written in painting order. The layout, the list of months and each
 * panel's bars and baselines are matched by index, so the drawing helpers rely on them agreeing
 * with the chart they were made from. The helpers hold no state of their own: all append to the
 * one SvgDocument, each closing the groups it opens. The figures and wordings needed outside, such
 * as the title, are plain functions at the end.
 */
#include "chart/month_bars_chart.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/month_bars_layout.h"
#include "chart/note_lines.h"
#include "chart/svg_document.h"
#include "chart/title_lines.h"

namespace chart {
namespace {

namespace L = layout;
namespace M = months_layout;

// Indexed by month less one, so the order of the names is the calendar's.
constexpr std::array<std::string_view, kMonthsInYear> kMonthNames{"January",   "February", "March",    "April",
                                                                  "May",       "June",     "July",     "August",
                                                                  "September", "October",  "November", "December"};
constexpr std::size_t kShortName = 3;                  // "Jan"
constexpr std::string_view kNoValue = "\xE2\x80\x93";  // an en dash: no value that month
constexpr double kPercent = 100.0;
constexpr int kDataDecimals = 2;  // the hours in data-hours
constexpr int kFigureDecimals = 1;
constexpr int kAccessDecimals = 3;  // the access in data-value, as the table's plane_access
// The shortest text of any double takes at most 24 characters, so it fits; fixed text fits as long
// as the whole part is not a very long one.
constexpr std::size_t kLongestNumberText = 32;

std::string number(double value) { return svgNumber(value); }

// `month` must be 1 to 12: it is turned into an index without a range check.
std::string_view monthName(int month) { return kMonthNames[static_cast<std::size_t>(month - 1)]; }

// The month is padded to two digits, so June 1996 gives "1996-06" and the texts of four-digit
// years sort in date order.
std::string monthData(MonthKey key) {
    std::string month = std::to_string(key.month);
    if (month.size() < 2) month.insert(0, 1, '0');
    return std::to_string(key.year) + "-" + month;
}

// The exact binary value to `decimals` places, half to even (to_chars), as
// the table writes its numbers; or, with no `decimals`, the shortest text
// that reads back as `value` ("30", "247.5").
std::string exactText(double value, std::optional<int> decimals) {
    std::array<char, kLongestNumberText> digits{};
    char* const first = digits.data();
    char* const last = first + digits.size();
    // to_chars writes no terminating null, so the text's length comes from the end pointer it
    // returns. An exact half shows the difference from fixed: 0.0625 to 3 places is "0.062" here
    // and "0.063" there.
    const char* end = decimals ? std::to_chars(first, last, value, std::chars_format::fixed, *decimals).ptr
                               : std::to_chars(first, last, value).ptr;
    return {first, static_cast<std::size_t>(end - first)};
}

// `value` rounded to `decimals` places, half away from zero.
std::string fixed(double value, int decimals) {
    // Works on a whole number of the last place, then splits it: 7.25 to 1 place is 72.5, rounded
    // to 73, and 73 / 10 and 73 % 10 give "7.3". `value` must not be negative, as the remainder's
    // sign would get into the fraction's text, and `decimals` must be at least 1.
    const double scale = std::pow(10.0, decimals);
    const long long scaled = std::llround(value * scale);
    const long long unit = std::llround(scale);
    std::string fraction = std::to_string(scaled % unit);
    // Puts back the zeros the remainder loses: 5.04 to 2 places is 504, whose remainder 4 must
    // read "04", or the result would be "5.4".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(scaled / unit) + "." + fraction;
}

std::string sitesText(const MonthsChart& chart) {
    std::string text;
    for (std::size_t i = 0; i < chart.sites.size(); ++i) {
        // The separator goes in front of every name but the first. The last name's is " and ", so
        // two sites get no comma.
        if (i > 0) text += i + 1 == chart.sites.size() ? " and " : ", ";
        text += chart.sites[i].site.empty() ? std::string("an unnamed site") : chart.sites[i].site;
    }
    return text;
}

// The group carries the font and ink for the title and the subtitle, which inherit them. The title
// is fitted to the width between the two margins; the lines, their baselines and their common size
// come from titleLines, while the subtitle keeps its fixed baseline however many lines the title
// takes.
void drawTitle(SvgDocument& svg, const MonthsChart& chart, const std::vector<MonthKey>& months) {
    const TitleLines title = titleLines(monthsTitle(chart), L::kWidth - 2.0 * L::kMargin);
    svg.open("g", {{"font-family", std::string(L::kFont)}, {"fill", std::string(L::kInk)}});
    for (std::size_t i = 0; i < title.lines.size(); ++i) {
        svg.withText("text",
                     {{"class", "title"},
                      {"x", number(L::kMargin)},
                      {"y", number(title.baselines[i])},
                      {"font-size", number(title.fontSize)},
                      {"font-weight", "bold"}},
                     title.lines[i]);
    }
    std::string subtitle = "Hours a day above the horizon";
    if (chart.direct) subtitle += " and in direct sun";
    // The span is left off when there is no month, so that the subtitle does not end in a bare
    // comma.
    if (!months.empty()) subtitle += ", " + monthsSpanText(months);
    svg.withText("text",
                 {{"class", "subtitle"},
                  {"x", number(L::kMargin)},
                  {"y", number(L::kSubtitleBaseline)},
                  {"font-size", number(L::kSubtitleSize)}},
                 subtitle);
    svg.close("g");
}

// A swatch and its words; returns where the next entry begins.
double drawKeyEntry(SvgDocument& svg, double x, double y, std::string_view fill, std::string_view text) {
    // `y` is the entry's centre line, while a rect is placed by its top edge, hence half a swatch
    // up: on a centre line at 80 the 12-unit swatch runs from 74 to 86.
    svg.empty("rect", {{"class", "key-swatch"},
                       {"x", number(x)},
                       {"y", number(y - M::kKeySwatch / 2.0)},
                       {"width", number(M::kKeySwatch)},
                       {"height", number(M::kKeySwatch)},
                       {"fill", std::string(fill)}});
    const double textX = x + M::kKeySwatch + M::kKeyGap;
    svg.withText("text",
                 {{"class", "key"}, {"x", number(textX)}, {"y", number(y)}, {"dy", std::string(L::kCentredTextShift)}},
                 text);
    // The key's font is a plain one; its width in em is under the bold font's.
    return textX + boldWidth(text) * M::kKeySize + M::kKeyEntryGap;
}

void drawKey(SvgDocument& svg, const MonthsChart& chart, const MonthsLayout& layout) {
    svg.open("g", {{"class", "key"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(M::kKeySize)},
                   {"fill", std::string(L::kInk)}});
    // The first entry's return value places the second. The direct-sun colour is explained only
    // when the chart has that part.
    double x = drawKeyEntry(svg, L::kMargin, layout.keyTop, M::kUpFill, "above the horizon");
    if (chart.direct) drawKeyEntry(svg, x, layout.keyTop, M::kDirectFill, "in direct sun");
    svg.close("g");
}

void drawGrid(SvgDocument& svg, const MonthsLayout& layout, const PanelLayout& panel, const std::string& site) {
    // Drawing units per hour, the scale for this panel's lines and labels; hoursTop must be above
    // 0. A plot 160 units high with its top at 16 h has 10 units an hour, so the 8 h line stands
    // 80 units above the foot.
    const double perHour = (panel.plotBottom - panel.plotTop) / layout.hoursTop;
    svg.open("g", {{"class", "hours-grid"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(M::kHourLabelSize)},
                   {"fill", std::string(L::kFaintInk)}});
    // Rounded rather than cut off, so that a quotient a hair under a whole number does not lose
    // the top line. A top of 16 h in steps of 4 h gives 4 steps and, both ends counted, 5 labels.
    const auto steps = static_cast<int>(std::lround(layout.hoursTop / layout.gridStep));
    for (int step = 0; step <= steps; ++step) {
        const double hours = step * layout.gridStep;
        const double y = panel.plotBottom - hours * perHour;
        // 0 h gets its label but no grid line: drawBars draws the axis there.
        if (step > 0) {
            svg.empty("line", {{"class", "grid"},
                               {"data-site", site},
                               {"data-hours", number(hours)},
                               {"x1", number(layout.plotLeft)},
                               {"y1", number(y)},
                               {"x2", number(layout.plotRight)},
                               {"y2", number(y)},
                               {"stroke", std::string(M::kGrid)},
                               {"stroke-width", number(M::kGridWidth)}});
        }
        svg.withText("text",
                     {{"class", "hour-label"},
                      {"x", number(layout.plotLeft - M::kHourLabelGap)},
                      {"y", number(y)},
                      {"dy", std::string(L::kCentredTextShift)},
                      {"text-anchor", "end"}},
                     std::to_string(std::lround(hours)) + " h");
    }
    svg.close("g");
}

void drawBars(SvgDocument& svg, const MonthsChart& chart, const MonthsLayout& layout, const PanelLayout& panel,
              const std::string& site) {
    const SiteMonths& months = chart.sites[panel.site];
    svg.open("g", {{"class", "bars"}});
    for (std::size_t slot = 0; slot < layout.months.size(); ++slot) {
        // `bars` has one entry per month of the layout, so a slot indexes both. An empty entry
        // leaves a gap and the later bars keep their places.
        if (!panel.bars[slot]) continue;
        const BarBox& box = *panel.bars[slot];
        const MonthKey key = layout.months[slot];
        // Used below without a null check: this relies on the layout giving a box only to a month
        // for which the site has a record.
        const MonthBar* bar = monthOf(months, key);
        // Heights grow downwards in SVG, so the rect starts at the top of the hours and reaches
        // down to the foot. The position comes from the box, but data-hours is worked out again
        // from the record, so it does not carry the rounding of the drawn coordinates.
        svg.empty("rect", {{"class", "hours-up"},
                           {"data-site", site},
                           {"data-month", monthData(key)},
                           {"data-hours", fixed(hoursADay(bar->hoursUp, bar->days), kDataDecimals)},
                           {"x", number(box.left)},
                           {"y", number(box.upTop)},
                           {"width", number(box.width)},
                           {"height", number(box.foot - box.upTop)},
                           {"fill", std::string(M::kUpFill)}});
        // Written after the full bar, with the same left edge and width, so it paints over the
        // lower part of it. Both conditions count: a month without direct hours keeps its plain
        // bar even in a chart that shows direct sun.
        if (chart.direct && bar->directHours) {
            svg.empty("rect", {{"class", "direct-sun"},
                               {"data-site", site},
                               {"data-month", monthData(key)},
                               {"data-hours", fixed(hoursADay(*bar->directHours, bar->days), kDataDecimals)},
                               {"x", number(box.left)},
                               {"y", number(box.directTop)},
                               {"width", number(box.width)},
                               {"height", number(box.foot - box.directTop)},
                               {"fill", std::string(M::kDirectFill)}});
        }
    }
    svg.close("g");
    // Drawn after the bars so that its stroke lies over their feet instead of being half hidden by
    // them.
    svg.empty("line", {{"class", "hours-axis"},
                       {"data-site", site},
                       {"x1", number(layout.plotLeft)},
                       {"y1", number(panel.plotBottom)},
                       {"x2", number(layout.plotRight)},
                       {"y2", number(panel.plotBottom)},
                       {"stroke", std::string(M::kAxis)},
                       {"stroke-width", number(M::kAxisWidth)}});
}

// What a row shows. A new kind needs a case in figureOf, a place in rowsOf and, if its figures are
// to carry a finer value, a case in dataValueOf, whose default gives none.
enum class RowKind { month, year, hoursUp, directSun, planeHours, planeDirect, access, days };

// One row of figures: its name at the left, a figure under each month.
struct Row {
    RowKind kind;
    // Both texts are views, filled by rowsOf from string literals, which outlive every Row; a view
    // of a temporary string would dangle.
    std::string_view data;  // data-row
    std::string_view name;  // shown at the left; empty for the month names and years
};

// `hours` is a month's total, divided here by its covered days: 450 h over 30 days reads "15.0". A
// total of 0 is a value and reads "0.0"; only an absent one gives the dash.
std::string hoursOrNone(const std::optional<double>& hours, int days) {
    return hours ? hoursFigure(hoursADay(*hours, days)) : std::string(kNoValue);
}

// The figure of `row` under the month `key` (`first`: the chart's first), or
// empty for none.
std::string figureOf(const Row& row, const MonthBar* bar, MonthKey key, bool first) {
    // Tested first in each case that reads a value, so neither a null record nor one with no days
    // is read any further.
    const bool covered = bar && bar->days > 0;
    switch (row.kind) {
        case RowKind::month: return std::string(monthName(key.month).substr(0, kShortName));
        // An empty text makes drawRows write nothing, so July 1996 to June 1997 shows "1996" under
        // July, "1997" under January and nothing between.
        case RowKind::year: return first || key.month == 1 ? std::to_string(key.year) : std::string();
        // A month without a record counts 0 days here, a true figure, where the other value rows
        // show the dash.
        case RowKind::days: return std::to_string(bar ? bar->days : 0);
        case RowKind::hoursUp: return covered ? hoursOrNone(bar->hoursUp, bar->days) : std::string(kNoValue);
        case RowKind::directSun: return covered ? hoursOrNone(bar->directHours, bar->days) : std::string(kNoValue);
        case RowKind::planeHours: return covered ? hoursOrNone(bar->planeHours, bar->days) : std::string(kNoValue);
        case RowKind::planeDirect: return covered ? hoursOrNone(bar->planeDirect, bar->days) : std::string(kNoValue);
        case RowKind::access: return covered && bar->access ? accessFigure(*bar->access) : std::string(kNoValue);
    }
    // Each kind returns above; this line gives the function a result after the switch.
    return {};
}

// The plane's figures carry their value more finely than they show it, for
// a reader of the document: hours a day to 2 decimals, the access as the
// table writes it (0 to 1, 3 decimals); none for the other rows.
std::optional<std::string> dataValueOf(const Row& row, const MonthBar* bar) {
    // Has to come before the switch, as the cases and the lambda read through `bar`.
    if (!bar || bar->days <= 0) return std::nullopt;
    // For 100 h over 30 days the figure shown is "3.3" and this value "3.33".
    const auto hoursValue = [bar](const std::optional<double>& hours) -> std::optional<std::string> {
        if (!hours) return std::nullopt;
        return fixed(hoursADay(*hours, bar->days), kDataDecimals);
    };
    switch (row.kind) {
        case RowKind::planeHours: return hoursValue(bar->planeHours);
        case RowKind::planeDirect: return hoursValue(bar->planeDirect);
        case RowKind::access:
            if (!bar->access) return std::nullopt;
            return exactText(*bar->access, kAccessDecimals);
        default: return std::nullopt;
    }
}

// The order here is the order down the panel, and the number of rows must match the rowBaselines
// the layout made, since drawRows pairs them by index. A row added or made conditional here needs
// the same change in the layout.
std::vector<Row> rowsOf(const MonthsChart& chart, const std::vector<MonthKey>& months) {
    std::vector<Row> rows{{RowKind::month, "month", ""}};
    if (spansYears(months)) rows.push_back({RowKind::year, "year", ""});
    rows.push_back({RowKind::hoursUp, "hours-up", "hours up"});
    if (chart.direct) rows.push_back({RowKind::directSun, "direct-sun", "direct sun"});
    if (chart.plane) rows.push_back({RowKind::planeHours, "plane-hours", "plane hours"});
    // These two measure direct sun on the plane, so they need a plane and a horizon profile alike.
    if (chart.plane && chart.direct) {
        rows.push_back({RowKind::planeDirect, "plane-direct", "plane direct"});
        rows.push_back({RowKind::access, "access", "plane access"});
    }
    rows.push_back({RowKind::days, "days", "days"});
    return rows;
}

void drawRows(SvgDocument& svg, const MonthsChart& chart, const MonthsLayout& layout, const PanelLayout& panel,
              const std::string& site) {
    const SiteMonths& months = chart.sites[panel.site];
    const std::vector<Row> rows = rowsOf(chart, layout.months);
    svg.open("g", {{"class", "rows"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(layout.figureSize)},
                   {"fill", std::string(L::kInk)}});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = panel.rowBaselines[r];
        // Month names and years have no name at the left. The others are set at the margin in
        // their own size, which overrides the group's fitted one.
        if (!rows[r].name.empty()) {
            svg.withText("text",
                         {{"class", "row-name"},
                          {"data-row", std::string(rows[r].data)},
                          {"data-site", site},
                          {"x", number(L::kMargin)},
                          {"y", number(y)},
                          {"font-size", number(M::kRowNameSize)},
                          {"fill", std::string(L::kFaintInk)}},
                         rows[r].name);
        }
        for (std::size_t slot = 0; slot < layout.months.size(); ++slot) {
            const MonthKey key = layout.months[slot];
            const std::string figure = figureOf(rows[r], monthOf(months, key), key, slot == 0);
            if (figure.empty()) continue;
            const std::string x = number(slotCentre(layout, slot));
            // The attributes are a fixed list in each call, so a figure with a finer value has a
            // call of its own, and the `continue` after it keeps the same figure from being
            // written a second time without the value.
            if (std::optional<std::string> value = dataValueOf(rows[r], monthOf(months, key))) {
                svg.withText("text",
                             {{"class", "figure"},
                              {"data-row", std::string(rows[r].data)},
                              {"data-site", site},
                              {"data-month", monthData(key)},
                              {"data-value", std::move(*value)},
                              {"x", x},
                              {"y", number(y)},
                              {"text-anchor", "middle"}},
                             figure);
                continue;
            }
            svg.withText("text",
                         {{"class", "figure"},
                          {"data-row", std::string(rows[r].data)},
                          {"data-site", site},
                          {"data-month", monthData(key)},
                          {"x", x},
                          {"y", number(y)},
                          {"text-anchor", "middle"}},
                         figure);
        }
    }
    svg.close("g");
}

void drawPanel(SvgDocument& svg, const MonthsChart& chart, const MonthsLayout& layout, const PanelLayout& panel) {
    // Counted from 1 for data-site, while panel.site is an index from 0. Made once and handed to
    // all the panel's parts, so they carry the same number.
    const std::string site = std::to_string(panel.site + 1);
    svg.open("g", {{"class", "panel"}, {"data-site", site}});
    svg.withText("text",
                 {{"class", "panel-heading"},
                  {"x", number(L::kMargin)},
                  {"y", number(panel.headingBaseline)},
                  {"font-family", std::string(L::kFont)},
                  {"font-size", number(panel.headingSize)},
                  {"font-weight", "bold"},
                  {"fill", std::string(L::kInk)}},
                 panelHeading(chart.sites[panel.site]));
    // The grid comes first so that the bars cover its lines where they cross.
    drawGrid(svg, layout, panel, site);
    drawBars(svg, chart, layout, panel, site);
    drawRows(svg, chart, layout, panel, site);
    svg.close("g");
}

// What the plane's rows are; the access as the table's plane_access is
// defined (report/plane_sun.h): in front of the plane only, the steps
// without the skyline the measure, the beam's geometry and nothing else.
std::string planeNote(const companion::Plane& plane, bool direct) {
    // Without a number of decimals a tilt of 30 reads "30", with no trailing zeros. The degree
    // sign is written as its two UTF-8 bytes; a hex escape takes in every hex digit that follows,
    // so the character after it must not be one, and here it is a space.
    std::string note = "The plane is tilted " + exactText(plane.tilt, std::nullopt) +
                       "\xC2\xB0 from the horizontal and faces " + exactText(plane.azimuth, std::nullopt) +
                       "\xC2\xB0 from true north, clockwise. Plane hours: the hours a day with the sun above the "
                       "horizon and in front of the plane (less than 90\xC2\xB0 from its normal).";
    // Stops before the two direct-sun rows are explained, as rowsOf leaves them out in the same
    // case.
    if (!direct) return note;
    return note +
           " Plane direct: of those, the hours in direct sun. Plane access: the sum of the cosine of the sun's angle "
           "to the plane's normal over the month's steps in direct sun and in front of the plane, against the same "
           "sum over its steps above the horizon and in front, skyline or not; a geometric solar access, beam "
           "geometry only, no atmosphere (no air mass, clouds or diffuse light).";
}

// The order is that of the finished notes: how to read the bars, with or without a profile, then
// an empty chart, the plane's rows, and last the chart's own notes. Each entry is a whole
// paragraph, broken into lines later by drawMonthBars.
std::vector<std::string> monthsNotes(const MonthsChart& chart) {
    std::vector<std::string> notes{
        "Each bar is a month's hours a day with the sun above the horizon: the hours of the days the reports cover, "
        "counted as the sun-path chart's legend counts them, divided by those days. Days the reports miss are not "
        "filled in: the row \"days\" gives how many of the month's days they cover."};
    if (chart.direct) {
        notes.emplace_back(
            "The dark part of each bar is its direct sun: the hours a day the sun stands above the horizon "
            "profile's skyline.");
    } else {
        notes.emplace_back("Drawn without a horizon profile: the hours above the horizontal only.");
    }
    if (chartMonths(chart).empty()) {
        notes.emplace_back("No report holds a day with a time step: there is no month to draw.");
    }
    if (chart.plane) notes.push_back(planeNote(*chart.plane, chart.direct));
    notes.insert(notes.end(), chart.notes.begin(), chart.notes.end());
    return notes;
}

}  // namespace

// An exact half goes up, so 14.25 reads "14.3".
std::string hoursFigure(double hours) { return fixed(hours, kFigureDecimals); }

std::string accessFigure(double access) {
    constexpr long kWhole = 100;
    // Rounded to the nearest percent first, then the two ends are corrected: 0.998 rounds to 100
    // and is brought back to 99, while exactly 1.0 stays at 100.
    long percent = std::lround(access * kPercent);
    // A skyline that takes any of the beam never reads as a full access,
    // nor one that leaves some of it as none.
    if (percent == kWhole && access < 1.0) percent = kWhole - 1;
    // The same at the low end: 0.003 rounds to 0 and is raised to 1, while exactly 0 stays at 0.
    if (percent == 0 && access > 0.0) percent = 1;
    return std::to_string(percent) + "%";
}

// Serves both the drawn title and the document's own, so the two agree. Without a site it stops
// before " at ".
std::string monthsTitle(const MonthsChart& chart) {
    if (chart.sites.empty()) return "Sun hours by month";
    return "Sun hours by month at " + sitesText(chart);
}

std::string monthsSpanText(const std::vector<MonthKey>& months) {
    // Must come before front() and back(), which need at least one month.
    if (months.empty()) return {};
    const MonthKey first = months.front();
    const MonthKey last = months.back();
    const std::string lastText = std::string(monthName(last.month)) + " " + std::to_string(last.year);
    // A single month is named once, and a run within one year gives the year once, at its end.
    // Only the first and last entries are read, so `months` must be in order, earliest first.
    if (first == last) return lastText;
    if (first.year == last.year) return std::string(monthName(first.month)) + " to " + lastText;
    return std::string(monthName(first.month)) + " " + std::to_string(first.year) + " to " + lastText;
}

std::string drawMonthBars(const MonthsChart& chart) {
    const MonthsLayout layout = layOutMonths(chart);
    const std::vector<std::string> notes = noteLines(monthsNotes(chart), L::kNoteLineCharacters);
    // notesTop is the first note's baseline, and each wrapped line adds one line height. The sum
    // is needed before any drawing, because the document takes its size when it is constructed.
    const double height = layout.notesTop + static_cast<double>(notes.size()) * L::kNoteLineHeight + L::kBottomMargin;
    std::string documentTitle = monthsTitle(chart);
    if (!layout.months.empty()) documentTitle += ", " + monthsSpanText(layout.months);
    SvgDocument svg(L::kWidth, height, documentTitle);
    // The background goes in first; anything written before it would be painted over.
    svg.empty("rect",
              {{"width", number(L::kWidth)}, {"height", number(height)}, {"fill", std::string(L::kBackground)}});
    drawTitle(svg, chart, layout.months);
    drawKey(svg, chart, layout);
    for (const PanelLayout& panel : layout.panels) drawPanel(svg, chart, layout, panel);
    svg.open("g", {{"class", "notes"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kNoteSize)},
                   {"fill", std::string(L::kFaintInk)}});
    // Moves down by the same line height the total was worked out with, so the last line stays
    // above the bottom margin.
    double baseline = layout.notesTop;
    for (const std::string& line : notes) {
        svg.withText("text", {{"class", "note"}, {"x", number(L::kMargin)}, {"y", number(baseline)}}, line);
        baseline += L::kNoteLineHeight;
    }
    svg.close("g");
    return svg.finish();
}

}  // namespace chart
