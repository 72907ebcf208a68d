// The year diagram's parts that need no drawing: each day's style, the days
// --paths chooses, the hour lines as each hour's figure-of-eight over every
// day given, and the key's lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/analemma_lines.h"
#include "chart/crossing_key.h"
#include "chart/day_styles.h"
#include "chart/path_days.h"
#include "chart/sky_model.h"

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

Rgb rgb(std::string_view colour) {
    EXPECT_EQ(colour.size(), 7u) << colour;
    const auto channel = [&](std::size_t at) { return std::stoi(std::string(colour.substr(at, 2)), nullptr, 16); };
    return {channel(1), channel(3), channel(5)};
}

// A rough distance between two colours as the eye weighs them (the
// "redmean" weighting of the channels): 0 to about 765.
double apart(Rgb a, Rgb b) {
    const double mean = (a.red + b.red) / 2.0;
    const double r = a.red - b.red;
    const double g = a.green - b.green;
    const double bl = a.blue - b.blue;
    return std::sqrt((2.0 + mean / 256.0) * r * r + 4.0 * g * g + (2.0 + (255.0 - mean) / 256.0) * bl * bl);
}

TEST(DayStyles, TwelveDaysDifferInColourAndNoTwoOfMoreShareColourAndDash) {
    std::set<std::string_view> colours;
    for (std::size_t i = 0; i < chart::kDistinctDayStyles; ++i) colours.insert(chart::dayStyle(i).colour);
    EXPECT_EQ(colours.size(), 12u) << "twelve days of a year diagram, twelve colours";
    // Far enough apart to be told apart: the nearest two of the palette
    // (two of the eight colours a chart had before) are 104 apart, and none
    // of the four added comes nearer to any other (a near copy of one would
    // be under 50).
    for (std::size_t i = 0; i < chart::kDistinctDayStyles; ++i) {
        for (std::size_t j = i + 1; j < chart::kDistinctDayStyles; ++j) {
            EXPECT_GT(apart(rgb(chart::dayStyle(i).colour), rgb(chart::dayStyle(j).colour)), 100.0)
                << "days " << i + 1 << " and " << j + 1;
        }
        EXPECT_LT(apart(rgb(chart::dayStyle(i).colour), rgb("#ffffff")), 700.0) << "day " << i + 1 << " shows on white";
    }
    // Neighbours in the legend (January and February) differ in dash too.
    for (std::size_t i = 0; i + 1 < chart::kDistinctDayStyles; ++i) {
        EXPECT_NE(chart::dayStyle(i).dash, chart::dayStyle(i + 1).dash) << "days " << i + 1 << " and " << i + 2;
    }
    std::set<std::pair<std::string_view, std::string_view>> styles;
    const std::size_t many = chart::kDistinctDayStyles * chart::kDayDashes.size();
    for (std::size_t i = 0; i < many; ++i) styles.insert({chart::dayStyle(i).colour, chart::dayStyle(i).dash});
    EXPECT_EQ(styles.size(), many) << "past twelve days the colours come round with another dash";
    EXPECT_EQ(chart::dayStyle(0).colour, "#d95f02") << "a chart of one day keeps its colour";
    EXPECT_EQ(chart::dashArray(chart::dayStyle(0)), "none") << "and its solid line";
    EXPECT_EQ(chart::dashArray(chart::dayStyle(1)), "7 3");
}

chart::SkyDay dayOf(int year, int dayOfYear, companion::ReportClock clock = companion::ReportClock::winter) {
    chart::SkyDay day;
    day.year = year;
    day.dayOfYear = dayOfYear;
    day.clock = clock;
    return day;
}

TEST(PathDays, EachFormChoosesItsDaysAndAnythingElseIsRefused) {
    struct Case {
        const char* list;
        std::vector<int> chosenDays;  // of 1996, a leap year
    };
    // 1996: 21 January is day 21, 21 June day 173, 29 February day 60, 31 March day 91, 31 December day 366.
    const Case cases[] = {
        {"21", {21, 52, 81, 112, 142, 173, 203, 234, 265, 295, 326, 356}},
        {"06-21,12-21", {173, 356}},
        {"02-29", {60}},
        {"31", {31, 91, 152, 213, 244, 305, 366}},
        {"1,06-21", {1, 32, 61, 92, 122, 153, 173, 183, 214, 245, 275, 306, 336}},
        {"6-1", {153}},
    };
    for (const Case& c : cases) {
        const std::optional<chart::PathDays> choice = chart::readPathDays(c.list);
        ASSERT_TRUE(choice) << c.list;
        std::vector<int> chosen;
        for (int d = 1; d <= 366; ++d) {
            if (chart::chosen(*choice, dayOf(1996, d))) chosen.push_back(d);
        }
        EXPECT_EQ(chosen, c.chosenDays) << c.list;
    }
    EXPECT_TRUE(chart::chosen(*chart::readPathDays("21"), dayOf(1997, 172))) << "21 June 1997, day 172";
    chart::SkyDay unknownYear = dayOf(1996, 21);
    unknownYear.year.reset();
    EXPECT_FALSE(chart::chosen(*chart::readPathDays("21"), unknownYear)) << "a day of no known date";
    for (const char* bad : {"", "0", "32", "13-01", "00-10", "02-30", "04-31", "x", "21,", ",21", "1-2-3", "+5", "021",
                            "06-", "-06", "6 ", "06-21;12-21"}) {
        EXPECT_FALSE(chart::readPathDays(bad)) << '"' << bad << '"';
    }
}

chart::PathPoint pointAt(int hour, int minute, double zenith, double bearing) {
    chart::PathPoint point;
    point.hour = hour;
    point.minute = minute;
    point.zenith = report::Hundredths{static_cast<int>(std::lround(zenith * 100))};
    point.bearing = report::Hundredths{static_cast<int>(std::lround(bearing * 100))};
    return point;
}

// A day whose sun is up from `rise` to `set` o'clock, a point each half
// hour, at a place that tells its day and hour apart.
chart::SkyDay upDay(int dayOfYear, int rise, int set, companion::ReportClock clock = companion::ReportClock::winter) {
    chart::SkyDay day = dayOf(1996, dayOfYear, clock);
    std::vector<chart::PathPoint> piece;
    for (int hour = rise; hour <= set; ++hour) {
        for (const int minute : {0, 30}) piece.push_back(pointAt(hour, minute, 80.0 - dayOfYear / 10.0, hour * 10.0));
    }
    day.pieces.push_back(piece);
    return day;
}

// The place of a day's point on the hour.
chart::SkyPoint hourPlace(const chart::SkyDay& day, int hour) {
    for (const chart::PathPoint& point : day.pieces.front()) {
        if (point.hour == hour && point.minute == 0) return point.place();
    }
    ADD_FAILURE() << "no point at " << hour;
    return {};
}

TEST(AnalemmaLines, EachHourPassesThroughThatHourOfEveryDayInCalendarOrder) {
    // A year of days given out of order, the sun up 6 to 18 in summer
    // (days 100 to 250) and 8 to 16 otherwise.
    std::vector<chart::SkyDay> days;
    for (int d = 366; d >= 1; --d) days.push_back(d >= 100 && d <= 250 ? upDay(d, 6, 18) : upDay(d, 8, 16));
    const std::vector<chart::HourLine> lines = chart::analemmaLines(days);
    std::map<int, std::vector<const chart::HourLine*>> byHour;
    for (const chart::HourLine& line : lines) byHour[line.hour].push_back(&line);
    EXPECT_EQ(byHour.size(), 13u) << "hours 6 to 18";
    for (int hour = 8; hour <= 16; ++hour) {
        ASSERT_EQ(byHour[hour].size(), 1u) << hour;
        const chart::HourLine& line = *byHour[hour].front();
        ASSERT_EQ(line.places.size(), 367u) << hour << ": every day, closed back to the first";
        for (int d = 1; d <= 366; ++d) {
            const chart::SkyPoint want = hourPlace(days[366 - d], hour);
            EXPECT_EQ(line.places[d - 1].zenith, want.zenith) << hour << " day " << d;
            EXPECT_EQ(line.places[d - 1].bearing, want.bearing) << hour << " day " << d;
        }
        EXPECT_EQ(line.places.back().zenith, line.places.front().zenith) << "the loop closed";
        EXPECT_TRUE(line.labelled);
    }
    // 7 o'clock is up from day 100 to day 250 only: one run of those days, not closed, not across the winter.
    ASSERT_EQ(byHour[7].size(), 1u);
    EXPECT_EQ(byHour[7].front()->places.size(), 151u);
    EXPECT_EQ(byHour[7].front()->places.front().zenith, hourPlace(days[366 - 100], 7).zenith);
    EXPECT_EQ(byHour[7].front()->places.back().zenith, hourPlace(days[366 - 250], 7).zenith);
}

TEST(AnalemmaLines, TheLineBreaksWhereTheHourIsDarkAndIsLabelledOnceAndClocksStayApart) {
    // Hour 7 up in three stretches of the year (days 1 to 50, 120 to 200,
    // 300 to 366: the line starts on 1 January, after the longest gap,
    // which is none here, every day given), and a lone day (250) that no
    // other joins.
    std::vector<chart::SkyDay> days;
    for (int d = 1; d <= 366; ++d) {
        const bool up = d <= 50 || d >= 300 || (d >= 120 && d <= 200) || d == 250;
        days.push_back(up ? upDay(d, 7, 17) : upDay(d, 8, 17));
    }
    days.push_back(upDay(172, 7, 18, companion::ReportClock::summer));
    days.push_back(upDay(173, 7, 18, companion::ReportClock::summer));
    std::vector<const chart::HourLine*> seven;
    std::vector<const chart::HourLine*> summer;
    const std::vector<chart::HourLine> lines = chart::analemmaLines(days);
    for (const chart::HourLine& line : lines) {
        if (line.clock == companion::ReportClock::summer) summer.push_back(&line);
        else if (line.hour == 7) seven.push_back(&line);
    }
    ASSERT_EQ(seven.size(), 3u) << "days 1-50, 120-200, 300-366; day 250 alone is no line";
    EXPECT_EQ(seven[0]->places.size(), 50u);
    EXPECT_EQ(seven[1]->places.size(), 81u);
    EXPECT_EQ(seven[2]->places.size(), 67u);
    EXPECT_TRUE(seven[0]->labelled);
    EXPECT_FALSE(seven[1]->labelled);
    EXPECT_FALSE(seven[2]->labelled);
    EXPECT_EQ(summer.size(), 12u) << "the summer-time days' hours 7 to 18, joined only to each other";
    for (const chart::HourLine* line : summer) EXPECT_EQ(line->places.size(), 2u);
}

TEST(CrossingKey, EachLineNamesItsDayKindTimeAndBearing) {
    std::vector<chart::SkyDay> days{dayOf(1996, 173), dayOf(1996, 356, companion::ReportClock::summer)};
    days[0].name = "21 June 1996, day 173";
    days[1].name = "21 December 1996, day 356";
    // {rising, bearing, clock minutes}
    days[0].crossings = {{true, 58.71, 4.0 * 60 + 36.2}, {false, 301.3, 19.0 * 60 + 27.4}};
    days[1].crossings = {{true, 121.0, 7.0 * 60 + 24.0},
                         {false, 200.0, 12.0 * 60},
                         {true, 210.0, 13.0 * 60},
                         {false, 359.6, 16.0 * 60 + 33.0}};
    std::vector<chart::KeyedCrossing> keyed;
    for (std::size_t d = 0; d < days.size(); ++d) {
        for (const chart::HorizonCrossing& crossing : days[d].crossings) keyed.push_back({d, crossing, std::nullopt});
    }
    std::vector<std::string> plain;
    std::vector<std::string> shaded;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        plain.push_back(chart::keyLine(i, keyed[i], days, false, false));
        shaded.push_back(chart::keyLine(i, keyed[i], days, true, true));
    }
    EXPECT_EQ(plain[0], "[1] 21 June 1996, day 173: sunrise 4:36, 59\xC2\xB0");
    EXPECT_EQ(plain[1], "[2] 21 June 1996, day 173: sunset 19:27, 301\xC2\xB0");
    EXPECT_EQ(plain[5], "[6] 21 December 1996, day 356: sunset 16:33, 0\xC2\xB0") << "359.6 is north, 0";
    EXPECT_EQ(shaded[0], "[1] 21 June 1996, day 173, winter time: first direct sun 4:36, 59\xC2\xB0");
    EXPECT_EQ(shaded[1], "[2] 21 June 1996, day 173, winter time: last direct sun 19:27, 301\xC2\xB0");
    EXPECT_EQ(shaded[3], "[4] 21 December 1996, day 356, summer time: behind the skyline 12:00, 200\xC2\xB0");
    EXPECT_EQ(shaded[4], "[5] 21 December 1996, day 356, summer time: out of the skyline 13:00, 210\xC2\xB0");

    // Laid out in columns that stay inside the picture, one line apart, none on another.
    const chart::KeyLayout layout = chart::keyLayout(keyed, days, true, true, 700.0);
    ASSERT_EQ(layout.at.size(), keyed.size());
    std::set<std::pair<double, double>> places;
    for (const chart::ChartPoint& at : layout.at) places.insert({at.x, at.y});
    EXPECT_EQ(places.size(), keyed.size());
    for (const chart::ChartPoint& at : layout.at) {
        EXPECT_GT(at.y, layout.titleBaseline);
        EXPECT_LT(at.y, 700.0 + layout.height);
    }
    EXPECT_EQ(chart::keyLayout({}, days, false, false, 700.0).height, 0.0) << "no key: the picture as it was";
}

}  // namespace
