/*
 * Works out the geometry of a chart of monthly bars, with one panel for each site. layOutMonths
 * first finds the run of months and the hours axis that all panels share, then the slot width, and
 * then stacks the panels downwards, each starting from where the rows of the one before ended.
 * That order matters, because layOutPanel reads months, hoursTop and slotWidth from the layout
 * still being filled in.
 */
#include "chart/month_bars.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_layout.h"
#include "chart/month_bars_layout.h"
#include "chart/title_lines.h"

namespace chart {
namespace {

namespace M = months_layout;

// Numbers the months without a break over the years, so that December and the next January differ
// by one and spans are plain subtraction.
int monthIndex(MonthKey key) { return key.year * kMonthsInYear + (key.month - 1); }

// The inverse of monthIndex. Integer division rounds towards zero, so negative indices need their
// own branch to round down: -1 gives year -1, month 12, where plain division would give year 0,
// month 0.
MonthKey monthAt(int index) {
    const int year = index >= 0 ? index / kMonthsInYear : -((-index + kMonthsInYear - 1) / kMonthsInYear);
    return {year, index - year * kMonthsInYear + 1};
}

// Taken over all sites, so that the panels share one scale and their bars can be compared.
double highestBar(const MonthsChart& chart) {
    double highest = 0.0;
    for (const SiteMonths& site : chart.sites) {
        for (const MonthBar& bar : site.months) highest = std::max(highest, hoursADay(bar.hoursUp, bar.days));
    }
    return highest;
}

// The rows under the bars: the month names, the years (for a run of months
// across a year's end), hours up, direct sun (with a horizon profile), the
// plane's hours (with a plane) and its direct sun and access (with both),
// the days covered.
std::size_t rowCount(const MonthsChart& chart, const std::vector<MonthKey>& months) {
    constexpr std::size_t alwaysShown = 3;
    constexpr std::size_t planeRowsWithHorizon = 3;  // plane hours, plane direct, plane access
    const std::size_t planeRows = chart.plane ? (chart.direct ? planeRowsWithHorizon : 1) : 0;
    // Three rows at least; with a run across years, a horizon profile and a plane it is 3 + 1 + 1
    // + 3 = 8.
    return alwaysShown + (spansYears(months) ? 1 : 0) + (chart.direct ? 1 : 0) + planeRows;
}

PanelLayout layOutPanel(const MonthsChart& chart, const MonthsLayout& layout, std::size_t site, double top) {
    PanelLayout panel;
    panel.site = site;
    panel.headingBaseline = top + M::kHeadingDrop;
    const double headingRoom = M::kPlotRight - layout::kMargin;
    const double em = boldWidth(panelHeading(chart.sites[site]));
    // Room divided by the heading's width in em is the largest size that fits. The lower limit
    // wins over the fit, so a very long heading can still be wider than the room.
    panel.headingSize =
        em > 0.0 ? std::clamp(headingRoom / em, M::kSmallestHeadingSize, M::kHeadingSize) : M::kHeadingSize;
    panel.plotTop = top + M::kPlotDrop;
    panel.plotBottom = panel.plotTop + M::kPlotHeight;
    const double barWidth = std::min(layout.slotWidth * M::kBarShare, M::kWidestBar);
    for (std::size_t slot = 0; slot < layout.months.size(); ++slot) {
        const MonthBar* bar = monthOf(chart.sites[site], layout.months[slot]);
        if (bar && bar->days > 0) {
            panel.bars.push_back(
                barBox(*bar, slotCentre(layout, slot), barWidth, panel.plotTop, panel.plotBottom, layout.hoursTop));
        } else {
            // A month with no data or no days keeps an empty entry, so that bars and layout.months
            // share their indices.
            panel.bars.push_back(std::nullopt);
        }
    }
    double baseline = panel.plotBottom + M::kFirstRowDrop;
    for (std::size_t row = 0; row < rowCount(chart, layout.months); ++row, baseline += M::kRowHeight) {
        panel.rowBaselines.push_back(baseline);
    }
    return panel;
}

}  // namespace

std::string panelHeading(const SiteMonths& site) {
    const std::string name = site.site.empty() ? std::string("an unnamed site") : site.site;
    return site.location.empty() ? name : name + ", " + site.location;
}

// The pointer leads into `site` and lasts only as long as its list of months is unchanged. The
// first match wins if a month occurs twice.
const MonthBar* monthOf(const SiteMonths& site, MonthKey key) {
    for (const MonthBar& bar : site.months) {
        if (bar.year == key.year && bar.month == key.month) return &bar;
    }
    return nullptr;
}

// Counts both ends: November 2023 to February 2024 is 4. A reversed pair gives 0.
std::size_t monthsSpanned(MonthKey from, MonthKey to) {
    const int span = monthIndex(to) - monthIndex(from) + 1;
    return span > 0 ? static_cast<std::size_t>(span) : 0;
}

// Covers every month from the earliest to the latest of any site, so a month without data in
// between still gets a slot.
std::vector<MonthKey> chartMonths(const MonthsChart& chart) {
    std::optional<int> first;
    std::optional<int> last;
    for (const SiteMonths& site : chart.sites) {
        for (const MonthBar& bar : site.months) {
            const int index = monthIndex({bar.year, bar.month});
            first = std::min(first.value_or(index), index);
            last = std::max(last.value_or(index), index);
        }
    }
    std::vector<MonthKey> months;
    // first and last are set together, so one test covers both.
    if (!first) return months;
    for (int index = *first; index <= *last; ++index) months.push_back(monthAt(index));
    return months;
}

// Looking at the two ends is enough for months in ascending order, as chartMonths gives them.
bool spansYears(const std::vector<MonthKey>& months) {
    return !months.empty() && months.front().year != months.back().year;
}

double hoursADay(double hours, int days) { return days > 0 ? hours / static_cast<double>(days) : 0.0; }

double hoursAxisTop(double highest) {
    const double step = highest <= M::kFineGridTop ? M::kFineGridStep : M::kGridStep;
    // At least one step, so the top stays above zero even without bars and barBox can divide by
    // it. With a step of 2, a highest bar of 9.1 hours takes 5 steps, a top of 10.
    const double steps = std::max(1.0, std::ceil(highest / step));
    return std::min(steps * step, M::kHoursPerDay);
}

double slotCentre(const MonthsLayout& layout, std::size_t slot) {
    return layout.plotLeft + (static_cast<double>(slot) + 0.5) * layout.slotWidth;
}

BarBox barBox(const MonthBar& bar, double centre, double width, double plotTop, double plotBottom, double hoursTop) {
    // Drawing coordinates grow downwards, so heights are subtracted from the foot. A plot from 100
    // to 340 with a top of 12 hours has 20 units an hour, and 9 hours up end at 340 - 180 = 160.
    const double perHour = (plotBottom - plotTop) / hoursTop;
    const double up = std::clamp(hoursADay(bar.hoursUp, bar.days), 0.0, hoursTop);
    // Direct sun lies within the hours up; the clamp keeps two roundings from saying otherwise.
    const double direct = bar.directHours ? std::clamp(hoursADay(*bar.directHours, bar.days), 0.0, up) : 0.0;
    BarBox box;
    box.left = centre - width / 2.0;
    box.width = width;
    box.foot = plotBottom;
    box.upTop = plotBottom - up * perHour;
    // Without direct hours this equals the foot, a bar part of no height.
    box.directTop = plotBottom - direct * perHour;
    return box;
}

MonthsLayout layOutMonths(const MonthsChart& chart) {
    MonthsLayout layout;
    layout.months = chartMonths(chart);
    layout.hoursTop = hoursAxisTop(highestBar(chart));
    layout.gridStep = layout.hoursTop <= M::kFineGridTop ? M::kFineGridStep : M::kGridStep;
    layout.plotLeft = M::kPlotLeft;
    layout.plotRight = M::kPlotRight;
    // Counts at least one slot, so a chart without months does not divide by zero.
    const double slots = static_cast<double>(std::max<std::size_t>(layout.months.size(), 1));
    layout.slotWidth = (layout.plotRight - layout.plotLeft) / slots;
    // Narrow slots shrink the figures in proportion; wide ones leave them at their full size.
    layout.figureSize = std::min(M::kFigureSize, layout.slotWidth * M::kFigureShare / M::kFigureEm);
    layout.keyTop = M::kKeyTop;
    double top = M::kFirstPanelTop;
    for (std::size_t site = 0; site < chart.sites.size(); ++site) {
        PanelLayout panel = layOutPanel(chart, layout, site, top);
        // back() needs a row to exist, which the three rows that rowCount always gives ensure.
        top = panel.rowBaselines.back() + M::kPanelFoot + M::kPanelGap;
        layout.panels.push_back(std::move(panel));
    }
    // top already includes the gap before a next panel; it is taken back here and the notes' own
    // gap put in its place.
    layout.notesTop = top - M::kPanelGap + M::kNotesGap;
    layout.height = layout.notesTop;
    return layout;
}

}  // namespace chart
