// The days' hours above the horizon and of direct sun: one pair of steps
// worked by hand, and a property over many reports (high latitudes, reports
// across midnight and from noon to noon, every step from 1 to 60 minutes,
// with and without a skyline) checked against the test's own accounting of
// each pair, split between days at midnight, with the turn of the clock
// closed where a report ends with the sun up through every hour of it in
// less than a day.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "chart/sky_model.h"
#include "chart/sun_path_chart.h"
#include "companion/horizon_profile.h"
#include "report/sun_hours.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

TEST(PairSun, TheTimeUpAndInDirectSunOfOnePair) {
    const chart::SkyStep before{88.0, 300.0, 1200.0};
    const chart::SkyStep after{96.0, 310.0, 1215.0};
    const report::StepSun up{true, true};
    const report::StepSun down{false, false};
    const auto sunset = report::horizonCrossing(before, after);
    ASSERT_TRUE(sunset);
    // 90 is a quarter of the way from 88 to 96: set at 1203.75.
    const report::PairSun setting = report::pairSun(before, up, after, down, sunset, sunset);
    EXPECT_DOUBLE_EQ(setting.above.to - setting.above.from, 3.75);
    EXPECT_DOUBLE_EQ(setting.direct.to - setting.direct.from, 3.75);
    // Behind the skyline from 1202 on, though up until 1203.75.
    chart::HorizonCrossing behind = *sunset;
    behind.minuteOfDay = 1202.0;
    const report::PairSun shaded = report::pairSun(before, up, after, down, sunset, behind);
    EXPECT_DOUBLE_EQ(shaded.direct.to - shaded.direct.from, 2.0);
    // A direct-sun crossing put past the sunset by rounding is held within the time up.
    behind.minuteOfDay = 1203.75 + 1e-9;
    const report::PairSun late = report::pairSun(before, up, after, {false, true}, sunset, behind);
    EXPECT_LE(late.direct.to, late.above.to);
    // A report that steps back in time (edited by hand): the pair spans no time.
    const report::PairSun back = report::pairSun(after, down, before, up, sunset, sunset);
    EXPECT_EQ(report::minutesWithin(back.above, -1440.0, 2880.0), 0.0);
    EXPECT_EQ(report::minutesWithin(back.direct, -1440.0, 2880.0), 0.0);
    // Across midnight: from -15 (23:45 of the day before) to 0, split at 0.
    const report::PairSun night = report::pairSun({80.0, 0.0, -15.0}, up, {80.0, 5.0, 0.0}, up, {}, {});
    EXPECT_EQ(report::minutesWithin(night.above, -1440.0, 0.0), 15.0);
    EXPECT_EQ(report::minutesWithin(night.above, 0.0, 1440.0), 0.0);
}

// A sun that follows the textbook's spherical triangle: its elevation and
// bearing at a site of `latitude` for a declination, from the hour angle.
struct SkySun {
    double latitude = 0.0;
    double declination = 0.0;
    double noonHour = 12.0;  // the clock hour of the sun's transit

    void at(double clockHour, double& elevation, double& bearing) const {
        const double h = (clockHour - noonHour) * 15.0 * kDegree;
        const double phi = latitude * kDegree;
        const double delta = declination * kDegree;
        elevation =
            std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h)) / kDegree;
        const double az = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(delta) * std::cos(phi));
        bearing = std::fmod(az / kDegree + 180.0 + 360.0, 360.0);
    }
};

report::ReportHeading headingAt(double latitude) {
    report::ReportHeading heading;
    heading.siteName = "Test Site";
    heading.latitude = report::Hundredths{static_cast<int>(std::lround(latitude * 100.0))};
    heading.longitude = report::Hundredths{1896};
    heading.dayOfYear = 172;
    heading.year = 1996;
    return heading;
}

struct Step {
    int hour = 0;         // the report's, not reduced
    double minute = 0.0;  // from 0:00 of the report's day, hours not reduced
    double elevation = 0.0;
    double above = 0.0;  // elevation less the higher of 0 and the skyline
};

// The report's rows as solargeom steps them: within each hour from the first
// to the last, minutes 0, step, 2 step... below 60.
std::vector<report::ReportRow> rowsOf(const SkySun& sun, int firstHour, int lastHour, int step) {
    std::vector<report::ReportRow> rows;
    for (int hour = firstHour; hour <= lastHour; ++hour) {
        for (int minute = 0; minute < 60; minute += step) {
            double elevation = 0.0;
            double bearing = 0.0;
            sun.at(hour + minute / 60.0, elevation, bearing);
            // South of the equator the report counts az from south through east.
            const double az = sun.latitude < 0.0 ? std::fmod(540.0 - bearing, 360.0) : bearing;
            report::ReportRow row;
            row.hour = hour;
            row.minute = minute;
            row.zenith = report::Hundredths{static_cast<int>(std::lround((90.0 - elevation) * 100.0))};
            row.azimuth = report::Hundredths{static_cast<int>(std::lround(az * 100.0)) % 36000};
            rows.push_back(row);
        }
    }
    return rows;
}

// The minutes of [from, to] with `value` (straight between its ends) above 0.
void positivePart(double from, double a, double to, double b, double& start, double& end) {
    start = from;
    end = from;
    if (a > 0.0 && b > 0.0) end = to;
    if (a > 0.0 && b <= 0.0) end = from + a / (a - b) * (to - from);
    if (a <= 0.0 && b > 0.0) {
        start = from + a / (a - b) * (to - from);
        end = to;
    }
}

struct DaySums {
    double above = 0.0;
    double direct = 0.0;
};

// The minutes of a pair with the sun up, and in direct sun within them.
struct PairTimes {
    double upFrom = 0.0, upTo = 0.0, sunFrom = 0.0, sunTo = 0.0;
};

PairTimes timesOf(const Step& a, const Step& b) {
    PairTimes t;
    positivePart(a.minute, a.elevation, b.minute, b.elevation, t.upFrom, t.upTo);
    positivePart(a.minute, a.above, b.minute, b.above, t.sunFrom, t.sunTo);
    t.sunFrom = std::max(t.sunFrom, t.upFrom);
    t.sunTo = std::min(t.sunTo, t.upTo);
    return t;
}

// Each pair's time up and in direct sun, shared out between the days at
// each midnight it spans. Where the sun is up at every step, the hours reach
// 23 past the first but the steps span less than a day, one more pair from
// the last step to the first a day later, all of it the last step's day's.
std::map<int, DaySums> expectedDays(const std::vector<Step>& steps) {
    std::map<int, DaySums> days;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const PairTimes t = timesOf(steps[i - 1], steps[i]);
        for (int day = static_cast<int>(std::floor(steps[i - 1].minute / 1440.0));
             day <= static_cast<int>(std::floor(steps[i].minute / 1440.0)); ++day) {
            const double start = day * 1440.0;
            const double end = start + 1440.0;
            days[day].above += std::max(0.0, std::min(t.upTo, end) - std::max(t.upFrom, start));
            days[day].direct += std::max(0.0, std::min(t.sunTo, end) - std::max(t.sunFrom, start));
        }
    }
    std::size_t run = steps.size();
    while (run > 0 && steps[run - 1].elevation > 0.0) --run;
    if (run != 0 || steps.back().hour - steps[run].hour < 23 || steps.back().minute - steps[run].minute >= 1440.0) {
        return days;
    }
    Step again = steps[run];
    again.minute += 1440.0;
    const PairTimes t = timesOf(steps.back(), again);
    DaySums& last = days[static_cast<int>(std::floor(steps.back().minute / 1440.0))];
    last.above += t.upTo - t.upFrom;
    last.direct += std::max(0.0, t.sunTo - t.sunFrom);
    return days;
}

TEST(SunHours, DirectSunNeverExceedsTheTimeUpAndEachDayHasItsShareOfEveryPair) {
    // Ridges at the north and the south, a notch in the east and a low west.
    const companion::HorizonProfile ridges({{0, 9}, {40, 2}, {90, 0}, {95, 12}, {180, 25}, {270, 1}, {340, 6}});
    const struct {
        int first, last;
        const char* why;
    } ranges[] = {
        {0, 23, "a day"},
        {12, 35, "noon to noon"},
        {0, 24, "a day and the next midnight"},
        {-6, 41, "three days from the evening before"},
    };
    int reports = 0;
    // Solar midnight at 23:22, or at 0:15, where at 66.5 N in June the sun
    // dips below the horizon for some half an hour in the report's first hour.
    for (const double latitude : {60.0, 66.5, 66.56, 69.65, 78.2, 89.5, -69.65}) {
        for (const double declination : {23.44, 12.0, 0.0, -18.0}) {
            for (const double noon : {11.37, 12.25}) {
                const SkySun sun{latitude, declination, noon};
                for (const auto& range : ranges) {
                    for (int step = 1; step <= 60; ++step) {
                        for (const companion::HorizonProfile* profile :
                             {&ridges, (const companion::HorizonProfile*)nullptr}) {
                            const std::vector<report::ReportRow> rows = rowsOf(sun, range.first, range.last, step);
                            const report::ReportHeading heading = headingAt(latitude);
                            chart::DayCollector collector(profile);
                            collector.beginReport(heading);
                            std::vector<Step> steps;
                            for (const report::ReportRow& row : rows) {
                                ASSERT_TRUE(collector.add(row));
                                const double elevation = 90.0 - row.zenith->degrees();
                                const double bearing = latitude < 0.0 ? std::fmod(540.0 - row.azimuth->degrees(), 360.0)
                                                                      : row.azimuth->degrees();
                                const double skyline = profile ? std::max(0.0, profile->elevationAt(bearing)) : 0.0;
                                steps.push_back(
                                    {*row.hour, *row.hour * 60.0 + *row.minute, elevation, elevation - skyline});
                            }
                            collector.finish();
                            ++reports;
                            const std::map<int, DaySums> expected = expectedDays(steps);
                            const std::string why = "latitude " + std::to_string(latitude) + ", declination " +
                                                    std::to_string(declination) + ", noon " + std::to_string(noon) +
                                                    ", " + range.why + ", step " + std::to_string(step) +
                                                    (profile ? ", ridges" : ", open");
                            ASSERT_EQ(collector.days().size(), expected.size()) << why;
                            for (const chart::SkyDay& day : collector.days()) {
                                const double above = chart::minutesOfSun(day, false);
                                const double direct = chart::minutesOfSun(day, true);
                                ASSERT_LE(direct, above) << why << ", " << day.name;
                                ASSERT_LE(above, 1440.0) << why << ", " << day.name;
                                const DaySums& sums = expected.at(day.later);
                                ASSERT_NEAR(above, sums.above, 1e-6) << why << ", " << day.name;
                                ASSERT_NEAR(direct, sums.direct, 1e-6) << why << ", " << day.name;
                                if (!profile) {
                                    ASSERT_EQ(direct, above) << why << ": open sky, direct sun is the sun up";
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(reports, 7 * 4 * 2 * 4 * 60 * 2);
}

// A report edited by hand that steps back in time (hours 0, 12, 6, 23 of a
// polar day) counts each stretch of the day once: 0:00 to 12:00, then only
// 12:00 to 23:00 of the pair from 6:00, and the turn is not closed.
TEST(SunHours, AReportSteppingBackInTimeCountsNoStretchTwice) {
    const std::vector<report::ReportRow> hourly = rowsOf(SkySun{69.65, 23.44, 11.37}, 0, 23, 60);
    chart::DayCollector collector;
    collector.beginReport(headingAt(69.65));
    for (const std::size_t hour : {0u, 12u, 6u, 23u}) ASSERT_TRUE(collector.add(hourly[hour]));
    collector.finish();
    ASSERT_EQ(collector.days().size(), 1u);
    EXPECT_DOUBLE_EQ(chart::minutesOfSun(collector.days()[0], false), 23 * 60.0);
}

// A polar day: every calendar day of the report counted once, a day whose
// steps reach every hour 24 h, noon to noon 12 h on each day, and each
// marked as the sun staying up where the run spans some of its time.
TEST(SunHours, APolarDayIsTwentyFourHoursAndNoonToNoonStaysUpOnBothDays) {
    const SkySun sun{69.65, 23.44, 11.37};
    const struct {
        int first, last, step;
        std::vector<double> hours;  // of each day, minutes
        std::vector<bool> up;
        const char* why;
    } cases[] = {
        {0, 24, 15, {1440.0, 45.0}, {true, true}, "0:00 to 24:45: the first day whole, the second what its steps span"},
        {0, 23, 15, {1440.0}, {true}, "0:00 to 23:45, and 23:45 round to 0:00"},
        {0, 23, 60, {1440.0}, {true}, "hourly, 23:00 round to 0:00"},
        {12, 35, 15, {720.0, 720.0}, {true, true}, "noon to midnight, and midnight to 11:45 and round to noon"},
        {12, 35, 60, {720.0, 720.0}, {true, true}, "hourly, noon to 11:00 and round to noon"},
        {12, 33, 60, {720.0, 540.0}, {false, false}, "noon to 9:00: not every hour of the clock, nothing closed"},
        {0, 24, 60, {1440.0, 0.0}, {true, false}, "hourly to 24:00: of the next day only its 0:00, saying nothing"},
        {1, 24, 60, {1380.0, 60.0}, {true, true}, "1:00 to 24:00, and 0:00 round to 1:00 in the next day"},
    };
    for (const auto& c : cases) {
        chart::DayCollector collector;
        collector.beginReport(headingAt(69.65));
        for (const report::ReportRow& row : rowsOf(sun, c.first, c.last, c.step)) ASSERT_TRUE(collector.add(row));
        collector.finish();
        ASSERT_EQ(collector.days().size(), c.hours.size()) << c.why;
        for (std::size_t i = 0; i < c.hours.size(); ++i) {
            EXPECT_DOUBLE_EQ(chart::minutesOfSun(collector.days()[i], false), c.hours[i]) << c.why << ", day " << i;
            EXPECT_EQ(chart::sunStaysUp(collector.days()[i]), c.up[i]) << c.why << ", day " << i;
        }
    }
}

}  // namespace
