// A day's numbers from its steps, and a month's from its days: sunrise and
// sunset, the highest step, the time up and in direct sun, and what kind of
// day it is, worked by hand from steps whose crossings fall on round times.

#include "report/day_summary.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "companion/horizon_profile.h"
#include "report/month_summary.h"
#include "report/sky_days.h"

namespace report {

// So that a failure names the tally's answers.
void PrintTo(MonthDay added, std::ostream* out) {
    constexpr const char* kNames[] = {"taken", "repeated", "undated", "uncovered"};
    *out << kNames[static_cast<int>(added)];
}

}  // namespace report

namespace {

constexpr int kBearingPerHour = 1500;  // hundredths: the steps' azimuth is 15 degrees an hour, from north

report::ReportHeading farm(int day, std::optional<int> year = 1996) {
    report::ReportHeading heading;
    heading.siteName = "Sample Farm";
    heading.latitude = report::Hundredths{4000};
    heading.longitude = report::Hundredths{-7500};
    heading.dayOfYear = day;
    heading.year = year;
    return heading;
}

// One report of hourly steps from `first`, zenith angles in hundredths.
std::vector<report::SkyDay> daysOf(const report::ReportHeading& heading, int first, const std::vector<int>& zeniths,
                                   const companion::HorizonProfile* profile = nullptr) {
    report::DayCollector collector(profile, report::kAnyNumberOfDays, report::PathPoints::leftOut);
    collector.beginReport(heading);
    for (std::size_t i = 0; i < zeniths.size(); ++i) {
        const int hour = first + static_cast<int>(i);
        report::ReportRow row;
        row.hour = hour;
        row.minute = 0;
        row.zenith = report::Hundredths{zeniths[i]};
        row.azimuth = report::Hundredths{(hour % 24) * kBearingPerHour};
        EXPECT_TRUE(collector.add(row));
    }
    collector.finish();
    return collector.days();
}

// An ordinary day from hour `first` on: below the horizon at 100 degrees
// until 6, 95 at 6, 85 at 7 (sunrise 6:30, halfway, at bearing 97.5), 60
// from 8 to 16 but 30 at noon, 85 at 17 and 95 at 18 (sunset 17:30, bearing
// 262.5), 100 after.
std::vector<int> ordinaryFrom(int first) {
    std::vector<int> zeniths;
    for (int hour = first; hour < 24; ++hour) {
        int zenith = 6000;
        if (hour < 6 || hour > 18) zenith = 10000;
        if (hour == 6 || hour == 18) zenith = 9500;
        if (hour == 7 || hour == 17) zenith = 8500;
        if (hour == 12) zenith = 3000;
        zeniths.push_back(zenith);
    }
    return zeniths;
}

struct Crossing {
    double minute;
    double bearing;
};

void expectCrossing(const std::optional<report::HorizonCrossing>& got, std::optional<Crossing> want, const char* what,
                    const char* why) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what << ": " << why;
    if (!want) return;
    EXPECT_NEAR(got->minuteOfDay, want->minute, 1e-9) << what << ": " << why;
    EXPECT_NEAR(got->bearing, want->bearing, 1e-9) << what << ": " << why;
}

TEST(DaySummary, TheDaysNumbersFromItsSteps) {
    // A skyline 10 degrees high all round: direct sun where the zenith angle
    // is below 80, from 7:12 (85 to 60 at 7 and 8: a fifth of the way, bearing
    // 108) to 16:48 (60 to 85: four fifths, bearing 252).
    const companion::HorizonProfile wall({{0.0, 10.0}, {180.0, 10.0}});
    struct Case {
        const char* why;
        int first;
        std::vector<int> zeniths;
        const companion::HorizonProfile* profile;
        report::DaySun sun;
        std::optional<Crossing> sunrise, sunset, firstDirect, lastDirect;
        std::optional<int> noonMinute;
        int noonZenith;
        double minutesUp, directMinutes;
    };
    const std::vector<int> polarDay(24, 8000);
    const std::vector<int> polarNight(24, 10000);
    const Case cases[] = {
        {"an ordinary day", 0, ordinaryFrom(0), nullptr, report::DaySun::rises, Crossing{390, 97.5},
         Crossing{1050, 262.5}, Crossing{390, 97.5}, Crossing{1050, 262.5}, 720, 3000, 660, 660},
        {"a skyline: direct sun within the time up", 0, ordinaryFrom(0), &wall, report::DaySun::rises,
         Crossing{390, 97.5}, Crossing{1050, 262.5}, Crossing{432, 108}, Crossing{1008, 252}, 720, 3000, 660, 576},
        {"a polar day: 24 h, the turn closed from 23:00 to 0:00", 0, polarDay, nullptr, report::DaySun::up,
         std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 8000, 1440, 1440},
        {"a polar night: its highest step below the horizon", 0, polarNight, nullptr, report::DaySun::down,
         std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 10000, 0, 0},
        {"the report begins at 8:00 in sun: no sunrise, the time up from 8:00", 8, ordinaryFrom(8), nullptr,
         report::DaySun::rises, std::nullopt, Crossing{1050, 262.5}, std::nullopt, Crossing{1050, 262.5}, 720, 3000,
         570, 570},
        {"in direct sun at the first step: no first direct sun, though it goes behind", 8, ordinaryFrom(8), &wall,
         report::DaySun::rises, std::nullopt, Crossing{1050, 262.5}, std::nullopt, Crossing{1008, 252}, 720, 3000, 570,
         528},
        {"10:00 to 14:00 in sun: the steps do not tell the day",
         10,
         {6000, 6000, 3000, 6000, 6000},
         nullptr,
         report::DaySun::unknown,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         720,
         3000,
         240,
         240},
        {"below the horizon from 0:00 to 3:00 only: not a polar night",
         0,
         {10000, 10000, 10000, 10000},
         nullptr,
         report::DaySun::unknown,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         0,
         10000,
         0,
         0},
    };
    for (const Case& c : cases) {
        const std::vector<report::SkyDay> days = daysOf(farm(172), c.first, c.zeniths, c.profile);
        ASSERT_EQ(days.size(), 1u) << c.why;
        EXPECT_TRUE(days[0].pieces.empty()) << "no path points kept: " << c.why;
        const report::DaySummary day = report::summarizeDay(days[0], report::siteOf(farm(172)));
        EXPECT_EQ(day.site.name, "Sample Farm");
        EXPECT_EQ(day.year, 1996);
        EXPECT_EQ(day.dayOfYear, 172);
        EXPECT_EQ(day.sun, c.sun) << c.why;
        expectCrossing(day.sunrise, c.sunrise, "sunrise", c.why);
        expectCrossing(day.sunset, c.sunset, "sunset", c.why);
        expectCrossing(day.firstDirectSun, c.firstDirect, "first direct sun", c.why);
        expectCrossing(day.lastDirectSun, c.lastDirect, "last direct sun", c.why);
        ASSERT_TRUE(day.noon) << c.why;
        EXPECT_EQ(day.noon->minute, *c.noonMinute) << c.why;
        EXPECT_EQ(day.noon->zenith.count, c.noonZenith) << c.why;
        EXPECT_NEAR(day.minutesUp, c.minutesUp, 1e-9) << c.why;
        EXPECT_NEAR(day.directMinutes, c.directMinutes, 1e-9) << c.why;
    }
}

TEST(DaySummary, ASunsetAfterMidnightComesBeforeTheSunriseOfItsDay) {
    // Hours 0 to 23 of a day near the polar day: up at 0:00 (85), down at
    // 1:00 and 2:00 (95), up again from 3:00 (85): sunset 0:30, sunrise 2:30.
    std::vector<int> zeniths(24, 7000);
    zeniths[0] = 8500;
    zeniths[1] = zeniths[2] = 9500;
    zeniths[3] = 8500;
    const report::DaySummary day = report::summarizeDay(daysOf(farm(160), 0, zeniths)[0]);
    EXPECT_EQ(day.sun, report::DaySun::rises);
    expectCrossing(day.sunset, Crossing{30, 7.5}, "sunset", "the only sunset");
    expectCrossing(day.sunrise, Crossing{150, 37.5}, "sunrise", "the only sunrise");
    EXPECT_FALSE(day.firstDirectSun) << "in sun at 0:00: direct sun began before the day";
    EXPECT_FALSE(day.lastDirectSun) << "in sun at 23:00: it ends after the day";
    EXPECT_NEAR(day.minutesUp, 30 + (23 * 60 - 150), 1e-9);
}

TEST(DaySummary, ShareOfTheTimeUp) {
    EXPECT_EQ(report::shareOf(576, 660), 576.0 / 660.0);
    EXPECT_EQ(report::shareOf(0, 660), 0.0);
    EXPECT_FALSE(report::shareOf(0, 0)) << "no time up: no share";
}

report::DaySummary dayAt(const char* site, int year, int dayOfYear, double up, double direct) {
    report::DaySummary day;
    day.site.name = site;
    day.year = year;
    day.dayOfYear = dayOfYear;
    day.minutesUp = up;
    day.directMinutes = direct;
    return day;
}

TEST(MonthTally, DaysCoveredAndMissingAndTheirHours) {
    report::MonthTally tally;
    // 1996: 31 January is day 31, 1 February day 32, 29 February day 60; the harbour's 1 March day 61.
    EXPECT_EQ(tally.add(dayAt("Harbour", 1996, 61, 700, 600)), report::MonthDay::taken);
    EXPECT_EQ(tally.add(dayAt("Farm", 1996, 60, 650, 500)), report::MonthDay::taken);
    EXPECT_EQ(tally.add(dayAt("Farm", 1996, 31, 560, 400)), report::MonthDay::taken);
    EXPECT_EQ(tally.add(dayAt("Farm", 1996, 32, 600, 450)), report::MonthDay::taken);
    EXPECT_EQ(tally.add(dayAt("Farm", 1996, 32, 600, 450)), report::MonthDay::repeated);
    report::DaySummary undated = dayAt("Farm", 1996, 40, 600, 450);
    undated.year.reset();
    EXPECT_EQ(tally.add(undated), report::MonthDay::undated);
    const std::vector<report::MonthSummary> months = tally.months();
    ASSERT_EQ(months.size(), 3u);
    struct Want {
        const char* site;
        int month, days, missing;
        double up, direct;
    };
    const Want wants[] = {{"Harbour", 3, 1, 30, 700, 600}, {"Farm", 1, 1, 30, 560, 400}, {"Farm", 2, 2, 27, 1250, 950}};
    for (std::size_t i = 0; i < months.size(); ++i) {
        EXPECT_EQ(months[i].site.name, wants[i].site) << i;
        EXPECT_EQ(months[i].year, 1996) << i;
        EXPECT_EQ(months[i].month, wants[i].month) << i;
        EXPECT_EQ(months[i].days, wants[i].days) << i;
        EXPECT_EQ(months[i].missingDays, wants[i].missing) << i << ": February 1996 has 29 days";
        EXPECT_EQ(months[i].minutesUp, wants[i].up) << i;
        EXPECT_EQ(months[i].directMinutes, wants[i].direct) << i;
    }
}

// A report of hours 0 to 24 ends with a lone step at 0:00 of the next day
// that only ends the pair from 23:00 and spans none of that day's time: the
// day is not covered, so it is not counted and collides with no report of
// it. Any other day with a step on it is, the sun up or not. The reports are
// hourly, the ordinary day up from 6:30 to 17:30 (660 min) with hour 24
// below the horizon.
TEST(MonthTally, TheLoneStepAt0000AfterAReportsLastHourCoversNoDay) {
    std::vector<int> wholeDay = ordinaryFrom(0);
    wholeDay.push_back(10000);  // hour 24: 0:00 of the next day
    const std::vector<int> night(3, 10000);
    struct Report {
        int day, first;
        std::vector<int> zeniths;
    };
    struct Month {
        int month, days, missing;
        double up;
    };
    using report::MonthDay;
    struct Case {
        const char* why;
        std::vector<Report> reports;
        std::vector<MonthDay> added;  // each report's days in turn
        std::vector<Month> months;
    };
    const Case cases[] = {
        {"hours 0 to 24 alone: one day, not two",
         {{1, 0, wholeDay}},
         {MonthDay::taken, MonthDay::uncovered},
         {{1, 1, 30, 660}}},
        {"the lone 0:00 step of 2 January, then the whole 2 January",
         {{1, 0, wholeDay}, {2, 0, wholeDay}},
         {MonthDay::taken, MonthDay::uncovered, MonthDay::taken, MonthDay::uncovered},
         {{1, 2, 29, 1320}}},
        {"the whole 2 January, then 1 January's report and its lone step of 2 January",
         {{2, 0, wholeDay}, {1, 0, wholeDay}},
         {MonthDay::taken, MonthDay::uncovered, MonthDay::taken, MonthDay::uncovered},
         {{1, 2, 29, 1320}}},
        {"two reports both spanning 1 January: still refused",
         {{1, 0, wholeDay}, {1, 0, wholeDay}},
         {MonthDay::taken, MonthDay::uncovered, MonthDay::repeated, MonthDay::uncovered},
         {{1, 1, 30, 660}}},
        {"31 January to 0:00 of 1 February: February has no day, so no line",
         {{31, 0, wholeDay}},
         {MonthDay::taken, MonthDay::uncovered},
         {{1, 1, 30, 660}}},
        {"two steps of a day below the horizon: a day covered, with no hours up",
         {{10, 12, {10000, 10000}}},
         {MonthDay::taken},
         {{1, 1, 30, 0}}},
        {"23:00 to 1:00 in the night: 10 January's last hour and 11 January's first, both covered",
         {{10, 23, night}},
         {MonthDay::taken, MonthDay::taken},
         {{1, 2, 29, 0}}},
        {"a report of one step: its day, which its step reaches alone",
         {{10, 12, {3000}}},
         {MonthDay::taken},
         {{1, 1, 30, 0}}},
        {"a report of one step at 0:00: its day, no pair ends there",
         {{10, 0, {10000}}},
         {MonthDay::taken},
         {{1, 1, 30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        report::MonthTally tally;
        std::vector<MonthDay> added;
        for (const Report& r : c.reports) {
            const report::ReportHeading heading = farm(r.day);
            for (const report::SkyDay& day : daysOf(heading, r.first, r.zeniths)) {
                added.push_back(tally.add(report::summarizeDay(day, report::siteOf(heading))));
            }
        }
        EXPECT_EQ(added, c.added);
        const std::vector<report::MonthSummary> months = tally.months();
        ASSERT_EQ(months.size(), c.months.size());
        for (std::size_t i = 0; i < months.size(); ++i) {
            EXPECT_EQ(months[i].month, c.months[i].month) << i;
            EXPECT_EQ(months[i].days, c.months[i].days) << i;
            EXPECT_EQ(months[i].missingDays, c.months[i].missing) << i;
            EXPECT_NEAR(months[i].minutesUp, c.months[i].up, 1e-9) << i;
        }
    }
}

TEST(MonthTally, DaysInTheGregorianMonths) {
    EXPECT_EQ(report::daysInMonth(1996, 2), 29);
    EXPECT_EQ(report::daysInMonth(1900, 2), 28);
    EXPECT_EQ(report::daysInMonth(2000, 2), 29);
    EXPECT_EQ(report::daysInMonth(1997, 2), 28);
    EXPECT_EQ(report::daysInMonth(1997, 4), 30);
    EXPECT_EQ(report::daysInMonth(1997, 12), 31);
}

}  // namespace
