// The built solargeom-table program: the rows of reports as CSV and JSON
// Lines, each value checked by hand against the report's text, and for
// every bad input its message, status 2 and nothing of that report written.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/report/report_text.h"
#include "tests/support/machine.h"
#include "tests/support/process_runner.h"

namespace {

using e2e::solargeomReport;
using reporttest::HeadingText;
using reporttest::reportText;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// One status for every failure tested here: bad arguments, bad reports and an output that cannot
// be written.
constexpr int kRefused = 2;
// The columns of a run without --horizon or --plane. The line end is included, so rows can be
// joined straight on.
const std::string kHeader = "site,year,day_of_year,date,hour,minute,clock,zenith,elevation,azimuth,bearing\n";
// Follows the reason when the arguments are at fault; messages about a report's contents or about
// the output do not have it.
const std::string kUsageLine =
    "usage: solargeom-table [--format csv|json] [--horizon FILE]... [--horizon-origin north|south] REPORT...\n";
const std::string kSample = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm.txt";

// input is what the program finds on its standard input; only the pipe test needs it. Bare report
// names are looked up in workingDirectory.
ProgramOutcome tableProgram(std::vector<std::string> arguments, const std::string& workingDirectory = {},
                            const std::string& input = {}) {
    ProgramRun run;
    run.program = SOLARGEOM_TABLE_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    run.inputBytes = input;
    return runProgram(run);
}

// One report and the table it must give. The csv text has no header line, so a test can put
// kHeader once before the rows of one report or of several.
struct TableCase {
    HeadingText heading;
    std::vector<std::string> rows;
    std::string csv;  // worked by hand from the rows: elevation 90 - sza, bearing per the latitude's side
    const char* why;
};

// Tests pick cases by index: 0 has the same rows as the example in kSample, 1 is the southern
// site, 3 the one with asterisks. A new case belongs at the end.
std::vector<TableCase> tableCases() {
    // At latitude .00 the site is on neither side of the equator, so the bearing stays empty while
    // all the other columns are filled.
    HeadingText equator;
    equator.siteName = "Equator Post";
    equator.latitude = "   .00";
    equator.longitude = "  -.25";
    // Heading values are texts as a report prints them, so a number too wide for its field can be
    // given as the asterisks Fortran writes for it.
    HeadingText unknown;
    unknown.siteName = "Tom \"Big\" Farm, East";
    unknown.longitude = "******";
    unknown.year = "****";
    // Worked: 180 - 210 = -30, and a turn added gives bearing 330.00. Hour 25 of day 172 is hour 1
    // of day 173; hour -1 is hour 23 of day 171, with its minute 45 kept. 90 - 112.50 = -22.50, a
    // sun below the horizon. An azimuth of 360.00 is not turned into 0.00. With the hour in
    // asterisks the day is empty too, since the hour decides which day the step falls on; with
    // only the year unknown, day 172 stays and the date is empty.
    return {
        {HeadingText{},
         {"  12    0   21.05  137.26", "  12   30   17.86  155.68"},
         "Sample Farm,1996,172,1996-06-20,12,0,SUMMER TIME,21.05,68.95,137.26,137.26\n"
         "Sample Farm,1996,172,1996-06-20,12,30,SUMMER TIME,17.86,72.14,155.68,155.68\n",
         "northern: az is the bearing"},
        {reporttest::harbourStation(),
         {"  10    0   60.00  150.00", "  12    0   57.00  180.00", "  14    0   60.00  210.00"},
         "Harbour Station,1996,172,1996-06-20,10,0,WINTER TIME,60.00,30.00,150.00,30.00\n"
         "Harbour Station,1996,172,1996-06-20,12,0,WINTER TIME,57.00,33.00,180.00,0.00\n"
         "Harbour Station,1996,172,1996-06-20,14,0,WINTER TIME,60.00,30.00,210.00,330.00\n",
         "southern: bearing 180 - az within a turn"},
        {equator,
         {"  12    0   23.40     .00", "  25   15   95.50   60.00", "  -1   45  112.50  360.00"},
         "Equator Post,1996,172,1996-06-20,12,0,SUMMER TIME,23.40,66.60,0.00,\n"
         "Equator Post,1996,173,1996-06-21,1,15,SUMMER TIME,95.50,-5.50,60.00,\n"
         "Equator Post,1996,171,1996-06-19,23,45,SUMMER TIME,112.50,-22.50,360.00,\n",
         "latitude .00 cannot tell from which pole az counts: no bearing; hours past midnight and before it "
         "fall on their own days"},
        {unknown,
         {"****    0   30.00  180.00", "  12   15********  140.00"},
         "\"Tom \"\"Big\"\" Farm, East\",,,,,0,SUMMER TIME,30.00,60.00,180.00,180.00\n"
         "\"Tom \"\"Big\"\" Farm, East\",,172,,12,15,SUMMER TIME,,,140.00,140.00\n",
         "asterisks: empty fields; a name with a comma and quotes is quoted"},
    };
}

TEST(TableProgram, EveryRowAsCsvWithTheReportsOwnDecimals) {
    TempDir dir;
    for (const TableCase& c : tableCases()) {
        // Each case overwrites the same file, so the program sees one report at a time.
        writeFile(dir.file("report.txt"), reportText(c.heading, c.rows));
        const ProgramOutcome outcome = tableProgram({"report.txt"}, dir.path());
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.standardError;
        // The whole output is compared as text: header, order of rows and decimals. The report's
        // ".00" must come out as 0.00.
        EXPECT_EQ(outcome.standardOutput, kHeader + c.csv) << c.why;
        EXPECT_EQ(outcome.standardError, "") << c.why;
    }
}

TEST(TableProgram, JsonLinesGiveOneObjectARowWithNullsForAsterisks) {
    TempDir dir;
    const std::vector<TableCase> cases = tableCases();
    writeFile(dir.file("sample.txt"), readFile(kSample));
    // The case whose year, hour and zenith are asterisks in one row or another, so a null appears
    // in each kind of column that can lose its value.
    writeFile(dir.file("unknown.txt"), reportText(cases[3].heading, cases[3].rows));
    const ProgramOutcome outcome = tableProgram({"--format", "json", "sample.txt", "unknown.txt"}, dir.path());
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    // A null stands where the CSV has an empty field. The quotes in the name are escaped with a
    // backslash where CSV doubles them, and the comma needs nothing. Numbers keep their trailing
    // zeros, as in 30.00.
    EXPECT_EQ(outcome.standardOutput,
              "{\"site\":\"Sample Farm\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":12,"
              "\"minute\":0,\"clock\":\"SUMMER TIME\",\"zenith\":21.05,\"elevation\":68.95,\"azimuth\":137.26,"
              "\"bearing\":137.26}\n"
              "{\"site\":\"Sample Farm\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":12,"
              "\"minute\":30,\"clock\":\"SUMMER TIME\",\"zenith\":17.86,\"elevation\":72.14,\"azimuth\":155.68,"
              "\"bearing\":155.68}\n"
              "{\"site\":\"Tom \\\"Big\\\" Farm, East\",\"year\":null,\"day_of_year\":null,\"date\":null,"
              "\"hour\":null,\"minute\":0,\"clock\":\"SUMMER TIME\",\"zenith\":30.00,\"elevation\":60.00,"
              "\"azimuth\":180.00,\"bearing\":180.00}\n"
              "{\"site\":\"Tom \\\"Big\\\" Farm, East\",\"year\":null,\"day_of_year\":172,\"date\":null,"
              "\"hour\":12,\"minute\":15,\"clock\":\"SUMMER TIME\",\"zenith\":null,\"elevation\":null,"
              "\"azimuth\":140.00,\"bearing\":140.00}\n");
}

// Several reports in one run, in each form: CSV has one header line, before
// the first report's rows, and none between reports; JSON Lines has none.
TEST(TableProgram, SeveralReportsGiveOneTableInEachForm) {
    TempDir dir;
    const std::vector<TableCase> cases = tableCases();
    writeFile(dir.file("sample.txt"), readFile(kSample));
    writeFile(dir.file("harbour.txt"), reportText(cases[1].heading, cases[1].rows));
    // sample.txt is the example file and not made from this case, but the two hold the same rows,
    // so the case's CSV serves for both.
    const std::string sampleCsv = cases[0].csv;
    const std::string harbourCsv = cases[1].csv;
    // The rows of each as JSON, worked from their CSV lines above.
    const std::string sampleJson =
        "{\"site\":\"Sample Farm\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":12,"
        "\"minute\":0,\"clock\":\"SUMMER TIME\",\"zenith\":21.05,\"elevation\":68.95,\"azimuth\":137.26,"
        "\"bearing\":137.26}\n"
        "{\"site\":\"Sample Farm\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":12,"
        "\"minute\":30,\"clock\":\"SUMMER TIME\",\"zenith\":17.86,\"elevation\":72.14,\"azimuth\":155.68,"
        "\"bearing\":155.68}\n";
    // Put together from the part all three rows share and the part that differs, from the hour on.
    std::string harbourJson;
    for (const char* step : {"\"hour\":10,\"minute\":0,\"clock\":\"WINTER TIME\",\"zenith\":60.00,\"elevation\":30.00,"
                             "\"azimuth\":150.00,\"bearing\":30.00}\n",
                             "\"hour\":12,\"minute\":0,\"clock\":\"WINTER TIME\",\"zenith\":57.00,\"elevation\":33.00,"
                             "\"azimuth\":180.00,\"bearing\":0.00}\n",
                             "\"hour\":14,\"minute\":0,\"clock\":\"WINTER TIME\",\"zenith\":60.00,\"elevation\":30.00,"
                             "\"azimuth\":210.00,\"bearing\":330.00}\n"}) {
        harbourJson += std::string(
                           "{\"site\":\"Harbour Station\",\"year\":1996,\"day_of_year\":172,"
                           "\"date\":\"1996-06-20\",") +
                       step;
    }
    // The last run names harbour.txt before --format json and still gets it as JSON: the option
    // holds for the whole run and not only for the names after it. A report named twice is written
    // twice.
    const struct {
        std::vector<std::string> arguments;
        std::string output;
        const char* why;
    } runs[] = {
        {{"sample.txt", "harbour.txt"}, kHeader + sampleCsv + harbourCsv, "CSV: one header for two reports"},
        {{"harbour.txt", "sample.txt", "harbour.txt"},
         kHeader + harbourCsv + sampleCsv + harbourCsv,
         "CSV: three reports, one named twice, in the order named"},
        {{"--format", "csv", "sample.txt", "harbour.txt"}, kHeader + sampleCsv + harbourCsv, "CSV asked for by name"},
        {{"--format", "json", "sample.txt", "harbour.txt"}, sampleJson + harbourJson, "JSON Lines: no header at all"},
        {{"harbour.txt", "--format", "json", "sample.txt", "harbour.txt"},
         harbourJson + sampleJson + harbourJson,
         "JSON Lines: the option among the names"},
    };
    for (const auto& run : runs) {
        const ProgramOutcome outcome = tableProgram(run.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(0)) << run.why << ": " << outcome.standardError;
        EXPECT_EQ(outcome.standardOutput, run.output) << run.why;
    }
}

// A step's own day, in the year, day, date and hour columns together, at
// each boundary of the calendar in both directions: a month's end, a year's
// end of 366 and of 365 days, the leap day, a century's leap year, the last
// year ISO 8601 can write. Every date is counted by hand from month lengths.
TEST(TableProgram, AStepsOwnDayCrossesEveryBoundaryOfTheCalendarInEachForm) {
    // Worked: hour 24 of day 31 is hour 0 of day 32, and 32 - 31 makes it February 1. Hour -25 is
    // two days back, as -25 + 48 = 23; day 1 of 1997 less 2 is -1, and with the 366 days of 1996
    // that is day 365, December 30. Day 367 of 1996 is 367 - 366 = day 1 of 1997. The year and the
    // day are padded to the width they have in the heading.
    const struct {
        const char* year;  // the heading's, I4
        const char* day;   // I3
        int hour;
        const char* columns;  // year,day_of_year,date,hour
        const char* why;
    } cases[] = {
        {"1996", " 31", 24, "1996,32,1996-02-01,0", "past a month's end"},
        {"1996", " 32", -1, "1996,31,1996-01-31,23", "back over a month's start"},
        {"1996", " 59", 24, "1996,60,1996-02-29,0", "onto a leap day"},
        {"1996", " 59", 48, "1996,61,1996-03-01,0", "past it"},
        {"1996", " 61", -1, "1996,60,1996-02-29,23", "back onto it"},
        {"1997", " 59", 24, "1997,60,1997-03-01,0", "a common year has none"},
        {"1997", " 60", -1, "1997,59,1997-02-28,23", "back into February of a common year"},
        {"2000", " 59", 24, "2000,60,2000-02-29,0", "2000 is a leap year"},
        {"1996", "366", 23, "1996,366,1996-12-31,23", "the last hour of a leap year"},
        {"1996", "366", 24, "1997,1,1997-01-01,0", "past a year of 366 days: the year column moves on"},
        {"1996", "366", 47, "1997,1,1997-01-01,23", "the last hour of that next day"},
        {"1996", "366", 48, "1997,2,1997-01-02,0", "two days on"},
        {"1997", "365", 24, "1998,1,1998-01-01,0", "past a year of 365 days"},
        {"1997", "  1", -1, "1996,366,1996-12-31,23", "back into a leap year: the year column moves back"},
        {"1997", "  1", -25, "1996,365,1996-12-30,23", "two days back"},
        {"1998", "  1", -1, "1997,365,1997-12-31,23", "back into a common year"},
        {"1996", "367", 0, "1997,1,1997-01-01,0", "a heading's day past its year's end"},
        {"9999", "365", 24, "10000,1,,0", "the year after 9999: no ISO 8601 date, in neither form"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        HeadingText heading;
        heading.year = c.year;
        heading.day = c.day;
        const std::string hour = std::to_string(c.hour);
        // The hour is padded on the left to 4 columns: 24 and -1 get two spaces, -25 gets one. It
        // may not be longer than 4 characters, because the unsigned difference would wrap to a
        // huge count.
        writeFile(dir.file("report.txt"),
                  reportText(heading, {std::string(4 - hour.size(), ' ') + hour + "    0   30.00  180.00"}));
        const ProgramOutcome csv = tableProgram({"report.txt"}, dir.path());
        EXPECT_EQ(csv.standardOutput,
                  kHeader + "Sample Farm," + c.columns + ",0,SUMMER TIME,30.00,60.00,180.00,180.00\n")
            << c.why;
        // The same four columns as JSON members: numbers, the date a string or null.
        std::string columns = c.columns;
        // The same expected columns serve both forms, so a case is worked out only once.
        std::vector<std::string> parts;
        // Empty parts are kept: "10000,1,,0" gives 10000, 1, an empty part and 0. The loop has to
        // leave by the break after the last part, since the step from npos would wrap to 0 and
        // begin again.
        for (std::size_t at = 0;; at = columns.find(',', at) + 1) {
            parts.push_back(columns.substr(at, columns.find(',', at) - at));
            if (columns.find(',', at) == std::string::npos) break;
        }
        // Checked before the parts are used by index.
        ASSERT_EQ(parts.size(), 4u);
        // An empty date field in CSV is a bare null in JSON, without quotes; a date that is there
        // gets them.
        const std::string date = parts[2].empty() ? "null" : "\"" + parts[2] + "\"";
        const ProgramOutcome json = tableProgram({"--format", "json", "report.txt"}, dir.path());
        EXPECT_EQ(json.standardOutput, "{\"site\":\"Sample Farm\",\"year\":" + parts[0] + ",\"day_of_year\":" +
                                           parts[1] + ",\"date\":" + date + ",\"hour\":" + parts[3] +
                                           ",\"minute\":0,\"clock\":\"SUMMER TIME\",\"zenith\":30.00,"
                                           "\"elevation\":60.00,\"azimuth\":180.00,\"bearing\":180.00}\n")
            << c.why;
    }
}

// A pipe can be read only once and its size is not known beforehand, so a reader that measures the
// file or goes back to its start would differ here.
TEST(TableProgram, APipeReadsAsTheSameFileDoes) {
    const ProgramOutcome fromFile = tableProgram({kSample});
    const ProgramOutcome fromPipe = tableProgram({"/dev/stdin"}, {}, readFile(kSample));
    EXPECT_TRUE(fromPipe.exitedWith(0)) << fromPipe.standardError;
    EXPECT_EQ(fromPipe.standardOutput, fromFile.standardOutput);
    // The added line ends in CR LF like the report's own, so it is refused for what it says and
    // not as a line cut short. It comes after two good rows, which must not be written either.
    const ProgramOutcome badPipe = tableProgram({"/dev/stdin"}, {}, readFile(kSample) + "  12 x\r\n");
    EXPECT_TRUE(badPipe.exitedWith(kRefused));
    EXPECT_EQ(badPipe.standardOutput, "") << "a pipe too is checked whole before a row is written";
}

// One refused run. Both texts are whole: message includes the program's name and the line end, and
// output is empty unless a good report was named before the bad one.
struct BadRun {
    std::vector<std::string> arguments;
    std::string output;  // the whole of the standard output
    std::string message;
    const char* why;
};

// Two kinds of refusal meet here. A bad argument stops the run before any row, even of a good
// report, and its message ends with the usage. A bad report is named with its reason, after the
// rows of the reports named before it.
TEST(TableProgram, EveryBadInputIsOneLineStatusTwoAndNothingOfThatReport) {
    TempDir dir;
    writeFile(dir.file("good.txt"), readFile(kSample));
    std::string broken = readFile(kSample);
    // 25 is the length of a row, 4 + 5 + 8 + 8 characters. The new text is as long, so the x in
    // place of a digit is the only thing wrong with the line.
    broken.replace(broken.find("  12   30"), 25, "  12   30   17.86  1x5.68");
    writeFile(dir.file("broken.txt"), broken);
    // The data that solargeom reads, not a report that it writes: an easy file to name by mistake.
    writeFile(dir.file("site.dat"), "1996 1 'Sample Farm' -5 40 -75 172 12 12 30\n");
    const std::string sample = readFile(kSample);
    // The rows are complete in this file and the next, and only the end of the last line differs:
    // here both CR and LF are gone, there the LF alone. The two have separate messages.
    writeFile(dir.file("unended.txt"), sample.substr(0, sample.size() - 2));  // its last CR LF lost
    writeFile(dir.file("bare-cr.txt"), sample.substr(0, sample.size() - 1));  // its last LF lost
    std::string longTitle = sample;
    longTitle.insert(sample.find('\r'), std::string(1100, 'x'));
    writeFile(dir.file("long-title.txt"), longTitle);
    std::string accent = sample;
    // The two bytes of the é stand in for the two digits 55 of 155.68, which keeps the columns in
    // place, so the number is what gets refused and not the row's length.
    accent.replace(accent.find("  12   30"), 25, "  12   30   17.86  1\xC3\xA9.68");  // é for a digit: 25 bytes
    writeFile(dir.file("accent.txt"), accent);
    // Taken from the program itself; other tests compare the same rows with values worked by hand.
    const std::string goodRows = tableProgram({"good.txt"}, dir.path()).standardOutput;
    // In the quoted format, E9 would open a three-byte UTF-8 character, but a v follows, so it
    // becomes a question mark, and so does the escape character 1B. The é in accent.txt is
    // well-formed and is quoted unchanged. /dev/zero never ends, so that run can finish only if
    // the program judges the beginning without first reading to the end.
    const BadRun cases[] = {
        {{}, "", "solargeom-table: no report named; " + kUsageLine, "no report"},
        {{"--format"}, "", "solargeom-table: --format needs csv or json; " + kUsageLine, "no format"},
        {{"--format", "xml", "good.txt"},
         "",
         "solargeom-table: unknown format \"xml\" (csv or json); " + kUsageLine,
         "an unknown format"},
        {{"--format=c\xE9v\x1B", "good.txt"},
         "",
         "solargeom-table: unknown format \"c?v?\" (csv or json); " + kUsageLine,
         "a format in Latin-1 with an escape: quoted as valid UTF-8, nothing for the terminal to act on"},
        {{"-x", "good.txt"}, "", "solargeom-table: unknown option \"-x\"; " + kUsageLine, "an unknown option"},
        {{""}, "", "solargeom-table: an empty report name; " + kUsageLine, "an empty name"},
        {{"--format", "csv", "--format=json", "good.txt"},
         "",
         "solargeom-table: --format is given twice (it takes one value); " + kUsageLine,
         "two formats: neither is taken"},
        {{"good.txt", "unended.txt"},
         goodRows,
         "solargeom-table: unended.txt: line 6 is cut short: the file ends inside it, before its line end\n",
         "a report whose last line end was lost: cut short, none of its rows written"},
        {{"bare-cr.txt"},
         "",
         "solargeom-table: bare-cr.txt: line 6 is cut short: the file ends between the CR and the LF of its line "
         "end\n",
         "cut between the CR and the LF of the last line end"},
        {{"accent.txt"},
         "",
         "solargeom-table: accent.txt: line 6 is not a report row: \"  12   30   17.86  1\xC3\xA9.68\": the az "
         "\"  1\xC3\xA9.68\" is not a number with 2 decimals\n",
         "a UTF-8 character in a row is quoted as it is, not as two ?"},
        {{"long-title.txt"},
         "",
         "solargeom-table: long-title.txt: line 1 is more than 1024 characters long: not a line of a report\n",
         "a site name past any report line's length"},
        {{"missing.txt"},
         "",
         "solargeom-table: missing.txt: cannot read it: No such file or directory\n",
         "no such file"},
        {{"site.dat"},
         "",
         "solargeom-table: site.dat: not a solargeom report: it does not begin with \" Solar geometry at \"\n",
         "the data file"},
        {{"/dev/zero"},
         "",
         "solargeom-table: /dev/zero: not a solargeom report: it does not begin with \" Solar geometry at \"\n",
         "an endless device"},
        {{"broken.txt"},
         "",
         "solargeom-table: broken.txt: line 6 is not a report row: \"  12   30   17.86  1x5.68\": the az "
         "\"  1x5.68\" is not a number with 2 decimals\n",
         "a bad last row: not even the first row is written"},
        {{"good.txt", "broken.txt"},
         goodRows,
         "solargeom-table: broken.txt: line 6 is not a report row: \"  12   30   17.86  1x5.68\": the az "
         "\"  1x5.68\" is not a number with 2 decimals\n",
         "the reports before a bad one stay written"},
    };
    for (const BadRun& c : cases) {
        const ProgramOutcome outcome = tableProgram(c.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardOutput, c.output) << c.why;
        // Compared whole, so a run that went on to report a second fault would fail.
        EXPECT_EQ(outcome.standardError, c.message) << c.why;
    }
}

// Both options must work without a report being named, which is a usage error in other runs.
TEST(TableProgram, HelpAndVersionAnswerOnStandardOutput) {
    const ProgramOutcome help = tableProgram({"--help"});
    EXPECT_TRUE(help.exitedWith(0));
    // The usage lines' options, wrapped to a terminal's width: the rows' form and
    // the summaries' (--days or --months, one of the two), as the manual page has them.
    const std::string usage =
        "usage: solargeom-table [--format csv|json] [--horizon FILE]...\n"
        "                       [--horizon-origin north|south] [--plane TILT,AZIMUTH]\n"
        "                       REPORT...\n"
        "       solargeom-table --days|--months [--format csv|json] [--horizon FILE]...\n"
        "                       [--horizon-origin north|south] [--plane TILT,AZIMUTH]\n"
        "                       REPORT...\n\n";
    // Only the beginning is compared; the help text after the usage can change without touching
    // this test.
    EXPECT_EQ(help.standardOutput.substr(0, usage.size()), usage);
    const ProgramOutcome version = tableProgram({"--version"});
    EXPECT_TRUE(version.exitedWith(0));
    // The number comes from the build's own definition, so a new version needs no change here.
    EXPECT_EQ(version.standardOutput, std::string("solargeom-table ") + SOLARGEOM_VERSION + "\n");
}

// Each write to /dev/full fails with "No space left on device". A program that did not check its
// writes, or the last flush of its buffer, would end with 0 and lose the output without a word.
TEST(TableProgram, AFullStandardOutputIsOneLineAndStatusTwo) {
    // On a machine without a usable /dev/full the test is skipped with the reason instead of
    // failing.
    if (const std::string reason = testsupport::withoutFullDevice(); !reason.empty()) GTEST_SKIP() << reason;
    // The help text and the table each have a message of their own for a failed write, so both are
    // run.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{kSample}}) {
        // Set up by hand because tableProgram has no parameter for sending the output to a file.
        ProgramRun run;
        run.program = SOLARGEOM_TABLE_BINARY;
        run.arguments = arguments;
        // 1 is the descriptor of standard output; standard error is still captured, to be compared
        // below.
        run.outputFiles = {testsupport::OutputFile{1, "/dev/full"}};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << arguments[0] << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError,
                  arguments[0] == "--help"
                      ? "solargeom-table: standard output: No space left on device\n"
                      : "solargeom-table: standard output: cannot write the table: No space left on "
                        "device\n");
    }
}

// Well-formed UTF-8 by the table of well-formed byte sequences (Unicode,
// table 3-7), worked here apart from the program's own decoder.
bool wellFormedUtf8(const std::string& text) {
    // i always stands at the first byte of a character, as each pass moves on by one whole
    // sequence. An empty text is well-formed.
    for (std::size_t i = 0; i < text.size();) {
        // Past the end it gives 0, which is in none of the ranges for a following byte, so a
        // character cut off by the end of the text is refused without reading beyond it. The cast
        // matters where char is signed: C3 would otherwise come out negative and miss its range.
        const auto byte = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        const unsigned lead = byte(0);
        const auto in = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
        // Stays 0 unless one of the rules below fits. The second byte has narrower ranges after
        // four of the lead bytes: after E0 and F0 to refuse characters written longer than they
        // need be, after ED to refuse surrogates, after F4 to refuse anything past U+10FFFF. C0
        // and C1 are in no rule, since they could only begin such an overlong form.
        std::size_t length = 0;
        if (lead < 0x80) length = 1;
        else if (in(lead, 0xC2, 0xDF) && in(byte(1), 0x80, 0xBF)) length = 2;
        else if (lead == 0xE0 && in(byte(1), 0xA0, 0xBF) && in(byte(2), 0x80, 0xBF)) length = 3;
        else if ((in(lead, 0xE1, 0xEC) || in(lead, 0xEE, 0xEF)) && in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF))
            length = 3;
        else if (lead == 0xED && in(byte(1), 0x80, 0x9F) && in(byte(2), 0x80, 0xBF)) length = 3;
        else if (lead == 0xF0 && in(byte(1), 0x90, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF))
            length = 4;
        else if (in(lead, 0xF1, 0xF3) && in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF))
            length = 4;
        else if (lead == 0xF4 && in(byte(1), 0x80, 0x8F) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF))
            length = 4;
        // This is where half a character is caught: C3 with a comma after it fits no rule, because
        // 2C is not within 80 to BF.
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// solargeom keeps 128 bytes of a name, so a two-byte character typed as the
// 128th and 129th bytes is cut in half: the table gives U+FFFD for the lone
// lead byte, in CSV as in JSON, and a Latin-1 byte is replaced the same way.
TEST(TableProgram, ANameCutInHalfByTheReportIsWellFormedUtf8InBothForms) {
    TempDir dir;
    // 127 letters, so that the C3 of the é is the 128th byte and its A9 the 129th.
    const std::string kept(127, 'a');
    solargeomReport(dir, "1996 1 '" + kept + "\xC3\xA9' -5 40 -75 172 12 13 60\n", "cut.txt");
    // E9 alone is the é of Latin-1 and not valid UTF-8, while E2 80 A8 is U+2028, the line
    // separator, in valid UTF-8. One name thus holds a byte to replace and a character to keep.
    solargeomReport(dir, "1996 1 'Caf\xE9 \xE2\x80\xA8 Ost' -5 40 -75 172 12 13 60\n", "latin.txt");
    // Makes sure of the premise: the lone C3 stands right before the line end in the report. If
    // solargeom kept another length, the checks below would not be testing half a character.
    ASSERT_NE(readFile(dir.file("cut.txt")).find(kept + "\xC3\r\n"), std::string::npos)
        << "the report keeps the lead byte alone";

    const ProgramOutcome csv = tableProgram({"cut.txt", "latin.txt"}, dir.path());
    ASSERT_TRUE(csv.exitedWith(0)) << csv.describe();
    EXPECT_TRUE(wellFormedUtf8(csv.standardOutput));
    // The rest of the first row, the same for the two reports as they differ only in the site's
    // name.
    const std::string rest = ",1996,172,1996-06-20,12,0,SUMMER TIME,21.05,68.95,137.26,137.26\n";
    // The 3 are the bytes EF BF BD of U+FFFD, so the piece compared runs from the end of the
    // header to the end of the first row.
    EXPECT_EQ(csv.standardOutput.substr(kHeader.size(), kept.size() + 3 + rest.size()), kept + "\xEF\xBF\xBD" + rest);
    // The LF in front ties the match to the start of a line, where the name is the first field.
    EXPECT_NE(csv.standardOutput.find("\nCaf\xEF\xBF\xBD \xE2\x80\xA8 Ost,1996,172,"), std::string::npos)
        << "Latin-1 replaced; U+2028 is well-formed and kept in CSV";

    const ProgramOutcome json = tableProgram({"--format", "json", "cut.txt", "latin.txt"}, dir.path());
    ASSERT_TRUE(json.exitedWith(0)) << json.describe();
    EXPECT_TRUE(wellFormedUtf8(json.standardOutput));
    EXPECT_EQ(json.standardOutput.substr(0, 9 + kept.size() + 8), "{\"site\":\"" + kept + "\\ufffd\",");
    EXPECT_NE(json.standardOutput.find("{\"site\":\"Caf\\ufffd \\u2028 Ost\","), std::string::npos)
        << "U+2028 escaped in JSON, where a JavaScript reader would take it for a line end";
}

// Under a file-size limit a write past it fails with EFBIG (SIGXFSZ, which
// would kill the program without a word, is ignored): the bytes up to the
// limit are written, then one line and status 2.
TEST(TableProgram, AFileSizeLimitIsOneLineAndStatusTwo) {
    TempDir dir;
    // Hours 0 to 23 at a step of one minute, 24 times 60 rows, which takes the table well past the
    // limit below.
    solargeomReport(dir, "1996 1 'Sample Farm' -5 40 -75 172 0 23 1\n", "day.txt");  // 1440 rows
    constexpr long kLimit = 4096;
    // A std::string and not a plain literal, so that it can be joined into the file's name below.
    for (const std::string format : {"csv", "json"}) {
        // The same run without a limit, whose output is the measure for the cut one.
        const ProgramOutcome whole = tableProgram({"--format", format, "day.txt"}, dir.path());
        ASSERT_TRUE(whole.exitedWith(0));
        // If the table fitted within the limit, no write would fail and the run would rightly end
        // with 0.
        ASSERT_GT(whole.standardOutput.size(), static_cast<std::size_t>(kLimit));
        ProgramRun run;
        run.program = SOLARGEOM_TABLE_BINARY;
        run.workingDirectory = dir.path();
        run.arguments = {"--format", format, "day.txt"};
        // The output has to go to a regular file, as the file-size limit does not apply to a pipe.
        // Each format gets its own file, so nothing is left over from the run before.
        run.outputFiles = {testsupport::OutputFile{1, dir.file("table." + format)}};
        // The limit is set for the program's run alone; the test itself goes on writing files
        // without it.
        run.limits = {{RLIMIT_FSIZE, kLimit}};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << format << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, "solargeom-table: standard output: cannot write the table: File too large\n")
            << format;
        // Exactly the first 4096 bytes, even if that ends inside a row: what was written stays in
        // the file, and the status and the message are what tell that the table is incomplete.
        EXPECT_EQ(readFile(dir.file("table." + format)), whole.standardOutput.substr(0, kLimit))
            << format << ": the bytes up to the limit, as a run without it writes them";
    }
}

}  // namespace
