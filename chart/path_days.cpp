/*
 * Parses a comma-parted list into days of the month and month-day dates, and tests a day's
 * calendar date against both. One bad item voids the whole list, so a choice that comes back holds
 * at least one item, with its numbers in range.
 */
#include "chart/path_days.h"

#include <algorithm>
#include <charconv>

#include "report/calendar.h"

namespace chart {
namespace {

constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;
// The most days each month can have (February in a leap year).
constexpr int kMonthLengths[kMonths] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::size_t kMostDigits = 2;  // of a month or a day

// A whole number of one or two digits, nothing else.
std::optional<int> smallNumber(std::string_view text) {
    if (text.empty() || text.size() > kMostDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    // The result needs no check: one or two digits are certain here, so the value lies between 0
    // and 99.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// One item into `choice`; false when it is none of the forms.
bool readItem(std::string_view item, PathDays& choice) {
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        const std::optional<int> day = smallNumber(item);
        if (!day || *day < 1 || *day > kLongestMonth) return false;
        choice.daysOfEachMonth.push_back(*day);
        return true;
    }
    // Only the first dash parts the item: "06-21-3" leaves "21-3" as the day, which is too long,
    // and "-5" leaves an empty month; both are refused.
    const std::optional<int> month = smallNumber(item.substr(0, dash));
    const std::optional<int> day = smallNumber(item.substr(dash + 1));
    // The month's range is tested before it indexes the table, so the order of these tests
    // matters.
    if (!month || !day || *month < 1 || *month > kMonths || *day < 1 || *day > kMonthLengths[*month - 1]) {
        return false;
    }
    choice.dates.push_back({*month, *day});
    return true;
}

}  // namespace

std::optional<PathDays> readPathDays(std::string_view list) {
    PathDays choice;
    for (std::size_t start = 0;;) {
        // Without a further comma, find gives npos and min turns it into the list's end. An empty
        // list, or the end of "21,", yields an empty item, which readItem refuses.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        if (!readItem(item, choice)) return std::nullopt;
        if (comma == list.size()) break;
        start = comma + 1;
    }
    return choice;
}

bool chosen(const PathDays& choice, const SkyDay& day) {
    if (!day.dayOfYear || !day.year) return false;
    const report::CalendarDay date = report::calendarDay(*day.year, *day.dayOfYear, 0);
    const auto& each = choice.daysOfEachMonth;
    if (std::find(each.begin(), each.end(), date.day) != each.end()) return true;
    return std::any_of(choice.dates.begin(), choice.dates.end(),
                       [&](const PathDays::Date& d) { return d.month == date.month && d.day == date.day; });
}

}  // namespace chart
