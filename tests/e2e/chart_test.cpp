// The built solargeom-chart program: charts of real solargeom reports that
// must look like the sky (the sample farm's summer day, a southern winter
// day run through solargeom itself), the chart on standard output, and for
// every bad input its message, status 2 and no file written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/chart/chart_reading.h"
#include "tests/support/process_runner.h"

namespace {

using charttest::ChartReading;
using charttest::SkyPlace;
using testsupport::OutputFile;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";

ProgramOutcome chartProgram(std::vector<std::string> arguments, const std::string& workingDirectory = {}) {
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    return runProgram(run);
}

// The rows of a report whose zenith angle is below 90, counted from the
// report's columns (sza is columns 10 to 17).
std::size_t stepsAboveHorizon(const std::string& report) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (int line = 1; start < report.size(); ++line) {
        const std::size_t end = report.find('\n', start);
        const std::string text = report.substr(start, end - start);
        if (line > 4 && std::stod(text.substr(9, 8)) < 90.0) ++count;
        start = end == std::string::npos ? report.size() : end + 1;
    }
    return count;
}

std::vector<SkyPlace> placesOf(const ChartReading& chart) {
    std::vector<SkyPlace> places;
    for (const charttest::Spot& point : chart.sunPoints) places.push_back(charttest::skyPlace(chart, point));
    return places;
}

const SkyPlace& highest(const std::vector<SkyPlace>& places) {
    return *std::min_element(places.begin(), places.end(),
                             [](const SkyPlace& a, const SkyPlace& b) { return a.zenith < b.zenith; });
}

// What a reader expects of a June day at a site in the mid-latitudes of
// either hemisphere: with the sun north of the equator (declination +23.4)
// it rises north of east and sets north of west.
void expectJuneSunriseAndSunset(const std::vector<SkyPlace>& places) {
    ASSERT_GE(places.size(), 2u);
    EXPECT_GT(places.front().bearing, 45.0);
    EXPECT_LT(places.front().bearing, 90.0) << "sunrise north of east";
    EXPECT_GT(places.back().bearing, 270.0) << "sunset north of west";
    EXPECT_LT(places.back().bearing, 315.0);
}

TEST(ChartProgram, TheSampleFarmsSummerDayLooksLikeItsSky) {
    TempDir dir;
    const ProgramOutcome outcome = chartProgram({kSampleDay, dir.file("farm.svg")});
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(outcome.standardOutput, "");
    const ChartReading chart = charttest::readChart(readFile(dir.file("farm.svg")));
    EXPECT_EQ(chart.sunPoints.size(), stepsAboveHorizon(readFile(kSampleDay)));
    const std::vector<SkyPlace> places = placesOf(chart);
    expectJuneSunriseAndSunset(places);
    // 40 N at the June solstice: the noon sun stands in the south, 90 - 40 - 23.4 = 16.6 degrees from the zenith.
    EXPECT_NEAR(highest(places).bearing, 180.0, 10.0);
    EXPECT_NEAR(highest(places).zenith, 16.6, 1.0);
    EXPECT_EQ(chart.title, "Sun path at Sample Farm");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(ChartProgram, ASouthernWinterDayFromSolargeomHasItsNoonSunInTheNorth) {
    TempDir dir;
    writeFile(dir.file("harbour.dat"), "1996 0 'Harbour Station' 10 -33.87 151.21 172 5 19 15\n");
    ProgramRun solargeom;
    solargeom.program = SOLARGEOM_BINARY;
    solargeom.workingDirectory = dir.path();
    solargeom.inputBytes = "2\n\n\n";  // file entry; both file names from the command line
    solargeom.arguments = {"harbour.dat", "harbour.txt"};
    const ProgramOutcome report = runProgram(solargeom);
    ASSERT_TRUE(report.exitedWith(0)) << report.describe() << report.standardError;

    const ProgramOutcome outcome = chartProgram({"harbour.txt", "harbour.svg"}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    const ChartReading chart = charttest::readChart(readFile(dir.file("harbour.svg")));
    EXPECT_EQ(chart.sunPoints.size(), stepsAboveHorizon(readFile(dir.file("harbour.txt"))));
    const std::vector<SkyPlace> places = placesOf(chart);
    expectJuneSunriseAndSunset(places);
    // 33.87 S at the June solstice: noon in the north, 33.87 + 23.4 = 57.3 degrees from the zenith.
    const double noonBearing = highest(places).bearing;
    EXPECT_TRUE(noonBearing < 10.0 || noonBearing > 350.0) << "noon sun at bearing " << noonBearing;
    EXPECT_NEAR(highest(places).zenith, 57.3, 1.0);
    EXPECT_EQ(chart.subtitle, "33.87\xC2\xB0 S, 151.21\xC2\xB0 E, day 172, year 1996");
}

TEST(ChartProgram, WithoutAChartNameTheChartGoesToStandardOutput) {
    TempDir dir;
    const ProgramOutcome toFile = chartProgram({kSampleDay, dir.file("farm.svg")});
    const ProgramOutcome toOutput = chartProgram({kSampleDay});
    ASSERT_TRUE(toOutput.exitedWith(0)) << toOutput.describe() << toOutput.standardError;
    EXPECT_EQ(toOutput.standardError, "");
    EXPECT_TRUE(toOutput.standardOutput == readFile(dir.file("farm.svg"))) << "the same chart either way";
}

TEST(ChartProgram, AFullStandardOutputIsReported) {
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {kSampleDay};
    run.outputFiles = {OutputFile{1, "/dev/full"}};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    EXPECT_EQ(outcome.standardError,
              "solargeom-chart: standard output: cannot write the chart: No space left on device\n");
}

struct BadRun {
    std::vector<std::string> arguments;  // in the temporary folder, which holds the files below
    std::string message;                 // the whole of the standard error
    const char* why;
};

// The folder every bad run starts in: a good report, the sample's data file,
// reports cut short or broken, an unreadable report, a folder, and an old
// chart that must survive every refusal.
void fillFolder(const TempDir& dir) {
    const std::string good = readFile(kSampleDay);
    writeFile(dir.file("good.txt"), good);
    writeFile(dir.file("site.dat"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.dat"));
    const std::size_t secondLineEnd = good.find('\n', good.find('\n') + 1);
    writeFile(dir.file("cut.txt"), good.substr(0, secondLineEnd + 1));
    std::string broken = good;
    broken.replace(broken.find("   6    0"), 25, "   6    0   77.x6   62.47");
    writeFile(dir.file("broken.txt"), broken);
    writeFile(dir.file("locked.txt"), good);
    std::filesystem::permissions(dir.file("locked.txt"), std::filesystem::perms::none);
    std::filesystem::create_directory(dir.file("folder"));
    writeFile(dir.file("old.svg"), "old chart");
    dir.openToEveryone();
}

TEST(ChartProgram, EveryBadInputIsRefusedWithItsMessageAndNothingWritten) {
    if (const auto why = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *why;
    const std::string brokenRow = [] {
        const std::string good = readFile(kSampleDay);
        std::size_t line = 1;
        for (std::size_t at = good.find("   6    0"); at > 0; --at) line += good[at - 1] == '\n';
        return "line " + std::to_string(line);
    }();
    const BadRun cases[] = {
        {{}, "solargeom-chart: usage: solargeom-chart REPORT [CHART.svg]\n", "no argument"},
        {{"good.txt", "old.svg", "more.svg"},
         "solargeom-chart: usage: solargeom-chart REPORT [CHART.svg]\n",
         "one argument too many"},
        {{"", "old.svg"}, "solargeom-chart: usage: solargeom-chart REPORT [CHART.svg]\n", "an empty report name"},
        {{"missing.txt", "old.svg"},
         "solargeom-chart: missing.txt: cannot read it: No such file or directory\n",
         "no such report"},
        {{"folder", "old.svg"}, "solargeom-chart: folder: cannot read it: Is a directory\n", "a folder as report"},
        {{"locked.txt", "old.svg"},
         "solargeom-chart: locked.txt: cannot read it: Permission denied\n",
         "a report the user may not read"},
        {{"site.dat", "old.svg"},
         "solargeom-chart: site.dat: not a solargeom report: it does not begin with \" Solar geometry at \"\n",
         "the data file instead of its report"},
        {{"cut.txt", "old.svg"},
         "solargeom-chart: cut.txt: truncated heading: the file ends after 2 of the 4 heading lines\n",
         "a report cut inside its heading"},
        {{"broken.txt", "old.svg"},
         "solargeom-chart: broken.txt: " + brokenRow +
             " is not a report row: \"   6    0   77.x6   62.47\": the sza \"   77.x6\" is not a number with 2 "
             "decimals\n",
         "a row that does not read"},
        {{"good.txt", "no/such/folder/chart.svg"},
         "solargeom-chart: no/such/folder/chart.svg: cannot write the chart: No such file or directory\n",
         "a chart in a folder that does not exist"},
        {{"good.txt", "folder"},
         "solargeom-chart: folder: cannot write the chart: Is a directory\n",
         "a folder where the chart should go"},
        {{"good.txt", "./good.txt"},
         "solargeom-chart: ./good.txt: is the report itself; the chart would overwrite it\n",
         "the chart over its own report"},
    };
    for (const BadRun& c : cases) {
        TempDir dir;
        fillFolder(dir);
        const auto before = std::distance(std::filesystem::directory_iterator(dir.path()), {});
        ProgramRun run;
        run.program = SOLARGEOM_CHART_BINARY;
        run.arguments = c.arguments;
        run.workingDirectory = dir.path();
        run.asOrdinaryUser = true;  // so the locked report is refused even when the tests run as root
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.message) << c.why;
        EXPECT_EQ(outcome.standardOutput, "") << c.why;
        EXPECT_EQ(readFile(dir.file("old.svg")), "old chart") << c.why << ": an existing chart is left as it was";
        EXPECT_EQ(readFile(dir.file("good.txt")), readFile(kSampleDay)) << c.why;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), before)
            << c.why << ": no file made, no temporary file left";
    }
}

TEST(ChartProgram, HelpAndVersionAnswerOnStandardOutputWhenFirst) {
    const std::string help =
        "usage: solargeom-chart REPORT [CHART.svg]\n"
        "Draws the sun's path through the day from a solargeom report as a polar\n"
        "SVG chart: north at the top, the zenith at the centre, the horizon at the rim.\n"
        "\n"
        "  --help      show this help and exit\n"
        "  --version   show the version and exit\n"
        "\n"
        "Exit status: 0 when the chart is written, 2 when it is not (the reason is\n"
        "on the standard error).\n";
    const std::string version = std::string("solargeom-chart ") + SOLARGEOM_VERSION + "\n";
    const std::string notRead = "solargeom-chart: missing.txt: cannot read it: No such file or directory\n";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string output;
        std::string errors;
        const char* why;
    };
    const Case cases[] = {
        {{"--help"}, 0, help, "", "the usage and the options"},
        {{"--version"}, 0, version, "", "the program's name and the project's version"},
        {{"--help", "missing.txt"}, 0, help, "", "the first argument decides; the rest is not looked at"},
        {{"--version", "--help"}, 0, version, "", "only the first argument is an option"},
        {{"missing.txt", "--help"}, kRefused, "", notRead, "a later --help names the chart file, as before"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const ProgramOutcome outcome = chartProgram(c.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(c.status)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardOutput, c.output) << c.why;
        EXPECT_EQ(outcome.standardError, c.errors) << c.why;
    }
}

TEST(ChartProgram, HelpThatCannotBeWrittenIsAFailure) {
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"--help"};
    run.outputFiles = {OutputFile{1, "/dev/full"}};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, "solargeom-chart: standard output: No space left on device\n");
}

}  // namespace
