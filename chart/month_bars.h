#pragma once
// The months in a picture: what one month's bar needs, and where every bar,
// grid line and figure of the monthly bar chart stands.
//
// The chart has one panel per site, stacked in the order the sites were
// first given, all on one hours axis and one run of months (from the
// earliest month any site has to the latest), so that a month stands at the
// same place in every panel and the bars of two sites compare at a glance.
//
// A bar is a month's hours a day: the hours the days it covers have with the
// sun above the horizon, divided by those days (a month with missing days is
// the mean of the days it has, never filled in), so a polar day's month is
// 24 h and a polar night's 0 h whatever number of days the reports cover.
// With a horizon profile the bar's direct-sun part is drawn inside it, from
// its foot. A month no report covers keeps its place, empty.
//
// Under each panel's bars a row of figures per value (hours up, direct sun,
// with a plane its hours a day in front, and with a horizon profile too
// those in direct sun and its access, the days covered), each figure centred
// under its bar at a size that fits the bar's width. The plane's figures
// are the table's plane_hours, plane_direct_hours (each over the days
// covered, as the bars are) and plane_access.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "companion/plane.h"

namespace chart {

inline constexpr int kMonthsInYear = 12;
// The most months a chart spans, first to last: two years' run of months.
inline constexpr std::size_t kMostMonths = 24;

// One month of one site, as the per-month summary gives it.
struct MonthBar {
    int year = 0;
    int month = 0;                      // 1 to 12
    int days = 0;                       // days of the month the reports cover
    int missingDays = 0;                // days of the month no report covers
    double hoursUp = 0.0;               // over those days, with the sun above the horizon
    std::optional<double> directHours;  // of those, in direct sun: with a horizon profile only
    std::optional<double> planeHours;   // of the hours up, in front of the plane: with a plane only
    std::optional<double> planeDirect;  // of those, in direct sun: with a plane and a horizon profile
    std::optional<double> access;       // the plane's access, 0 to 1: with both, where the sun was in front
};

struct SiteMonths {
    std::string site;              // the heading's name
    std::string location;          // "40.00° N, 75.00° W"
    std::vector<MonthBar> months;  // each month at most once, in any order
};

struct MonthsChart {
    std::vector<SiteMonths> sites;          // in the order drawn, top to bottom
    bool direct = false;                    // drawn over a horizon profile: the direct-sun parts and figures
    std::optional<companion::Plane> plane;  // --plane: the rows of the plane's hours (and direct sun and access)
    std::vector<std::string> notes;         // further notes under the chart (how the horizon files were read)
};

struct MonthKey {
    int year = 0;
    int month = 0;

    friend bool operator==(const MonthKey&, const MonthKey&) = default;
};

// "Sample Farm, 40.00° N, 75.00° W": the heading of the site's panel.
std::string panelHeading(const SiteMonths& site);

// The site's record of that month, or null.
const MonthBar* monthOf(const SiteMonths& site, MonthKey key);

// Months from `from` to `to`, both counted; 0 when `to` is before `from`.
std::size_t monthsSpanned(MonthKey from, MonthKey to);

// The run of months the chart spans, earliest first; empty when no site has
// a month.
std::vector<MonthKey> chartMonths(const MonthsChart& chart);

// Whether the run of months crosses a year's end: then a row of years
// stands under the month names, the year under its first month and each
// January.
bool spansYears(const std::vector<MonthKey>& months);

// The hours a day a bar of `hours` over `days` stands for: 0 for no days.
double hoursADay(double hours, int days);

// Where a bar stands, in drawing units; its foot is the panel's axis.
struct BarBox {
    double left = 0.0;
    double width = 0.0;
    double upTop = 0.0;      // the top of the hours above the horizon
    double directTop = 0.0;  // the top of the direct-sun part (the foot without one)
    double foot = 0.0;
};

struct PanelLayout {
    std::size_t site = 0;  // in MonthsChart::sites
    double headingBaseline = 0.0;
    double headingSize = 0.0;                 // shrunk from the full size to fit a long name on one line
    double plotTop = 0.0;                     // the axis's top hour
    double plotBottom = 0.0;                  // 0 h
    std::vector<std::optional<BarBox>> bars;  // one a month of the chart: empty where no report covers it
    std::vector<double> rowBaselines;         // month names, years, then one row per value shown
};

struct MonthsLayout {
    std::vector<MonthKey> months;
    double hoursTop = 0.0;  // the axis's top, hours a day
    double gridStep = 0.0;  // hours between grid lines
    double plotLeft = 0.0;
    double plotRight = 0.0;
    double slotWidth = 0.0;   // a month's share of the axis
    double figureSize = 0.0;  // the rows' font size, fitted to the slot
    double keyTop = 0.0;      // the key's swatches' centre line
    std::vector<PanelLayout> panels;
    double notesTop = 0.0;  // the first note's baseline
    double height = 0.0;    // of the whole picture, without the notes' lines
};

// The axis's top for bars up to `highest` hours a day: whole grid steps,
// at least one, at most the day's 24 h.
double hoursAxisTop(double highest);

MonthsLayout layOutMonths(const MonthsChart& chart);

// The centre of a month's slot.
double slotCentre(const MonthsLayout& layout, std::size_t slot);

// The bar of `bar` in a panel whose axis runs from `plotBottom` (0 h) up to
// `plotTop` (`hoursTop`), centred at `centre`.
BarBox barBox(const MonthBar& bar, double centre, double width, double plotTop, double plotBottom, double hoursTop);

}  // namespace chart
