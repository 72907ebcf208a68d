#include "chart/month_reports.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "chart/chart_title.h"
#include "chart/month_bars_chart.h"
#include "chart/origin_doubt.h"
#include "report/byte_source.h"
#include "report/calendar.h"
#include "report/day_summary.h"
#include "report/month_summary.h"
#include "report/reader.h"
#include "report/site.h"
#include "report/sky_days.h"

namespace chart {
namespace {

constexpr double kMinutesPerHour = 60.0;

std::string aboutFile(const std::string& name, std::string_view reason) { return name + ": " + std::string(reason); }

// The sites read, in the order of their first report, and the first
// report's heading and name: with a horizon profile, every report's site.
struct FirstReport {
    std::string name;
    std::optional<report::ReportHeading> heading;
    std::vector<report::Site> sites;
};

// What the reports are read with: the skyline and the plane, each or null.
struct Reading {
    const companion::HorizonProfile* horizon = nullptr;
    const companion::Plane* plane = nullptr;
};

// Without the bearings the plane's side of the sun is unknown, as the table says.
std::string planeFailure(const std::string& name, const report::ReportHeading& heading, const companion::Plane* plane) {
    if (plane == nullptr) return {};
    const std::string doubt = originDoubt(heading, "the sun on the plane cannot be found");
    return doubt.empty() ? std::string() : aboutFile(name, doubt);
}

// Why the report `name` of `heading` may not join the chart, or empty.
std::string headingFailure(const std::string& name, const report::ReportHeading& heading, FirstReport& first,
                           Reading with) {
    if (!first.heading) {
        first.name = name;
        first.heading = heading;
    }
    const report::Site site = report::siteOf(heading);
    if (std::find(first.sites.begin(), first.sites.end(), site) == first.sites.end()) first.sites.push_back(site);
    if (!with.horizon) return planeFailure(name, heading, with.plane);
    if (!report::sameSite(heading, *first.heading)) {
        return aboutFile(name, "is of another site than " + first.name + " (" + report::siteText(heading) + ", not " +
                                   report::siteText(*first.heading) +
                                   "): a horizon profile is the skyline of one site");
    }
    const std::string doubt = originDoubt(heading, "no direct sun can be found");
    return doubt.empty() ? std::string() : aboutFile(name, doubt);
}

// Each day of the report's collected days into `tally`: the failure, or empty.
std::string tallyDays(const std::string& name, const report::ReportHeading& heading,
                      const std::vector<report::SkyDay>& days, report::MonthTally& tally) {
    const report::Site site = report::siteOf(heading);
    for (const report::SkyDay& day : days) {
        switch (tally.add(report::summarizeDay(day, site))) {
            case report::MonthDay::taken:
            case report::MonthDay::uncovered: break;
            case report::MonthDay::repeated:
                return aboutFile(name, "gives " + report::longDate(report::calendarDay(*day.year, *day.dayOfYear, 0)) +
                                           " of " + report::siteText(heading) + " again: a month counts each day once");
            case report::MonthDay::undated:
                return aboutFile(
                    name, "its days have no date (the heading's year or day is asterisks): no month can hold them");
        }
    }
    return {};
}

// Reads the report `name` and tallies its days; the failure, or empty.
std::string readReport(const std::string& name, Reading with, FirstReport& first, report::MonthTally& tally) {
    report::FileSource source(name);
    if (!source.ok()) return aboutFile(name, "cannot read it: " + source.failure());
    report::ReportReader reader(source);
    if (!reader.readHeading()) return aboutFile(name, reader.failure());
    if (std::string failure = headingFailure(name, reader.heading(), first, with); !failure.empty()) return failure;
    report::DayCollector collector(with.horizon, report::kAnyNumberOfDays, report::PathPoints::leftOut);
    collector.setPlane(with.plane);
    collector.beginReport(reader.heading());
    report::ReportRow row;
    while (reader.nextRow(row)) collector.add(row);
    if (!reader.failure().empty()) return aboutFile(name, reader.failure());
    collector.finish();
    return tallyDays(name, reader.heading(), collector.days(), tally);
}

std::string locationOf(const report::Site& site) {
    report::ReportHeading heading;
    heading.latitude = site.latitude;
    heading.longitude = site.longitude;
    return siteLocation(heading);
}

// What the bars show: direct sun (a horizon profile), a plane.
struct Shown {
    bool direct = false;
    bool plane = false;
};

MonthBar monthBar(const report::MonthSummary& month, Shown shown) {
    MonthBar bar;
    bar.year = month.year;
    bar.month = month.month;
    bar.days = month.days;
    bar.missingDays = month.missingDays;
    bar.hoursUp = month.minutesUp / kMinutesPerHour;
    if (shown.direct) bar.directHours = month.directMinutes / kMinutesPerHour;
    if (shown.plane) bar.planeHours = month.plane.minutes / kMinutesPerHour;
    if (shown.plane && shown.direct) {
        bar.planeDirect = month.plane.directMinutes / kMinutesPerHour;
        bar.access = report::planeAccess(month.plane);
    }
    return bar;
}

// Each site read with the tally's months of it: none for a site whose
// reports hold no day.
std::vector<SiteMonths> sitesOf(const std::vector<report::Site>& read, const std::vector<report::MonthSummary>& months,
                                Shown shown) {
    std::vector<SiteMonths> sites;
    for (const report::Site& site : read) {
        sites.push_back({site.name, locationOf(site), {}});
        for (const report::MonthSummary& month : months) {
            if (month.site == site) sites.back().months.push_back(monthBar(month, shown));
        }
    }
    return sites;
}

// Why the run of months is too long for a chart, or empty.
std::string spanFailure(const MonthsChart& chart) {
    const std::vector<MonthKey> months = chartMonths(chart);
    if (months.size() <= kMostMonths) return {};
    return "the reports span " + std::to_string(months.size()) + " months, " + monthsSpanText(months) +
           ": a chart of months shows at most " + std::to_string(kMostMonths);
}

}  // namespace

MonthsReading readMonthReports(const std::vector<std::string>& names, const companion::HorizonProfile* horizon,
                               const companion::Plane* plane) {
    MonthsReading reading;
    const Reading with{horizon, plane};
    FirstReport first;
    report::MonthTally tally;
    for (const std::string& name : names) {
        if (std::string failure = readReport(name, with, first, tally); !failure.empty()) {
            reading.failure = std::move(failure);
            return reading;
        }
    }
    reading.chart.direct = horizon != nullptr;
    if (plane != nullptr) reading.chart.plane = *plane;
    reading.chart.sites = sitesOf(first.sites, tally.months(), {reading.chart.direct, plane != nullptr});
    reading.failure = spanFailure(reading.chart);
    return reading;
}

}  // namespace chart
