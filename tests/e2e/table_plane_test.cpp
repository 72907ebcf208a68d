// The built solargeom-table with --plane TILT,AZIMUTH: the incidence column
// on whole runs, a horizontal plane's incidence read against the zenith
// column on every row of real reports, an upright wall's worked by hand,
// and every bad value of the option a usage error with status 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/report/report_text.h"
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

// The status of a run refused for its arguments; a run that writes its table ends with 0.
constexpr int kRefused = 2;
// Counted along the header: site 0, year 1, day_of_year 2, date 3, hour 4, minute 5, clock 6,
// zenith 7. The count holds only while no site name has a comma in it, since fieldsOf splits at
// quoted commas too.
constexpr std::size_t kZenithField = 7;  // the zenith's place among a CSV line's fields, from 0

// Report names without a directory are looked up in workingDirectory, so tests that write their
// reports into a TempDir must pass its path along with the bare names.
ProgramOutcome tableProgram(std::vector<std::string> arguments, const std::string& workingDirectory = {}) {
    ProgramRun run;
    run.program = SOLARGEOM_TABLE_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    return runProgram(run);
}

// Cuts the text at each LF and drops the LF. A final LF adds no empty line: "a\nb\n" and "a\nb"
// both give a and b, and an empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // With no LF left, end is npos; end - start is then larger than what remains, and substr
        // stops at the end of the text.
        lines.push_back(text.substr(start, end - start));
        // After a last line without an LF the loop must be ended by hand: npos + 1 would wrap to 0
        // and start over.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The fields of a CSV line of numbers and unquoted names.
std::vector<std::string> fieldsOf(const std::string& line) {
    // Empty fields are kept, so that an index stays a column: "a,,b," gives a, an empty field, b
    // and an empty field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // What follows the last comma is a field too; a line with no comma comes back whole as its one
    // field.
    fields.push_back(line.substr(start));
    return fields;
}

// The value of member `name` in a JSON line of numbers, as written.
std::string memberOf(const std::string& line, const std::string& name) {
    // The quotes and the colon are part of the search, so a longer name that only contains this
    // one does not match.
    const std::size_t at = line.find("\"" + name + "\":");
    // A word that no number looks like, so a missing member shows up in the failed comparison.
    if (at == std::string::npos) return "(none)";
    // The 3 are the two quotes and the colon: "zenith": takes 6 + 3 = 9 characters.
    const std::size_t from = at + name.size() + 3;
    // The value ends at the next comma or at the closing brace. That serves numbers and null; a
    // string with either character in it would be cut short.
    return line.substr(from, line.find_first_of(",}", from) - from);
}

// Reports of four sites, made by the built solargeom: the sample farm's
// (40 N), a southern winter (33.87 S), a polar summer day round the clock
// (69.65 N) and one near the equator (0.5 S).
std::vector<std::string> reportsOfFourSites(const TempDir& dir) {
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 0 23 20", "harbour.txt");
    solargeomReport(dir, "1996 1 'Tromso' 1 69.65 18.96 172 0 23 15", "tromso.txt");
    solargeomReport(dir, "1996 0 'Equator Post' 0 -0.5 30 80 5 19 10", "equator.txt");
    // Bare names, to be read with dir as the working directory. Four sites give six reports, as
    // the sample farm has three.
    std::vector<std::string> names{"harbour.txt", "tromso.txt", "equator.txt"};
    for (const char* example : {"sample_farm_day.txt", "sample_farm_jun.txt", "sample_farm_dec.txt"}) {
        // Copied into dir so that the examples can be named in the same way as the reports made
        // here.
        writeFile(dir.file(example), readFile(std::string(SOLARGEOM_EXAMPLES) + "/" + example));
        names.emplace_back(example);
    }
    return names;
}

// A plane of tilt 0 has its normal pointing at the zenith, so the angle between the normal and the
// sun is the zenith angle, whatever the sun's bearing. The run without --plane is therefore the
// reference for each line.
TEST(TablePlane, AHorizontalPlanesIncidenceIsTheZenithAngleOnEveryRowAndTheRestOfTheLineIsUnchanged) {
    TempDir dir;
    for (const std::string& report : reportsOfFourSites(dir)) {
        const ProgramOutcome plain = tableProgram({report}, dir.path());
        const ProgramOutcome plane = tableProgram({"--plane", "0,0", report}, dir.path());
        ASSERT_TRUE(plain.exitedWith(0) && plane.exitedWith(0)) << report << ": " << plane.describe();
        EXPECT_EQ(plane.standardError, "") << report;
        const std::vector<std::string> before = linesOf(plain.standardOutput);
        const std::vector<std::string> after = linesOf(plane.standardOutput);
        // The loop below indexes before by the size of after, so it may only start when the two
        // agree.
        ASSERT_EQ(after.size(), before.size()) << report;
        // Keeps the loop from passing because there was hardly a row to compare.
        ASSERT_GT(after.size(), 10u) << report;
        EXPECT_EQ(after[0], before[0] + ",incidence") << report;
        for (std::size_t i = 1; i < after.size(); ++i) {
            // A copy and not a reference into the vector, which is a temporary and gone at the end
            // of this statement.
            const std::string zenith = fieldsOf(before[i])[kZenithField];
            // With an empty zenith the next check would be met by an empty incidence and prove
            // nothing.
            ASSERT_FALSE(zenith.empty()) << report << " line " << i;
            // Compared as text, so the incidence must have the zenith's decimals as well as its
            // value: 30.00 and not 30.
            ASSERT_EQ(after[i], before[i] + "," + zenith) << report << " line " << i;
        }
        // The option is given here as one argument with an equals sign; the CSV run above gave it
        // as two.
        const ProgramOutcome json = tableProgram({"--format", "json", "--plane=0,0", report}, dir.path());
        const ProgramOutcome jsonPlain = tableProgram({"--format", "json", report}, dir.path());
        const std::vector<std::string> objects = linesOf(json.standardOutput);
        const std::vector<std::string> plainObjects = linesOf(jsonPlain.standardOutput);
        // JSON Lines has no header, hence one line fewer than the CSV.
        ASSERT_EQ(objects.size(), before.size() - 1) << report;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const std::string& object = plainObjects[i];
            // The plain object loses its closing brace, gains the new member and gets the brace
            // back, so incidence must come last and the members before it must stay as they were.
            ASSERT_EQ(objects[i],
                      object.substr(0, object.size() - 1) + ",\"incidence\":" + memberOf(object, "zenith") + "}")
                << report << " object " << i;
        }
    }
}

// An upright wall facing south (90,180) north of the equator, one facing
// north (90,0) south of it: cos i = sin z cos(b - a), so the sun straight
// out from the wall stands at its elevation from the normal, one along the
// wall at 90, one behind it past 90.
TEST(TablePlane, UprightWallsIncidenceWorkedByHandInBothFormsWithTheHorizonsColumnsBeforeIt) {
    TempDir dir;
    // A row is 25 characters: the hour in 4, the minute in 5, zenith and azimuth in 8 each, which
    // is why the eight asterisks touch the minute. The third row in full: sin 85 = 0.9962, cos(45
    // - 180) = -0.7071, the product -0.7044, and its arc cosine 134.78.
    writeFile(dir.file("north.txt"), reportText(HeadingText{},
                                                {
                                                    "  12    0   30.00  180.00",  // due south, 60 up: 60.00
                                                    "   6    0   90.00   90.00",  // rising due east: along the wall
                                                    "   5    0   85.00   45.00",  // cos i = -sin 85 / sqrt 2: 134.78
                                                    "  13    0********  200.00",  // no zenith angle: no incidence
                                                }));
    // The plane's azimuth counts from north, so it has to be set against the bearing and not the
    // report's az. In the first row the bearing is 180 - 180 = 0 and the incidence 33.00; with az
    // in its place it would be 147.00.
    writeFile(dir.file("south.txt"), reportText(reporttest::harbourStation(),
                                                {
                                                    "  12    0   57.00  180.00",  // az from south: due north, 33 up
                                                    "  10    0   60.00  150.00",  // bearing 30: cos i = 0.75, 41.41
                                                }));
    HeadingText equator;
    equator.latitude = "   .00";
    writeFile(dir.file("equator.txt"), reportText(equator, {"  12    0   10.00   20.00"}));  // no bearing: none
    // A skyline of height 0, below the sun in both rows of south.txt (33 and 30 up), so direct_sun
    // must be true.
    writeFile(dir.file("flat.txt"), "0 0\n180 0\n");

    const ProgramOutcome csv = tableProgram({"--plane", "90,180", "north.txt"}, dir.path());
    EXPECT_TRUE(csv.exitedWith(0)) << csv.describe();
    // The rows keep the report's order, 12, 6, 5, 13, and are not sorted by time. A row without an
    // incidence still ends with the comma before it, so each line has twelve fields.
    EXPECT_EQ(csv.standardOutput,
              "site,year,day_of_year,date,hour,minute,clock,zenith,elevation,azimuth,bearing,incidence\n"
              "Sample Farm,1996,172,1996-06-20,12,0,SUMMER TIME,30.00,60.00,180.00,180.00,60.00\n"
              "Sample Farm,1996,172,1996-06-20,6,0,SUMMER TIME,90.00,0.00,90.00,90.00,90.00\n"
              "Sample Farm,1996,172,1996-06-20,5,0,SUMMER TIME,85.00,5.00,45.00,45.00,134.78\n"
              "Sample Farm,1996,172,1996-06-20,13,0,SUMMER TIME,,,200.00,200.00,\n");
    EXPECT_EQ(csv.standardError, "");

    // --horizon adds direct_sun and skyline; the incidence must come after them although --plane
    // has nothing to do with either.
    const ProgramOutcome json =
        tableProgram({"--format", "json", "--horizon", "flat.txt", "--plane", "90,0", "south.txt"}, dir.path());
    EXPECT_TRUE(json.exitedWith(0)) << json.describe();
    EXPECT_EQ(json.standardOutput,
              "{\"site\":\"Harbour Station\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":12,"
              "\"minute\":0,\"clock\":\"WINTER TIME\",\"zenith\":57.00,\"elevation\":33.00,\"azimuth\":180.00,"
              "\"bearing\":0.00,\"direct_sun\":true,\"skyline\":0.00,\"incidence\":33.00}\n"
              "{\"site\":\"Harbour Station\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":10,"
              "\"minute\":0,\"clock\":\"WINTER TIME\",\"zenith\":60.00,\"elevation\":30.00,\"azimuth\":150.00,"
              "\"bearing\":30.00,\"direct_sun\":true,\"skyline\":0.00,\"incidence\":41.41}\n");

    // For a tilted plane the angle depends on the sun's bearing, so the known zenith of 10.00 is
    // not enough and the incidence is null.
    const ProgramOutcome none = tableProgram({"--format=json", "equator.txt", "--plane", "30,180"}, dir.path());
    EXPECT_TRUE(none.exitedWith(0)) << none.describe();
    EXPECT_EQ(none.standardOutput,
              "{\"site\":\"Sample Farm\",\"year\":1996,\"day_of_year\":172,\"date\":\"1996-06-20\",\"hour\":12,"
              "\"minute\":0,\"clock\":\"SUMMER TIME\",\"zenith\":10.00,\"elevation\":80.00,\"azimuth\":20.00,"
              "\"bearing\":null,\"incidence\":null}\n")
        << "a bearing that cannot be told gives no incidence; the option may follow the report";
}

TEST(TablePlane, EveryBadValueIsAUsageErrorQuotingItWithNothingWritten) {
    // Begins with a semicolon because it follows the reason on the same line.
    const std::string usage =
        "; usage: solargeom-table [--format csv|json] [--horizon FILE]... [--horizon-origin north|south] "
        "REPORT...\n";
    // The endings that several messages share: this one for a value that is not a pair, the next
    // two for a number out of its range.
    const std::string shape = "two numbers apart by one comma, the tilt and the azimuth in degrees";
    const std::string tilt =
        "the tilt is not within 0 to 180 degrees (from the horizontal: 0 faces the sky, 90 is "
        "upright)";
    const std::string azimuth =
        "the azimuth is not within 0 to 360 degrees (the way the plane faces, from true "
        "north, clockwise: 90 east, 180 south)";
    // One refused run. The reason stands without the program's name before it and the usage after
    // it, which the loop adds; why only labels a failure.
    struct BadRun {
        std::vector<std::string> arguments;
        std::string reason;
        const char* why;
    };
    // A report from the examples, so that the option's value is what gets refused and not a
    // missing report.
    const std::string sample = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm.txt";
    // 95.5e1 is read as a number, 955, and so is refused for its range and not its form. -10,180
    // begins with a dash and is still taken as the option's value. A second --plane is refused
    // even when it repeats the first exactly.
    const BadRun cases[] = {
        {{"--plane"},
         "--plane needs TILT,AZIMUTH: the plane's tilt from the horizontal and the way it faces, from true north, "
         "clockwise, in degrees",
         "nothing after it"},
        {{"--plane", "30", sample}, "--plane takes TILT,AZIMUTH, not \"30\": " + shape, "one number"},
        {{"--plane", "30,180,0", sample}, "--plane takes TILT,AZIMUTH, not \"30,180,0\": " + shape, "three"},
        {{"--plane", "30 180", sample}, "--plane takes TILT,AZIMUTH, not \"30 180\": " + shape, "no comma"},
        {{"--plane=thirty,180", sample},
         "--plane takes TILT,AZIMUTH, not \"thirty,180\": the tilt is not a number",
         "a word for the tilt"},
        {{"--plane", "30,S", sample},
         "--plane takes TILT,AZIMUTH, not \"30,S\": the azimuth is not a number",
         "a letter for the azimuth"},
        {{"--plane", "95.5e1,180", sample}, "--plane takes TILT,AZIMUTH, not \"95.5e1,180\": " + tilt, "955"},
        {{"--plane", "-10,180", sample}, "--plane takes TILT,AZIMUTH, not \"-10,180\": " + tilt, "below 0"},
        {{"--plane", "30,-90", sample},
         "--plane takes TILT,AZIMUTH, not \"30,-90\": " + azimuth,
         "an azimuth from south (east negative) is not read as one back from north"},
        {{"--plane", "30,400", sample}, "--plane takes TILT,AZIMUTH, not \"30,400\": " + azimuth, "past a turn"},
        {{"--plane", "30,180", "--plane", "30,180", sample},
         "--plane is given twice (it takes one value)",
         "given twice"},
        {{"--plane", "30,180"}, "no report named", "a plane and no report"},
    };
    for (const BadRun& c : cases) {
        const ProgramOutcome outcome = tableProgram(c.arguments);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardOutput, "") << c.why;
        // The whole of standard error is compared, so a second line or any other output would fail
        // the case.
        EXPECT_EQ(outcome.standardError, "solargeom-table: " + c.reason + usage) << c.why;
    }
}

}  // namespace
