/*
 * Turns a year and a day of the year, shifted by whole days, into a calendar date by way of one
 * running day count. calendarDay converts 1 January to that count, adds the offsets there and
 * converts back, so month ends, leap days and year changes need no cases of their own. daysLater
 * and hourOfDay split an unreduced clock hour into the day shift and the hour left over.
 */
#include "report/calendar.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace report {
namespace {

// Days are counted from 1 March of year 0 in 400-year eras of 146097 days,
// the Gregorian calendar's full cycle: with March first, the leap day is the
// last day of the counting year.
constexpr std::int64_t kDaysPerEra = 146097;
constexpr std::int64_t kYearsPerEra = 400;
constexpr std::int64_t kMonthsFromMarch = 10;     // March is month 3, counted here as 0
constexpr std::int64_t kDaysPerFiveMonths = 153;  // March to July, and August to December
constexpr std::int64_t kMonthsPerFiveMonthBlock = 5;
constexpr std::int64_t kDaysBeforeLeapCentury = 36524;  // days of a century without its leap day
constexpr std::int64_t kDaysPerFourYears = 1460;        // without the leap day
constexpr std::int64_t kDaysPerYear = 365;
constexpr std::int64_t kMonthsPerYear = 12;
constexpr int kLastIsoYear = 9999;
constexpr int kIsoYearDigits = 4;
constexpr int kMonthDayDigits = 2;

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

// C++ division truncates toward zero, so one is taken off when the signs differ and a remainder is
// left: -1 / 24 gives -1, not 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days from 1 March of year 0 to the given date.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // January and February belong to the counting year that began the March before, so 1 January
    // 1996 counts in 1995.
    year -= month <= 2;
    const std::int64_t era = floorDivide(year, kYearsPerEra);
    const std::int64_t yearOfEra = year - era * kYearsPerEra;
    const std::int64_t monthFromMarch = (month + kMonthsFromMarch - 1) % kMonthsPerYear;  // March 0 ... February 11
    // June is month 3 from March: (153 * 3 + 2) / 5 = 92 days come before it, so 20 June is day
    // 111, counted from 0.
    const std::int64_t dayOfYear = (kDaysPerFiveMonths * monthFromMarch + 2) / kMonthsPerFiveMonthBlock + day - 1;
    const std::int64_t dayOfEra = yearOfEra * kDaysPerYear + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra;
}

CalendarDay civilFromDays(std::int64_t days) {
    const std::int64_t era = floorDivide(days, kDaysPerEra);
    const std::int64_t dayOfEra = days - era * kDaysPerEra;
    // Takes out the leap days passed so far, then divides by 365. The last term matters only on
    // day 146096, the leap day that ends the era: 145999 / 365 gives year 399, where 146000 would
    // give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / kDaysPerFourYears + dayOfEra / kDaysBeforeLeapCentury - dayOfEra / (kDaysPerEra - 1)) /
        kDaysPerYear;
    const std::int64_t dayOfYear = dayOfEra - (kDaysPerYear * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The month formula turned round: day 111 gives (555 + 2) / 153 = 3, June again.
    const std::int64_t monthFromMarch = (kMonthsPerFiveMonthBlock * dayOfYear + 2) / kDaysPerFiveMonths;
    const std::int64_t day = dayOfYear - (kDaysPerFiveMonths * monthFromMarch + 2) / kMonthsPerFiveMonthBlock + 1;
    const std::int64_t month = monthFromMarch < kMonthsFromMarch ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * kYearsPerEra + (month <= 2);
    CalendarDay result;
    result.year = static_cast<int>(year);
    result.month = static_cast<int>(month);
    result.day = static_cast<int>(day);
    return result;
}

std::string padded(int value, int digits) {
    std::string text = std::to_string(value);
    if (text.size() < static_cast<std::size_t>(digits)) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace

int daysLater(int hour) { return static_cast<int>(floorDivide(hour, kHoursPerDay)); }
int hourOfDay(int hour) { return hour - kHoursPerDay * daysLater(hour); }

CalendarDay calendarDay(int year, int dayOfYear, int later) {
    const std::int64_t firstOfYear = daysFromCivil(year, 1, 1);
    CalendarDay result = civilFromDays(firstOfYear + dayOfYear - 1 + later);
    // Counted afresh from the result's own year, which may differ from `year`: day 367 of 1996
    // becomes day 1 of 1997.
    result.dayOfYear = static_cast<int>(firstOfYear + dayOfYear - 1 + later - daysFromCivil(result.year, 1, 1) + 1);
    return result;
}

std::string isoDate(const CalendarDay& day) {
    if (day.year < 0 || day.year > kLastIsoYear) return {};
    return padded(day.year, kIsoYearDigits) + "-" + padded(day.month, kMonthDayDigits) + "-" +
           padded(day.day, kMonthDayDigits);
}

// Needs a month from 1 to 12, since month - 1 indexes the name table.
std::string longDate(const CalendarDay& day) {
    return std::to_string(day.day) + " " + std::string(kMonthNames[static_cast<std::size_t>(day.month - 1)]) + " " +
           std::to_string(day.year);
}

}  // namespace report
