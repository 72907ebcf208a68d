// The companions never write into their own inputs: when the standard output
// (or the chart's -o) is a report or the horizon profile they read, however
// the shell or the user names it, they refuse before a byte is written, as
// `cat` does, and every input keeps its bytes. Each case is the shell's own
// command line, run by /bin/sh in a folder of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
constexpr int kDone = 0;
const std::string kExamples = SOLARGEOM_EXAMPLES;

// `script` by /bin/sh in `dir`, with $T the table program and $C the chart program.
ProgramOutcome shell(const TempDir& dir, const std::string& script) {
    ProgramRun run;
    run.program = "/bin/sh";
    std::string line = "T='" SOLARGEOM_TABLE_BINARY "'; C='" SOLARGEOM_CHART_BINARY "'; ";
    line += script;
    run.arguments = {"-c", line};
    run.workingDirectory = dir.path();
    return runProgram(run);
}

// r.txt a report, p.txt a horizon profile, with a hard link, a symbolic link
// and a copy of the report beside them.
void makeInputs(const TempDir& dir) {
    writeFile(dir.file("r.txt"), readFile(kExamples + "/sample_farm.txt"));
    writeFile(dir.file("copy.txt"), readFile(kExamples + "/sample_farm.txt"));
    writeFile(dir.file("other.txt"), readFile(kExamples + "/sample_farm_dec.txt"));
    writeFile(dir.file("p.txt"), readFile(kExamples + "/sample_farm_horizon.txt"));
    ASSERT_TRUE(shell(dir, "ln r.txt hard.txt && ln -s r.txt sym.txt").exitedWith(kDone));
}

TEST(OwnInput, EachCompanionRefusesToWriteIntoAnInputHoweverTheOutputIsNamed) {
    struct Case {
        const char* script;
        const char* failure;  // the one line on standard error
        const char* why;
    };
    const std::vector<Case> cases = {
        {"$T r.txt >> r.txt", "solargeom-table: r.txt: input file is output file", "appended: would grow forever"},
        {"$C r.txt >> r.txt", "solargeom-chart: r.txt: input file is output file", "the chart appended to its report"},
        {"$T --horizon p.txt r.txt >> p.txt", "solargeom-table: p.txt: input file is output file",
         "the profile, not a report, is the output"},
        {"$C --horizon p.txt r.txt >> p.txt", "solargeom-chart: p.txt: input file is output file",
         "the chart's profile"},
        {"$T r.txt 1<> r.txt", "solargeom-table: r.txt: input file is output file",
         "opened read-write, not emptied: rows written over the rows being read"},
        {"$T other.txt r.txt >> r.txt", "solargeom-table: r.txt: input file is output file",
         "a later report: nothing of the first is written either"},
        {"$T hard.txt >> r.txt", "solargeom-table: hard.txt: input file is output file", "a hard link"},
        {"$T sym.txt >> r.txt", "solargeom-table: sym.txt: input file is output file", "a symbolic link"},
        {"$C ./r.txt >> \"$PWD/r.txt\"", "solargeom-chart: ./r.txt: input file is output file",
         "./ against an absolute name"},
        {"$T /proc/self/fd/3 3< r.txt >> r.txt", "solargeom-table: /proc/self/fd/3: input file is output file",
         "a descriptor's name"},
        {"$C /dev/stdin < r.txt >> r.txt", "solargeom-chart: /dev/stdin: input file is output file",
         "/dev/stdin, the report on the standard input"},
        {"$C -o /dev/stdout r.txt >> r.txt",
         "solargeom-chart: /dev/stdout: is the report r.txt; the chart would overwrite it",
         "-o /dev/stdout: the chart's own name for its output"},
        {"$C --horizon sym.txt -o hard.txt other.txt",
         "solargeom-chart: hard.txt: is the horizon profile sym.txt; the chart would overwrite it",
         "-o and --horizon by two links of one file"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        makeInputs(dir);
        const ProgramOutcome outcome = shell(dir, c.script);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.script << ": " << c.why << "\n" << outcome.describe();
        EXPECT_EQ(outcome.standardError, std::string(c.failure) + "\n") << c.script;
        EXPECT_EQ(outcome.standardOutput, "") << c.script;
        EXPECT_EQ(readFile(dir.file("r.txt")), readFile(kExamples + "/sample_farm.txt")) << c.script << ": " << c.why;
        EXPECT_EQ(readFile(dir.file("p.txt")), readFile(kExamples + "/sample_farm_horizon.txt")) << c.script;
    }
}

// What is not one file with an input is written as before: another file of
// the same bytes, and a device read and written.
TEST(OwnInput, ACopyOfTheInputAndADeviceAreNotTheInput) {
    TempDir dir;
    makeInputs(dir);
    const ProgramOutcome copy = shell(dir, "$T copy.txt >> r.txt && $T copy.txt > table.csv");
    EXPECT_TRUE(copy.exitedWith(kDone)) << copy.describe() << copy.standardError;
    EXPECT_EQ(copy.standardError, "");
    EXPECT_EQ(readFile(dir.file("r.txt")), readFile(kExamples + "/sample_farm.txt") + readFile(dir.file("table.csv")));

    const ProgramOutcome device = shell(dir, "$T copy.txt > /dev/null && $C --horizon p.txt copy.txt > /dev/null");
    EXPECT_TRUE(device.exitedWith(kDone)) << device.describe() << device.standardError;
    // /dev/null as report and output: refused as the empty file it reads as, not as its own input.
    const ProgramOutcome null = shell(dir, "$T /dev/null > /dev/null");
    EXPECT_TRUE(null.exitedWith(kRefused));
    EXPECT_EQ(null.standardError, "solargeom-table: /dev/null: not a solargeom report: the file is empty\n");
}

}  // namespace
