// The days a chart gathers from the rows: one day per calendar day, the
// sunrise and sunset between the rows that bracket them, the hour lines'
// calendar order, and the bound on the days.

#include <gtest/gtest.h>

#include <vector>

#include "chart/hour_lines.h"
#include "chart/sky_model.h"
#include "chart/sun_path_chart.h"

namespace {

// Checks how report rows become the days of a chart, and the rules for sunrise, sunset and the
// order of days on the hour lines. The collector tests share one sequence: beginReport with a
// heading, add for each row in time order, then finish, after which the days and counts are read.
// The heading fixes the calendar date that the rows' hours count from, so an hour of 24 or more
// falls on a later day. Angles in rows and headings are whole hundredths of a degree, so 9000 is
// the horizon, while the interpolation and its steps work in degrees.
report::ReportRow row(std::optional<int> hour, int minute, int zenith, int azimuth) {
    report::ReportRow r;
    r.hour = hour;
    r.minute = minute;
    r.zenith = report::Hundredths{zenith};
    r.azimuth = report::Hundredths{azimuth};
    return r;
}

// Latitude 40.00 and longitude -75.00 in hundredths, west being negative. The year 1996 is a leap
// year, so day 366 is 31 December, and rows past midnight there also test the change of year.
report::ReportHeading sampleFarm(int day) {
    report::ReportHeading heading;
    heading.siteName = "Sample Farm";
    heading.latitude = report::Hundredths{4000};
    heading.longitude = report::Hundredths{-7500};
    heading.dayOfYear = day;
    heading.year = 1996;
    heading.clock = companion::ReportClock::winter;
    return heading;
}

TEST(HorizonCrossing, InterpolatedInTimeAndBearingTheShortWayRound) {
    // Each step lists the zenith angle, the bearing and the minute of the day, in that order.
    struct Case {
        chart::SkyStep before;
        chart::SkyStep after;
        bool rising;
        double bearing;
        double minute;
        const char* why;
    };
    // The share of the way is (90 - first zenith) / (second zenith - first zenith), applied to
    // both bearing and time. From 88 to 96 it is 2/8, so the bearing goes from 290 to 292.5 and
    // the time from 1200 to 1203.75.
    const Case cases[] = {
        {{95.0, 50.0, 300.0}, {85.0, 60.0, 315.0}, true, 55.0, 307.5, "halfway: 90 is midway from 95 to 85"},
        {{88.0, 290.0, 1200.0}, {96.0, 300.0, 1215.0}, false, 292.5, 1203.75, "a quarter of the way: 2 of 8"},
        {{92.0, 355.0, 60.0}, {88.0, 5.0, 75.0}, true, 0.0, 67.5, "across north: 355 to 5 passes 0, not 180"},
        {{90.0, 40.0, 0.0}, {89.0, 41.0, 15.0}, true, 40.0, 0.0, "on the horizon is not above it: rises at once"},
        // Exactly half a turn is taken clockwise, as the cartesian diagram cuts the path (companion/bearings.h).
        {{90.5, 270.0, 360.0}, {89.5, 90.0, 375.0}, true, 0.0, 367.5, "270 to 90: clockwise, through north"},
        {{90.5, 90.0, 360.0}, {89.5, 270.0, 375.0}, true, 180.0, 367.5, "90 to 270: clockwise, through south"},
    };
    for (const Case& c : cases) {
        const auto crossing = report::horizonCrossing(c.before, c.after);
        ASSERT_TRUE(crossing) << c.why;
        EXPECT_EQ(crossing->rising, c.rising) << c.why;
        EXPECT_NEAR(crossing->bearing, c.bearing, 1e-9) << c.why;
        EXPECT_NEAR(crossing->minuteOfDay, c.minute, 1e-9) << c.why;
    }
    EXPECT_FALSE(report::horizonCrossing({80.0, 0.0, 0.0}, {70.0, 10.0, 15.0})) << "both above";
    // A zenith angle of exactly 90 counts as not above the horizon, so going from 95 to 90 is no
    // sunrise yet; a step from 90 to 89 is one.
    EXPECT_FALSE(report::horizonCrossing({95.0, 0.0, 0.0}, {90.0, 10.0, 15.0})) << "both on or below";
    // 307.5 minutes is 5 hours and 7.5 minutes, and the half goes up to 5:08.
    EXPECT_EQ(chart::clockText(307.5), "5:08") << "to the nearest minute";
    EXPECT_EQ(chart::clockText(1203.4), "20:03");
}

// A row whose hour is asterisks has no clock time and so no day: it is left
// out, and the path breaks there.
TEST(DayCollector, HoursPastMidnightBeginTheNextDayAndARowWithoutAnHourIsLeftOut) {
    chart::DayCollector collector;
    collector.beginReport(sampleFarm(366));
    ASSERT_TRUE(collector.add(row(23, 0, 3000, 18000)));
    // A row without an hour is accepted, as the true result shows: it is counted apart and is no
    // reason to stop the report.
    ASSERT_TRUE(collector.add(row(std::nullopt, 30, 3000, 18000)));
    ASSERT_TRUE(collector.add(row(24, 0, 3000, 18000)));
    collector.finish();
    const auto& days = collector.days();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].name, "31 December 1996, day 366");
    EXPECT_EQ(days[1].name, "1 January 1997, day 1");
    ASSERT_EQ(days[0].pieces.size(), 1u);
    EXPECT_EQ(days[0].pieces[0].size(), 1u) << "the row without an hour is not drawn";
    EXPECT_EQ(days[1].pieces[0][0].hour, 0) << "hour 24 is 0 o'clock of its own day";
    EXPECT_EQ(collector.counts().steps, 2);
    EXPECT_EQ(collector.counts().withoutTime, 1);
    // Each day holds a single step, and sun time needs two steps joined in one piece, so both days
    // come to zero.
    EXPECT_EQ(chart::minutesOfSun(days[0], false), 0.0) << "no time is counted across a row without a time";
    EXPECT_EQ(chart::minutesOfSun(days[1], false), 0.0);

    chart::DayCollector none;
    none.beginReport(sampleFarm(172));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(none.add(row(std::nullopt, 0, 3000, 18000)));
    none.finish();
    EXPECT_TRUE(none.days().empty()) << "no day, so no legend line, for rows of no time";
    EXPECT_EQ(none.counts().steps, 0);
    EXPECT_EQ(none.counts().aboveHorizon, 0);
    EXPECT_EQ(none.counts().withoutTime, 4);
}

// A crossing between the last row of one day and the first of the next
// belongs to the day whose clock it is shown on; 0:00 is the new day's.
TEST(DayCollector, ACrossingBetweenTwoDaysBelongsToTheDayOfItsClockTime) {
    struct Case {
        int before;
        int after;
        std::size_t day;
        const char* clock;
        const char* why;
    };
    // The rows stand at 23:30 and 24:30, so the share of the way times 60 minutes is added to
    // 23:30. From 8990 to 9110 it is 10/120, or 5 minutes. The last two cases show that the minute
    // as displayed picks the day: 23:59.2 stays, while 23:59.7 rounds to 0:00 and moves on.
    const Case cases[] = {
        {8900, 9300, 0, "23:45", "a quarter of the way: 23:45 of 31 December"},
        {8900, 9100, 1, "0:00", "halfway: midnight exactly, 0:00 of 1 January"},
        {8800, 9000, 1, "0:30", "reaching 90 only at 0:30: it sets at that step"},
        {8990, 9110, 0, "23:35", "a twelfth of the way: 23:35 of 31 December"},
        {8800, 9050, 1, "0:18", "four fifths of the way: 0:18 of 1 January"},
        {8854, 9154, 0, "23:59", "1.46 of 3: 23:59.2, shown as 23:59"},
        {8901, 9101, 1, "0:00", "0.99 of 2: 23:59.7, shown as 0:00, so of 1 January"},
    };
    for (const Case& c : cases) {
        chart::DayCollector collector;
        collector.beginReport(sampleFarm(366));
        ASSERT_TRUE(collector.add(row(23, 30, c.before, 35000)));
        ASSERT_TRUE(collector.add(row(24, 30, c.after, 100)));
        collector.finish();
        const auto& days = collector.days();
        ASSERT_EQ(days.size(), 2u);
        ASSERT_EQ(days[c.day].crossings.size(), 1u) << c.why;
        // With two days, 1 minus the index is the other one; it must be empty so that the sunset
        // is not listed twice.
        EXPECT_TRUE(days[1 - c.day].crossings.empty()) << c.why;
        EXPECT_FALSE(days[c.day].crossings[0].rising) << c.why;
        EXPECT_EQ(chart::clockText(days[c.day].crossings[0].minuteOfDay), c.clock) << c.why;
    }
}

TEST(DayCollector, NoCrossingBetweenTwoReportsOrAcrossARowWithoutAPlace) {
    chart::DayCollector collector;
    collector.beginReport(sampleFarm(100));
    ASSERT_TRUE(collector.add(row(23, 30, 8900, 35000)));
    // The sun goes from above to below the horizon an hour apart, which would be a sunset within
    // one report. Starting a new report breaks the path, so none is made.
    collector.beginReport(sampleFarm(101));
    ASSERT_TRUE(collector.add(row(0, 30, 9100, 100)));
    report::ReportRow unknown = row(0, 45, 9100, 100);
    // This row has a time but no zenith angle. Without the break it makes, the rows at 0:30 and
    // 1:00 on either side would give a sunrise.
    unknown.zenith.reset();
    ASSERT_TRUE(collector.add(unknown));
    ASSERT_TRUE(collector.add(row(1, 0, 8900, 200)));
    collector.finish();
    for (const auto& day : collector.days()) EXPECT_TRUE(day.crossings.empty()) << day.name;
}

// The sun stays up only when every step from the day's first hour to its
// last has it above the horizon: a report of the afternoon alone says nothing
// of the night.
TEST(DayCollector, TheSunStaysUpOnlyOverAWholeDayAndDownOnlyWithNothingDrawn) {
    struct Case {
        int firstHour;
        int lastHour;
        int zenith;  // hundredths, at every step
        bool up;
        bool down;
        const char* why;
    };
    // The sun counts as staying up only with steps from hour 0 to hour 23, all above the horizon.
    // Staying down asks for no such cover: hours 3 to 5 below are enough. A day can therefore be
    // neither.
    const Case cases[] = {
        {0, 23, 8000, true, false, "every hour of the day above the horizon"},
        {10, 14, 3000, false, false, "the middle of a day only"},
        {1, 23, 8000, false, false, "the first hour missing"},
        {0, 22, 8000, false, false, "the last hour missing"},
        {0, 23, 9500, false, true, "every hour below the horizon"},
        {3, 5, 9500, false, true, "a few hours below: nothing drawn"},
    };
    for (const Case& c : cases) {
        chart::DayCollector collector;
        collector.beginReport(sampleFarm(172));
        for (int hour = c.firstHour; hour <= c.lastHour; ++hour)
            ASSERT_TRUE(collector.add(row(hour, 0, c.zenith, 18000)));
        collector.finish();
        ASSERT_EQ(collector.days().size(), 1u);
        EXPECT_EQ(chart::sunStaysUp(collector.days()[0]), c.up) << c.why;
        EXPECT_EQ(chart::sunStaysDown(collector.days()[0]), c.down) << c.why;
    }
    chart::DayCollector setting;
    setting.beginReport(sampleFarm(172));
    // The hours cover the whole day, so the one step at noon, at 91 degrees, is the sole reason
    // for the refusal.
    for (int hour = 0; hour <= 23; ++hour) ASSERT_TRUE(setting.add(row(hour, 0, hour == 12 ? 9100 : 8900, 18000)));
    setting.finish();
    EXPECT_FALSE(chart::sunStaysUp(setting.days()[0])) << "a step below the horizon";
}

TEST(DayCollector, RefusesTheDayPastTheBound) {
    chart::DayCollector collector(nullptr, chart::kMostDays);
    collector.beginReport(sampleFarm(1));
    // Hours keep counting from the heading's day, so 12 + 24 * day is noon of each following day
    // and one report can fill the collector.
    for (int day = 0; day < static_cast<int>(chart::kMostDays); ++day) {
        ASSERT_TRUE(collector.add(row(12 + 24 * day, 0, 3000, 18000))) << day;
    }
    // The day numbers start at 0, so 30 is the last day admitted and 31 the first refused. These
    // two literals hold for a bound of 31 and have to change with it.
    EXPECT_TRUE(collector.add(row(12 + 24 * 30, 30, 3000, 18000))) << "more rows of the last day are welcome";
    EXPECT_FALSE(collector.add(row(12 + 24 * 31, 0, 3000, 18000)));
}

TEST(HourLines, DaysAreJoinedInCalendarOrderAfterTheLongestGap) {
    const auto order = [](std::vector<std::optional<int>> daysOfYear) {
        std::vector<chart::SkyDay> days(daysOfYear.size());
        for (std::size_t i = 0; i < days.size(); ++i) days[i].dayOfYear = daysOfYear[i];
        return chart::calendarOrder(days);
    };
    using Order = std::vector<std::size_t>;
    // In calendar order the days are 80, 172 and 356, and the longest gap is the 184 days from 172
    // to 356. The order starts after it, at 356, then wraps to 80 and 172, which are indices 2, 1
    // and 0.
    EXPECT_EQ(order({172, 80, 356}), (Order{2, 1, 0})) << "June, March, December: December, March, June";
    EXPECT_EQ(order({10, 360}), (Order{1, 0})) << "26 December then 10 January: across the new year";
    EXPECT_EQ(order({std::nullopt, 200, 100}), (Order{2, 1, 0})) << "an unknown day last";
    EXPECT_EQ(order({150, 150}), (Order{0, 1})) << "the same day twice keeps its order";
}

}  // namespace
