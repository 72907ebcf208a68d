#include "table/day_lines.h"

#include <span>
#include <string_view>

#include "report/byte_source.h"
#include "report/calendar.h"
#include "report/day_summary.h"
#include "report/month_summary.h"
#include "report/reader.h"
#include "report/site.h"
#include "report/sky_days.h"
#include "report/sky_direction.h"
#include "table/plane_summary.h"
#include "table/summary_table.h"

namespace table {
namespace {

// One report's days, read through once (nothing of it is written before).
struct ReportDays {
    report::ReportHeading heading;
    bool bearingsTold = false;  // the heading tells from which pole the azimuths count
    std::vector<report::SkyDay> days;
};

// Reads the report `name` into `days`: the failure, or empty. Where the
// bearings cannot be told the skyline cannot be looked up either: its days
// are gathered without it, and their direct sun is not written.
std::string readDays(const std::string& name, const TableStyle& style, ReportDays& days) {
    report::FileSource source(name);
    if (!source.ok()) return "cannot read it: " + source.failure();
    report::ReportReader reader(source);
    if (!reader.readHeading()) return reader.failure();
    if (style.site != nullptr) {
        if (std::string other = style.site->check(name, reader.heading()); !other.empty()) return other;
    }
    days.heading = reader.heading();
    days.bearingsTold = report::originTold(report::azimuthConvention(days.heading.latitude));
    report::DayCollector collector(days.bearingsTold ? style.horizon : nullptr, report::kAnyNumberOfDays,
                                   report::PathPoints::leftOut);
    if (days.bearingsTold) collector.setPlane(style.plane);
    collector.beginReport(days.heading);
    report::ReportRow row;
    while (reader.nextRow(row)) collector.add(row);
    if (!reader.failure().empty()) return reader.failure();
    collector.finish();
    days.days = collector.days();
    return {};
}

// The names of a summary's columns: `columns`, then with a plane the plane's.
std::vector<std::string_view> withPlaneColumns(std::span<const std::string_view> columns, const TableStyle& style) {
    std::vector<std::string_view> names(columns.begin(), columns.end());
    if (style.plane) {
        const std::span<const std::string_view> plane = planeSummaryColumns(style.horizon != nullptr);
        names.insert(names.end(), plane.begin(), plane.end());
    }
    return names;
}

}  // namespace

// A line a calendar day of each report in turn.
std::string writeDays(const std::vector<std::string>& names, const TableStyle& style, companion::BlockOutput& output) {
    const bool horizon = style.horizon != nullptr;
    const std::vector<std::string_view> columns = withPlaneColumns(dayColumns(horizon), style);
    bool headerDue = true;
    for (const std::string& name : names) {
        ReportDays days;
        if (std::string failure = readDays(name, style, days); !failure.empty()) return name + ": " + failure;
        if (headerDue && !output.write(headerLineOf(columns, style.format))) return {};
        headerDue = false;
        const report::Site site = report::siteOf(days.heading);
        for (const report::SkyDay& day : days.days) {
            const report::DaySummary summary = report::summarizeDay(day, site);
            std::vector<Cell> cells = dayCells(summary, horizon, days.bearingsTold);
            if (style.plane) addPlaneCells(summary.plane, horizon, days.bearingsTold, cells);
            appendLineOf(style.format, columns, cells, output.pending());
            if (!output.written()) return {};
        }
    }
    return {};
}

namespace {

// Where the heading cannot tell from which pole the azimuths count, the
// skyline cannot be looked up at the sun's bearing.
std::string originDoubt(const report::ReportHeading& heading, std::string_view lost = "no direct sun can be found") {
    const std::string latitude = heading.latitude ? "latitude .00 (within 0.005\xC2\xB0 of the equator, either side)"
                                                  : "latitude shown as asterisks";
    return "the heading's " + latitude +
           " cannot tell whether the azimuths count from north or from south: " + std::string(lost);
}

// Why the day may not join the months, or empty.
std::string monthFailure(report::MonthDay added, const report::DaySummary& day, const report::ReportHeading& heading) {
    if (added == report::MonthDay::undated) {
        return "its days have no date (the heading's year or day is asterisks): no month can hold them";
    }
    if (added == report::MonthDay::repeated) {
        return "gives " + report::longDate(report::calendarDay(*day.year, *day.dayOfYear, 0)) + " of " +
               report::siteText(heading) + " again: a month counts each day once";
    }
    return {};
}

}  // namespace

std::string writeMonths(const std::vector<std::string>& names, const TableStyle& style,
                        companion::BlockOutput& output) {
    const bool horizon = style.horizon != nullptr;
    report::MonthTally tally;
    for (const std::string& name : names) {
        ReportDays days;
        if (std::string failure = readDays(name, style, days); !failure.empty()) return name + ": " + failure;
        if (horizon && !days.bearingsTold) return name + ": " + originDoubt(days.heading);
        if (style.plane && !days.bearingsTold) {
            return name + ": " + originDoubt(days.heading, "the sun on the plane cannot be found");
        }
        const report::Site site = report::siteOf(days.heading);
        for (const report::SkyDay& day : days.days) {
            const report::DaySummary summary = report::summarizeDay(day, site);
            if (std::string failure = monthFailure(tally.add(summary), summary, days.heading); !failure.empty())
                return name + ": " + failure;
        }
    }
    const std::vector<std::string_view> columns = withPlaneColumns(monthColumns(horizon), style);
    if (!output.write(headerLineOf(columns, style.format))) return {};
    for (const report::MonthSummary& month : tally.months()) {
        std::vector<Cell> cells = monthCells(month, horizon);
        if (style.plane) addPlaneCells(month.plane, horizon, true, cells);
        appendLineOf(style.format, columns, cells, output.pending());
        if (!output.written()) return {};
    }
    return {};
}

}  // namespace table
