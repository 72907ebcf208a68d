// solargeom-chart --months, the built program: reports written by hand
// whose hours follow from the rules by hand (the sun straight in time
// between two steps: a sunrise halfway between zenith angles of 95 and 85,
// direct sun where the height above a flat skyline of 10 degrees passes 0),
// drawn as bars whose figures and heights are those hours, with a plane its
// figures worked out by hand too; the whole chart compared byte for byte
// with the one kept beside this file; the bars and the plane's figures
// against solargeom-table --months over the same reports; and every refusal
// with its message, status 2 and nothing written.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/report/report_text.h"
#include "tests/support/process_runner.h"
#include "tests/support/xml_reader.h"

namespace {

using e2e::chartProgram;
using reporttest::HeadingText;
using testsupport::ProgramOutcome;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
const std::string kKept = std::string(SOLARGEOM_SOURCE) + "/tests/e2e/months/";

std::string row(int hour, double zenith, double azimuth = 180.0) {
    char text[32];
    std::snprintf(text, sizeof text, "%4d%5d%8.2f%8.2f", hour, 0, zenith, azimuth);
    return text;
}

HeadingText site(const std::string& name, const std::string& latitude, const std::string& day) {
    HeadingText heading;
    heading.siteName = name;
    heading.latitude = latitude;
    heading.day = day;
    heading.season = "WINTER";
    return heading;
}

// A June day of a field at 40 N: up from 5:30 (95 -> 85 at 5 and 6) to
// 18:30, 13 h; over a flat skyline of 10 degrees, direct from 6 h 6/11 (-5 ->
// +50 above it from 6 to 12) to 18 h - 6/11: 12 - 12/11 h = 10.909 h.
std::string juneDay(const std::string& day) {
    return reporttest::reportText(site("Test Field", " 40.00", day),
                                  {row(5, 95), row(6, 85), row(12, 30), row(18, 85), row(19, 95)});
}

// A December day: up from 7:30 to 16:30, 9 h; direct from 8 h + 4 h 8/28
// (-8 -> +20 above the skyline from 8 to 12) to 16 h less as much: 8 - 8/7 h
// = 5.714 h.
std::string decemberDay() {
    return reporttest::reportText(site("Test Field", " 40.00", "356"),
                                  {row(7, 92), row(8, 88), row(12, 60), row(16, 88), row(17, 92)});
}

// Every hour of the clock with the sun at `zenith`: a polar day (24 h) or night (0 h).
std::string polarDay(const std::string& day, double zenith) {
    std::vector<std::string> rows;
    for (int hour = 0; hour < 24; ++hour) rows.push_back(row(hour, zenith));
    return reporttest::reportText(site("Polar Camp", " 78.00", day), rows);
}

void writeReports(const TempDir& dir) {
    writeFile(dir.file("jun20.txt"), juneDay("172"));
    writeFile(dir.file("jun21.txt"), juneDay("173"));
    writeFile(dir.file("dec21.txt"), decemberDay());
    writeFile(dir.file("polar-jun.txt"), polarDay("172", 80.0));
    writeFile(dir.file("polar-dec.txt"), polarDay("356", 100.0));
    writeFile(dir.file("flat.txt"), "# a flat skyline 10 degrees high\n0 10\n180 10\n");
    writeFile(dir.file("old.svg"), "old chart");
}

// data-hours of the bars of class `cls` of panel `site`, by month.
std::vector<std::pair<std::string, std::string>> barHours(const charttest::XmlDocument& svg, const std::string& cls,
                                                          const std::string& site) {
    std::vector<std::pair<std::string, std::string>> bars;
    for (const charttest::XmlElement* rect : svg.withClass("rect", cls)) {
        if (rect->attributes.at("data-site") == site) {
            bars.emplace_back(rect->attributes.at("data-month"), rect->attributes.at("data-hours"));
        }
    }
    return bars;
}

std::vector<std::string> figures(const charttest::XmlDocument& svg, const std::string& rowName,
                                 const std::string& site) {
    std::vector<std::string> texts;
    for (const charttest::XmlElement* text : svg.withClass("text", "figure")) {
        if (text->attributes.at("data-row") == rowName && text->attributes.at("data-site") == site) {
            texts.push_back(text->text);
        }
    }
    return texts;
}

using Bars = std::vector<std::pair<std::string, std::string>>;
const std::string kNone = "\xE2\x80\x93";
// June to December: the months between keep their places, empty.
const std::vector<std::string> kMonthNames{"Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

TEST(ChartMonths, TwoSitesBarsAreTheirHoursADay) {
    TempDir dir;
    writeReports(dir);
    const std::vector<std::string> reports{"jun20.txt", "polar-jun.txt", "jun21.txt", "dec21.txt", "polar-dec.txt"};
    std::vector<std::string> toFile{"--months", "-o", "months.svg"};
    toFile.insert(toFile.end(), reports.begin(), reports.end());
    const ProgramOutcome written = chartProgram(toFile, dir.path());
    ASSERT_TRUE(written.exitedWith(0)) << written.describe() << written.standardError;
    EXPECT_EQ(written.standardOutput, "");
    EXPECT_EQ(written.standardError, "");
    std::vector<std::string> toOutput{"--months"};
    toOutput.insert(toOutput.end(), reports.begin(), reports.end());
    const ProgramOutcome shown = chartProgram(toOutput, dir.path());
    ASSERT_TRUE(shown.exitedWith(0)) << shown.describe();
    const std::string svg = readFile(dir.file("months.svg"));
    EXPECT_TRUE(shown.standardOutput == svg) << "the same chart either way";

    const charttest::XmlDocument chart = charttest::readXml(svg);
    // The field: June two days of 13 h, December one of 9 h; the camp: a polar day and a polar night.
    EXPECT_EQ(barHours(chart, "hours-up", "1"), (Bars{{"1996-06", "13.00"}, {"1996-12", "9.00"}}));
    EXPECT_EQ(barHours(chart, "hours-up", "2"), (Bars{{"1996-06", "24.00"}, {"1996-12", "0.00"}}));
    EXPECT_TRUE(chart.withClass("rect", "direct-sun").empty()) << "no horizon profile: the hours up only";
    EXPECT_EQ(figures(chart, "month", "1"), kMonthNames);
    EXPECT_EQ(figures(chart, "hours-up", "1"),
              (std::vector<std::string>{"13.0", kNone, kNone, kNone, kNone, kNone, "9.0"}));
    EXPECT_EQ(figures(chart, "days", "1"), (std::vector<std::string>{"2", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(figures(chart, "hours-up", "2"),
              (std::vector<std::string>{"24.0", kNone, kNone, kNone, kNone, kNone, "0.0"}));
    EXPECT_EQ(chart.withClass("text", "title")[0]->text, "Sun hours by month at Test Field and Polar Camp");
    const auto headings = chart.withClass("text", "panel-heading");
    ASSERT_EQ(headings.size(), 2U);
    EXPECT_EQ(headings[0]->text, "Test Field, 40.00\xC2\xB0 N, 75.00\xC2\xB0 W");
    EXPECT_EQ(headings[1]->text, "Polar Camp, 78.00\xC2\xB0 N, 75.00\xC2\xB0 W");
    // The axis reaches the polar day's 24 h: each bar's height is its share of it.
    const auto up = chart.withClass("rect", "hours-up");
    EXPECT_NEAR(up[0]->number("height") / up[2]->number("height"), 13.0 / 24.0, 0.0001);
    // Every byte as kept: the chart the values above are of.
    EXPECT_TRUE(svg == readFile(kKept + "two_sites.svg")) << "the chart differs from tests/e2e/months/two_sites.svg";
}

TEST(ChartMonths, OverAHorizonTheDirectSunInsideEachBar) {
    TempDir dir;
    writeReports(dir);
    const ProgramOutcome outcome = chartProgram(
        {"--months", "--horizon", "flat.txt", "-o", "months.svg", "jun20.txt", "jun21.txt", "dec21.txt"}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    const std::string svg = readFile(dir.file("months.svg"));
    const charttest::XmlDocument chart = charttest::readXml(svg);
    EXPECT_EQ(barHours(chart, "hours-up", "1"), (Bars{{"1996-06", "13.00"}, {"1996-12", "9.00"}}));
    // 12 - 12/11 = 10.909 h and 8 - 8/7 = 5.714 h.
    EXPECT_EQ(barHours(chart, "direct-sun", "1"), (Bars{{"1996-06", "10.91"}, {"1996-12", "5.71"}}));
    EXPECT_EQ(figures(chart, "direct-sun", "1"),
              (std::vector<std::string>{"10.9", kNone, kNone, kNone, kNone, kNone, "5.7"}));
    EXPECT_TRUE(svg == readFile(kKept + "horizon.svg")) << "the chart differs from tests/e2e/months/horizon.svg";
}

// A report with no time step holds no day: its site keeps its panel, empty,
// and a chart of no month says so.
TEST(ChartMonths, AReportWithoutStepsKeepsItsSitesPanelEmpty) {
    TempDir dir;
    writeReports(dir);
    writeFile(dir.file("empty.txt"), reporttest::reportText(site("Test Field", " 40.00", "172"), {}));
    const ProgramOutcome both = chartProgram({"--months", "-o", "both.svg", "empty.txt", "polar-jun.txt"}, dir.path());
    ASSERT_TRUE(both.exitedWith(0)) << both.describe() << both.standardError;
    const charttest::XmlDocument chart = charttest::readXml(readFile(dir.file("both.svg")));
    EXPECT_EQ(chart.withClass("text", "panel-heading").size(), 2U);
    EXPECT_EQ(barHours(chart, "hours-up", "1"), Bars{});
    EXPECT_EQ(figures(chart, "days", "1"), std::vector<std::string>{"0"});
    EXPECT_EQ(barHours(chart, "hours-up", "2"), (Bars{{"1996-06", "24.00"}}));
    const ProgramOutcome none = chartProgram({"--months", "-o", "none.svg", "empty.txt"}, dir.path());
    ASSERT_TRUE(none.exitedWith(0)) << none.describe();
    const charttest::XmlDocument nothing = charttest::readXml(readFile(dir.file("none.svg")));
    const auto notes = nothing.withClass("text", "note");
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back()->text, "No report holds a day with a time step: there is no month to draw.");
    EXPECT_TRUE(nothing.withClass("text", "figure").empty());
}

// The table's --months lines (CSV) without their header, each split at its commas.
std::vector<std::vector<std::string>> tableMonths(const std::vector<std::string>& arguments, const TempDir& dir) {
    testsupport::ProgramRun run;
    run.program = SOLARGEOM_TABLE_BINARY;
    run.arguments = arguments;
    run.workingDirectory = dir.path();
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    std::vector<std::vector<std::string>> lines;
    std::size_t start = outcome.standardOutput.find('\n') + 1;  // past the header
    while (start < outcome.standardOutput.size()) {
        const std::size_t end = outcome.standardOutput.find('\n', start);
        std::vector<std::string> fields;
        for (std::size_t at = start; at <= end;) {
            const std::size_t comma = std::min(outcome.standardOutput.find(',', at), end);
            fields.push_back(outcome.standardOutput.substr(at, comma - at));
            at = comma + 1;
        }
        lines.push_back(fields);
        start = end + 1;
    }
    return lines;
}

// The bars' data-hours of panel `site` and `month` ("1996-06"), or empty.
std::string barOf(const charttest::XmlDocument& svg, const std::string& cls, const std::string& site,
                  const std::string& month) {
    for (const auto& [at, hours] : barHours(svg, cls, site)) {
        if (at == month) return hours;
    }
    return {};
}

// The chart's bars and days and the table's months of the same reports: one
// computation, so that each bar is the table's hours over its days (to the
// rounding of the two: the table's sum to 2 decimals, the bar's mean to 2).
TEST(ChartMonths, TheBarsAreTheTablesMonths) {
    TempDir dir;
    std::vector<std::string> reports;
    std::vector<std::string> farm;
    for (const int day : {5, 21, 52, 80, 111, 141, 172, 173, 202, 233, 264, 294, 325, 355}) {
        const std::string d = std::to_string(day);
        e2e::solargeomReport(dir, "1996 0 'Sample Farm' -5 40 -75 " + d + " 0 23 30", "farm" + d + ".txt");
        e2e::solargeomReport(dir, "1996 0 'Tromso' 1 69.65 18.96 " + d + " 0 23 30", "tromso" + d + ".txt");
        reports.push_back("farm" + d + ".txt");
        reports.push_back("tromso" + d + ".txt");
        farm.push_back("farm" + d + ".txt");
    }
    writeFile(dir.file("horizon.txt"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt"));
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> reports;
        const char* why;
    };
    const Case cases[] = {{{"--months"}, reports, "two sites, the polar night and day among them"},
                          {{"--months", "--horizon", "horizon.txt"}, farm, "over a profile"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), c.reports.begin(), c.reports.end());
        const std::vector<std::vector<std::string>> table = tableMonths(arguments, dir);
        arguments.insert(arguments.begin() + 1, {"-o", "months.svg"});
        const ProgramOutcome drawn = chartProgram(arguments, dir.path());
        ASSERT_TRUE(drawn.exitedWith(0)) << drawn.describe() << drawn.standardError;
        const charttest::XmlDocument chart = charttest::readXml(readFile(dir.file("months.svg")));
        ASSERT_EQ(table.size(), 12U * (c.reports.size() == farm.size() ? 1 : 2));
        std::vector<std::string> sites;
        for (const std::vector<std::string>& line : table) {
            // site,year,month,days,missing_days,hours_up[,direct_sun_hours,direct_sun_share]
            if (std::find(sites.begin(), sites.end(), line[0]) == sites.end()) sites.push_back(line[0]);
            const std::string site = std::to_string(sites.size());
            const std::string month = line[1] + "-" + (line[2].size() < 2 ? "0" : "") + line[2];
            const double days = std::stod(line[3]);
            const double tolerance = 0.0051 + 0.0051 / days;
            EXPECT_NEAR(std::stod(barOf(chart, "hours-up", site, month)), std::stod(line[5]) / days, tolerance)
                << line[0] << " " << month;
            if (line.size() > 6) {
                EXPECT_NEAR(std::stod(barOf(chart, "direct-sun", site, month)), std::stod(line[6]) / days, tolerance)
                    << line[0] << " " << month;
            }
            const std::vector<std::string> dayFigures = figures(chart, "days", site);
            const int slot = std::stoi(line[2]) - 1;  // every run here is January to December
            EXPECT_EQ(dayFigures.at(static_cast<std::size_t>(slot)), line[3]) << line[0] << " " << month;
        }
    }
}

// A data file of whole days, hours 0 to 24: each report's last step, 24:00,
// is 0:00 of the next day, a lone step that spans none of its time. Forty
// such reports, as solargeom-days makes them, are the 31 days of January
// 1996 and 9 of February (29 days, 1996 being a leap year), each day once:
// no report's lone step collides with the next report's day.
TEST(ChartMonths, WholeDayReportsOfHours0To24MadeByTheDaysProgramCountEachDayOnce) {
    TempDir dir;
    writeFile(dir.file("full.dat"), "1996 0 'Test Site' -5 40 -75 1 0 24 60\n");
    std::filesystem::create_directory(dir.file("fy"));
    testsupport::ProgramRun days;
    days.program = SOLARGEOM_DAYS_BINARY;
    days.arguments = {"--last", "40", "full.dat", "fy"};
    days.workingDirectory = dir.path();
    days.timeout = std::chrono::seconds(120);
    const ProgramOutcome made = runProgram(days);
    ASSERT_TRUE(made.exitedWith(0)) << made.describe() << made.standardError;
    std::vector<std::string> reports;
    for (int day = 1; day <= 40; ++day) {
        reports.push_back("fy/full-" + std::string(day < 10 ? "00" : "0") + std::to_string(day) + ".txt");
    }

    std::vector<std::string> arguments{"--months"};
    arguments.insert(arguments.end(), reports.begin(), reports.end());
    const std::vector<std::vector<std::string>> months = tableMonths(arguments, dir);
    // site,year,month,days,missing_days,hours_up
    ASSERT_EQ(months.size(), 2U) << "no line for 10 February, which only the last report's lone step touches";
    EXPECT_EQ(std::vector<std::string>(months[0].begin(), months[0].begin() + 5),
              (std::vector<std::string>{"Test Site", "1996", "1", "31", "0"}));
    EXPECT_EQ(std::vector<std::string>(months[1].begin(), months[1].begin() + 5),
              (std::vector<std::string>{"Test Site", "1996", "2", "9", "20"}));

    // --days keeps a line for each calendar day of each report, the lone
    // step's day too, with no time up: January's hours are the sum of its days'.
    arguments.front() = "--days";
    const std::vector<std::vector<std::string>> lines = tableMonths(arguments, dir);
    ASSERT_EQ(lines.size(), 2 * reports.size());
    double january = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // site,date,clock,sunrise,sunrise_bearing,sunset,sunset_bearing,noon,noon_elevation,hours_up,...
        if (i % 2 == 1) {
            EXPECT_EQ(lines[i][9], "0.00") << lines[i][1] << ": the lone step at 0:00";
        }
        if (lines[i][1].starts_with("1996-01-")) january += std::stod(lines[i][9]);
    }
    EXPECT_NEAR(std::stod(months[0][5]), january, 31 * 0.005 + 0.005) << "the days' hours rounded to 0.01 each";

    arguments.front() = "--months";
    arguments.insert(arguments.begin() + 1, {"-o", "months.svg"});
    const ProgramOutcome drawn = chartProgram(arguments, dir.path());
    ASSERT_TRUE(drawn.exitedWith(0)) << drawn.describe() << drawn.standardError;
    EXPECT_EQ(drawn.standardError, "");
    const charttest::XmlDocument chart = charttest::readXml(readFile(dir.file("months.svg")));
    EXPECT_EQ(figures(chart, "days", "1"), (std::vector<std::string>{"31", "9"}));
    EXPECT_NEAR(std::stod(barOf(chart, "hours-up", "1", "1996-01")), std::stod(months[0][5]) / 31,
                0.0051 + 0.0051 / 31);
}

// The figure of row `rowName` of panel `site` under `month`, or null.
const charttest::XmlElement* figureAt(const charttest::XmlDocument& svg, const std::string& rowName,
                                      const std::string& site, const std::string& month) {
    for (const charttest::XmlElement* text : svg.withClass("text", "figure")) {
        const auto& at = text->attributes;
        if (at.at("data-row") == rowName && at.at("data-site") == site && at.at("data-month") == month) return text;
    }
    return nullptr;
}

// The figure's data-value, or empty where it has none.
std::string valueAt(const charttest::XmlDocument& svg, const std::string& rowName, const std::string& site,
                    const std::string& month) {
    const charttest::XmlElement* figure = figureAt(svg, rowName, site, month);
    if (!figure) return "no figure";
    const auto value = figure->attributes.find("data-value");
    return value == figure->attributes.end() ? std::string() : value->second;
}

// The plane's figures by hand. A horizontal plane (--plane 0,0) has the sun
// in front of it exactly while it is up, so its hours are the hours up and
// its direct hours the direct sun; its access is the sum of cos z at the
// steps in direct sun over that at the steps up: in June cos 30 / (cos 85 +
// cos 30 + cos 85) = 0.8324, in December cos 60 / (cos 88 + cos 60 + cos 88)
// = 0.8775. A wall facing north (90,0) never has this sun, always due south,
// in front: 0 hours, and no access at all.
TEST(ChartMonths, ThePlanesFiguresFollowFromItsGeometry) {
    TempDir dir;
    writeReports(dir);
    const std::vector<std::string> reports{"jun20.txt", "jun21.txt", "dec21.txt"};
    std::vector<std::string> flat{"--months", "--horizon", "flat.txt", "--plane", "0,0", "-o", "flat.svg"};
    flat.insert(flat.end(), reports.begin(), reports.end());
    const ProgramOutcome drawn = chartProgram(flat, dir.path());
    ASSERT_TRUE(drawn.exitedWith(0)) << drawn.describe() << drawn.standardError;
    EXPECT_EQ(drawn.standardOutput + drawn.standardError, "");
    const std::string svg = readFile(dir.file("flat.svg"));
    const charttest::XmlDocument chart = charttest::readXml(svg);
    EXPECT_EQ(figures(chart, "plane-hours", "1"),
              (std::vector<std::string>{"13.0", kNone, kNone, kNone, kNone, kNone, "9.0"}));
    EXPECT_EQ(figures(chart, "plane-direct", "1"),
              (std::vector<std::string>{"10.9", kNone, kNone, kNone, kNone, kNone, "5.7"}));
    EXPECT_EQ(figures(chart, "access", "1"),
              (std::vector<std::string>{"83%", kNone, kNone, kNone, kNone, kNone, "88%"}));
    EXPECT_EQ(valueAt(chart, "plane-hours", "1", "1996-06"), "13.00");
    EXPECT_EQ(valueAt(chart, "plane-direct", "1", "1996-06"), "10.91");
    EXPECT_EQ(valueAt(chart, "access", "1", "1996-06"), "0.832");
    EXPECT_EQ(valueAt(chart, "plane-direct", "1", "1996-12"), "5.71");
    EXPECT_EQ(valueAt(chart, "access", "1", "1996-12"), "0.878");
    EXPECT_TRUE(svg == readFile(kKept + "plane.svg")) << "the chart differs from tests/e2e/months/plane.svg";

    std::vector<std::string> wall{"--months", "--horizon", "flat.txt", "--plane", "90,0", "-o", "wall.svg"};
    wall.insert(wall.end(), reports.begin(), reports.end());
    ASSERT_TRUE(chartProgram(wall, dir.path()).exitedWith(0));
    const charttest::XmlDocument behind = charttest::readXml(readFile(dir.file("wall.svg")));
    EXPECT_EQ(figures(behind, "plane-hours", "1"),
              (std::vector<std::string>{"0.0", kNone, kNone, kNone, kNone, kNone, "0.0"}));
    EXPECT_EQ(valueAt(behind, "plane-hours", "1", "1996-06"), "0.00");
    EXPECT_EQ(figures(behind, "access", "1"), std::vector<std::string>(7, kNone));
    EXPECT_EQ(valueAt(behind, "access", "1", "1996-06"), "") << "no access where the sun is never in front";
}

// The chart's plane figures and the table's plane columns of the same
// reports (--months --plane): the same sums, so each hours figure's value
// is the table's hours over the month's days (to the rounding of the two),
// and the access is the table's to the last digit.
TEST(ChartMonths, ThePlanesFiguresAreTheTablesPlaneColumns) {
    TempDir dir;
    std::vector<std::string> reports;
    std::vector<std::string> farm;
    for (const int day : {5, 21, 52, 80, 111, 141, 172, 173, 202, 233, 264, 294, 325, 355}) {
        const std::string d = std::to_string(day);
        e2e::solargeomReport(dir, "1996 0 'Sample Farm' -5 40 -75 " + d + " 0 23 30", "farm" + d + ".txt");
        e2e::solargeomReport(dir, "1996 0 'Tromso' 1 69.65 18.96 " + d + " 0 23 30", "tromso" + d + ".txt");
        reports.push_back("farm" + d + ".txt");
        reports.push_back("tromso" + d + ".txt");
        farm.push_back("farm" + d + ".txt");
    }
    writeFile(dir.file("horizon.txt"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt"));
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> reports;
        const char* why;
    };
    const Case cases[] = {
        {{"--months", "--horizon", "horizon.txt", "--plane", "30,180"}, farm, "a panel over a profile"},
        {{"--months", "--horizon", "horizon.txt", "--plane", "90,0"}, farm, "a wall facing north: months behind it"},
        {{"--months", "--plane", "90,90"}, reports, "a wall facing east at two sites, no profile: its hours only"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), c.reports.begin(), c.reports.end());
        const std::vector<std::vector<std::string>> table = tableMonths(arguments, dir);
        arguments.insert(arguments.begin() + 1, {"-o", "months.svg"});
        const ProgramOutcome drawn = chartProgram(arguments, dir.path());
        ASSERT_TRUE(drawn.exitedWith(0)) << drawn.describe() << drawn.standardError;
        const charttest::XmlDocument chart = charttest::readXml(readFile(dir.file("months.svg")));
        const bool horizon = c.options[1] == "--horizon";
        ASSERT_EQ(table.size(), 12U * (horizon ? 1 : 2));
        std::vector<std::string> sites;
        std::size_t accessSeen = 0;
        for (const std::vector<std::string>& line : table) {
            // site,year,month,days,missing_days,hours_up[,direct_sun_hours,direct_sun_share],plane_hours
            // [,plane_direct_hours,plane_access]
            if (std::find(sites.begin(), sites.end(), line[0]) == sites.end()) sites.push_back(line[0]);
            const std::string site = std::to_string(sites.size());
            const std::string month = line[1] + "-" + (line[2].size() < 2 ? "0" : "") + line[2];
            SCOPED_TRACE(line[0] + " " + month);
            const double days = std::stod(line[3]);
            const double tolerance = 0.0051 + 0.0051 / days;
            const std::size_t plane = horizon ? 8 : 6;
            ASSERT_EQ(line.size(), plane + (horizon ? 3 : 1));
            EXPECT_NEAR(std::stod(valueAt(chart, "plane-hours", site, month)), std::stod(line[plane]) / days,
                        tolerance);
            if (!horizon) {
                EXPECT_EQ(figureAt(chart, "plane-direct", site, month), nullptr);
                EXPECT_EQ(figureAt(chart, "access", site, month), nullptr);
                continue;
            }
            EXPECT_NEAR(std::stod(valueAt(chart, "plane-direct", site, month)), std::stod(line[plane + 1]) / days,
                        tolerance);
            EXPECT_EQ(valueAt(chart, "access", site, month), line[plane + 2]);
            const charttest::XmlElement* access = figureAt(chart, "access", site, month);
            ASSERT_NE(access, nullptr);
            if (line[plane + 2].empty()) {
                EXPECT_EQ(access->text, kNone);
                continue;
            }
            ++accessSeen;
            ASSERT_TRUE(access->text.ends_with('%')) << access->text;
            // The whole percent of the table's access; but 100% only where it is whole, 0% only where none.
            const int percent = std::stoi(access->text);
            const double share = std::stod(line[plane + 2]);
            EXPECT_TRUE(percent != 100 || line[plane + 2] == "1.000") << line[plane + 2];
            EXPECT_TRUE(percent != 0 || line[plane + 2] == "0.000") << line[plane + 2];
            if ((percent == 99 && share >= 0.995) || (percent == 1 && share <= 0.005)) continue;
            EXPECT_NEAR(percent / 100.0, share, 0.0051) << access->text;
        }
        if (horizon && c.options[4] == "30,180") {
            EXPECT_EQ(accessSeen, 12U) << "the panel has sun every month";
        } else if (horizon) {
            // The summer sun rises and sets north of east and west; the winter sun never reaches the wall.
            EXPECT_GT(accessSeen, 0U);
            EXPECT_LT(accessSeen, 12U);
        }
    }
}

TEST(ChartMonths, EveryRefusalHasItsMessageAndLeavesTheOldChart) {
    const std::string usage =
        "; usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian] [--horizon FILE]... "
        "[--horizon-origin north|south] REPORT...\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        const char* why;
    };
    const Case cases[] = {
        {{"--months", "-o", "old.svg"}, "solargeom-chart: no report named" + usage, "no report"},
        {{"--months", "--projection", "cartesian", "-o", "old.svg", "jun20.txt"},
         "solargeom-chart: --projection draws the sun's path, --months the months' bars: not both" + usage,
         "a projection has no bars"},
        {{"--months=yes", "-o", "old.svg", "jun20.txt"},
         "solargeom-chart: unknown option \"--months=yes\"" + usage,
         "--months takes no value"},
        {{"--months", "--horizon", "flat.txt", "-o", "old.svg", "jun20.txt", "polar-jun.txt"},
         "solargeom-chart: polar-jun.txt: is of another site than jun20.txt (\"Polar Camp\", 78.00\xC2\xB0 N, "
         "75.00\xC2\xB0 W, not \"Test Field\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W): a horizon profile is the skyline "
         "of one site\n",
         "one profile, two sites"},
        {{"--months", "-o", "old.svg", "jun20.txt", "dec21.txt", "jun20.txt"},
         "solargeom-chart: jun20.txt: gives 20 June 1996 of \"Test Field\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W again: a "
         "month counts each day once\n",
         "a day twice"},
        {{"--months", "-o", "old.svg", "jun20.txt", "late.txt"},
         "solargeom-chart: the reports span 25 months, June 1996 to June 1998: a chart of months shows at most 24\n",
         "more months than a chart spans"},
        {{"--months", "-o", "old.svg", "jun20.txt", "undated.txt"},
         "solargeom-chart: undated.txt: its days have no date (the heading's year or day is asterisks): no month can "
         "hold them\n",
         "a day no month can hold"},
        {{"--months", "--horizon", "flat.txt", "-o", "old.svg", "equator.txt"},
         "solargeom-chart: equator.txt: the heading's latitude .00 (within 0.005\xC2\xB0 of the equator, either side) "
         "cannot tell whether the azimuths count from north or from south: no direct sun can be found\n",
         "no bearing for the skyline"},
        {{"--plane", "30,180", "-o", "old.svg", "jun20.txt"},
         "solargeom-chart: --plane gives the months' bars a plane's figures: it takes --months" + usage,
         "a plane on the sun-path chart"},
        {{"--months", "--plane", "30,180", "--plane", "30,180", "-o", "old.svg", "jun20.txt"},
         "solargeom-chart: --plane is given twice (it takes one value)" + usage,
         "two planes"},
        {{"--months", "--plane", "30,-90", "-o", "old.svg", "jun20.txt"},
         "solargeom-chart: --plane takes TILT,AZIMUTH, not \"30,-90\": the azimuth is not within 0 to 360 degrees "
         "(the way the plane faces, from true north, clockwise: 90 east, 180 south)" +
             usage,
         "an azimuth counted from south"},
        {{"--months", "-o", "old.svg", "jun20.txt", "--plane"},
         "solargeom-chart: --plane needs TILT,AZIMUTH: the plane's tilt from the horizontal and the way it faces, "
         "from true north, clockwise, in degrees" +
             usage,
         "a plane without its numbers"},
        {{"--months", "--plane", "30,180", "-o", "old.svg", "jun20.txt", "equator.txt"},
         "solargeom-chart: equator.txt: the heading's latitude .00 (within 0.005\xC2\xB0 of the equator, either side) "
         "cannot tell whether the azimuths count from north or from south: the sun on the plane cannot be found\n",
         "no bearing for the plane"},
        {{"--months", "-o", "old.svg", "missing.txt"},
         "solargeom-chart: missing.txt: cannot read it: No such file or directory\n",
         "no such report"},
        {{"--months", "-o", "jun20.txt", "jun20.txt"},
         "solargeom-chart: jun20.txt: is the report jun20.txt; the chart would overwrite it\n",
         "the chart over its report"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeReports(dir);
        HeadingText late = site("Test Field", " 40.00", "172");
        late.year = "1998";
        writeFile(dir.file("late.txt"), reporttest::reportText(late, {row(12, 30)}));
        HeadingText undated = site("Test Field", " 40.00", "***");
        writeFile(dir.file("undated.txt"), reporttest::reportText(undated, {row(12, 30)}));
        writeFile(dir.file("equator.txt"), reporttest::reportText(site("Test Field", "   .00", "172"), {row(12, 30)}));
        const std::string report = readFile(dir.file("jun20.txt"));
        const ProgramOutcome outcome = chartProgram(c.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardOutput, "") << c.why;
        EXPECT_EQ(outcome.standardError, c.message) << c.why;
        EXPECT_EQ(readFile(dir.file("old.svg")), "old chart") << c.why;
        EXPECT_EQ(readFile(dir.file("jun20.txt")), report) << c.why;
    }
}

}  // namespace
