// The table of days says what the chart shows: over every day of a year of
// reports at four sites (40 N, 33.87 S, 69.65 N and 1.3 N), with and
// without a horizon profile, each day's sunrise and sunset, first and last
// direct sun and hours in solargeom-table --days are the chart's ticks, its
// labels' minutes and its legend, the chart drawn a month of reports at a
// time. Both come from one computation (report/day_summary.h); this holds
// them to it through the programs users run.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/chart_reading.h"
#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kYear = 1996;
constexpr int kDaysOfYear = 366;
constexpr std::array<int, 12> kMonthDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
// The legend's minutes are rounded to the whole minute, the table's hours to
// the hundredth (0.6 min): they agree within half of each.
constexpr double kRoundingMinutes = 0.5 + 0.3 + 1e-9;
const std::string kProfile = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt";

struct Site {
    const char* file;
    const char* data;  // the data file but its day: summer time, name, hours to Greenwich, latitude, longitude
};

const Site kSites[] = {
    {"farm", "1 'Sample Farm' -5 40 -75"},
    {"harbour", "0 'Harbour Station' 10 -33.87 151.21"},
    {"arctic", "0 'Arctic Station' 1 69.65 18.96"},
    {"equator", "0 'Equator Garden' 8 1.3 103.8"},
};

ProgramOutcome run(const char* program, std::vector<std::string> arguments, const TempDir& dir) {
    ProgramRun run;
    run.program = program;
    run.arguments = std::move(arguments);
    run.workingDirectory = dir.path();
    return runProgram(run);
}

std::string reportName(const Site& site, int day) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d.txt", site.file, day);
    return name;
}

// A day's line of the table, by column name.
using Line = std::map<std::string, std::string>;

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) out.push_back(field);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

std::vector<Line> tableLines(const std::string& csv) {
    std::stringstream in(csv);
    std::string header;
    std::getline(in, header);
    const std::vector<std::string> names = fields(header);
    std::vector<Line> lines;
    for (std::string text; std::getline(in, text);) {
        const std::vector<std::string> values = fields(text);
        EXPECT_EQ(values.size(), names.size()) << text;
        Line line;
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) line[names[i]] = values[i];
        lines.push_back(line);
    }
    return lines;
}

// "20 June 1996, day 172", the chart's name of the day, from its line.
std::string dayName(const Line& line) {
    const int month = std::stoi(line.at("date").substr(5, 2));
    const int day = std::stoi(line.at("date").substr(8, 2));
    return std::to_string(day) + " " + kMonthNames[static_cast<std::size_t>(month - 1)] + " " +
           line.at("date").substr(0, 4) + ", day " + line.at("day_of_year");
}

// A tick's title, "sunrise 5:36, bearing 58.71°, 20 June 1996, day 172":
// its kind ("sunrise", "direct sun from", ...), and its time and bearing as
// the table writes them (05:36, 58.71).
struct Tick {
    std::string kind;
    std::string time;
    std::string bearing;
};

Tick tickOf(const std::string& title) {
    const std::size_t bearingAt = title.find(", bearing ");
    const std::size_t timeAt = title.rfind(' ', bearingAt - 1) + 1;
    Tick tick;
    tick.kind = title.substr(0, timeAt - 1);
    tick.time = title.substr(timeAt, bearingAt - timeAt);
    if (tick.time.size() == 4) tick.time.insert(0, "0");
    const std::size_t numberAt = bearingAt + std::string(", bearing ").size();
    tick.bearing = title.substr(numberAt, title.find("\xC2\xB0", numberAt) - numberAt);
    return tick;
}

std::vector<Tick> ticksOf(const charttest::ChartReading& chart, const std::string& name) {
    std::vector<Tick> ticks;
    for (const charttest::CrossingReading& crossing : chart.crossings) {
        if (crossing.title.ends_with(", " + name)) ticks.push_back(tickOf(crossing.title));
    }
    return ticks;
}

// "... direct sun 6 h 12 min of 9 h 9 min": the two in minutes.
std::pair<int, int> legendMinutes(const std::string& legend) {
    int directHours = 0, directMinutes = 0, upHours = 0, upMinutes = 0;
    const std::size_t at = legend.find(": direct sun ");
    EXPECT_NE(at, std::string::npos) << legend;
    if (at == std::string::npos) return {};
    std::sscanf(legend.c_str() + at, ": direct sun %d h %d min of %d h %d min", &directHours, &directMinutes, &upHours,
                &upMinutes);
    return {directHours * 60 + directMinutes, upHours * 60 + upMinutes};
}

struct Compared {
    int days = 0;
    int sunrises = 0;
    int sunsets = 0;
    int firstDirect = 0;
    int lastDirect = 0;
};

// One month's lines against its chart.
void compareMonth(const std::vector<Line>& lines, const charttest::ChartReading& chart, bool horizon,
                  Compared& compared) {
    ASSERT_EQ(chart.legend.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        const std::string name = dayName(line);
        const std::string& legend = chart.legend[k];
        ASSERT_TRUE(legend.starts_with(name)) << legend << " / " << name;
        ++compared.days;
        EXPECT_EQ(line.at("sun") == "up", legend.find("(the sun stays up)") != std::string::npos) << legend;
        EXPECT_EQ(line.at("sun") == "down",
                  legend.find("(the sun below the horizon at every step)") != std::string::npos)
            << legend;
        const std::vector<Tick> ticks = ticksOf(chart, name);
        if (!horizon) {
            std::vector<Tick> rises, sets;
            for (const Tick& tick : ticks) (tick.kind == "sunrise" ? rises : sets).push_back(tick);
            EXPECT_EQ(line.at("sunrise"), rises.empty() ? "" : rises.front().time) << name;
            EXPECT_EQ(line.at("sunrise_bearing"), rises.empty() ? "" : rises.front().bearing) << name;
            EXPECT_EQ(line.at("sunset"), sets.empty() ? "" : sets.back().time) << name;
            EXPECT_EQ(line.at("sunset_bearing"), sets.empty() ? "" : sets.back().bearing) << name;
            compared.sunrises += !rises.empty();
            compared.sunsets += !sets.empty();
            continue;
        }
        const bool firstComesOut = !ticks.empty() && ticks.front().kind == "direct sun from";
        const bool lastGoesBehind = !ticks.empty() && ticks.back().kind == "direct sun until";
        EXPECT_EQ(line.at("first_direct_sun"), firstComesOut ? ticks.front().time : "") << name;
        EXPECT_EQ(line.at("last_direct_sun"), lastGoesBehind ? ticks.back().time : "") << name;
        compared.firstDirect += firstComesOut;
        compared.lastDirect += lastGoesBehind;
        const auto [direct, up] = legendMinutes(legend);
        EXPECT_NEAR(std::stod(line.at("direct_sun_hours")) * 60.0, direct, kRoundingMinutes) << legend;
        EXPECT_NEAR(std::stod(line.at("hours_up")) * 60.0, up, kRoundingMinutes) << legend;
    }
}

TEST(DayNumbersAgreement, TheTableOfDaysIsWhatTheChartShowsOverAYearAtFourSites) {
    TempDir dir;
    for (const Site& site : kSites) {
        for (int day = 1; day <= kDaysOfYear; ++day) {
            // Every quarter of an hour from 0:00 to 23:00.
            const std::string data = std::to_string(kYear) + " " + site.data + " " + std::to_string(day) + " 0 23 15\n";
            e2e::solargeomReport(dir, data, reportName(site, day));
        }
    }
    Compared compared;
    for (const Site& site : kSites) {
        std::vector<std::string> reports;
        for (int day = 1; day <= kDaysOfYear; ++day) reports.push_back(reportName(site, day));
        std::map<std::string, std::string> hoursUp;  // without the profile, by date
        for (const bool horizon : {false, true}) {
            std::vector<std::string> arguments{"--days"};
            if (horizon) arguments.insert(arguments.end(), {"--horizon", kProfile});
            arguments.insert(arguments.end(), reports.begin(), reports.end());
            const ProgramOutcome table = run(SOLARGEOM_TABLE_BINARY, arguments, dir);
            ASSERT_TRUE(table.exitedWith(0)) << table.standardError;
            const std::vector<Line> lines = tableLines(table.standardOutput);
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(kDaysOfYear)) << site.file;
            for (const Line& line : lines) {
                if (!horizon) {
                    hoursUp[line.at("date")] = line.at("hours_up");
                } else {
                    EXPECT_EQ(line.at("hours_up"), hoursUp[line.at("date")])
                        << "a profile hides the sun, never sets it";
                }
            }
            std::size_t first = 0;
            for (const int days : kMonthDays) {
                std::vector<std::string> chartArguments{"-o", "month.svg"};
                if (horizon) chartArguments.insert(chartArguments.end(), {"--horizon", kProfile});
                chartArguments.insert(chartArguments.end(), reports.begin() + static_cast<long>(first),
                                      reports.begin() + static_cast<long>(first + days));
                const ProgramOutcome chart = run(SOLARGEOM_CHART_BINARY, chartArguments, dir);
                ASSERT_TRUE(chart.exitedWith(0)) << chart.standardError;
                const std::vector<Line> month(lines.begin() + static_cast<long>(first),
                                              lines.begin() + static_cast<long>(first + days));
                compareMonth(month, charttest::readChart(readFile(dir.file("month.svg"))), horizon, compared);
                first += static_cast<std::size_t>(days);
            }
        }
    }
    // Every day of each site twice, and most of them with every crossing.
    EXPECT_EQ(compared.days, 4 * 2 * kDaysOfYear);
    EXPECT_GT(compared.sunrises, 3 * kDaysOfYear);
    EXPECT_GT(compared.sunsets, 3 * kDaysOfYear);
    EXPECT_GT(compared.firstDirect, 3 * kDaysOfYear);
    EXPECT_GT(compared.lastDirect, 3 * kDaysOfYear);
}

}  // namespace
