// A day's sun on a plane, gathered by the day model with the hours up and in
// direct sun: the time in front of the plane worked by hand on days laid out
// so that the sun crosses the plane's edge at known times, a horizontal
// plane's time equal to the day's time up, the turn of the clock on a polar
// day, and the geometric access as the ratio of the steps' cosines.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "companion/horizon_profile.h"
#include "companion/plane.h"
#include "report/day_summary.h"
#include "report/month_summary.h"
#include "report/plane_sun.h"
#include "report/sky_days.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kClose = 1e-9;  // minutes, and of the access

report::ReportRow row(int hour, int minute, int zenith, int azimuth) {
    report::ReportRow r;
    r.hour = hour;
    r.minute = minute;
    r.zenith = report::Hundredths{zenith};
    r.azimuth = report::Hundredths{azimuth};
    return r;
}

report::ReportHeading northernSite() {
    report::ReportHeading heading;
    heading.siteName = "Sample Farm";
    heading.latitude = report::Hundredths{4000};  // az is the bearing
    heading.longitude = report::Hundredths{-7500};
    heading.dayOfYear = 172;
    heading.year = 1996;
    return heading;
}

std::vector<report::SkyDay> daysOf(const std::vector<report::ReportRow>& rows, const companion::Plane& plane,
                                   const companion::HorizonProfile* horizon = nullptr) {
    report::DayCollector collector(horizon, report::kAnyNumberOfDays, report::PathPoints::leftOut);
    collector.setPlane(&plane);
    collector.beginReport(northernSite());
    for (const report::ReportRow& r : rows) EXPECT_TRUE(collector.add(r));
    collector.finish();
    return collector.days();
}

// A day that rises at 5:30 and sets at 10:30 (zenith 95 to 85 and back,
// halfway), with its bearing passing east (90) between 6 and 7 and west
// (270) between 9 and 10, each halfway: an upright wall facing south has the
// sun in front of it from 6:30 to 9:30, where its bearing is between east
// and west (cos i = sin z cos(b - 180) < 0 outside).
const std::vector<report::ReportRow> kMorningToNoon{
    row(5, 0, 9500, 7000),  row(6, 0, 8500, 8000),   row(7, 0, 8500, 10000),  row(8, 0, 6000, 18000),
    row(9, 0, 8500, 26000), row(10, 0, 8500, 28000), row(11, 0, 9500, 29000),
};
constexpr companion::Plane kSouthWall{90.0, 180.0};

TEST(PlaneSun, AnUprightWallHasTheSunInFrontBetweenTheTimesItsBearingPassesEastAndWest) {
    const std::vector<report::SkyDay> days = daysOf(kMorningToNoon, kSouthWall);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_NEAR(days[0].aboveMinutes, 300.0, kClose) << "5:30 to 10:30";
    EXPECT_NEAR(days[0].plane.minutes, 180.0, kClose) << "6:30 to 9:30";
    EXPECT_NEAR(days[0].plane.directMinutes, 180.0, kClose) << "without a skyline, every minute up is direct";
    // In front at 7, 8 and 9, and every one of them in direct sun.
    const double front = std::sin(85.0 * kDegree) * std::cos(80.0 * kDegree);
    EXPECT_NEAR(days[0].plane.openCosines, 2 * front + std::sin(60.0 * kDegree), kClose);
    EXPECT_EQ(report::planeAccess(days[0].plane), 1.0) << "no skyline hides the sun: all of it";
}

TEST(PlaneSun, ASkylineLeavesTheWallTheDirectSunWithinItsFrontAndTheAccessItsCosines) {
    // A skyline 10 degrees up all round: the sun at 5 up (6, 7, 9 and 10) is
    // hidden, at 30 up (8) not. Its height above the skyline goes -5 to 20
    // from 7 to 8 (it comes out a fifth of the way, 7:12) and 20 to -5 from
    // 8 to 9 (behind four fifths of the way, 8:48).
    const companion::HorizonProfile ridge({{0.0, 10.0}, {180.0, 10.0}});
    const std::vector<report::SkyDay> days = daysOf(kMorningToNoon, kSouthWall, &ridge);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_NEAR(days[0].directMinutes, 96.0, kClose) << "7:12 to 8:48";
    EXPECT_NEAR(days[0].plane.minutes, 180.0, kClose) << "the skyline does not change what is in front";
    EXPECT_NEAR(days[0].plane.directMinutes, 96.0, kClose) << "direct sun, all of it within 6:30 to 9:30";
    // The steps in front: 7, 8 and 9; in direct sun, 8 alone.
    const double edge = std::sin(85.0 * kDegree) * std::cos(80.0 * kDegree);
    const double noon = std::sin(60.0 * kDegree);
    const std::optional<double> access = report::planeAccess(days[0].plane);
    ASSERT_TRUE(access);
    EXPECT_NEAR(*access, noon / (noon + 2 * edge), kClose);
    EXPECT_NEAR(*access, 0.7145, 1e-4) << "sin 60 / (sin 60 + 2 sin 85 cos 80)";
}

TEST(PlaneSun, AHorizontalPlaneHasTheSunInFrontForAllItsTimeUp) {
    const companion::HorizonProfile ridge({{0.0, 10.0}, {180.0, 10.0}});
    for (const companion::HorizonProfile* horizon : {static_cast<const companion::HorizonProfile*>(nullptr), &ridge}) {
        const std::vector<report::SkyDay> days = daysOf(kMorningToNoon, {0.0, 123.0}, horizon);
        ASSERT_EQ(days.size(), 1u);
        EXPECT_NEAR(days[0].plane.minutes, days[0].aboveMinutes, kClose);
        EXPECT_NEAR(days[0].plane.directMinutes, days[0].directMinutes, kClose);
    }
}

TEST(PlaneSun, AFaceTheSunNeverReachesHasNoTimeAndNoAccess) {
    // Facing the ground: the sun above the horizon is always behind it.
    const std::vector<report::SkyDay> days = daysOf(kMorningToNoon, {180.0, 0.0});
    ASSERT_EQ(days.size(), 1u);
    // Before sunrise it is in front, and the two meet where the sun rises (to
    // a rounding of the incidence's arc cosine).
    EXPECT_NEAR(days[0].plane.minutes, 0.0, kClose);
    EXPECT_EQ(days[0].plane.openCosines, 0.0);
    EXPECT_FALSE(report::planeAccess(days[0].plane)) << "no sun in front to share: no value, not 0 or 1";
}

TEST(PlaneSun, APolarDayRoundTheClockHasItsTurnClosedForThePlaneToo) {
    // The sun 30 up all day, its bearing 15 degrees an hour from 7.5 at 0:00:
    // a wall facing south has it in front from 5:30 (bearing 90) to 17:30
    // (270); a horizontal plane all 24 hours, the turn from 23:00 round to
    // 0:00 a day later counted as the day's hours count it.
    std::vector<report::ReportRow> rows;
    for (int hour = 0; hour < 24; ++hour) rows.push_back(row(hour, 0, 6000, 750 + 1500 * hour));
    const std::vector<report::SkyDay> wall = daysOf(rows, kSouthWall);
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_NEAR(wall[0].aboveMinutes, 1440.0, kClose);
    EXPECT_NEAR(wall[0].plane.minutes, 720.0, kClose);
    const std::vector<report::SkyDay> flat = daysOf(rows, {0.0, 0.0});
    EXPECT_NEAR(flat[0].plane.minutes, 1440.0, kClose) << "the pair that closes the turn counted";
}

TEST(PlaneSun, APairAcrossMidnightIsSharedBetweenItsTwoDays) {
    // A wall facing north at a polar day's midnight: the sun due north at
    // 0:00, bearings 337.5 at 23:30 and 22.5 at 0:30 (the wall's edge at 270
    // and 90 far away): in front all the way, half of each hour's pair in
    // each day.
    const std::vector<report::ReportRow> rows{row(23, 0, 8000, 33000), row(23, 30, 8000, 33750),
                                              row(24, 30, 8000, 2250), row(25, 0, 8000, 3000)};
    const std::vector<report::SkyDay> days = daysOf(rows, {90.0, 0.0});
    ASSERT_EQ(days.size(), 2u);
    EXPECT_NEAR(days[0].plane.minutes, 60.0, kClose) << "23:00 to 0:00";
    EXPECT_NEAR(days[1].plane.minutes, 60.0, kClose) << "0:00 to 1:00";
    EXPECT_NEAR(days[0].plane.minutes, days[0].aboveMinutes, kClose);
    // cos i = sin z cos(b - 0) at 23:00 (bearing 330) and 23:30 (337.5).
    const double up = std::sin(80.0 * kDegree);
    EXPECT_NEAR(days[0].plane.openCosines, up * std::cos(30.0 * kDegree) + up * std::cos(22.5 * kDegree), kClose)
        << "each step in the day it falls on";
}

TEST(PlaneSun, ADaysSummaryKeepsItsSunOnThePlaneAndAMonthsAccessIsThatOfItsSums) {
    const std::vector<report::SkyDay> days = daysOf(kMorningToNoon, kSouthWall);
    const report::DaySummary june20 = report::summarizeDay(days[0], report::siteOf(northernSite()));
    EXPECT_NEAR(june20.plane.minutes, 180.0, kClose);
    EXPECT_EQ(june20.plane.openCosines, days[0].plane.openCosines);

    // Half of one day's cosines in direct sun, all of the other's: the month's
    // access is 2 of 3, not the mean of a half and a whole.
    report::DaySummary first;
    first.year = 1996;
    first.dayOfYear = 172;
    first.plane = {60.0, 30.0, 2.0, 1.0};
    report::DaySummary second = first;
    second.dayOfYear = 173;
    second.plane = {120.0, 120.0, 1.0, 1.0};
    report::MonthTally tally;
    ASSERT_EQ(tally.add(first), report::MonthDay::taken);
    ASSERT_EQ(tally.add(second), report::MonthDay::taken);
    ASSERT_EQ(tally.add(second), report::MonthDay::repeated) << "a day given twice is not counted twice";
    const std::vector<report::MonthSummary> months = tally.months();
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].plane.minutes, 180.0);
    EXPECT_EQ(months[0].plane.directMinutes, 150.0);
    ASSERT_TRUE(report::planeAccess(months[0].plane));
    EXPECT_DOUBLE_EQ(*report::planeAccess(months[0].plane), 2.0 / 3.0);
}

}  // namespace
