// The days a chart gathers from the rows: one day per calendar day, the
// sunrise and sunset between the rows that bracket them, the hour lines'
// calendar order, and the bound on the days.

#include <gtest/gtest.h>

#include <vector>

#include "chart/hour_lines.h"
#include "chart/sky_days.h"
#include "chart/sun_path_chart.h"

namespace {

report::ReportRow row(std::optional<int> hour, int minute, int zenith, int azimuth) {
    report::ReportRow r;
    r.hour = hour;
    r.minute = minute;
    r.zenith = report::Hundredths{zenith};
    r.azimuth = report::Hundredths{azimuth};
    return r;
}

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
    struct Case {
        chart::SkyStep before;
        chart::SkyStep after;
        bool rising;
        double bearing;
        double minute;
        const char* why;
    };
    const Case cases[] = {
        {{95.0, 50.0, 300.0}, {85.0, 60.0, 315.0}, true, 55.0, 307.5, "halfway: 90 is midway from 95 to 85"},
        {{88.0, 290.0, 1200.0}, {96.0, 300.0, 1215.0}, false, 292.5, 1203.75, "a quarter of the way: 2 of 8"},
        {{92.0, 355.0, 60.0}, {88.0, 5.0, 75.0}, true, 0.0, 67.5, "across north: 355 to 5 passes 0, not 180"},
        {{90.0, 40.0, 0.0}, {89.0, 41.0, 15.0}, true, 40.0, 0.0, "on the horizon is not above it: rises at once"},
    };
    for (const Case& c : cases) {
        const auto crossing = chart::horizonCrossing(c.before, c.after);
        ASSERT_TRUE(crossing) << c.why;
        EXPECT_EQ(crossing->rising, c.rising) << c.why;
        EXPECT_NEAR(crossing->bearing, c.bearing, 1e-9) << c.why;
        EXPECT_NEAR(crossing->minuteOfDay, c.minute, 1e-9) << c.why;
    }
    EXPECT_FALSE(chart::horizonCrossing({80.0, 0.0, 0.0}, {70.0, 10.0, 15.0})) << "both above";
    EXPECT_FALSE(chart::horizonCrossing({95.0, 0.0, 0.0}, {90.0, 10.0, 15.0})) << "both on or below";
    EXPECT_EQ(chart::clockText(307.5), "5:08") << "to the nearest minute";
    EXPECT_EQ(chart::clockText(1203.4), "20:03");
}

TEST(DayCollector, HoursPastMidnightBeginTheNextDayAndAsterisksStayWithTheirDay) {
    chart::DayCollector collector(chart::chartFrame());
    collector.beginReport(sampleFarm(366));
    ASSERT_TRUE(collector.add(row(23, 0, 3000, 18000)));
    ASSERT_TRUE(collector.add(row(std::nullopt, 30, 3000, 18000)));  // hour asterisks: still day 366
    ASSERT_TRUE(collector.add(row(24, 0, 3000, 18000)));
    collector.finish();
    const auto& days = collector.days();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].name, "31 December 1996, day 366");
    EXPECT_EQ(days[1].name, "1 January 1997, day 1");
    ASSERT_EQ(days[0].pieces.size(), 1u);
    EXPECT_EQ(days[0].pieces[0].size(), 2u);
    EXPECT_EQ(days[1].pieces[0][0].hour, 0) << "hour 24 is 0 o'clock of its own day";
    EXPECT_EQ(collector.counts().pointsWithoutHour, 1);
}

TEST(DayCollector, RefusesTheDayPastTheBound) {
    chart::DayCollector collector(chart::chartFrame());
    collector.beginReport(sampleFarm(1));
    for (int day = 0; day < static_cast<int>(chart::kMostDays); ++day) {
        ASSERT_TRUE(collector.add(row(12 + 24 * day, 0, 3000, 18000))) << day;
    }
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
    EXPECT_EQ(order({172, 80, 356}), (Order{2, 1, 0})) << "June, March, December: December, March, June";
    EXPECT_EQ(order({10, 360}), (Order{1, 0})) << "26 December then 10 January: across the new year";
    EXPECT_EQ(order({std::nullopt, 200, 100}), (Order{2, 1, 0})) << "an unknown day last";
    EXPECT_EQ(order({150, 150}), (Order{0, 1})) << "the same day twice keeps its order";
}

}  // namespace
