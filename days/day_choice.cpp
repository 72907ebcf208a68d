/*
 * Turns the options into a rising list of days: both bounds are checked against the year's length,
 * then the days between them pass the day-of-month filter and last the step. The lower limits are
 * not checked here, and `every` must not be 0, since it divides.
 */
#include "days/day_choice.h"

#include "report/calendar.h"

namespace days {

int daysInYear(int year) {
    constexpr int kCommonYearDays = 365;
    // Day 366 falls in another year when the year has only 365 days.
    return report::calendarDay(year, kMostDaysInYear, 0).year == year ? kMostDaysInYear : kCommonYearDays;
}

ChosenDays chosenDays(const DayChoice& choice, int year) {
    ChosenDays chosen;
    const int yearDays = daysInYear(year);
    const std::string yearText = std::to_string(year);
    for (const std::optional<int>& bound : {choice.first, choice.last}) {
        if (bound && *bound > yearDays) {
            chosen.failure = "day " + std::to_string(*bound) + " is past the end of " + yearText + " (" +
                             std::to_string(yearDays) + " days)";
            return chosen;
        }
    }
    const int first = choice.first.value_or(1);
    const int last = choice.last.value_or(yearDays);
    if (first > last) {
        chosen.failure =
            "the first day (" + std::to_string(first) + ") is after the last (" + std::to_string(last) + ")";
        return chosen;
    }
    int counted = 0;  // days that passed the other options, for --every
    for (int day = first; day <= last; ++day) {
        if (choice.dayOfMonth && report::calendarDay(year, day, 0).day != *choice.dayOfMonth) continue;
        // Only days that passed the filter are counted, from 0, so the first is kept whatever the
        // step.
        if (counted++ % choice.every == 0) chosen.days.push_back(day);
    }
    if (chosen.days.empty()) chosen.failure = "no day of " + yearText + " is chosen";
    return chosen;
}

}  // namespace days
