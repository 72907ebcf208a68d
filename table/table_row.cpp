#include "table/table_row.h"

#include <cstdlib>

#include "companion/report_clock.h"
#include "report/calendar.h"
#include "report/sky_direction.h"

namespace table {
namespace {

constexpr int kZenithOfHorizon = 90 * report::kHundredthsPerDegree;
constexpr int kDecimalBase = 10;  // the two decimals are the tens and units of the hundredths

enum Column { kSite, kYear, kDay, kDate, kHour, kMinute, kClock, kZenith, kElevation, kAzimuth, kBearing };

Cell number(std::optional<int> value) {
    return {Kind::number, value ? std::optional<std::string>(std::to_string(*value)) : std::nullopt};
}

Cell angle(std::optional<report::Hundredths> value) {
    return {Kind::number, value ? std::optional<std::string>(hundredthsText(*value)) : std::nullopt};
}

Cell text(std::string value) { return {Kind::text, std::move(value)}; }

// The step's own day, when the heading and the row tell it.
void fillDay(const report::ReportHeading& heading, const report::ReportRow& row, TableRow& cells) {
    cells[kYear] = number(std::nullopt);
    cells[kDay] = number(std::nullopt);
    cells[kDate] = {Kind::text, std::nullopt};
    if (!row.hour || !heading.dayOfYear) return;
    const int later = report::daysLater(*row.hour);
    if (!heading.year) {
        if (later == 0) cells[kDay] = number(heading.dayOfYear);
        return;
    }
    const report::CalendarDay day = report::calendarDay(*heading.year, *heading.dayOfYear, later);
    cells[kYear] = number(day.year);
    cells[kDay] = number(day.dayOfYear);
    const std::string date = report::isoDate(day);
    if (!date.empty()) cells[kDate] = text(date);
}

}  // namespace

std::string hundredthsText(report::Hundredths angle) {
    const int magnitude = std::abs(angle.count);
    const int fraction = magnitude % report::kHundredthsPerDegree;
    std::string text = angle.count < 0 ? "-" : "";
    text += std::to_string(magnitude / report::kHundredthsPerDegree);
    text += '.';
    text += static_cast<char>('0' + fraction / kDecimalBase);
    text += static_cast<char>('0' + fraction % kDecimalBase);
    return text;
}

TableRow tableRow(const report::ReportHeading& heading, const report::ReportRow& row) {
    TableRow cells;
    cells[kSite] = text(heading.siteName);
    fillDay(heading, row, cells);
    cells[kHour] = number(row.hour ? std::optional<int>(report::hourOfDay(*row.hour)) : std::nullopt);
    cells[kMinute] = number(row.minute);
    cells[kClock] = text(std::string(companion::clockHeadingText(heading.clock)));
    cells[kZenith] = angle(row.zenith);
    cells[kElevation] = angle(row.zenith ? std::optional<report::Hundredths>(report::Hundredths{kZenithOfHorizon - row.zenith->count})
                                         : std::nullopt);
    cells[kAzimuth] = angle(row.azimuth);
    std::optional<report::Hundredths> bearing;
    if (row.azimuth && heading.latitude) {
        bearing = report::trueBearing(*row.azimuth, report::azimuthConvention(heading.latitude).origin);
    }
    cells[kBearing] = angle(bearing);
    return cells;
}

}  // namespace table
