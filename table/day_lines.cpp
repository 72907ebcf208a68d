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
    collector.beginReport(days.heading);
    report::ReportRow row;
    while (reader.nextRow(row)) collector.add(row);
    if (!reader.failure().empty()) return reader.failure();
    collector.finish();
    days.days = collector.days();
    return {};
}

}  // namespace

// A line a calendar day of each report in turn.
std::string writeDays(const std::vector<std::string>& names, const TableStyle& style, companion::BlockOutput& output) {
    const bool horizon = style.horizon != nullptr;
    const std::span<const std::string_view> columns = dayColumns(horizon);
    bool headerDue = true;
    for (const std::string& name : names) {
        ReportDays days;
        if (std::string failure = readDays(name, style, days); !failure.empty()) return name + ": " + failure;
        if (headerDue && !output.write(headerLineOf(columns, style.format))) return {};
        headerDue = false;
        const report::Site site = report::siteOf(days.heading);
        for (const report::SkyDay& day : days.days) {
            appendLineOf(style.format, columns, dayCells(report::summarizeDay(day, site), horizon, days.bearingsTold),
                         output.pending());
            if (!output.written()) return {};
        }
    }
    return {};
}

namespace {

// Where the heading cannot tell from which pole the azimuths count, the
// skyline cannot be looked up at the sun's bearing.
std::string originDoubt(const report::ReportHeading& heading) {
    const std::string latitude = heading.latitude ? "latitude .00 (within 0.005\xC2\xB0 of the equator, either side)"
                                                  : "latitude shown as asterisks";
    return "the heading's " + latitude +
           " cannot tell whether the azimuths count from north or from south: no direct sun can be found";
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
        const report::Site site = report::siteOf(days.heading);
        for (const report::SkyDay& day : days.days) {
            const report::DaySummary summary = report::summarizeDay(day, site);
            if (std::string failure = monthFailure(tally.add(summary), summary, days.heading); !failure.empty())
                return name + ": " + failure;
        }
    }
    const std::span<const std::string_view> columns = monthColumns(horizon);
    if (!output.write(headerLineOf(columns, style.format))) return {};
    for (const report::MonthSummary& month : tally.months()) {
        appendLineOf(style.format, columns, monthCells(month, horizon), output.pending());
        if (!output.written()) return {};
    }
    return {};
}

}  // namespace table
