// The built solargeom-table's tables of days and months with --plane: the
// plane's columns after every other, held to what the geometry says
// without our code (a plane parallel to the Earth's axis has the sun in
// front of it from 6 to 18 o'clock sun time: twelve hours of a summer day),
// to the day's hours for a horizontal plane, and to a day worked by hand
// with a skyline for the direct hours and the access.

#include <gtest/gtest.h>

#include <map>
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

constexpr int kRefused = 2;

ProgramOutcome tableProgram(std::vector<std::string> arguments, const std::string& workingDirectory) {
    ProgramRun run;
    run.program = SOLARGEOM_TABLE_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    return runProgram(run);
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The lines of a CSV table of unquoted fields, each a map from the header's names.
std::vector<std::map<std::string, std::string>> csvLines(const std::string& output) {
    std::vector<std::string> lines = splitAt(output, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::vector<std::map<std::string, std::string>> table;
    if (lines.empty()) return table;
    const std::vector<std::string> names = splitAt(lines[0], ',');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = splitAt(lines[i], ',');
        EXPECT_EQ(fields.size(), names.size()) << lines[i];
        std::map<std::string, std::string> line;
        for (std::size_t f = 0; f < fields.size() && f < names.size(); ++f) line[names[f]] = fields[f];
        table.push_back(line);
    }
    return table;
}

std::string headerOf(const ProgramOutcome& outcome) {
    return outcome.standardOutput.substr(0, outcome.standardOutput.find('\n'));
}

TEST(TablePlaneSummaries, ThePlanesColumnsComeLastAndTheDirectOnesWithAProfileOnly) {
    TempDir dir;
    writeFile(dir.file("farm.txt"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt"));
    writeFile(dir.file("ridge.txt"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt"));
    const ProgramOutcome days = tableProgram({"--days", "--plane", "40,180", "farm.txt"}, dir.path());
    const ProgramOutcome plain = tableProgram({"--days", "farm.txt"}, dir.path());
    ASSERT_TRUE(days.exitedWith(0) && plain.exitedWith(0)) << days.describe();
    EXPECT_EQ(headerOf(days), headerOf(plain) + ",plane_hours");
    const ProgramOutcome shaded =
        tableProgram({"--days", "--horizon", "ridge.txt", "--plane", "40,180", "farm.txt"}, dir.path());
    const ProgramOutcome shadedPlain = tableProgram({"--days", "--horizon", "ridge.txt", "farm.txt"}, dir.path());
    EXPECT_EQ(headerOf(shaded), headerOf(shadedPlain) + ",plane_hours,plane_direct_hours,plane_access");
    // Every other cell is as without the plane, and three follow.
    const std::vector<std::string> with = splitAt(shaded.standardOutput, '\n');
    const std::vector<std::string> without = splitAt(shadedPlain.standardOutput, '\n');
    ASSERT_EQ(with.size(), without.size());
    for (std::size_t i = 1; i + 1 < with.size(); ++i) {
        EXPECT_EQ(with[i].substr(0, without[i].size() + 1), without[i] + ",") << with[i];
        EXPECT_EQ(splitAt(with[i], ',').size(), splitAt(without[i], ',').size() + 3) << with[i];
    }
    const ProgramOutcome months = tableProgram(
        {"--months", "--format", "json", "--horizon", "ridge.txt", "--plane", "40,180", "farm.txt"}, dir.path());
    const ProgramOutcome monthsPlain =
        tableProgram({"--months", "--format", "json", "--horizon", "ridge.txt", "farm.txt"}, dir.path());
    ASSERT_TRUE(months.exitedWith(0)) << months.describe();
    const std::string object = monthsPlain.standardOutput.substr(0, monthsPlain.standardOutput.size() - 2);
    EXPECT_EQ(months.standardOutput.substr(0, object.size()), object) << "the month's own members first";
    EXPECT_EQ(months.standardOutput.substr(object.size()),
              ",\"plane_hours\":12.00,\"plane_direct_hours\":12.00,\"plane_access\":1.000}\n")
        << "June: the panel's twelve hours (see below), none of them behind the ridge or the barn";
}

// A plane tilted at the site's latitude toward the equator lies parallel to
// the Earth's axis: its normal points at the celestial equator on the
// meridian, so cos i = cos(declination) cos(hour angle), and the sun is in
// front of it exactly from 6 to 18 o'clock sun time, whatever the season.
// That is twelve hours of a summer day (at 40 N in June the sun is up from
// before 5 to after 19) and all of a winter day's time up. South of the
// equator, the same for a plane facing north.
TEST(TablePlaneSummaries, APlaneParallelToTheEarthsAxisHasTheSunInFrontTwelveHoursOfASummerDay) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Sample Farm' -5 40 -75 172 0 23 10", "farm_jun.txt");
    solargeomReport(dir, "1996 0 'Sample Farm' -5 40 -75 356 0 23 10", "farm_dec.txt");
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 356 0 23 20", "harbour_dec.txt");
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 0 23 20", "harbour_jun.txt");
    struct Case {
        std::string plane;
        std::string report;
        bool summer;
        const char* why;
    };
    const Case cases[] = {
        {"40,180", "farm_jun.txt", true, "40 N in June, a panel at 40 facing south"},
        {"40,180", "farm_dec.txt", false, "40 N in December: in front all the time the sun is up"},
        {"33.87,0", "harbour_dec.txt", true, "33.87 S in December, a panel at 33.87 facing north"},
        {"33.87,0", "harbour_jun.txt", false, "33.87 S in June"},
    };
    for (const Case& c : cases) {
        const ProgramOutcome outcome = tableProgram({"--days", "--plane", c.plane, c.report}, dir.path());
        ASSERT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe();
        const auto lines = csvLines(outcome.standardOutput);
        ASSERT_EQ(lines.size(), 1u) << c.why;
        EXPECT_EQ(lines[0].at("plane_hours"), c.summer ? "12.00" : lines[0].at("hours_up")) << c.why;
        EXPECT_NE(lines[0].at("hours_up"), "12.00") << c.why << ": a day of twelve hours up would prove nothing";
    }
}

// A horizontal plane faces the whole sky: the sun is in front of it for all
// of its time up, and in direct sun for all of its direct sun, on every day
// of every report, at four latitudes (a polar day among them).
TEST(TablePlaneSummaries, AHorizontalPlanesHoursAreTheDaysHoursAndItsDirectHoursTheDirectSunsOnEveryDay) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 -12 40 20", "harbour.txt");
    solargeomReport(dir, "1996 1 'Tromso' 1 69.65 18.96 172 0 47 15", "tromso.txt");
    solargeomReport(dir, "1996 0 'Equator Post' 0 0.5 30 80 5 19 10", "equator.txt");
    writeFile(dir.file("farm.txt"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_dec.txt"));
    writeFile(dir.file("ridge.txt"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_horizon.txt"));
    std::size_t days = 0;
    for (const char* report : {"harbour.txt", "tromso.txt", "equator.txt", "farm.txt"}) {
        // The ridge is the farm's, but the rule holds under any skyline.
        const ProgramOutcome outcome =
            tableProgram({"--days", "--horizon", "ridge.txt", "--plane", "0,0", report}, dir.path());
        ASSERT_TRUE(outcome.exitedWith(0)) << report << ": " << outcome.describe();
        for (const auto& line : csvLines(outcome.standardOutput)) {
            EXPECT_EQ(line.at("plane_hours"), line.at("hours_up")) << report << " " << line.at("date");
            EXPECT_EQ(line.at("plane_direct_hours"), line.at("direct_sun_hours")) << report << " " << line.at("date");
            ++days;
        }
    }
    EXPECT_GE(days, 7u) << "the reports past midnight give their second days too";
}

// The day of tests/report/plane_sun_test.cpp through the program: the sun
// rises at 5:30 and sets at 10:30, passes east between 6 and 7 and west
// between 9 and 10 (halfway each, at 6:30 and 9:30), and a skyline 10
// degrees up all round hides it but at 8 (30 up), out from 7:12 to 8:48.
// For an upright wall facing south: in front 6:30 to 9:30 (3.00 h), in
// direct sun 7:12 to 8:48 (1.60 h), and its access over the steps in front
// (7, 8, 9) is sin 60 / (sin 60 + 2 sin 85 cos 80) = 0.7145.
TEST(TablePlaneSummaries, AWallsHoursDirectHoursAndAccessWorkedByHand) {
    TempDir dir;
    writeFile(dir.file("day.txt"), reportText(HeadingText{}, {"   5    0   95.00   70.00", "   6    0   85.00   80.00",
                                                              "   7    0   85.00  100.00", "   8    0   60.00  180.00",
                                                              "   9    0   85.00  260.00", "  10    0   85.00  280.00",
                                                              "  11    0   95.00  290.00"}));
    writeFile(dir.file("ten.txt"), "0 10\n180 10\n");
    for (const char* lines : {"--days", "--months"}) {
        const ProgramOutcome outcome =
            tableProgram({lines, "--horizon", "ten.txt", "--plane", "90,180", "day.txt"}, dir.path());
        ASSERT_TRUE(outcome.exitedWith(0)) << lines << ": " << outcome.describe();
        const auto table = csvLines(outcome.standardOutput);
        ASSERT_EQ(table.size(), 1u) << lines;
        EXPECT_EQ(table[0].at("hours_up"), "5.00") << lines;
        EXPECT_EQ(table[0].at("direct_sun_hours"), "1.60") << lines;
        EXPECT_EQ(table[0].at("plane_hours"), "3.00") << lines;
        EXPECT_EQ(table[0].at("plane_direct_hours"), "1.60") << lines;
        EXPECT_EQ(table[0].at("plane_access"), "0.715") << lines;
    }
    // Facing the ground, the sun is never in front: no access, not 0.
    const ProgramOutcome down =
        tableProgram({"--days", "--horizon", "ten.txt", "--plane", "180,0", "day.txt"}, dir.path());
    const auto table = csvLines(down.standardOutput);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].at("plane_hours"), "0.00");
    EXPECT_EQ(table[0].at("plane_access"), "");
}

TEST(TablePlaneSummaries, AHeadingThatCannotTellTheBearingsGivesNoPlaneForItsDaysAndNoMonth) {
    TempDir dir;
    HeadingText equator;
    equator.latitude = "   .00";
    writeFile(dir.file("equator.txt"), reportText(equator, {"  11    0   10.00   20.00", "  12    0    5.00   30.00"}));
    const ProgramOutcome days = tableProgram({"--days", "--plane", "10,0", "equator.txt"}, dir.path());
    ASSERT_TRUE(days.exitedWith(0)) << days.describe();
    const auto table = csvLines(days.standardOutput);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].at("hours_up"), "1.00");
    EXPECT_EQ(table[0].at("plane_hours"), "") << "which side of the plane the sun is on rests on its bearing";
    const ProgramOutcome months = tableProgram({"--months", "--plane", "10,0", "equator.txt"}, dir.path());
    EXPECT_TRUE(months.exitedWith(kRefused)) << months.describe();
    EXPECT_EQ(months.standardOutput, "");
    EXPECT_EQ(months.standardError,
              "solargeom-table: equator.txt: the heading's latitude .00 (within 0.005\xC2\xB0 of the equator, either "
              "side) cannot tell whether the azimuths count from north or from south: the sun on the plane cannot be "
              "found\n");
}

}  // namespace
