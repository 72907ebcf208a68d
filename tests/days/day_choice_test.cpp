// The days the options choose of a year.

#include <gtest/gtest.h>

#include <vector>

#include "days/day_choice.h"

namespace {

// Runs days::chosenDays over a table of options and years and compares the days it returns, in
// order, with a list written out in the row. A result has either days and an empty failure, or no
// days and a reason. The range helper writes out the rows that expect a whole year.
struct ChoiceCase {
    const char* what;
    days::DayChoice choice;
    int year;
    std::vector<int> days;  // empty: refused
};

// Both ends are included, so range(1, 365) has 365 entries. A first day after the last would give
// an empty list, which the table takes as a refusal.
std::vector<int> range(int first, int last) {
    std::vector<int> all;
    for (int day = first; day <= last; ++day) all.push_back(day);
    return all;
}

// The options stand in the order first day, last day, day of the month, step, and {} leaves one
// unset. The step counts days that passed the other options, not calendar days: the 21st with step
// 3 goes from January to April. With days 32 to 91, the 1st gives 32 and 61, since 1 April is day
// 92. A last day of 366 in a common year is refused, not cut to 365.
const ChoiceCase kChoiceCases[] = {
    {"a common year", {}, 1997, range(1, 365)},
    {"a leap year", {}, 1996, range(1, 366)},
    {"a century year that is not a leap year", {}, 1900, range(1, 365)},
    {"a century year that is one", {}, 2000, range(1, 366)},
    {"the first to the last, every 5th", {10, 20, {}, 5}, 1996, {10, 15, 20}},
    {"one day", {5, 5, {}, 1}, 1996, {5}},
    {"every 7th from the first", {{}, {}, {}, 7}, 1997, {1,   8,   15,  22,  29,  36,  43,  50,  57,  64,  71,
                                                         78,  85,  92,  99,  106, 113, 120, 127, 134, 141, 148,
                                                         155, 162, 169, 176, 183, 190, 197, 204, 211, 218, 225,
                                                         232, 239, 246, 253, 260, 267, 274, 281, 288, 295, 302,
                                                         309, 316, 323, 330, 337, 344, 351, 358, 365}},
    // 31 January, 31 March (31 + 29 + 31), 31 May, 31 July, 31 August, 31 October, 31 December.
    {"the 31st of a leap year", {{}, {}, 31, 1}, 1996, {31, 91, 152, 213, 244, 305, 366}},
    {"the 31st of a common year", {{}, {}, 31, 1}, 1997, {31, 90, 151, 212, 243, 304, 365}},
    // 21 January, April (31 + 29 + 31 + 21), July, October.
    {"the 21st of each month, every 3rd", {{}, {}, 21, 3}, 1996, {21, 112, 203, 295}},
    {"the 29th, no February", {{}, {}, 29, 1}, 1997, {29, 88, 119, 149, 180, 210, 241, 272, 302, 333, 363}},
    {"the 29th with February", {{}, {}, 29, 1}, 1996, {29, 60, 89, 120, 150, 181, 211, 242, 273, 303, 334, 364}},
    {"the 1st within the first and last days", {32, 91, 1, 1}, 1996, {32, 61}},
    {"day 366 of a common year", {{}, 366, {}, 1}, 1997, {}},
    {"the first after the last", {20, 10, {}, 1}, 1996, {}},
    {"no day left", {32, 59, 31, 1}, 1996, {}},
};

TEST(DayChoice, TheOptionsNarrowTheYearsDaysTogether) {
    for (const ChoiceCase& c : kChoiceCases) {
        const days::ChosenDays chosen = days::chosenDays(c.choice, c.year);
        // A refusal must show both ways, as an empty list and as a reason.
        if (c.days.empty()) {
            EXPECT_TRUE(chosen.days.empty()) << c.what;
            EXPECT_NE(chosen.failure, "") << c.what;
        } else {
            EXPECT_EQ(chosen.failure, "") << c.what;
            EXPECT_EQ(chosen.days, c.days) << c.what;
        }
    }
}

}  // namespace
