// The built solargeom-table's tables of days (--days) and of months
// (--months), over reports laid out by hand whose crossings fall on round
// times and bearings, every value worked from the steps by the rules of the
// summaries (table/summary_table.h): a crossing where the straight line
// between two steps reaches the horizon (or the skyline), the hours those
// steps span.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/report/report_text.h"
#include "tests/support/process_runner.h"

namespace {

using reporttest::HeadingText;
using reporttest::reportText;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::TempDir;
using testsupport::writeFile;

// The exit status expected for a malformed command line as well as for a report that cannot be
// read or counted; runs that succeed are held to 0.
constexpr int kRefused = 2;
// The newline is part of the constant, so an expected table is this header plus its lines joined
// directly. Outputs are compared whole, so a column added, renamed or moved must change here and
// in every expected line.
const std::string kDayHeader =
    "site,date,clock,sunrise,sunrise_bearing,sunset,sunset_bearing,noon,noon_elevation,hours_up,sun,year,"
    "day_of_year\n";
// With a skyline, four columns come between sun and year rather than at the end of the line, so
// this header cannot be built by adding to kDayHeader.
const std::string kDayHorizonHeader =
    "site,date,clock,sunrise,sunrise_bearing,sunset,sunset_bearing,noon,noon_elevation,hours_up,sun,"
    "first_direct_sun,last_direct_sun,direct_sun_hours,direct_sun_share,year,day_of_year\n";
// A month's line keeps days and missing_days together: the two add up to the length of the
// calendar month, as 2 and 27 do for February 1996.
const std::string kMonthHeader = "site,year,month,days,missing_days,hours_up\n";
const std::string kMonthHorizonHeader =
    "site,year,month,days,missing_days,hours_up,direct_sun_hours,direct_sun_share\n";
// Ends the messages about wrong options only. A refusal over what a report holds names the report
// instead and does not repeat the usage.
const std::string kUsageLine =
    "usage: solargeom-table [--format csv|json] [--horizon FILE]... [--horizon-origin north|south] REPORT...\n";
// A skyline 10 degrees high all round.
const std::string kWall = "0 10\n180 10\n";

// Runs the program inside the test's own directory, so bare names such as day.txt find the files
// written there, and messages quote those short names rather than a path that changes from run to
// run.
ProgramOutcome tableProgram(std::vector<std::string> arguments, const std::string& workingDirectory) {
    ProgramRun run;
    run.program = SOLARGEOM_TABLE_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    return runProgram(run);
}

// "hhhhmmmmmzzzzzzzzaaaaaaaa", as solargeom lays a row out.
std::string rowText(int hour, int minute, double zenith, double azimuth) {
    // The widths add up to 25 characters, which with the closing null fit in 32. They are minimum
    // widths: a wider value would push the later columns out of place.
    char text[32];
    // For 7:00 with zenith 85 and azimuth 105 this gives "   7    0   85.00  105.00".
    std::snprintf(text, sizeof text, "%4d%5d%8.2f%8.2f", hour, minute, zenith, azimuth);
    return text;
}

// The zenith angle at each hour of an ordinary day: 100 until 6, 95 at 6,
// 85 at 7, 60 from 8 to 16 but 30 at noon, 85 at 17, 95 at 18, 100 after.
// Sunrise halfway from 6 to 7 (6:30), sunset halfway from 17 to 18
// (17:30): 11 h up. Behind the 10-degree wall (zenith 80) until a fifth of
// the way from 7 to 8 (7:12) and from four fifths of the way from 16 to 17
// (16:48): 9 h 36 min of direct sun, 9.60 h, 576 of 660 minutes, 0.873.
double ordinaryZenith(int hour) {
    // Takes an hour of the day, 0 to 23. An hour of a second day must be reduced first, or 36
    // would count as night instead of noon.
    if (hour < 6 || hour > 18) return 100.0;
    if (hour == 6 || hour == 18) return 95.0;
    if (hour == 7 || hour == 17) return 85.0;
    // Noon alone is at 30, so the highest step is unique: 12:00, at an elevation of 90 - 30 =
    // 60.00.
    return hour == 12 ? 30.0 : 60.0;
}

// Hours `first` to `last` of ordinary days, the bearing 15 degrees an hour
// from north (6:30 at 97.50, 17:30 at 262.50, 7:12 at 108.00, 16:48 at
// 252.00); `southern`: az as a southern report counts it, 180 less the bearing.
std::vector<std::string> ordinaryRows(int first, int last, bool southern = false) {
    std::vector<std::string> rows;
    for (int hour = first; hour <= last; ++hour) {
        // The row keeps its running hour past 23, while bearing and zenith repeat daily: hour 30
        // is written as 30 but has the bearing 90 and zenith 95 of 6:00.
        const double bearing = 15.0 * (hour % 24);
        double azimuth = southern ? 180.0 - bearing : bearing;
        // Keeps a southern azimuth within 0 to 360. At 6:00 it is 180 - 90 = 90; at 13:00, 180 -
        // 195 = -15 becomes 345.
        if (azimuth < 0.0) azimuth += 360.0;
        rows.push_back(rowText(hour, 0, ordinaryZenith(hour % 24), azimuth));
    }
    return rows;
}

// One zenith all day, so no two steps lie on opposite sides of the horizon and there is no sunrise
// or sunset to find. The last step is 23:00, so the steps alone span 23 hours, not 24.
std::vector<std::string> steadyRows(double zenith) {
    std::vector<std::string> rows;
    for (int hour = 0; hour < 24; ++hour) rows.push_back(rowText(hour, 0, zenith, 15.0 * hour));
    return rows;
}

// Changes nothing but the day; site, year, clock and latitude stay as HeadingText sets them, and
// the expected lines rely on those. The day is text three characters wide, so callers pad it, as
// in " 31".
HeadingText farmOn(const std::string& day) {
    HeadingText heading;
    heading.day = day;
    return heading;
}

// A site far enough north for both a polar night and a polar day. In the leap year 1996 day 355 is
// 20 December; the polar day case keeps that date, since the steps alone decide the result.
HeadingText northCape() {
    HeadingText heading;
    heading.siteName = "North Cape";
    heading.latitude = " 69.65";
    heading.longitude = " 18.96";
    heading.day = "355";
    heading.season = "WINTER";
    return heading;
}

// One run of the program: options are what follows --days, reports are written to files and named
// in this order, and output is the complete standard output.
struct DaysCase {
    std::vector<std::string> options;
    std::vector<std::pair<HeadingText, std::vector<std::string>>> reports;
    std::string output;
    const char* why;
};

std::vector<DaysCase> daysCases() {
    // Hours 24 to 47 go in the same report under one heading, so the second day's date has to come
    // from the running hour: day 366 of 1996 goes over to day 1 of 1997.
    std::vector<std::string> twoDays = ordinaryRows(0, 23);
    twoDays.push_back("****    0   30.00  180.00");  // no clock time: of no day
    const std::vector<std::string> second = ordinaryRows(24, 47);
    twoDays.insert(twoDays.end(), second.begin(), second.end());
    HeadingText equator = farmOn("172");
    equator.siteName = "Equator Post";
    equator.latitude = "   .00";
    // A sunset halfway from 23:59 to 0:00 of the next day, at 23:59.5: shown
    // at the minute 0:00, so the next day's, as the chart ticks it; the half
    // minute before it counts in the first day (59.5 min, 0.99 h).
    const std::vector<std::string> midnight = {rowText(23, 0, 80.0, 290.0), rowText(23, 59, 89.9, 300.0),
                                               rowText(24, 0, 90.1, 302.0), rowText(24, 30, 95.0, 310.0)};
    // Two results worked through: from 8:00, the sun is up 9.50 h and direct for 8.80 h, a share
    // of 8.80 / 9.50 = 0.926. For the sunset at midnight, the bearing is halfway from 300 to 302,
    // 301.00, and the second day reads "rises" on that one crossing, though its hours up are 0.00.
    return {
        {{},
         {{farmOn("172"), ordinaryRows(0, 23)}},
         kDayHeader + "Sample Farm,1996-06-20,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1996,172\n",
         "an ordinary day"},
        {{"--horizon", "wall.txt"},
         {{farmOn("172"), ordinaryRows(0, 23)}},
         kDayHorizonHeader + "Sample Farm,1996-06-20,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,"
                             "07:12,16:48,9.60,0.873,1996,172\n",
         "behind a wall of 10 degrees"},
        {{"--horizon", "wall.txt"},
         {{farmOn("172"), ordinaryRows(8, 23)}},
         kDayHorizonHeader + "Sample Farm,1996-06-20,SUMMER TIME,,,17:30,262.50,12:00,60.00,9.50,rises,"
                             ",16:48,8.80,0.926,1996,172\n",
         "a report from 8:00, in sun: no sunrise and no first direct sun; 8:00 to 17:30 up, to 16:48 direct"},
        {{},
         {{farmOn("366"), twoDays}},
         kDayHeader + "Sample Farm,1996-12-31,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1996,366\n"
                      "Sample Farm,1997-01-01,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1997,1\n",
         "a report of two days gives two lines, the second in the next year; the row without an hour in none"},
        {{},
         {{reporttest::harbourStation(), ordinaryRows(0, 23, true)}},
         kDayHeader + "Harbour Station,1996-06-20,WINTER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1996,"
                      "172\n",
         "southern: the bearings from north, 180 less the az"},
        {{"--horizon", "wall.txt"},
         {{northCape(), steadyRows(100.0)}},
         kDayHorizonHeader + "North Cape,1996-12-20,WINTER TIME,,,,,00:00,-10.00,0.00,down,,,0.00,,1996,355\n",
         "a polar night: its highest step the first of equals, below the horizon; no share of no time"},
        {{"--horizon", "wall.txt"},
         {{northCape(), steadyRows(75.0)}},
         kDayHorizonHeader + "North Cape,1996-12-20,WINTER TIME,,,,,00:00,15.00,24.00,up,,,24.00,1.000,1996,355\n",
         "a polar day above the wall: 24 h, the turn from 23:00 round to 0:00 closed"},
        {{},
         {{farmOn("172"), {rowText(10, 0, 60.0, 150.0), rowText(11, 0, 55.0, 165.0)}}},
         kDayHeader + "Sample Farm,1996-06-20,SUMMER TIME,,,,,11:00,35.00,1.00,,1996,172\n",
         "two steps in sun: what kind of day the steps do not tell"},
        {{},
         {{farmOn("172"), midnight}},
         kDayHeader + "Sample Farm,1996-06-20,SUMMER TIME,,,,,23:00,10.00,0.99,,1996,172\n"
                      "Sample Farm,1996-06-21,SUMMER TIME,,,00:00,301.00,00:00,-0.10,0.00,rises,1996,173\n",
         "a sunset half a minute before midnight shows 00:00, on the next day"},
        {{},
         {{equator, ordinaryRows(0, 23)}},
         kDayHeader + "Equator Post,1996-06-20,SUMMER TIME,06:30,,17:30,,12:00,60.00,11.00,rises,1996,172\n",
         "latitude .00 cannot tell where az counts from: no bearings"},
        {{"--format", "json", "--horizon", "wall.txt"},
         {{farmOn("172"), ordinaryRows(8, 23)}},
         "{\"site\":\"Sample Farm\",\"date\":\"1996-06-20\",\"clock\":\"SUMMER TIME\",\"sunrise\":null,"
         "\"sunrise_bearing\":null,\"sunset\":\"17:30\",\"sunset_bearing\":262.50,\"noon\":\"12:00\","
         "\"noon_elevation\":60.00,\"hours_up\":9.50,\"sun\":\"rises\",\"first_direct_sun\":null,"
         "\"last_direct_sun\":\"16:48\",\"direct_sun_hours\":8.80,\"direct_sun_share\":0.926,\"year\":1996,"
         "\"day_of_year\":172}\n",
         "JSON Lines: null for no value, the times as strings"},
    };
}

TEST(TableDays, ALineADayWorkedFromItsSteps) {
    for (const DaysCase& c : daysCases()) {
        TempDir dir;
        // Written for every case, but it matters only where the options name it with --horizon.
        writeFile(dir.file("wall.txt"), kWall);
        std::vector<std::string> arguments = c.options;
        // The table's option goes in front and the reports are added at the end, so an option's
        // value, such as wall.txt after --horizon, stays right behind its option.
        arguments.insert(arguments.begin(), "--days");
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            const std::string name = "report" + std::to_string(i) + ".txt";
            writeFile(dir.file(name), reportText(c.reports[i].first, c.reports[i].second));
            arguments.push_back(name);
        }
        const ProgramOutcome outcome = tableProgram(arguments, dir.path());
        // The checks do not stop the loop: one failing case still lets the others run, and its why
        // tells which it was.
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_EQ(outcome.standardOutput, c.output) << c.why;
        EXPECT_EQ(outcome.standardError, "") << c.why;
    }
}

// Holds the whole command line, unlike DaysCase, because the cases share one set of files and the
// order in which they name them is part of what is tested.
struct MonthsCase {
    std::vector<std::string> arguments;
    std::string output;
    const char* why;
};

TEST(TableMonths, ALineASiteAndMonthSummedFromItsDays) {
    TempDir dir;
    writeFile(dir.file("wall.txt"), kWall);
    // 1996: day 31 is 31 January, days 32 and 33 1 and 2 February (a leap year: 29 days).
    writeFile(dir.file("jan31.txt"), reportText(farmOn(" 31"), ordinaryRows(0, 23)));
    // One report of 48 hours gives two days of 11.00 h, hence 22.00 for February, with 29 - 2 = 27
    // days missing.
    writeFile(dir.file("feb.txt"), reportText(farmOn(" 32"), ordinaryRows(0, 47)));
    HeadingText harbour = reporttest::harbourStation();
    harbour.day = " 32";
    writeFile(dir.file("harbour.txt"), reportText(harbour, ordinaryRows(0, 23, true)));
    // The reports are named out of calendar order on purpose: feb.txt comes before jan31.txt, yet
    // January must be printed first. February's share is that of the sums, 19.20 / 22.00 = 0.873.
    const MonthsCase cases[] = {
        {{"--months", "harbour.txt", "feb.txt", "jan31.txt"},
         kMonthHeader + "Harbour Station,1996,2,1,28,11.00\n"
                        "Sample Farm,1996,1,1,30,11.00\n"
                        "Sample Farm,1996,2,2,27,22.00\n",
         "the sites in the order they came, each one's months in calendar order"},
        {{"--months", "--horizon", "wall.txt", "feb.txt", "jan31.txt"},
         kMonthHorizonHeader + "Sample Farm,1996,1,1,30,11.00,9.60,0.873\n"
                               "Sample Farm,1996,2,2,27,22.00,19.20,0.873\n",
         "the direct sun summed as the hours up are"},
        {{"--months", "--format=json", "jan31.txt"},
         "{\"site\":\"Sample Farm\",\"year\":1996,\"month\":1,\"days\":1,\"missing_days\":30,\"hours_up\":11.00}\n",
         "JSON Lines"},
    };
    for (const MonthsCase& c : cases) {
        const ProgramOutcome outcome = tableProgram(c.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_EQ(outcome.standardOutput, c.output) << c.why;
        EXPECT_EQ(outcome.standardError, "") << c.why;
    }
}

TEST(TableSummaries, UsageErrorsAndDaysNoMonthCanCount) {
    TempDir dir;
    writeFile(dir.file("day.txt"), reportText(farmOn("172"), ordinaryRows(0, 23)));
    // The heading says day 171, but hours 24 to 47 fall on the day after. The clash with day.txt
    // shows only when days are compared by their worked-out date, not by the heading.
    writeFile(dir.file("again.txt"), reportText(farmOn("171"), ordinaryRows(24, 47)));  // day 172 again
    HeadingText undated = farmOn("172");
    undated.year = "****";
    writeFile(dir.file("undated.txt"), reportText(undated, ordinaryRows(0, 23)));
    // Output and message are both held to exact text, because a run that fails may already have
    // written good lines.
    struct Bad {
        std::vector<std::string> arguments;
        std::string output;
        std::string message;
        const char* why;
    };
    // The two tables differ on failure: --months writes nothing, not even its header, though
    // day.txt before the bad report was good, while --days keeps the header and the lines already
    // given. The text after "cannot read it:" is the operating system's own wording.
    const Bad cases[] = {
        {{"--days", "--months", "day.txt"},
         "",
         "solargeom-table: --days and --months: one table at a time; " + kUsageLine,
         "both tables"},
        {{"--days", "--days", "day.txt"}, "", "solargeom-table: --days is given twice; " + kUsageLine, "twice"},
        {{"--months", "day.txt", "--months"}, "", "solargeom-table: --months is given twice; " + kUsageLine, "twice"},
        {{"--months", "day.txt", "again.txt"},
         "",
         "solargeom-table: again.txt: gives 20 June 1996 of \"Sample Farm\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W "
         "again: a month counts each day once\n",
         "the same day of the site twice: refused, nothing written"},
        {{"--months", "undated.txt"},
         "",
         "solargeom-table: undated.txt: its days have no date (the heading's year or day is asterisks): no month can "
         "hold them\n",
         "a day without a date"},
        {{"--days", "day.txt", "missing.txt"},
         kDayHeader + "Sample Farm,1996-06-20,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1996,172\n",
         "solargeom-table: missing.txt: cannot read it: No such file or directory\n",
         "the days of the reports before a bad one stay written"},
    };
    for (const Bad& c : cases) {
        const ProgramOutcome outcome = tableProgram(c.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardOutput, c.output) << c.why;
        EXPECT_EQ(outcome.standardError, c.message) << c.why;
    }
    // The same day twice is two lines of the days: each report's day as it gives it.
    const ProgramOutcome days = tableProgram({"--days", "day.txt", "again.txt"}, dir.path());
    EXPECT_TRUE(days.exitedWith(0)) << days.standardError;
    // Both lines give day 172, the second too, although its heading says 171: the year and day
    // columns follow the date of the steps. The same pair of reports is refused by --months above.
    EXPECT_EQ(days.standardOutput,
              kDayHeader +
                  "Sample Farm,1996-06-20,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1996,"
                  "172\n"
                  "Sample Farm,1996-06-20,SUMMER TIME,06:30,97.50,17:30,262.50,12:00,60.00,11.00,rises,1996,"
                  "172\n");
}

}  // namespace
