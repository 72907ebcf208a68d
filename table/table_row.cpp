/*
 * Turns one report row and its heading into table cells, holding no state between calls, so rows
 * can be converted in any order. The base columns pass through small helpers that carry an absent
 * input on as an absent value, so no default number stands in for it. Dates come from the
 * heading's day moved on by the row's hour, and angles stay whole hundredths until their digits
 * are written. The horizon cells are built separately from the same heading and row, and work out
 * the bearing again for themselves.
 */
#include "table/table_row.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "companion/direct_sun.h"
#include "companion/report_clock.h"
#include "report/calendar.h"
#include "report/sky_direction.h"

namespace table {
namespace {

constexpr int kZenithOfHorizon = 90 * report::kHundredthsPerDegree;
constexpr int kDecimalBase = 10;               // the two decimals are the tens and units of the hundredths
constexpr std::size_t kLongestWholeText = 12;  // "-2147483648"
constexpr int kSkylineDecimals = 2;
constexpr std::size_t kLongestSkylineText = 8;  // "90.00"

Cell number(std::optional<int> value) {
    if (!value) return {Kind::number, std::nullopt};
    // to_chars writes no terminating null, so the string's length is taken from the end pointer it
    // returns.
    std::array<char, kLongestWholeText> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), *value).ptr;
    return {Kind::number, std::string(text.data(), static_cast<std::size_t>(end - text.data()))};
}

Cell angle(std::optional<report::Hundredths> value) {
    return {Kind::number, value ? std::optional<std::string>(hundredthsText(*value)) : std::nullopt};
}

Cell text(std::string value) { return {Kind::text, std::move(value)}; }

// The step's own day, when the heading and the row tell it.
void fillDay(const report::ReportHeading& heading, const report::ReportRow& row, TableRow& cells) {
    // Uses the hour as the report gives it, not the reduced one: hour 25 must still move the date
    // on a day.
    StepDay day = stepDay(heading, row.hour);
    cells[kYear] = number(day.year);
    cells[kDay] = number(day.dayOfYear);
    cells[kDate] = {Kind::text, std::move(day.date)};
}

}  // namespace

StepDay stepDay(const report::ReportHeading& heading, std::optional<int> hour) {
    StepDay step;
    if (!hour || !heading.dayOfYear) return step;
    const int later = report::daysLater(*hour);
    // Without a year the length of the year is unknown, so the day after 365 could be 366 or 1.
    // The heading's day is therefore kept only for hours within that same day: with day 172, hour
    // 12 gives 172 and hour 25 gives nothing.
    if (!heading.year) {
        if (later == 0) step.dayOfYear = heading.dayOfYear;
        return step;
    }
    const report::CalendarDay day = report::calendarDay(*heading.year, *heading.dayOfYear, later);
    step.year = day.year;
    step.dayOfYear = day.dayOfYear;
    std::string date = report::isoDate(day);
    // An empty date text becomes an absent value, while the year and day of year set above remain.
    if (!date.empty()) step.date = std::move(date);
    return step;
}

std::optional<report::Hundredths> elevationOf(std::optional<report::Hundredths> zenith) {
    if (!zenith) return std::nullopt;
    // A sun below the horizon gives a negative count: zenith 104.16 is 9000 - 10416 = -1416,
    // written "-14.16".
    return report::Hundredths{kZenithOfHorizon - zenith->count};
}

char* hundredthsChars(report::Hundredths angle, char* at) {
    // The end of the room is fixed before the sign moves `at`, so it bounds the whole text, sign
    // included.
    char* const room = at + kLongestHundredthsText;
    // The sign is written apart because the whole degrees can be zero: -5 divides to 0, which
    // would lose the minus of "-0.05".
    if (angle.count < 0) *at++ = '-';
    const int magnitude = std::abs(angle.count);
    const int fraction = magnitude % report::kHundredthsPerDegree;
    at = std::to_chars(at, room, magnitude / report::kHundredthsPerDegree).ptr;
    *at++ = '.';
    *at++ = static_cast<char>('0' + fraction / kDecimalBase);
    *at++ = static_cast<char>('0' + fraction % kDecimalBase);
    return at;
}

std::string hundredthsText(report::Hundredths angle) {
    // Built in one small buffer and made a string once: this runs for four
    // columns of every row.
    std::array<char, kLongestHundredthsText> text{};
    const char* end = hundredthsChars(angle, text.data());
    return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

TableRow tableRow(const report::ReportHeading& heading, const report::ReportRow& row) {
    TableRow cells;
    cells[kSite] = text(heading.siteName);
    fillDay(heading, row, cells);
    // Reduces the hour to its day, matching the date fillDay has already moved on: hour 25 shows
    // as 1 beside the next day's date.
    cells[kHour] = number(row.hour ? std::optional<int>(report::hourOfDay(*row.hour)) : std::nullopt);
    cells[kMinute] = number(row.minute);
    cells[kClock] = text(std::string(companion::clockHeadingText(heading.clock)));
    cells[kZenith] = angle(row.zenith);
    cells[kElevation] = angle(elevationOf(row.zenith));
    cells[kAzimuth] = angle(row.azimuth);
    cells[kBearing] = angle(report::reportBearing(heading.latitude, row.azimuth));
    return cells;
}

HorizonCells horizonCells(const report::ReportHeading& heading, const report::ReportRow& row,
                          const companion::HorizonProfile& profile) {
    // Both cells start without a value, in the order of kHorizonColumns: 0 is direct_sun, 1 is
    // skyline.
    HorizonCells cells{Cell{Kind::number, std::nullopt}, Cell{Kind::number, std::nullopt}};
    const std::optional<report::Hundredths> bearing = report::reportBearing(heading.latitude, row.azimuth);
    if (!bearing) return cells;
    const double skyline = profile.elevationAt(bearing->degrees());
    std::array<char, kLongestSkylineText> text{};
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), skyline, std::chars_format::fixed, kSkylineDecimals).ptr;
    cells[1].value = std::string(text.data(), static_cast<std::size_t>(end - text.data()));
    // A row whose hour is asterisks has no time and no date: whether the sun
    // shone then would say nothing of any moment.
    if (row.zenith && row.hour) {
        // Compares with the unrounded skyline, not the text above: at zenith 80.00 a skyline of
        // 10.004 hides the sun though its cell reads 10.00.
        cells[0].value = companion::inDirectSun(row.zenith->degrees(), skyline) ? "true" : "false";
    }
    return cells;
}

}  // namespace table
