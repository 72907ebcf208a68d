/*
 * Turns the summaries of days and months into table cells, and gives the column names that stand
 * over them. Cells are matched to names by position alone, so each name array and the function
 * that fills its line must keep the same order and length for the same horizon flag. A value that
 * is missing still takes its place as an empty cell. Small helpers do the formatting, so that
 * times, hours, bearings and shares look alike in both tables.
 */
#include "table/summary_table.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "companion/report_clock.h"
#include "report/calendar.h"

namespace table {
namespace {

// The four direct sun columns stand between sun and year, not at the end; dayCells adds its cells
// in this order, so a column moved here must be moved there too.
constexpr std::array<std::string_view, 17> kDayColumnsWithHorizon{"site",
                                                                  "date",
                                                                  "clock",
                                                                  "sunrise",
                                                                  "sunrise_bearing",
                                                                  "sunset",
                                                                  "sunset_bearing",
                                                                  "noon",
                                                                  "noon_elevation",
                                                                  "hours_up",
                                                                  "sun",
                                                                  "first_direct_sun",
                                                                  "last_direct_sun",
                                                                  "direct_sun_hours",
                                                                  "direct_sun_share",
                                                                  "year",
                                                                  "day_of_year"};
constexpr std::array<std::string_view, 13> kDayColumns{
    "site",           "date",     "clock", "sunrise", "sunrise_bearing", "sunset", "sunset_bearing", "noon",
    "noon_elevation", "hours_up", "sun",   "year",    "day_of_year"};
// The first six names are those of the table without a horizon, which lets monthCells append the
// two direct sun cells last.
constexpr std::array<std::string_view, 8> kMonthColumnsWithHorizon{
    "site", "year", "month", "days", "missing_days", "hours_up", "direct_sun_hours", "direct_sun_share"};
constexpr std::array<std::string_view, 6> kMonthColumns{"site", "year", "month", "days", "missing_days", "hours_up"};

constexpr int kMinutesPerHour = 60;
constexpr double kMinutesPerHourReal = 60.0;
constexpr int kDecimalBase = 10;
constexpr int kHoursDecimals = 2;
constexpr int kBearingDecimals = 2;
constexpr int kShareDecimals = 3;
constexpr std::size_t kLongestFixedText = 32;
constexpr std::string_view kFullTurnText = "360.00";  // a bearing that rounds to a whole turn is north
constexpr std::string_view kNorthText = "0.00";

// The kind is that of the column's other values: a missing time or date is asked for as text, a
// missing number as the default.
Cell none(Kind kind = Kind::number) { return {kind, std::nullopt}; }
Cell text(std::string value) { return {Kind::text, std::move(value)}; }

Cell whole(std::optional<int> value) {
    if (!value) return none();
    return {Kind::number, std::to_string(*value)};
}

// The exact binary value to `decimals` places, half to even (to_chars).
std::string fixed(double value, int decimals) {
    // The text is returned by length, as to_chars adds no terminating zero. At 3 decimals the 32
    // characters leave 28 for the sign and whole digits.
    std::array<char, kLongestFixedText> digits{};
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

Cell decimal(std::optional<double> value, int decimals) {
    if (!value) return none();
    return {Kind::number, fixed(*value, decimals)};
}

// Rounding happens once, on the finished sum of minutes: 100 minutes are 1.666... hours, written
// 1.67.
Cell hours(double minutes) { return decimal(minutes / kMinutesPerHourReal, kHoursDecimals); }

// "05:33": a clock minute of the day, two digits each.
Cell clockCell(int minuteOfDay) {
    // Minute 333 gives the parts 5 and 33, so 05:33; the colon is added only once something stands
    // before it. The minute must not be negative, and each part must stay below 100, since it is
    // written as exactly two digits.
    std::string shown;
    for (const int part : {minuteOfDay / kMinutesPerHour, minuteOfDay % kMinutesPerHour}) {
        if (!shown.empty()) shown += ':';
        shown += static_cast<char>('0' + part / kDecimalBase);
        shown += static_cast<char>('0' + part % kDecimalBase);
    }
    return text(std::move(shown));
}

Cell crossingTime(const std::optional<report::HorizonCrossing>& crossing) {
    if (!crossing) return none(Kind::text);
    return clockCell(report::shownMinute(crossing->minuteOfDay));
}

// A crossing can have a time and still no bearing: the time does not depend on the pole the
// azimuths count from, so only this cell is emptied when that is not told.
Cell crossingBearing(const std::optional<report::HorizonCrossing>& crossing, bool told) {
    if (!crossing || !told) return none();
    // The whole turn is looked for after rounding, because a bearing just below it can still round
    // up: 359.996 becomes 360.00 and is written 0.00, while 359.994 stays 359.99.
    const std::string shown = fixed(crossing->bearing, kBearingDecimals);
    return {Kind::number, shown == kFullTurnText ? std::string(kNorthText) : shown};
}

// An unknown state leaves the switch and becomes an empty text cell, not a word of its own.
Cell sunCell(report::DaySun sun) {
    switch (sun) {
        case report::DaySun::up: return text("up");
        case report::DaySun::down: return text("down");
        case report::DaySun::rises: return text("rises");
        case report::DaySun::unknown: break;
    }
    return none(Kind::text);
}

Cell dateCell(const report::DaySummary& day) {
    // The date needs both year and day of year, and an empty result from isoDate also counts as no
    // date. The year and day_of_year cells are written separately, so one that is known still
    // shows.
    if (!day.year || !day.dayOfYear) return none(Kind::text);
    std::string date = report::isoDate(report::calendarDay(*day.year, *day.dayOfYear, 0));
    if (date.empty()) return none(Kind::text);
    return text(std::move(date));
}

void addDirectCells(const report::DaySummary& day, bool told, std::vector<Cell>& cells) {
    if (!told) {
        // Two times and two numbers, matching in count and kind the four cells pushed below, so
        // that year and day_of_year keep their places.
        cells.insert(cells.end(), {none(Kind::text), none(Kind::text), none(), none()});
        return;
    }
    cells.push_back(crossingTime(day.firstDirectSun));
    cells.push_back(crossingTime(day.lastDirectSun));
    cells.push_back(hours(day.directMinutes));
    // The share is taken from the minutes themselves, not from the hours already rounded for the
    // cells beside it.
    cells.push_back(decimal(report::shareOf(day.directMinutes, day.minutesUp), kShareDecimals));
}

}  // namespace

// The returned view is of a constant array with static storage, so callers may keep it.
std::span<const std::string_view> dayColumns(bool horizon) {
    if (horizon) return kDayColumnsWithHorizon;
    return kDayColumns;
}

std::span<const std::string_view> monthColumns(bool horizon) {
    if (horizon) return kMonthColumnsWithHorizon;
    return kMonthColumns;
}

std::vector<Cell> dayCells(const report::DaySummary& day, bool horizon, bool bearingsTold) {
    std::vector<Cell> cells;
    cells.push_back(text(day.site.name));
    cells.push_back(dateCell(day));
    cells.push_back(text(std::string(companion::clockHeadingText(day.clock))));
    cells.push_back(crossingTime(day.sunrise));
    cells.push_back(crossingBearing(day.sunrise, bearingsTold));
    cells.push_back(crossingTime(day.sunset));
    cells.push_back(crossingBearing(day.sunset, bearingsTold));
    if (day.noon) {
        cells.push_back(clockCell(day.noon->minute));
        // The elevation is read without a check, so a day with a noon must have a zenith angle
        // there that elevationOf can turn into a value.
        cells.push_back({Kind::number, hundredthsText(*elevationOf(day.noon->zenith))});
    } else {
        // Noon fills two columns, so a day without one leaves two empty cells, a time and a
        // number.
        cells.insert(cells.end(), {none(Kind::text), none()});
    }
    cells.push_back(hours(day.minutesUp));
    cells.push_back(sunCell(day.sun));
    // These cells must come before the year, as in the names with a horizon; without one nothing
    // is added, and the year follows sun directly.
    if (horizon) addDirectCells(day, bearingsTold, cells);
    cells.push_back(whole(day.year));
    cells.push_back(whole(day.dayOfYear));
    return cells;
}

// There is no flag for untold bearings here: with a horizon, the direct minutes are always written
// as known, so the caller must keep reports with untold bearings out of the month.
std::vector<Cell> monthCells(const report::MonthSummary& month, bool horizon) {
    std::vector<Cell> cells{text(month.site.name), whole(month.year),        whole(month.month),
                            whole(month.days),     whole(month.missingDays), hours(month.minutesUp)};
    if (horizon) {
        cells.push_back(hours(month.directMinutes));
        cells.push_back(decimal(report::shareOf(month.directMinutes, month.minutesUp), kShareDecimals));
    }
    return cells;
}

}  // namespace table
