// The built solargeom-chart program: charts of real solargeom reports that
// must look like the sky (the sample farm's summer day, a southern winter
// day run through solargeom itself), the chart on standard output, and for
// every bad input its message, status 2 and no file written.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/chart_reading.h"
#include "tests/support/glyph_boxes.h"
#include "tests/support/labels_clear.h"
#include "tests/support/machine.h"
#include "tests/support/process_runner.h"

namespace {

using charttest::ChartReading;
using charttest::expectLabelsClear;
using charttest::SkyPlace;
using e2e::chartProgram;
using e2e::ReportStep;
using e2e::solargeomReport;
using e2e::stepsOf;
using testsupport::OutputFile;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// The status the tests expect whenever no chart or answer comes out: bad options, unreadable or
// unfit reports, and output that cannot be written. The help text promises the same number, so the
// two must change together.
constexpr int kRefused = 2;
// Some tests hand this path to a program started in a temporary folder, so the folder from the
// build must be one that still holds when the working directory changes.
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
// The line end belongs to the constant: the expected messages of option mistakes are this line
// appended to the complaint, and they are compared to the last byte.
const std::string kUsageLine =
    "usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian] [--horizon FILE]... [--horizon-origin north|south] REPORT...\n";

// The rows of a report whose zenith angle is below 90, counted from the
// report's columns (sza is columns 10 to 17).
std::size_t stepsAboveHorizon(const std::string& report) {
    // Parses the report by itself, apart from the program's reader and from stepsOf, so the number
    // of points drawn is held against a second count of the rows.
    std::size_t count = 0;
    std::size_t start = 0;
    for (int line = 1; start < report.size(); ++line) {
        const std::size_t end = report.find('\n', start);
        // On a last line without its line end, end is npos; end - start is then far longer than
        // the text, and substr cuts it at the end of the report.
        const std::string text = report.substr(start, end - start);
        // Offset 9 and length 8 are the columns 10 to 17 counted from zero. The comparison is
        // strict: a row at exactly 90.00 is not above the horizon, the same rule as in
        // aboveHorizon and crossingsOf.
        if (line > 4 && std::stod(text.substr(9, 8)) < 90.0) ++count;
        // After an unended last line the start is put at the report's size, which ends the loop;
        // end + 1 would wrap round to 0 and read the report again.
        start = end == std::string::npos ? report.size() : end + 1;
    }
    return count;
}

// Keeps the order of the chart's points. expectJuneSunriseAndSunset depends on it: it takes the
// first place for the sunrise side and the last for the sunset side.
std::vector<SkyPlace> placesOf(const ChartReading& chart) {
    std::vector<SkyPlace> places;
    for (const charttest::Spot& point : chart.sunPoints) places.push_back(charttest::skyPlace(chart, point));
    return places;
}

// The sun is highest where its zenith angle is smallest. The result refers into the vector passed
// in, which must outlive it and hold at least one place; of equal places the first is taken.
const SkyPlace& highest(const std::vector<SkyPlace>& places) {
    return *std::min_element(places.begin(), places.end(),
                             [](const SkyPlace& a, const SkyPlace& b) { return a.zenith < b.zenith; });
}

// What a reader expects of a June day at a site in the mid-latitudes of
// either hemisphere: with the sun north of the equator (declination +23.4)
// it rises north of east and sets north of west.
void expectJuneSunriseAndSunset(const std::vector<SkyPlace>& places) {
    // Keeps front and back from being called on an empty list, and asks for two places so that the
    // morning and the evening are not judged from one and the same point.
    ASSERT_GE(places.size(), 2u);
    // The sun rises where the cosine of its bearing is sin(23.4) / cos(latitude). At 40 degrees
    // that is 0.397 / 0.766 = 0.518, a bearing of about 59; at 33.87 degrees about 61. Both lie
    // well within 45 to 90, with room for a first point that comes a little after the sunrise.
    EXPECT_GT(places.front().bearing, 45.0);
    EXPECT_LT(places.front().bearing, 90.0) << "sunrise north of east";
    // The evening mirrors the morning about the north-south line: a sunrise at 59 goes with a
    // sunset at 360 - 59 = 301, between 270 and 315.
    EXPECT_GT(places.back().bearing, 270.0) << "sunset north of west";
    EXPECT_LT(places.back().bearing, 315.0);
}

TEST(ChartProgram, TheSampleFarmsSummerDayLooksLikeItsSky) {
    TempDir dir;
    const ProgramOutcome outcome = chartProgram({kSampleDay, dir.file("farm.svg")});
    // A fatal check, because the chart file is read further down and exists only if the run went
    // well; the message carries the program's own complaint.
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(outcome.standardOutput, "");
    const ChartReading chart = charttest::readChart(readFile(dir.file("farm.svg")));
    // One point for one row with the sun up: a lost row, or a point drawn for a row below the
    // horizon, changes the count.
    EXPECT_EQ(chart.sunPoints.size(), stepsAboveHorizon(readFile(kSampleDay)));
    const std::vector<SkyPlace> places = placesOf(chart);
    expectJuneSunriseAndSunset(places);
    // 40 N at the June solstice: the noon sun stands in the south, 90 - 40 - 23.4 = 16.6 degrees from the zenith.
    EXPECT_NEAR(highest(places).bearing, 180.0, 10.0);
    // The highest point drawn is a row of the report and not solar noon itself, so it may stand
    // slightly farther from the zenith than 16.6 degrees; the tolerance leaves room for that.
    EXPECT_NEAR(highest(places).zenith, 16.6, 1.0);
    EXPECT_EQ(chart.title, "Sun path at Sample Farm");
    // A default-made directory_iterator marks the end, so the distance is the number of entries in
    // the folder. The one allowed is farm.svg; the sample report lies elsewhere.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(ChartProgram, ASouthernWinterDayFromSolargeomHasItsNoonSunInTheNorth) {
    TempDir dir;
    // After the day number 172 come the first hour, the last hour and the step in minutes: rows
    // from 5:00 to 19:00, a quarter of an hour apart. The 0 after the year asks for winter time, a
    // 1 for summer time.
    solargeomReport(dir, "1996 0 'Harbour Station' 10 -33.87 151.21 172 5 19 15\n", "harbour.txt");

    const ProgramOutcome outcome = chartProgram({"harbour.txt", "harbour.svg"}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    const ChartReading chart = charttest::readChart(readFile(dir.file("harbour.svg")));
    EXPECT_EQ(chart.sunPoints.size(), stepsAboveHorizon(readFile(dir.file("harbour.txt"))));
    const std::vector<SkyPlace> places = placesOf(chart);
    expectJuneSunriseAndSunset(places);
    // 33.87 S at the June solstice: noon in the north, 33.87 + 23.4 = 57.3 degrees from the zenith.
    const double noonBearing = highest(places).bearing;
    // Bearings jump from 360 to 0 at north, so a noon point may read 359 as well as 1. One
    // comparison against 0 would refuse the first of them.
    EXPECT_TRUE(noonBearing < 10.0 || noonBearing > 350.0) << "noon sun at bearing " << noonBearing;
    EXPECT_NEAR(highest(places).zenith, 57.3, 1.0);
    // The two escaped bytes are the degree sign in UTF-8. The heading's signed numbers come out as
    // a size and a letter: -33.87 as S, 151.21 as E.
    EXPECT_EQ(chart.subtitle, "33.87\xC2\xB0 S, 151.21\xC2\xB0 E, day 172, year 1996");
}

TEST(ChartProgram, WithoutAChartNameTheChartGoesToStandardOutput) {
    TempDir dir;
    const ProgramOutcome toFile = chartProgram({kSampleDay, dir.file("farm.svg")});
    const ProgramOutcome toOutput = chartProgram({kSampleDay});
    ASSERT_TRUE(toOutput.exitedWith(0)) << toOutput.describe() << toOutput.standardError;
    EXPECT_EQ(toOutput.standardError, "");
    // Compared inside EXPECT_TRUE, so a difference is reported in one line; EXPECT_EQ would print
    // both charts in full.
    EXPECT_TRUE(toOutput.standardOutput == readFile(dir.file("farm.svg"))) << "the same chart either way";
}

TEST(ChartProgram, AFullStandardOutputIsReported) {
    // The reason is empty where the full device can be used. The test is skipped with that reason
    // otherwise, since without the device there is no full output to report.
    if (const std::string reason = testsupport::withoutFullDevice(); !reason.empty()) GTEST_SKIP() << reason;
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {kSampleDay};
    // Descriptor 1 is standard output. On Linux a write to /dev/full fails with "No space left on
    // device", which is the system's text at the end of the expected message.
    run.outputFiles = {OutputFile{1, "/dev/full"}};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    EXPECT_EQ(outcome.standardError,
              "solargeom-chart: standard output: cannot write the chart: No space left on device\n");
}

struct BadRun {
    std::vector<std::string> arguments;  // in the temporary folder, which holds the files below
    std::string message;                 // the whole of the standard error
    // Printed with each failed check, since the loop runs many cases through the same lines and a
    // line number alone would not tell which one failed.
    const char* why;
};

// The folder every bad run starts in: a good report, the sample's data file,
// reports cut short or broken, an unreadable report, a folder, and an old
// chart that must survive every refusal.
void fillFolder(const TempDir& dir) {
    // The broken reports below start from this text and differ from it in one respect, so that the
    // refusal can be traced to that one change.
    const std::string good = readFile(kSampleDay);
    writeFile(dir.file("good.txt"), good);
    writeFile(dir.file("site.dat"), readFile(std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.dat"));
    // The inner search finds the end of the first line, the outer one the end of the second.
    // Cutting just after it leaves two whole lines, which is why the expected message says 2 of
    // the 4 heading lines.
    const std::size_t secondLineEnd = good.find('\n', good.find('\n') + 1);
    writeFile(dir.file("cut.txt"), good.substr(0, secondLineEnd + 1));
    writeFile(dir.file("unended.txt"), good.substr(0, good.size() - 2));  // its last CR LF lost
    writeFile(dir.file("bare-cr.txt"), good.substr(0, good.size() - 1));  // its last LF lost
    std::string longTitle = good;
    // Put in before the first CR, so the first line grows and keeps its line end. The 1100 letters
    // pass the limit of 1024 by themselves, whatever the length of the title before them.
    longTitle.insert(good.find('\r'), std::string(1100, 'x'));
    writeFile(dir.file("long-title.txt"), longTitle);
    std::string broken = good;
    // The 25 characters are one whole row: 4 for the hour, 5 for the minute, 8 for the zenith
    // angle and 8 for the azimuth. The new text has the same width, so the columns stay in place
    // and only the zenith angle is unreadable.
    broken.replace(broken.find("   6    0"), 25, "   6    0   77.x6   62.47");
    writeFile(dir.file("broken.txt"), broken);
    writeFile(dir.file("locked.txt"), good);
    // With no permission bits an ordinary user cannot open the file, but root still can; the runs
    // in this folder are therefore made as an ordinary user.
    std::filesystem::permissions(dir.file("locked.txt"), std::filesystem::perms::none);
    std::filesystem::create_directory(dir.file("folder"));
    // The text is no chart at all, so any write to the file shows when it is read back after the
    // run.
    writeFile(dir.file("old.svg"), "old chart");
    std::string other = good;
    // The blank at the end pads the name to the 11 characters it replaces, which leaves the rest
    // of the heading in its columns. The expected message quotes the name without that blank.
    other.replace(other.find("Sample Farm"), 11, "Other Farm ");
    writeFile(dir.file("other.txt"), other);
    std::string latin1 = good;
    // A hexadecimal escape runs on for as long as hexadecimal digits follow. The r after FC is not
    // one, so the escape is a single byte and the name keeps its 11 characters.
    latin1.replace(latin1.find("Sample Farm"), 11, "Z\xFCrich Farm");  // u umlaut in Latin-1: not UTF-8
    writeFile(dir.file("latin1.txt"), latin1);
    std::string south = good;
    // The minus sign takes the place of the blank before 40.00, so the heading keeps its width and
    // only the sign differs.
    south.replace(south.find("lat= 40.00"), 10, "lat=-40.00");
    writeFile(dir.file("south.txt"), south);
    // 367 days, a day more than a leap year: one row at noon of each, hours
    // 12, 36, ... (line 371 is the 367th row, after the 4 heading lines).
    std::string month = good.substr(0, good.find("   4    0"));
    for (int day = 0; day < 367; ++day) {
        // The last hour is 12 + 24 * 366 = 8796, which still fits the four columns of the hour.
        // With a five-digit hour the padding 4 - hour.size() on the next line would wrap round to
        // a huge number.
        std::string hour = std::to_string(12 + 24 * day);
        month += std::string(4 - hour.size(), ' ') + hour + "    0   21.05  137.26\r\n";
    }
    writeFile(dir.file("month.txt"), month);
    std::string carriageReturns = good;
    // The sample's lines end in CR LF, so they now end in CR CR and the file holds no LF at all:
    // to a reader that splits at LF it is one line.
    std::replace(carriageReturns.begin(), carriageReturns.end(), '\n', '\r');
    writeFile(dir.file("cr.txt"), carriageReturns);
    // The good report's day again, its hours 0 to 23 written as 24 to 47 of the day before.
    std::string dayBefore = good;
    // Together with the row added below this names the same date by another route: hour 36 of day
    // 171 is 36 - 24 = 12 o'clock of day 172, on the same summer time as the good report.
    dayBefore.replace(dayBefore.find("DOY=172"), 7, "DOY=171");
    writeFile(dir.file("again.txt"), dayBefore.substr(0, dayBefore.find("   4    0")) + "  36    0   21.05  137.26\n");
    // The runs are made as another user than the one that fills the folder, who must be let in.
    // The locked report has to stay locked through this call, as its case expects "Permission
    // denied".
    dir.openToEveryone();
}

TEST(ChartProgram, EveryBadInputIsRefusedWithItsMessageAndNothingWritten) {
    // Without an ordinary user to run as, the locked report might be readable and its case would
    // mean nothing, so the whole test is skipped with the reason.
    if (const auto why = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *why;
    // The number of the broken row is worked out from the sample, so rows may be added before it
    // without a change here. The sample must hold a row for 6:00, as the search is not checked.
    const std::string brokenRow = [] {
        const std::string good = readFile(kSampleDay);
        std::size_t line = 1;
        for (std::size_t at = good.find("   6    0"); at > 0; --at) line += good[at - 1] == '\n';
        return "line " + std::to_string(line);
    }();
    const std::string sample = readFile(kSampleDay);
    // The sample ends with a line end, so the number of LFs is also the number of its last line,
    // the one cut short in unended.txt and bare-cr.txt.
    const std::string lastLine = "line " + std::to_string(std::count(sample.begin(), sample.end(), '\n'));
    // The message is the whole of standard error, from the program's name to the last line end.
    // Option mistakes end in the usage line; trouble with a file names the file just as the
    // argument spelled it, as in "./good.txt". Many cases name old.svg as the chart, so that a
    // refusal that came after opening it for writing would be caught.
    const BadRun cases[] = {
        {{}, "solargeom-chart: no report named; " + kUsageLine, "no argument"},
        {{"-o"}, "solargeom-chart: -o needs the chart's file name; " + kUsageLine, "-o without its name"},
        {{"--colour", "good.txt"}, "solargeom-chart: unknown option \"--colour\"; " + kUsageLine, "an unknown option"},
        {{"", "old.svg"}, "solargeom-chart: an empty report name; " + kUsageLine, "an empty report name"},
        {{"-o", "", "good.txt"}, "solargeom-chart: an empty chart name; " + kUsageLine, "an empty chart name"},
        {{"-o", "a.svg", "--output=old.svg", "good.txt"},
         "solargeom-chart: --output (-o) is given twice (it takes one value); " + kUsageLine,
         "two chart names: neither is taken"},
        {{"--projection", "polar", "--projection=cartesian", "good.txt", "old.svg"},
         "solargeom-chart: --projection is given twice (it takes one value); " + kUsageLine,
         "two projections"},
        {{"unended.txt", "old.svg"},
         "solargeom-chart: unended.txt: " + lastLine + " is cut short: the file ends inside it, before its line end\n",
         "a report whose last line end was lost: cut short, not whole"},
        {{"bare-cr.txt", "old.svg"},
         "solargeom-chart: bare-cr.txt: " + lastLine +
             " is cut short: the file ends between the CR and the LF of its line end\n",
         "cut between the CR and the LF of the last line end"},
        {{"long-title.txt", "old.svg"},
         "solargeom-chart: long-title.txt: line 1 is more than 1024 characters long: not a line of a report\n",
         "a site name past any report line's length"},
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
        {{"-o", "folder", "good.txt"},
         "solargeom-chart: folder: cannot write the chart: Is a directory\n",
         "a folder where the chart should go"},
        {{"-o", "./good.txt", "site.dat", "good.txt"},
         "solargeom-chart: ./good.txt: is the report good.txt; the chart would overwrite it\n",
         "the chart over one of its reports"},
        {{"good.txt", "other.txt"},
         "solargeom-chart: other.txt: is of another site than good.txt (\"Other Farm\", 40.00\xC2\xB0 N, "
         "75.00\xC2\xB0 W, not \"Sample Farm\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W): a chart shows one site\n",
         "two sites on one chart"},
        {{"good.txt", "latin1.txt"},
         "solargeom-chart: latin1.txt: is of another site than good.txt (\"Z?rich Farm\", 40.00\xC2\xB0 N, "
         "75.00\xC2\xB0 W, not \"Sample Farm\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W): a chart shows one site\n",
         "a site name that is not UTF-8 is quoted in UTF-8: its stray byte as ?"},
        {{"good.txt", "south.txt"},
         "solargeom-chart: south.txt: is of another site than good.txt (\"Sample Farm\", 40.00\xC2\xB0 S, "
         "75.00\xC2\xB0 W, not \"Sample Farm\", 40.00\xC2\xB0 N, 75.00\xC2\xB0 W): a chart shows one site\n",
         "the same name at another latitude"},
        {{"-o", "old.svg", "/dev/zero"},
         "solargeom-chart: /dev/zero: not a solargeom report: it does not begin with \" Solar geometry at \"\n",
         "an endless device: refused after one bounded line"},
        {{"-o", "old.svg", "cr.txt"},
         "solargeom-chart: cr.txt: not a solargeom report: its lines end in CR alone, where a report's lines end "
         "in LF (or CR LF)\n",
         "CR alone at each line's end"},
        {{"-o", "old.svg", "good.txt", "good.txt"},
         "solargeom-chart: good.txt: draws 20 June 1996, day 172 on summer time, which good.txt draws already: a "
         "chart draws each day once\n",
         "the same report twice"},
        {{"-o", "old.svg", "good.txt", "again.txt"},
         "solargeom-chart: again.txt: draws 20 June 1996, day 172 on summer time, which good.txt draws already: a "
         "chart draws each day once\n",
         "the same day and clock from hour 36 of the day before"},
        {{"-o", "old.svg", "month.txt"},
         "solargeom-chart: month.txt: line 371 begins a day past the 366 days a chart can show\n",
         "more days than a chart holds"},
    };
    for (const BadRun& c : cases) {
        // A new folder for each case, so that a file left behind or damaged by one run can neither
        // hide in nor disturb the next.
        TempDir dir;
        fillFolder(dir);
        // Counted before the run, so files can be added to fillFolder without changing a number
        // here.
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
        // Checked in the cases that do not name old.svg as well: there, too, the program has no
        // business with it.
        EXPECT_EQ(readFile(dir.file("old.svg")), "old chart") << c.why << ": an existing chart is left as it was";
        // Matters most where the chart's name, ./good.txt, is another spelling of a report's name:
        // the report must come through whole.
        EXPECT_EQ(readFile(dir.file("good.txt")), readFile(kSampleDay)) << c.why;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), before)
            << c.why << ": no file made, no temporary file left";
    }
}

// A site is its name, its latitude and its longitude, each as the heading
// writes it: a change in any one of them, a hundredth of a degree, a sign,
// asterisks for a value or a letter's case, makes another site, which one
// chart does not show; another day, year or clock of the same site does not.
// A latitude of asterisks is refused before the site is compared: such a
// heading cannot tell from which pole its azimuths count.
TEST(ChartProgram, EveryFieldOfASitesIdentityMakesAnotherSite) {
    const std::string good = readFile(kSampleDay);
    // Changes the first place where the text occurs. The replacements have the length of what they
    // replace, so the heading's columns stay put. A text missing from the sample makes replace
    // throw, so a case cannot pass with nothing changed.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // What the run must come to: refused as another site, drawn as one chart, or refused because
    // the direction of the azimuths is unknown. Only the first of them compares the two reports.
    enum SiteOutcome { anotherSite, drawn, noBearing };
    const struct {
        std::string from, to;
        SiteOutcome outcome;
        const char* why;
    } cases[] = {
        {"Sample Farm", "Sample farm", anotherSite, "the name, by a letter's case"},
        {"Sample Farm ", "Sample Farms", anotherSite, "the name, by a letter at its end"},
        {"Sample Farm", " Sample Far", anotherSite, "the name, by a leading blank"},
        {"lat= 40.00", "lat= 40.01", anotherSite, "the latitude, by a hundredth"},
        {"lat= 40.00", "lat=-40.00", anotherSite, "the latitude, by its sign"},
        {"lat= 40.00", "lat=******", noBearing, "the latitude, unknown"},
        {"long=-75.00", "long=-75.01", anotherSite, "the longitude, by a hundredth"},
        {"long=-75.00", "long= 75.00", anotherSite, "the longitude, by its sign: east for west"},
        {"long=-75.00", "long=******", anotherSite, "the longitude, unknown"},
        {"DOY=172", "DOY=173", drawn, "another day"},
        {"Year=1996", "Year=1997", drawn, "another year"},
        {"SUMMER TIME", "WINTER TIME", drawn, "another clock"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeFile(dir.file("good.txt"), good);
        writeFile(dir.file("other.txt"), changed(c.from, c.to));
        // The comparison must not depend on which report comes first, so both orders are run in
        // the same folder. For the refused pairs the chart must be missing after either run.
        for (const bool otherFirst : {false, true}) {
            const std::vector<std::string> reports = otherFirst ? std::vector<std::string>{"other.txt", "good.txt"}
                                                                : std::vector<std::string>{"good.txt", "other.txt"};
            const std::string why = std::string(c.why) + (otherFirst ? ", named first" : ", named second");
            const ProgramOutcome outcome = chartProgram({"-o", "chart.svg", reports[0], reports[1]}, dir.path());
            // The message is the same in both orders and names other.txt alone: the trouble lies
            // in that heading, not between the two reports.
            if (c.outcome == noBearing) {
                EXPECT_TRUE(outcome.exitedWith(kRefused)) << why << ": " << outcome.describe();
                EXPECT_EQ(outcome.standardError,
                          "solargeom-chart: other.txt: the heading's latitude shown as asterisks cannot tell whether "
                          "the azimuths count from north or from south: no bearing can be drawn\n")
                    << why;
                EXPECT_FALSE(testsupport::fileExists(dir.file("chart.svg"))) << why;
            } else if (c.outcome == anotherSite) {
                EXPECT_TRUE(outcome.exitedWith(kRefused)) << why << ": " << outcome.describe();
                // The later report is the one blamed and the earlier one the one it is measured
                // against, so the names change places with the order. The sites quoted in the
                // brackets differ from case to case; only the start and the end of the message are
                // compared.
                const std::string start =
                    "solargeom-chart: " + reports[1] + ": is of another site than " + reports[0] + " (";
                EXPECT_EQ(outcome.standardError.substr(0, start.size()), start) << why;
                EXPECT_TRUE(outcome.standardError.ends_with("): a chart shows one site\n")) << why;
                EXPECT_FALSE(testsupport::fileExists(dir.file("chart.svg"))) << why;
            } else {
                // In these cases the heading says another day, year or clock, so the rows, though
                // identical, do not count as the same day given twice.
                EXPECT_TRUE(outcome.exitedWith(0)) << why << ": " << outcome.standardError;
                EXPECT_TRUE(testsupport::fileExists(dir.file("chart.svg"))) << why;
            }
        }
    }
}

// --- Several days on one chart -------------------------------------------

const std::string kExamples = SOLARGEOM_EXAMPLES;
// The sample farm's solstices and equinox of 1996, on winter time, as in examples/.
const std::vector<std::string> kYear = {kExamples + "/sample_farm_jun.txt", kExamples + "/sample_farm_mar.txt",
                                        kExamples + "/sample_farm_dec.txt"};

// Leaves out the rows that get no point on the chart, in the report's order; a row at exactly 90
// is left out too. For a polar night the result is empty.
std::vector<ReportStep> aboveHorizon(const std::vector<ReportStep>& steps) {
    std::vector<ReportStep> up;
    for (const ReportStep& step : steps) {
        if (step.zenith < 90.0) up.push_back(step);
    }
    return up;
}

// Coordinates are written to 2 decimals.
constexpr double kDrawn = 0.01;

// Works out where a row belongs on the polar chart, without the program's help. It takes the
// azimuth for the bearing, so it holds only for reports whose azimuths count from north.
charttest::Spot spotOf(const ChartReading& chart, const ReportStep& step) {
    // The distance from the centre grows evenly with the zenith angle: 0 at the zenith, half the
    // rim's radius at 45 degrees, the rim itself at 90.
    const double radius = chart.horizonRadius * step.zenith / 90.0;
    const double angle = step.azimuth * std::numbers::pi / 180.0;  // northern site: az is the bearing
    // In SVG y grows downwards, so north needs the minus sign. At azimuth 90 the point lies
    // straight to the right of the centre, at 180 straight below it.
    return {chart.centre.x + radius * std::sin(angle), chart.centre.y - radius * std::cos(angle)};
}

// The reports are given as June, March, December, so the chart numbers its days 1, 2, 3 in that
// order, which is not the calendar's. The tests that use this chart rely on it to tell the given
// order from the calendar order.
ChartReading yearChart(const TempDir& dir) {
    const ProgramOutcome outcome = chartProgram({"-o", dir.file("year.svg"), kYear[0], kYear[1], kYear[2]});
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError, "");
    return charttest::readChart(readFile(dir.file("year.svg")));
}

TEST(ChartDays, EachReportIsADayWithItsOwnPointsAndItsNameInTheLegend) {
    TempDir dir;
    const ChartReading chart = yearChart(dir);
    // 1996 is a leap year: day 80 is 20 March (31 + 29 + 20), day 356 is 21 December (335 + 21).
    EXPECT_EQ(chart.legend, (std::vector<std::string>{"20 June 1996, day 172", "20 March 1996, day 80",
                                                      "21 December 1996, day 356"}));
    // With several days the subtitle gives their number in place of the single day and year it
    // names on a chart of one day.
    EXPECT_EQ(chart.subtitle, "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, 3 days");
    // Runs on through all three days without starting again: the chart's points must come day
    // after day in the order given, and inside a day in the order of the rows.
    std::size_t next = 0;
    for (int day = 1; day <= 3; ++day) {
        for (const ReportStep& step : aboveHorizon(stepsOf(readFile(kYear[day - 1])))) {
            // Fatal, because the next lines index the chart's lists with this number; a chart with
            // too few points ends the test here.
            ASSERT_LT(next, chart.sunPoints.size());
            // The chart counts its days from 1 and kYear is indexed from 0, hence the day - 1 in
            // the loop above.
            EXPECT_EQ(chart.sunPointDays[next], day);
            const charttest::Spot expected = spotOf(chart, step);
            EXPECT_NEAR(chart.sunPoints[next].x, expected.x, kDrawn) << "day " << day << " " << step.hour;
            EXPECT_NEAR(chart.sunPoints[next].y, expected.y, kDrawn) << "day " << day << " " << step.hour;
            ++next;
        }
    }
    // The loop shows that the expected points are there; this shows that nothing was drawn beyond
    // them.
    EXPECT_EQ(next, chart.sunPoints.size()) << "no other points";
}

// Round a year of 366 days, days 80, 172 and 356 lie 92, 184 and 90 days apart. Starting after the
// widest gap gives 356, 80, 172, so a line never has to bridge that gap. Joining the days as they
// were given would start with June.
TEST(ChartDays, HourLinesJoinTheSameClockHourAcrossTheDaysInCalendarOrder) {
    TempDir dir;
    const ChartReading chart = yearChart(dir);
    // Calendar order after the longest gap (172 to 356): December, March, June.
    const std::vector<std::vector<ReportStep>> days = {aboveHorizon(stepsOf(readFile(kYear[2]))),
                                                       aboveHorizon(stepsOf(readFile(kYear[1]))),
                                                       aboveHorizon(stepsOf(readFile(kYear[0])))};
    std::size_t lines = 0;
    for (int hour = 0; hour < 24; ++hour) {
        std::vector<charttest::Spot> expected;
        for (const auto& day : days) {
            for (const ReportStep& step : day) {
                // Only the rows on the full hour count. A day on which the sun is down at that
                // hour adds nothing, so the line joins the remaining days directly.
                if (step.hour == hour && step.minute == 0) expected.push_back(spotOf(chart, step));
            }
        }
        const auto found = std::find_if(chart.hourLines.begin(), chart.hourLines.end(),
                                        [&](const charttest::HourLineReading& line) { return line.hour == hour; });
        // One point makes no line, and none at all even less. The chart must then have no line for
        // the hour, not a line of a single point.
        if (expected.size() < 2) {
            EXPECT_EQ(found, chart.hourLines.end()) << "hour " << hour << ": on one day at most, no line";
            continue;
        }
        ++lines;
        ASSERT_NE(found, chart.hourLines.end()) << "hour " << hour;
        ASSERT_EQ(found->points.size(), expected.size()) << "hour " << hour;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(found->points[i].x, expected[i].x, kDrawn) << "hour " << hour << " point " << i;
            EXPECT_NEAR(found->points[i].y, expected[i].y, kDrawn) << "hour " << hour << " point " << i;
        }
    }
    // Catches lines the search above cannot see, such as a second one for the same hour.
    EXPECT_EQ(chart.hourLines.size(), lines);
    // Hours 8 to 16 are nine, and on the longer days the sun is up at them as well. Without this
    // bound the test could pass on a chart with no hour lines and reports that were not read.
    EXPECT_GE(lines, 9u) << "the December day alone has the sun up from 8 to 16";
}

// The clock minute of "sunrise 4:36, ..." and its bearing from the tick's place.
struct CrossingSeen {
    // Counted from midnight: 4:36 is 4 * 60 + 36 = 276.
    int minuteOfDay;
    double bearing;
};

// Reads a crossing back from the drawn tick: the time from its title, the bearing from its place.
// It also checks that the tick runs straight outwards across the rim, with its inner end in the
// sky and its outer end beyond the horizon.
CrossingSeen seen(const ChartReading& chart, const charttest::CrossingReading& crossing) {
    // What is left begins with the clock time, as in "4:36, 20 June 1996". std::stoi stops at the
    // first character that is not a digit: at the colon for the hour, at the comma for the minute.
    const std::string time = crossing.title.substr(crossing.title.find(' ') + 1);
    const int hour = std::stoi(time);
    const int minute = std::stoi(time.substr(time.find(':') + 1));
    const SkyPlace inner = charttest::skyPlace(chart, crossing.inner);
    const SkyPlace place = charttest::skyPlace(chart, crossing.outer);
    EXPECT_LT(inner.zenith, 90.0) << "the tick stands across the horizon";
    EXPECT_GT(place.zenith, 90.0) << "the tick stands across the horizon";
    EXPECT_NEAR(inner.bearing, place.bearing, 0.01) << "along its bearing";
    return {hour * 60 + minute, place.bearing};
}

TEST(ChartDays, SunriseAndSunsetAgreeWithAOneMinuteReportOfTheDay) {
    TempDir dir;
    for (const std::string day : {"172", "80", "356"}) {
        // One row for each minute from 4:00 to 20:00 on winter time, a span that holds the sunrise
        // and the sunset of all three days at this site. The file is written afresh for each day.
        solargeomReport(dir, "1996 0 'Sample Farm' -5 40 -75 " + day + " 4 20 1\n", "minute.txt");
        const std::vector<ReportStep> minutes = stepsOf(readFile(dir.file("minute.txt")));
        // The first row with the sun up. The sun is still down at 4:00 on these days, so the
        // sunrise lies in the minute before this row.
        const std::size_t rise = static_cast<std::size_t>(
            std::find_if(minutes.begin(), minutes.end(), [](const ReportStep& s) { return s.zenith < 90.0; }) -
            minutes.begin());
        // The first row with the sun down again, searched from the sunrise on; from the first row
        // the search would stop at once in the night before it.
        const std::size_t set =
            static_cast<std::size_t>(std::find_if(minutes.begin() + static_cast<std::ptrdiff_t>(rise), minutes.end(),
                                                  [](const ReportStep& s) { return s.zenith >= 90.0; }) -
                                     minutes.begin());
        // Covers both searches: if no row has the sun up, the second search starts at the end and
        // stays there, so this number equals the size as well.
        ASSERT_LT(set, minutes.size());

        const std::string report = kExamples + "/sample_farm_" +
                                   (day == "172"  ? "jun"
                                    : day == "80" ? "mar"
                                                  : "dec") +
                                   ".txt";
        const ProgramOutcome outcome = chartProgram({"-o", dir.file("day.svg"), report});
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
        const ChartReading chart = charttest::readChart(readFile(dir.file("day.svg")));
        ASSERT_EQ(chart.crossings.size(), 2u) << "day " << day;
        ASSERT_TRUE(chart.crossings[0].rising);
        ASSERT_FALSE(chart.crossings[1].rising);
        // The one-minute report brackets each crossing between two rows a minute apart.
        for (const auto& [crossing, after] :
             {std::pair{chart.crossings[0], minutes[rise]}, std::pair{chart.crossings[1], minutes[set]}}) {
            const CrossingSeen found = seen(chart, crossing);
            // The row is the first one after the crossing, so the time shown, rounded to a minute,
            // may be that row's or the one before it. The chart works from its coarser report and
            // must still come this close.
            EXPECT_LE(std::abs(found.minuteOfDay - (after.hour * 60 + after.minute)), 1) << crossing.title;
            // At the horizon the sun's bearing moves by 15 * sin(40) = 9.6 degrees an hour, about
            // 0.16 a minute. Half a degree thus allows for the row's distance from the crossing
            // and little more.
            EXPECT_NEAR(found.bearing, after.azimuth, 0.5) << crossing.title;
        }
    }
}

// The crossings a chart documents, worked out here from the report's rows:
// where one row has the zenith angle below 90 and the next not (or the other
// way round), the crossing lies where the straight line between them
// reaches 90, in clock minutes and in azimuth (the short way round; a
// northern site's azimuth is its bearing). It belongs to the day of its
// clock time to the minute: 24:00 and later is the next day's.
struct ExpectedCrossing {
    // True for a sunrise, where the later of the two rows has the sun up; false for a sunset.
    bool rising;
    // Days after the one the heading names: 0 for a crossing shown before 24:00, 1 for one shown
    // from 24:00 to 47:59.
    int daysLater;
    int minuteOfDay;  // rounded to the minute
    double bearing;
};

std::vector<ExpectedCrossing> crossingsOf(const std::vector<ReportStep>& steps) {
    std::vector<ExpectedCrossing> crossings;
    // Looks at neighbouring rows in pairs, so a report with one row or none has no crossings.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const ReportStep& a = steps[i - 1];
        const ReportStep& b = steps[i];
        // Both rows are on the same side of the horizon. Past this line the two zenith angles
        // differ, so the division below never has a zero under it.
        if ((a.zenith < 90.0) == (b.zenith < 90.0)) continue;
        // The share of the step that passes before the sun reaches 90. From 91 to 87 degrees it is
        // (91 - 90) / (91 - 87) = 0.25. A first row at exactly 90.00 gives 0, a crossing at that
        // row.
        const double f = (a.zenith - 90.0) / (a.zenith - b.zenith);
        // From 4:30 to 5:00 with a share of 0.25 this is 270 + 0.25 * 30 = 277.5 minutes, which
        // rounds to 278, or 4:38.
        const double minute = a.hour * 60 + a.minute + f * ((b.hour - a.hour) * 60 + b.minute - a.minute);
        double turn = b.azimuth - a.azimuth;
        // From 350 to 10 the plain difference is -340; adding 360 makes it the 20 degrees the sun
        // really turned. Without this a crossing near north would be placed on the far side of the
        // sky.
        if (turn > 180.0) turn -= 360.0;
        if (turn < -180.0) turn += 360.0;
        // The 360 added first keeps the number positive, as std::fmod would hand back a negative
        // one: three quarters of the way from 10 to 350 is 10 - 15 = -5, which becomes 355.
        const double bearing = std::fmod(a.azimuth + f * turn + 360.0, 360.0);
        // Rounded before it is split into day and minute. A crossing at 23:59.6 is minute 1440, so
        // it becomes 0:00 of the next day and not 24:00 of the old one.
        const int shown = static_cast<int>(std::lround(minute));
        crossings.push_back({b.zenith < 90.0, shown / 1440, shown % 1440, bearing});
    }
    return crossings;
}

TEST(ChartDays, ACrossingBetweenTheLastStepOfADayAndTheFirstOfTheNextIsDrawn) {
    // 69.65 N in May: the sun sets just before midnight and rises soon after.
    // Hours 12 to 35 on summer time; 1996 is a leap year, so day 139 is
    // 18 May (31 + 29 + 31 + 30 + 18).
    const std::vector<std::string> names = {"18 May 1996, day 139", "19 May 1996, day 140", "20 May 1996, day 141"};
    TempDir dir;
    for (const int day : {139, 140}) {
        for (const int step : {15, 30, 60}) {
            const std::string which = "day " + std::to_string(day) + ", " + std::to_string(step) + "-minute steps";
            solargeomReport(
                dir, "1996 1 'Tromso' 1 69.65 18.96 " + std::to_string(day) + " 12 35 " + std::to_string(step) + "\n",
                "north.txt");
            // Worked out from the very rows the chart is given, so even at steps of an hour, where
            // a straight line between rows is coarse, the two must agree closely.
            const std::vector<ExpectedCrossing> expected = crossingsOf(stepsOf(readFile(dir.file("north.txt"))));
            ASSERT_EQ(expected.size(), 2u) << which << ": a sunset near midnight and a sunrise after it";
            const ProgramOutcome outcome = chartProgram({"north.txt"}, dir.path());
            ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
            const ChartReading chart = charttest::readChart(outcome.standardOutput);
            // Fatal, since the loop below reads the two lists side by side with one index.
            ASSERT_EQ(chart.crossings.size(), expected.size()) << which;
            std::size_t crossingLabels = 0;
            for (const auto& label : chart.skyLabels) crossingLabels += label.className == "crossing-label";
            EXPECT_EQ(crossingLabels, expected.size()) << which << ": every crossing labelled";
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const ExpectedCrossing& e = expected[i];
                const charttest::CrossingReading& c = chart.crossings[i];
                // The first report's day and the one after it use names 0 and 1, the second's 1
                // and 2. Hour 35 is 11:00 of the next day, so daysLater is at most 1 and the index
                // stays within the three names.
                const std::string dayName = names[static_cast<std::size_t>(day - 139 + e.daysLater)];
                char clock[16];
                // The hour without a leading zero and the minute with one, as the chart writes it:
                // five minutes past midnight is 0:05.
                std::snprintf(clock, sizeof clock, "%d:%02d", e.minuteOfDay / 60, e.minuteOfDay % 60);
                EXPECT_EQ(c.rising, e.rising) << which << " " << c.title;
                EXPECT_EQ(c.title.substr(0, c.title.find(',')),
                          (e.rising ? "sunrise " : "sunset ") + std::string(clock))
                    << which;
                EXPECT_TRUE(c.title.ends_with(", " + dayName)) << which << ": " << c.title;
                // A tick's day counts from 1 and the legend from 0. The crossing must hang on the
                // day of its own clock time, even where the row before it belongs to the day
                // before.
                EXPECT_EQ(chart.legend.at(static_cast<std::size_t>(c.day - 1)), dayName) << which << " " << c.title;
                // The tick's ends are written to 2 decimals, so the bearing read back from its
                // place is not exact; the 0.02 degrees leave room for that.
                EXPECT_NEAR(seen(chart, c).bearing, e.bearing, 0.02) << which << " " << c.title;
            }
        }
    }
}

// No label of the sky overprints another, a path, an hour line or a sunrise
// or sunset tick, judged by where the font's glyphs fall.
TEST(ChartDays, NoLabelOverprintsAnotherOrALine) {
    TempDir dir;
    expectLabelsClear(yearChart(dir), "the three days");
    ASSERT_TRUE(chartProgram({"-o", dir.file("day.svg"), kSampleDay}).exitedWith(0));
    const ChartReading day = charttest::readChart(readFile(dir.file("day.svg")));
    expectLabelsClear(day, "the sample day");
    // The sample day has the sun up from 5:45 to 20:15: hours 6 to 20 on its path.
    EXPECT_EQ(day.skyLabels.size(), 9u + 12u + 2u + 15u) << "every ring, bearing, crossing and hour has its label";
}

// Each sunrise and sunset label is in its day's colour (its path's), and
// read round the rim the sunrises' labels, and the sunsets', stand in the
// order of their crossings' bearings. A label names its crossing by its
// clock time (from the tick's title) and its bearing to the degree.
void expectCrossingLabelsInOrderAndColour(const ChartReading& chart, const std::string& which) {
    // A day's path may be drawn in several pieces, so the colours are gathered by day; a later
    // piece of a day replaces the colour noted for an earlier one.
    std::map<int, std::string> colourOfDay;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < chart.pathPieces.size(); ++i)
        colourOfDay[chart.pathPieceDays[i]] = chart.pathPieceColours[i];
    // Sunrises and sunsets are judged apart, because the order is asked for only among labels of
    // one kind.
    for (const bool rising : {true, false}) {
        std::vector<std::pair<double, double>> crossingAndLabel;  // bearings
        for (const auto& tick : chart.crossings) {
            if (tick.rising != rising) continue;
            // The text between the title's first blank and its first comma: "4:36" from "sunrise
            // 4:36, 20 June 1996".
            const std::string time =
                tick.title.substr(tick.title.find(' ') + 1, tick.title.find(',') - tick.title.find(' ') - 1);
            const double bearing = seen(chart, tick).bearing;
            // The remainder turns a bearing of 359.7, which rounds to 360, into 0.
            const std::string text = time + " " + std::to_string(std::lround(bearing) % 360) + "\xC2\xB0";
            for (const auto& label : chart.skyLabels) {
                // A crossing that finds no label is passed over here; the count at the end works
                // the other way, from the labels to the crossings. The day is compared too, as two
                // days can share a time and a rounded bearing.
                if (label.className != "crossing-label" || label.text != text || label.day != tick.day) continue;
                EXPECT_EQ(label.fill, colourOfDay.at(tick.day)) << which << ": " << text;
                ++matched;
                crossingAndLabel.push_back({bearing, charttest::skyPlace(chart, label.at).bearing});
            }
        }
        // Sorts by the crossing's bearing, and equal crossings by their labels' bearings, so a tie
        // cannot look like disorder. Bearings are compared as plain numbers, which suits a set of
        // sunrises or sunsets that does not straddle north.
        std::sort(crossingAndLabel.begin(), crossingAndLabel.end());
        for (std::size_t i = 1; i < crossingAndLabel.size(); ++i) {
            // The small allowance keeps labels at practically the same bearing from failing on the
            // rounding of written coordinates.
            EXPECT_GE(crossingAndLabel[i].second, crossingAndLabel[i - 1].second - 0.05)
                << which << ": the label of the crossing at " << crossingAndLabel[i].first
                << " stands before that of the crossing at " << crossingAndLabel[i - 1].first;
        }
    }
    std::size_t labels = 0;
    for (const auto& label : chart.skyLabels) labels += label.className == "crossing-label";
    // Without this a chart that lost all its crossing labels would pass, as 0 matched would equal
    // 0 labels.
    EXPECT_GE(labels, 2u) << which;
    // Fails when a label shows a time or bearing that no crossing of its day has, and also when
    // one label answers to two crossings.
    EXPECT_EQ(matched, labels) << which << ": every label is of a crossing of its own day";
}

TEST(ChartDays, CrossingLabelsTakeTheirDaysColourAndStandInBearingOrder) {
    TempDir dir;
    expectCrossingLabelsInOrderAndColour(yearChart(dir), "the three days");
    // Hours 0 to 743 are 31 * 24 = 744 hours, so the half-hourly report runs over 31 days from day
    // 153. With so many crossings close together on the rim the labels have to be moved, which
    // puts their order to the test.
    solargeomReport(dir, "1996 1 'Sample Farm' -5 40 -75 153 0 743 30\n", "june.txt");
    const ProgramOutcome outcome = chartProgram({"june.txt"}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    const ChartReading june = charttest::readChart(outcome.standardOutput);
    ASSERT_EQ(june.legend.size(), 31u);
    expectCrossingLabelsInOrderAndColour(june, "31 days of June");
}

// Every hour label stands wholly inside the rim, where the sky is: at a
// southern site in June the 8 o'clock point lies just inside the rim.
TEST(ChartDays, HourLabelsStandInsideTheRim) {
    TempDir dir;
    solargeomReport(dir, "1996 0 'Southern Vineyard' 10 -34.93 138.6 172 5 19 15\n", "south.txt");
    const ProgramOutcome outcome = chartProgram({"south.txt"}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    const ChartReading chart = charttest::readChart(outcome.standardOutput);
    std::size_t hours = 0;
    for (const auto& label : chart.skyLabels) {
        if (label.className != "hour-label") continue;
        ++hours;
        const charttest::GlyphBox box = charttest::glyphBox(label);
        // The four corners are enough: a circle bulges outwards everywhere, so a box with its
        // corners inside it lies inside it as a whole.
        for (const double x : {box.left, box.right}) {
            for (const double y : {box.top, box.bottom}) {
                EXPECT_LT(std::hypot(x - chart.centre.x, y - chart.centre.y), chart.horizonRadius)
                    << "hour label " << label.text;
            }
        }
    }
    // Also keeps the loop from passing for want of labels: the 8 o'clock label, the tightest one,
    // must be there and not left out.
    EXPECT_EQ(hours, 10u) << "the sun is up from 7:58 to 17:37: hours 8 to 17";
    expectLabelsClear(chart, "a southern site");
}

// The legend's group of the drawn chart, as written.
std::string legendGroup(const std::string& svg) {
    // Takes the text from the opening tag to the first closing tag of a group after it, so the
    // legend must not hold a group of its own. Without a legend substr throws.
    const std::size_t start = svg.find("<g class=\"legend\"");
    return svg.substr(start, svg.find("</g>", start) - start);
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ChartTitles, TheSubtitleNamesTheCalendarDayDrawn) {
    struct Case {
        // The input line for solargeom without its line end, which is added when the report is
        // made.
        std::string data;
        std::string subtitle;
        std::string legend;
        const char* why;
    };
    // 1996 is a leap year: day 173 is 21 June (152 + 21); 1995 has 365 days, so its day 366 is 1 January 1996.
    const Case cases[] = {
        {"1996 0 'Sample Farm' -5 40 -75 172 28 44 60", "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, day 173, year 1996",
         "21 June 1996, day 173", "hours 28 to 44 of day 172 are of day 173 alone"},
        {"1995 0 'Sample Farm' -5 40 -75 366 6 18 60", "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, day 1, year 1996",
         "1 January 1996, day 1", "day 366 of a year of 365 days"},
        {"1996 0 'Sample Farm' -5 40 -75 172 6 18 60", "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, day 172, year 1996",
         "20 June 1996, day 172", "the heading's own day"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Each case overwrites the report of the one before. The charts go to standard output, so
        // nothing else gathers in the folder.
        solargeomReport(dir, c.data + "\n", "day.txt");
        const ProgramOutcome outcome = chartProgram({"day.txt"}, dir.path());
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
        const ChartReading chart = charttest::readChart(outcome.standardOutput);
        EXPECT_EQ(chart.subtitle, c.subtitle) << c.why;
        // One line exactly: a day that the report names in its heading but has no rows for must
        // not appear beside the day drawn.
        EXPECT_EQ(chart.legend, std::vector<std::string>{c.legend}) << c.why;
    }
}

TEST(ChartTitles, OnTwoClocksEachLegendLineNamesItsClockAndEachHourItsDay) {
    TempDir dir;
    // The sample farm's 20 June on winter time, then on summer time.
    const ProgramOutcome outcome = chartProgram({kYear[0], kSampleDay}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    const ChartReading chart = charttest::readChart(outcome.standardOutput);
    // The clock and the style of its hours are named only because two clocks meet here; on the
    // other charts, with one clock, the legend gives the date and the day number alone.
    EXPECT_EQ(chart.legend, (std::vector<std::string>{"20 June 1996, day 172, winter time (hours upright)",
                                                      "20 June 1996, day 172, summer time (hours in italics)"}));
    std::map<int, std::string> colourOfDay;
    for (std::size_t i = 0; i < chart.pathPieces.size(); ++i)
        colourOfDay[chart.pathPieceDays[i]] = chart.pathPieceColours[i];
    ASSERT_EQ(colourOfDay.size(), 2u);
    // The hours are sorted by colour below, so two days in one colour could not be told apart.
    ASSERT_NE(colourOfDay[1], colourOfDay[2]);
    std::map<std::string, std::vector<std::string>> hoursOfColour;
    for (const auto& label : chart.skyLabels) {
        // The colour is the link between an hour label and its day: its fill must be the colour of
        // that day's path.
        if (label.className == "hour-label") hoursOfColour[label.fill].push_back(label.text);
    }
    ASSERT_EQ(hoursOfColour.size(), 2u) << "the hours in the two days' colours, no other";
    // Sun up 4:36 to 19:27 on winter time, 5:36 to 20:27 on summer time: hours 5 to 19 and 6 to 20.
    EXPECT_EQ(hoursOfColour[colourOfDay[1]].size(), 15u);
    EXPECT_EQ(hoursOfColour[colourOfDay[2]].size(), 15u);
    // The hour 5 has the sun up on winter time only, and the 20 in the next check on summer time
    // only. They show that the two sets of 15 hours were not swapped.
    EXPECT_EQ(std::count(hoursOfColour[colourOfDay[1]].begin(), hoursOfColour[colourOfDay[1]].end(), "5"), 1);
    EXPECT_EQ(std::count(hoursOfColour[colourOfDay[2]].begin(), hoursOfColour[colourOfDay[2]].end(), "20"), 1);
    expectLabelsClear(chart, "two clocks");
}

TEST(ChartTitles, APolarDaySaysTheSunStaysUpAndAPolarNightHasNoSwatch) {
    TempDir dir;
    // 69.65 N: the sun above the horizon all of 20 June, below it all of 21 December.
    solargeomReport(dir, "1996 0 'Tromso' 1 69.65 18.96 172 0 23 60\n", "june.txt");
    solargeomReport(dir, "1996 0 'Tromso' 1 69.65 18.96 356 0 23 60\n", "december.txt");
    const ProgramOutcome day = chartProgram({"june.txt"}, dir.path());
    ASSERT_TRUE(day.exitedWith(0)) << day.standardError;
    const ChartReading summer = charttest::readChart(day.standardOutput);
    // The zenith angle stays below 90 in every row, so there is no pair of rows between which the
    // sun could rise or set.
    EXPECT_TRUE(summer.crossings.empty());
    EXPECT_EQ(summer.legend, std::vector<std::string>{"20 June 1996, day 172 (the sun stays up)"});
    EXPECT_NE(summer.notes.find("The sun stays up: it is above the horizon at every step"), std::string::npos)
        << summer.notes;

    const ProgramOutcome both = chartProgram({"june.txt", "december.txt"}, dir.path());
    ASSERT_TRUE(both.exitedWith(0)) << both.standardError;
    const ChartReading year = charttest::readChart(both.standardOutput);
    EXPECT_EQ(year.legend,
              (std::vector<std::string>{"20 June 1996, day 172 (the sun stays up)",
                                        "21 December 1996, day 356 (the sun below the horizon at every step)"}));
    // In the legend a swatch is a line element, so counting the elements counts the swatches. The
    // December day keeps its words in the legend, but has no path whose colour could be shown.
    EXPECT_EQ(count(legendGroup(both.standardOutput), "<line "), 1u) << "a swatch for the day drawn only";
    EXPECT_NE(year.notes.find("On 21 December 1996, day 356 the sun stays below the horizon at every step"),
              std::string::npos)
        << year.notes;
    EXPECT_NE(year.notes.find("On 20 June 1996, day 172 the sun stays up"), std::string::npos) << year.notes;

    const ProgramOutcome night = chartProgram({"december.txt"}, dir.path());
    // A report with no point to draw is still a good report: the run ends with 0 and a chart, not
    // with a refusal.
    ASSERT_TRUE(night.exitedWith(0)) << night.standardError;
    EXPECT_EQ(count(legendGroup(night.standardOutput), "<line "), 0u);
}

TEST(ChartDays, AReportPastMidnightIsOneDayADayWithEachHourLabelledOnce) {
    TempDir dir;
    // Hour 44 is 44 - 24 = 20 o'clock of the next day, so the report holds two days of daylight
    // with a night between them.
    solargeomReport(dir, "1996 0 'Sample Farm' -5 40 -75 172 4 44 30\n", "two.txt");
    const ProgramOutcome outcome = chartProgram({"two.txt"}, dir.path());
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    const ChartReading chart = charttest::readChart(outcome.standardOutput);
    EXPECT_EQ(chart.legend, (std::vector<std::string>{"20 June 1996, day 172", "21 June 1996, day 173"}));
    std::vector<std::string> hours;
    for (const auto& label : chart.skyLabels) {
        if (label.className == "hour-label") hours.push_back(label.text);
    }
    std::sort(hours.begin(), hours.end());
    // Sorting puts equal texts side by side, so one look at neighbours finds a repeat. Both days
    // have the sun up at nearly the same hours, and yet an hour may carry only one label between
    // them.
    EXPECT_EQ(std::adjacent_find(hours.begin(), hours.end()), hours.end()) << "an hour labelled twice";
    for (const auto& label : chart.skyLabels) {
        if (label.className == "hour-label") {
            // Counting on from the first midnight would give labels such as 28 for 4 o'clock of
            // the second day.
            EXPECT_LT(std::stoi(label.text), 24) << "hours of their own day";
        }
    }
    expectLabelsClear(chart, "two days of one report");
}

TEST(ChartProgram, TheFirstFormGivesTheChartOfMinusO) {
    TempDir dir;
    ASSERT_TRUE(chartProgram({kSampleDay, dir.file("first.svg")}).exitedWith(0));
    ASSERT_TRUE(chartProgram({"-o", dir.file("second.svg"), kSampleDay}).exitedWith(0));
    // The order of the arguments and the -o must make no difference to a single byte of the chart,
    // its own file name included.
    EXPECT_TRUE(readFile(dir.file("first.svg")) == readFile(dir.file("second.svg")));
}

TEST(ChartProgram, AFileSizeLimitLeavesNoTemporaryFile) {
    TempDir dir;
    ProgramRun run;
    // prlimit sets the limit and then becomes the chart program, so the limit holds for it alone
    // and not for the tests. The chart is longer than 4096 bytes, so a write fails part of the way
    // through.
    run.program = "/usr/bin/prlimit";
    run.arguments = {"--fsize=4096", SOLARGEOM_CHART_BINARY, "-o", dir.file("chart.svg"), kSampleDay};
    const ProgramOutcome outcome = runProgram(run);
    // By default the system ends a process that writes past its file size limit with a signal. An
    // ordinary exit with this status shows that the program lives through that and reports the
    // error itself.
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    EXPECT_EQ(outcome.standardError,
              "solargeom-chart: " + dir.file("chart.svg") + ": cannot write the chart: File too large\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0) << "nothing left";
}

// A chart waiting for its report (a FIFO whose writer has opened it and
// written nothing) is stopped by each signal in turn: one line, the signal's
// own end, and nothing left in the folder but the FIFO. (The temporary file
// is there only while the chart is written; its removal on a failed write
// is the file-size limit's test.)
TEST(ChartProgram, AStoppingSignalEndsTheRunByThatSignalWithItsLine) {
    const struct {
        const char* name;
        int status;  // as the shell reports a death by the signal: 128 + its number
    } signals[] = {{"INT", 128 + SIGINT}, {"TERM", 128 + SIGTERM}, {"HUP", 128 + SIGHUP}};
    for (const auto& signal : signals) {
        TempDir dir;
        // The writer's open returns once the chart has opened the FIFO, so
        // the chart is running (its handlers set) when the signal is sent.
        ProgramRun run;
        run.program = "/bin/bash";
        run.workingDirectory = dir.path();
        // The inner bash notes its process number and then becomes the chart program by exec,
        // keeping that number, so the kill reaches the chart itself. The note is written before
        // the FIFO is opened, hence before the writer wakes. The writer holds descriptor 3 open
        // until it has sent the signal, so the chart meets no end of file first. "$0" is the
        // chart's path, handed on as the argument after the script.
        run.arguments = {
            "-c",
            std::string("mkfifo report.fifo; ( exec 3>report.fifo; kill -") + signal.name +
                " $(cat pid) ) & bash -c 'echo $$ > pid; exec \"$0\" -o chart.svg report.fifo' \"$0\" 2>error.txt; "
                "echo $?; wait; cat error.txt; rm pid error.txt",
            SOLARGEOM_CHART_BINARY};
        const ProgramOutcome outcome = runProgram(run);
        // The status, then the chart's standard error (bash's own notes of the death aside).
        EXPECT_EQ(outcome.standardOutput, std::to_string(signal.status) + "\nsolargeom-chart: stopped by SIG" +
                                              signal.name + ": no chart written\n");
        // The script removes its own two files at the end, pid and error.txt, so the one entry
        // left is the FIFO.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << signal.name;
    }
}

TEST(ChartProgram, HelpAndVersionAnswerOnStandardOutput) {
    // Compared byte for byte with what the program prints, line breaks and indents included, so a
    // change to the program's help has to be made here as well.
    const std::string help =
        "usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian]\n"
        "                       [--horizon FILE]... [--horizon-origin north|south]\n"
        "                       [--paths LIST] REPORT...\n"
        "       solargeom-chart REPORT CHART.svg\n"
        "       solargeom-chart --months [-o CHART.svg] [--horizon FILE]...\n"
        "                       [--horizon-origin north|south] [--plane TILT,AZIMUTH]\n"
        "                       REPORT...\n"
        "\n"
        "Draws the sun's path from one or more solargeom reports of one site as an SVG\n"
        "sun-path diagram: one path per day in its own colour, a legend naming each day,\n"
        "hour lines joining the same clock hour across the days, and the sunrise and\n"
        "sunset marked on the horizon with their clock time and bearing. Each day is\n"
        "drawn once: the same day of the site on the same clock given twice is refused.\n"
        "\n"
        "  -o, --output CHART.svg  write the chart to CHART.svg (default: standard output)\n"
        "  --projection polar      the sky as on a map: the zenith at the centre, the\n"
        "                          horizon at the rim, north up, east right (the default)\n"
        "  --projection cartesian  bearing across (south at the centre for a northern\n"
        "                          site, north for a southern one), elevation up\n"
        "  --horizon FILE          draw the skyline of a horizon profile: points behind it\n"
        "                          hollow, the ticks where direct sun begins and ends,\n"
        "                          and each day's hours of direct sun in the legend;\n"
        "                          given more than once, the highest skyline of them\n"
        "                          at each bearing (their upper envelope)\n"
        "  --horizon-origin north|south\n"
        "                          where the profiles' azimuths count from, for a file\n"
        "                          that does not say it (PVGIS's files say south; one\n"
        "                          of bearings within 0 to 360 that says nothing is\n"
        "                          read from north)\n"
        "  --paths LIST            draw the paths of the days LIST chooses only, the\n"
        "                          hour lines still of every day given: each clock\n"
        "                          hour's figure-of-eight over a year of reports;\n"
        "                          LIST is items parted by commas, each a day of\n"
        "                          every month (21: the 21st of each month) or a\n"
        "                          date MM-DD (06-21,12-21)\n"
        "  --months                draw instead, per site and month, the hours a day with\n"
        "                          the sun above the horizon as bars, with --horizon the\n"
        "                          direct sun inside them: a panel per site, the numbers\n"
        "                          of solargeom-table --months under the bars; reports\n"
        "                          of several sites may be given (not with --horizon)\n"
        "  --plane TILT,AZIMUTH    with --months, a plane (a panel, a sensor, a wall) in\n"
        "                          degrees: its tilt from the horizontal, 0 to 180 (90 is\n"
        "                          upright), and the way it faces, from true north,\n"
        "                          clockwise, 0 to 360 (180: south); under the bars its\n"
        "                          hours a day with the sun in front of it, and with\n"
        "                          --horizon those in direct sun and its access (a\n"
        "                          geometric solar access, beam geometry only, no\n"
        "                          atmosphere), as solargeom-table --months --plane\n"
        "                          gives them\n"
        "  --help                  show this help and end\n"
        "  --version               show the program's version and end\n"
        "\n"
        "Exit status: 0 when the chart is written, 2 when it is not (the reason on\n"
        "standard error; an existing CHART.svg is left as it was).\n";
    // The version comes from the build, so a new release needs no change to the test.
    const std::string version = std::string("solargeom-chart ") + SOLARGEOM_VERSION + "\n";
    const std::string notRead = "solargeom-chart: missing.txt: cannot read it: No such file or directory\n";
    // Output and errors are both given in full, so that an answer on the wrong stream fails: help
    // belongs on standard output with nothing on standard error, a refusal the other way round.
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
        {{"--help", "missing.txt"}, 0, help, "", "the first of them decides; the rest is not looked at"},
        {{"--version", "--help"}, 0, version, "", "the first of them decides"},
        {{"missing.txt", "--help"},
         0,
         help,
         "",
         "an option anywhere: \"--help\" does not end in .svg, so it "
         "was never the first form's chart"},
        {{"--", "missing.txt"}, kRefused, "", notRead, "after --, names only"},
        {{"--", "--help"},
         kRefused,
         "",
         "solargeom-chart: --help: cannot read it: No such file or directory\n",
         "a report named --help"},
    };
    for (const Case& c : cases) {
        // An empty folder, so that missing.txt and a file named --help are certain not to exist.
        TempDir dir;
        const ProgramOutcome outcome = chartProgram(c.arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(c.status)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardOutput, c.output) << c.why;
        EXPECT_EQ(outcome.standardError, c.errors) << c.why;
    }
}

TEST(ChartProgram, HelpThatCannotBeWrittenIsAFailure) {
    if (const std::string reason = testsupport::withoutFullDevice(); !reason.empty()) GTEST_SKIP() << reason;
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"--help"};
    // The same full device as for the chart. Help that reached nobody must not end with 0, or a
    // caller would take it as shown.
    run.outputFiles = {OutputFile{1, "/dev/full"}};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    // The message says nothing of a chart, unlike the one for a chart that could not be written:
    // none was asked for here.
    EXPECT_EQ(outcome.standardError, "solargeom-chart: standard output: No space left on device\n");
}

}  // namespace
