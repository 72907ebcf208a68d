// Every "same file" check through every other name of the file: "./", a
// relative path through a folder, an absolute path, a symbolic link (either
// way round), a hard link, and the process's own /proc/self/fd and /dev/std*
// names. A check made on names instead of files lets one of these through,
// and the run then overwrites what it reads or what reports on it.
//
// Beside them the exemptions: a device (/dev/null) may be both the report
// and a standard stream, and NUL and CON may be both the data file and the
// report; what is not exempt (a pipe, another device name) is still refused.
//
// A companion's refusal is judged whole: status 2, nothing on the standard
// output, the file left byte for byte as it was, and the one line that says
// which file the chart would overwrite, so that a run refused for another
// reason (two reports of one day, say) does not pass for this one.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/failure_table.h"
#include "tests/support/process_runner.h"
#include "tests/support/sample_site.h"

namespace {

using e2e::programIn;
using testsupport::ioReport;
using testsupport::kOpen;
using testsupport::kRead;
using testsupport::kSampleData;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::StandardInput;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
const std::string kSampleMarch = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_mar.txt";
const std::string kProfile = "bearing elevation\n0 2\n95 12\n214 28\n246 28\n300 1.5\n";

// A folder holding `name` with `contents`, a folder "sub" beside it, a
// symbolic link "link-NAME" and a hard link "hard-NAME" to it.
void filesWithOtherNames(const TempDir& dir, const std::string& name, const std::string& contents) {
    writeFile(dir.file(name), contents);
    ASSERT_EQ(::symlink(name.c_str(), dir.file("link-" + name).c_str()), 0);
    ASSERT_EQ(::link(dir.file(name).c_str(), dir.file("hard-" + name).c_str()), 0);
}

// The other names of the file `name` in `dir`, as a user may give them.
struct OtherName {
    std::string name;
    bool onStandardInput = false;  // the name stands for descriptor 0, which the run gets on the file
    std::string form;
};

std::vector<OtherName> otherNames(const TempDir& dir, const std::string& name) {
    return {
        {"./" + name, false, "./ before the name"},
        {"sub/../" + name, false, "a relative path through a folder"},
        {dir.file(name), false, "the absolute path"},
        {"link-" + name, false, "a symbolic link to it"},
        {"hard-" + name, false, "a hard link to it"},
        {"/proc/self/fd/0", true, "the process's descriptor open on it"},
        {"/dev/stdin", true, "the standard input's device name, open on it"},
    };
}

ProgramOutcome chartRun(const TempDir& dir, std::vector<std::string> arguments, const std::string& input) {
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = dir.path();
    if (!input.empty()) {
        run.input = StandardInput::file;
        run.inputPath = dir.file(input);
    }
    return runProgram(run);
}

// The chart's refusal to write `chart` over `what` ("the report day.txt").
std::string overwriteRefusal(const std::string& chart, const std::string& what) {
    return "solargeom-chart: " + chart + ": is " + what + "; the chart would overwrite it\n";
}

void expectChartRefused(const ProgramOutcome& outcome, const std::string& refusal, const std::string& why) {
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << why << ": " << outcome.describe();
    EXPECT_EQ(outcome.standardOutput, "") << why;
    EXPECT_EQ(outcome.standardError, refusal) << why;
}

TEST(SameFileNames, TheChartIsNeverWrittenOverItsHorizonProfileByAnyOtherName) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
    filesWithOtherNames(dir, "ridge.txt", kProfile);
    writeFile(dir.file("day.txt"), readFile(kSampleDay));
    for (const OtherName& other : otherNames(dir, "ridge.txt")) {
        const std::string input = other.onStandardInput ? "ridge.txt" : "";
        // The chart named by the other name, then the profile by it.
        expectChartRefused(chartRun(dir, {"--horizon", "ridge.txt", "-o", other.name, "day.txt"}, input),
                           overwriteRefusal(other.name, "the horizon profile ridge.txt"), "-o " + other.form);
        EXPECT_EQ(readFile(dir.file("ridge.txt")), kProfile) << other.form;
        expectChartRefused(chartRun(dir, {"--horizon", other.name, "-o", "ridge.txt", "day.txt"}, input),
                           overwriteRefusal("ridge.txt", "the horizon profile " + other.name),
                           "--horizon " + other.form);
        EXPECT_EQ(readFile(dir.file("ridge.txt")), kProfile) << other.form;
    }
    // A symbolic link given for both, and the file by two links.
    expectChartRefused(chartRun(dir, {"--horizon", "link-ridge.txt", "-o", "hard-ridge.txt", "day.txt"}, ""),
                       overwriteRefusal("hard-ridge.txt", "the horizon profile link-ridge.txt"),
                       "a symbolic and a hard link");
    EXPECT_EQ(readFile(dir.file("ridge.txt")), kProfile);
    // The check is of files, not of contents: a copy of the profile is another file.
    writeFile(dir.file("copy.txt"), kProfile);
    const ProgramOutcome copy = chartRun(dir, {"--horizon", "ridge.txt", "-o", "copy.txt", "day.txt"}, "");
    EXPECT_TRUE(copy.exitedWith(0)) << copy.describe() << copy.standardError;
    EXPECT_TRUE(readFile(dir.file("copy.txt")).starts_with("<?xml")) << "the copy is written over";
}

TEST(SameFileNames, TheChartIsNeverWrittenOverOneOfItsReportsByAnyOtherName) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
    const std::string day = readFile(kSampleDay);
    filesWithOtherNames(dir, "day.txt", day);
    // Another day of the same site: with it the run would draw and write.
    const std::string march = readFile(kSampleMarch);
    for (const OtherName& other : otherNames(dir, "day.txt")) {
        const std::string input = other.onStandardInput ? "day.txt" : "";
        expectChartRefused(chartRun(dir, {"-o", other.name, "day.txt"}, input),
                           overwriteRefusal(other.name, "the report day.txt"), "-o " + other.form);
        EXPECT_EQ(readFile(dir.file("day.txt")), day) << other.form;
        // The report by the other name, after another and before another,
        // and the chart by its own.
        writeFile(dir.file("march.txt"), march);
        expectChartRefused(chartRun(dir, {"-o", "day.txt", "march.txt", other.name}, input),
                           overwriteRefusal("day.txt", "the report " + other.name), "the last report by " + other.form);
        EXPECT_EQ(readFile(dir.file("day.txt")), day) << other.form;
        expectChartRefused(chartRun(dir, {"-o", "day.txt", other.name, "march.txt"}, input),
                           overwriteRefusal("day.txt", "the report " + other.name),
                           "the first report by " + other.form);
        EXPECT_EQ(readFile(dir.file("day.txt")), day) << other.form;
        EXPECT_EQ(readFile(dir.file("march.txt")), march) << other.form;
    }
    // The first form, REPORT CHART.svg, takes its chart's name from the
    // command line just as -o does.
    filesWithOtherNames(dir, "day.svg", day);
    for (const std::string& chart :
         {std::string("./day.svg"), std::string("link-day.svg"), std::string("hard-day.svg"), dir.file("day.svg")}) {
        expectChartRefused(chartRun(dir, {"day.svg", chart}, ""), overwriteRefusal(chart, "the report day.svg"),
                           "REPORT CHART.svg with " + chart);
        EXPECT_EQ(readFile(dir.file("day.svg")), day) << chart;
    }
}

// solargeom's report against the data file: refused by the data file's name
// in any letter case, and by its identity on disk through every other name.
TEST(SameFileNames, SolargeomsReportIsNeverTheDataFileByAnyOtherName) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
    filesWithOtherNames(dir, "site.dat", kSampleData);
    std::vector<std::string> names = {"SITE.DAT",           "Site.Dat",      "./site.dat",   "sub/../site.dat",
                                      dir.file("site.dat"), "link-site.dat", "hard-site.dat"};
    for (const std::string& name : names) {
        ProgramRun run = programIn(dir, "2\nsite.dat\n" + name + "\n");
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << name << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(testsupport::failures::kAlreadyConnected, kOpen, name)) << name;
        EXPECT_EQ(readFile(dir.file("site.dat")), kSampleData) << name;
    }
    // The data file by a link, the report by the file's own name.
    ProgramRun run = programIn(dir, "2\nhard-site.dat\nsite.dat\n");
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_EQ(outcome.standardError, ioReport(testsupport::failures::kAlreadyConnected, kOpen, "site.dat"));
    EXPECT_EQ(readFile(dir.file("site.dat")), kSampleData);
}

// solargeom's report against the file a standard stream is on, by every
// name of that file: the names of the file, and the process's own names of
// the stream.
TEST(SameFileNames, SolargeomsReportIsNeverAStandardStreamsFileByAnyOtherName) {
    const struct {
        int descriptor;
        std::vector<std::string> ownNames;  // the stream's names in the process
    } streams[] = {
        {0, {"/proc/self/fd/0", "/dev/stdin"}},
        {1, {"/proc/self/fd/1", "/dev/stdout"}},
        {2, {"/proc/self/fd/2", "/dev/stderr"}},
    };
    for (const auto& stream : streams) {
        TempDir dir;
        ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
        writeFile(dir.file("site.dat"), kSampleData);
        std::vector<std::string> names = stream.ownNames;
        for (const std::string& form : {std::string("./both.txt"), std::string("sub/../both.txt"), dir.file("both.txt"),
                                        std::string("link-both.txt"), std::string("hard-both.txt")}) {
            names.push_back(form);
        }
        for (const std::string& name : names) {
            SCOPED_TRACE("descriptor " + std::to_string(stream.descriptor) + ", the report named " + name);
            ::unlink(dir.file("link-both.txt").c_str());
            ::unlink(dir.file("hard-both.txt").c_str());
            const std::string answers = "2\nsite.dat\n" + name + "\n";
            writeFile(dir.file("both.txt"), stream.descriptor == 0 ? answers : "");
            ASSERT_EQ(::symlink("both.txt", dir.file("link-both.txt").c_str()), 0);
            ASSERT_EQ(::link(dir.file("both.txt").c_str(), dir.file("hard-both.txt").c_str()), 0);
            ProgramRun run = programIn(dir, answers);
            if (stream.descriptor == 0) {
                run.input = StandardInput::file;
                run.inputPath = dir.file("both.txt");
            } else {
                run.outputFiles = {testsupport::OutputFile{stream.descriptor, dir.file("both.txt")}};
            }
            const ProgramOutcome outcome = runProgram(run);
            EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << outcome.describe();
            const std::string refusal = ioReport(testsupport::failures::kAlreadyConnected, kOpen, name);
            const std::string file = readFile(dir.file("both.txt"));
            switch (stream.descriptor) {
                case 0: EXPECT_EQ(file, answers) << "the answers are kept"; break;
                case 1:
                    EXPECT_TRUE(file.ends_with("Name of output file ?: \r\n")) << "the dialogue and nothing after it";
                    EXPECT_EQ(outcome.standardError, refusal);
                    break;
                default: EXPECT_EQ(file, refusal) << "the failure report, not the report"; break;
            }
            if (stream.descriptor == 0) {
                EXPECT_EQ(outcome.standardError, refusal);
            }
        }
    }
}

// The exemptions: a device is shared by nature, so /dev/null may be the
// report while a standard stream is on it too, by any of its names; the
// names NUL (any extension) and CON may be given twice. A pipe is not a
// device: the report named after the pipe the dialogue goes to is refused.
TEST(SameFileNames, DevicesAndTheNamesNulAndConAreExemptAndNothingElse) {
    TempDir dir;
    writeFile(dir.file("site.dat"), kSampleData);
    const struct {
        int descriptor;  // on /dev/null
        std::string report;
    } shared[] = {
        {1, "/dev/null"}, {1, "/dev/stdout"}, {1, "/proc/self/fd/1"}, {1, "NUL"},
        {2, "/dev/null"}, {2, "/dev/stderr"}, {2, "/proc/self/fd/2"},
    };
    for (const auto& c : shared) {
        SCOPED_TRACE("descriptor " + std::to_string(c.descriptor) + " on /dev/null, the report " + c.report);
        ProgramRun run = programIn(dir, "2\n\n\n");
        run.arguments = {"site.dat", c.report};
        run.outputFiles = {testsupport::OutputFile{c.descriptor, "/dev/null"}};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
        if (c.descriptor == 1) {
            EXPECT_EQ(outcome.standardError, "");
        }
    }
    // NUL given twice: the data file is the null device, so the run reads no
    // value and ends at its first READ, not at the report's OPEN.
    for (const char* second : {"NUL", "nul", "nul.txt"}) {
        ProgramRun run = programIn(dir, std::string("2\nNUL\n") + second + "\n");
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << second << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(testsupport::failures::kEndOfInput, kRead, "NUL")) << second;
    }
    // CON given twice: the data from the keyboard, the report to the screen.
    {
        ProgramRun run = programIn(dir, "2\nCON\n" + kSampleData + "CON\n");
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
        EXPECT_NE(outcome.standardOutput.find("Solar geometry at Sample Farm"), std::string::npos);
    }
    // Not exempt: the console's other name, USER, given twice (in any letter
    // case, with any extension), and the pipe the dialogue goes to.
    const struct { std::string data, report; } twice[] = {{"USER", "USER"}, {"user.dat", "User"}};
    for (const auto& c : twice) {
        ProgramRun run = programIn(dir, "2\n" + c.data + "\n" + kSampleData + c.report + "\n");
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << c.report << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(testsupport::failures::kAlreadyConnected, kOpen, c.report));
    }
    for (const char* pipeName : {"/dev/stdout", "/proc/self/fd/1"}) {
        ProgramRun run = programIn(dir, "2\n\n\n");
        run.arguments = {"site.dat", pipeName};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << pipeName << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(testsupport::failures::kAlreadyConnected, kOpen, pipeName));
        EXPECT_EQ(outcome.standardOutput.find(" Solar geometry at "), std::string::npos) << "no report on the pipe";
    }
}

// A terminal is a device too: the report may go to the terminal the
// dialogue is on, by the process's own name of it.
TEST(SameFileNames, TheReportMayBeTheTerminalTheDialogueIsOn) {
    TempDir dir;
    writeFile(dir.file("site.dat"), kSampleData);
    for (const char* report : {"/dev/stdout", "/proc/self/fd/1", "/dev/stderr"}) {
        testsupport::TerminalRun run;
        run.program = SOLARGEOM_BINARY;
        run.workingDirectory = dir.path();
        run.steps = {testsupport::answer("your choice :", "2"),
                     testsupport::answer("Name of input file ?: ", "site.dat"),
                     testsupport::answer("Name of output file ?: ", report)};
        const testsupport::TerminalOutcome outcome = runOnTerminal(run);
        EXPECT_EQ(outcome.stepsDone, 3u) << report;
        EXPECT_TRUE(outcome.exitedWith(0)) << report << ": " << outcome.describe() << outcome.screen;
        EXPECT_NE(outcome.screen.find("Solar geometry at Sample Farm"), std::string::npos) << report;
    }
}

}  // namespace
