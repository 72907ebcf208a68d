// Reports that solargeom itself writes at the ends of its fields' ranges,
// read back by both companions: the lowest and highest hours four places
// hold, every minute a step of 1 gives, the years 0, -999 and 9999, days of
// the year from -99 to 999, and a latitude and longitude at the ends of F6.2.
// Each must read (a companion that refuses one of them refuses a report
// solargeom wrote), and the table's columns are checked against the report's
// own fields and the calendar, counted by hand in the cases; the chart must
// name the same days, in every year, not only those an ISO date holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/chart_reading.h"
#include "tests/support/process_runner.h"

namespace {

using e2e::chartProgram;
using e2e::solargeomReport;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;

ProgramOutcome tableProgram(std::vector<std::string> arguments, const std::string& workingDirectory) {
    ProgramRun run;
    run.program = SOLARGEOM_TABLE_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    return runProgram(run);
}

std::vector<std::string> linesOf(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t at = text.find(end, start);
        lines.push_back(text.substr(start, at - start));
        start = at == std::string::npos ? text.size() : at + end.size();
    }
    return lines;
}

// A report field with 2 decimals as whole hundredths: " 137.26" is 13726,
// "    -.25" is -25 (the report writes no zero before the point).
int hundredthsOf(const std::string& field) {
    const std::string text = field.substr(field.find_first_not_of(' '));
    const bool negative = text.front() == '-';
    const std::string digits = negative ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    const int whole = point == 0 ? 0 : std::stoi(digits.substr(0, point));
    const int count = whole * 100 + std::stoi(digits.substr(point + 1));
    return negative ? -count : count;
}

// Hundredths as the table writes them: always a digit before the point.
std::string tableAngle(int hundredths) {
    const int magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::string fraction = std::to_string(magnitude % 100);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) of + on strings at -O3.
    std::string text = hundredths < 0 ? "-" : "";
    text.append(std::to_string(magnitude / 100)).append(1, '.');
    if (fraction.size() < 2) text.append(1, '0');
    return text.append(fraction);
}

// "20 November -1, day 324": the chart's name of a day, its month and day
// counted here with the Gregorian rule in any year (a leap year is divisible
// by 4, and not by 100 unless by 400).
std::string dayName(int year, int dayOfYear) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    int month = 0;
    int day = dayOfYear;
    while (day > lengths[month]) day -= lengths[month++];
    return std::to_string(day) + " " + months[month] + " " + std::to_string(year) + ", day " +
           std::to_string(dayOfYear);
}

// The chart's days, in order, from the table's "year,day_of_year,..." rows.
std::vector<std::string> daysDrawn(const std::vector<std::string>& dayHours) {
    std::vector<std::string> names;
    for (const std::string& row : dayHours) {
        const std::size_t comma = row.find(',');
        const std::string name = dayName(std::stoi(row.substr(0, comma)), std::stoi(row.substr(comma + 1)));
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

struct EdgeCase {
    std::string data;                   // solargeom's data file
    std::vector<std::string> dayHours;  // per row: year,day_of_year,date,hour,minute as the table must write them
    bool south;                         // the azimuths count from south
    const char* why;
};

TEST(DomainEdges, ReportsSolargeomWritesAtTheEndsOfItsFieldsReadInBothCompanions) {
    std::vector<std::string> minutesOfAnHour;
    // Year -999, day -99, hour 0: day -99 of -999 is in -1000 (no leap year:
    // divisible by 100, not by 400), 365 - 99 = day 266.
    for (int minute = 0; minute < 60; ++minute) minutesOfAnHour.push_back("-1000,266,,0," + std::to_string(minute));
    const EdgeCase cases[] = {
        {"0 0 'Edge Post' 0 40 -75 1 -999 -999 30",
         {"-1,324,,9,0", "-1,324,,9,30"},
         false,
         "hour -999 of day 1 of year 0: floor(-999 / 24) = -42 days, at 9 o'clock; day -41 of year 0 is day 324 "
         "of year -1 (365 days), which has no ISO date"},
        {"1996 0 'Edge Post' 0 40 -75 172 -100 -100 60",
         {"1996,167,1996-06-15,20,0"},
         false,
         "hour -100, three digits and a sign: 5 days back, at 20 o'clock"},
        {"9999 0 'Edge Post' 0 40 -75 999 9999 9999 60",
         {"10002,319,,15,0"},
         false,
         "hour 9999 of day 999 of 9999: 416 days on (15 o'clock), day 1415 is day 319 of 10002 "
         "(1415 - 365 - 366 - 365)"},
        {"-999 0 'Edge Post' 0 40 -75 -99 0 0 1", minutesOfAnHour, false,
         "the lowest year and day the heading holds, every minute a step of 1 gives"},
        {"0 0 'Edge Post' 0 40 -75 366 23 24 60",
         {"0,366,0000-12-31,23,0", "1,1,0001-01-01,0,0"},
         false,
         "year 0 is a leap year with an ISO date; its hour 24 is 1 January of year 1"},
        {"1996 0 'Edge Post' 0 -99.99 999.99 172 12 12 60",
         {"1996,172,1996-06-20,12,0"},
         true,
         "the lowest latitude and highest longitude F6.2 holds: past the pole, counted by its sign"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        solargeomReport(dir, c.data, "edge.txt");
        const std::vector<std::string> report = linesOf(readFile(dir.file("edge.txt")), "\r\n");
        ASSERT_EQ(report.size(), 4 + c.dayHours.size());
        std::string want = "site,year,day_of_year,date,hour,minute,clock,zenith,elevation,azimuth,bearing\n";
        for (std::size_t i = 0; i < c.dayHours.size(); ++i) {
            const std::string& row = report[4 + i];
            const int zenith = hundredthsOf(row.substr(9, 8));
            const int azimuth = hundredthsOf(row.substr(17, 8));
            const int bearing = ((c.south ? 18000 - azimuth : azimuth) % 36000 + 36000) % 36000;
            want.append("Edge Post,").append(c.dayHours[i]).append(",WINTER TIME,").append(tableAngle(zenith));
            want.append(",").append(tableAngle(9000 - zenith)).append(",").append(tableAngle(azimuth));
            want.append(",").append(tableAngle(bearing)).append("\n");
        }
        const ProgramOutcome table = tableProgram({"edge.txt"}, dir.path());
        EXPECT_TRUE(table.exitedWith(0)) << table.describe() << table.standardError;
        EXPECT_EQ(table.standardError, "");
        EXPECT_EQ(table.standardOutput, want);
        const ProgramOutcome chart = chartProgram({"-o", "edge.svg", "edge.txt"}, dir.path());
        EXPECT_TRUE(chart.exitedWith(0)) << chart.describe() << chart.standardError;
        EXPECT_EQ(chart.standardError, "");
        const charttest::ChartReading drawn = charttest::readChart(readFile(dir.file("edge.svg")));
        const std::vector<std::string> days = daysDrawn(c.dayHours);
        ASSERT_EQ(drawn.legend.size(), days.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_TRUE(drawn.legend[i].starts_with(days[i])) << drawn.legend[i] << ", not " << days[i];
        }
        const std::string subtitleEnd = days.size() > 1 ? ", " + std::to_string(days.size()) + " days"
                                                        : days[0].substr(days[0].find(", day ")) + ", year " +
                                                              c.dayHours[0].substr(0, c.dayHours[0].find(','));
        EXPECT_TRUE(drawn.subtitle.ends_with(subtitleEnd)) << drawn.subtitle << ", not ..." << subtitleEnd;
    }
}

}  // namespace
