// The built program, run as a user runs it: piped dialogues, batch use with
// command-line names, an interactive run on a terminal, and the examples.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process_runner.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::answer;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;

const std::string kExamples = SOLARGEOM_EXAMPLES;

using testsupport::kMenu;
using testsupport::kSampleData;
using testsupport::kSampleReport;
const std::string& kChoice = testsupport::kChoicePromptText;

ProgramOutcome runIn(const TempDir& dir, const std::string& input, std::vector<std::string> arguments = {}) {
    ProgramRun run;
    run.program = SOLARGEOM_BINARY;
    run.workingDirectory = dir.path();
    run.inputBytes = input;
    run.arguments = std::move(arguments);
    return runProgram(run);
}

TEST(Program, PipedFileEntryWritesTheDocumentedReport) {
    TempDir dir;
    testsupport::writeFile(dir.file("site.dat"), kSampleData);
    const ProgramOutcome outcome = runIn(dir, "3\n0\n2\nsite.dat\nreport.txt\n");
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport);
    const std::string& out = outcome.standardOutput;
    EXPECT_EQ(out.substr(0, kMenu.size()), kMenu);
    const std::string threeChoices = "\r\n" + kChoice + "\r\n" + kChoice + "\r\n" + kChoice + "\r\n---";
    EXPECT_EQ(out.substr(kMenu.size(), threeChoices.size()), threeChoices) << "answers 3 and 0 ask again";
    const std::string end = "\r\nName of output file ?: \r\nStop - Program terminated.\r\n\r\n";
    ASSERT_GE(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end) << "the last prompt, the message, one more line end";
}

TEST(Program, PipedConsoleEntryWritesTheDocumentedReport) {
    TempDir dir;
    const ProgramOutcome outcome = runIn(dir, "1\n1996\n1\nSample Farm\n-5\n40\n-75\n172\n12\n12\n30\nreport.txt\n");
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport);
    EXPECT_NE(outcome.standardOutput.find("\r\nTime interval for computation (in minutes) ?:\r\nSample Farm"),
              std::string::npos)
        << "the echo follows the last question";
}

TEST(Program, BatchRunTakesBothNamesFromTheCommandLine) {
    TempDir dir;
    testsupport::writeFile(dir.file("site.dat"), kSampleData);
    testsupport::writeFile(dir.file("report.txt"), std::string(4000, 'x'));
    const ProgramOutcome outcome = runIn(dir, "2\n\n\n", {"site.dat", "report.txt"});
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport) << "the longer old report is gone";
    EXPECT_EQ(outcome.standardOutput.find("File name missing"), std::string::npos);
}

// Paths of 150 characters, typed and from the command line, are used whole:
// the report is the sample's, at the long path, and the files that cuts of
// the paths would name (at 80 and 81 characters, the old limits) keep what
// they held.
TEST(Program, PathsOf150CharactersAreUsedWhole) {
    const std::string& dataPath = testsupport::kLongDataPath;
    const std::string& reportPath = testsupport::kLongReportPath;
    const std::string untouched = "an older file\n";
    for (const bool fromArguments : {false, true}) {
        SCOPED_TRACE(fromArguments ? "paths from the command line" : "paths typed");
        TempDir dir;
        std::filesystem::create_directories(dir.file(testsupport::kLongNameFolder));
        testsupport::writeFile(dir.file(dataPath), kSampleData);
        for (const std::string& path : {dataPath, reportPath}) {
            for (std::size_t cut : {80, 81}) testsupport::writeFile(dir.file(path.substr(0, cut)), untouched);
        }
        const ProgramOutcome outcome = fromArguments ? runIn(dir, "2\n\n\n", {dataPath, reportPath})
                                                     : runIn(dir, "2\n" + dataPath + "\n" + reportPath + "\n");
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, "");
        EXPECT_EQ(readFile(dir.file(reportPath)), kSampleReport);
        EXPECT_EQ(readFile(dir.file(dataPath)), kSampleData);
        for (const std::string& path : {dataPath, reportPath}) {
            for (std::size_t cut : {80, 81}) {
                EXPECT_EQ(readFile(dir.file(path.substr(0, cut))), untouched) << "cut at " << cut;
            }
        }
    }
}

TEST(Program, ExamplesAreWhatTheProgramWrites) {
    for (const char* name : {"sample_farm", "sample_farm_day"}) {
        TempDir dir;
        const ProgramOutcome outcome = runIn(dir, "2\n" + kExamples + "/" + name + ".dat\nreport.txt\n");
        EXPECT_TRUE(outcome.exitedWith(0)) << name << ": " << outcome.describe();
        EXPECT_EQ(readFile(dir.file("report.txt")), readFile(kExamples + "/" + name + ".txt")) << name;
    }
}

TEST(Program, InteractiveAnswersStandBelowTheirPrompts) {
    TempDir dir;
    testsupport::writeFile(dir.file("site.dat"), kSampleData);
    testsupport::TerminalRun run;
    run.program = SOLARGEOM_BINARY;
    run.workingDirectory = dir.path();
    // Each answer is typed only once the prompt's line end has shown: the
    // program writes it as its read begins, and a line typed earlier would
    // be echoed before it.
    const std::string lineEnd = "\r\n";
    run.steps = {answer(kChoice + lineEnd, "2"), answer("Name of input file ?: " + lineEnd, "site.dat"),
                 answer("Name of output file ?: " + lineEnd, "report.txt")};
    const testsupport::TerminalOutcome outcome = runOnTerminal(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(outcome.stepsDone, 3u);
    const std::string& screen = outcome.screen;
    // The prompt's line is ended when the read begins; the echo of the typed
    // line ends with the Enter key's LF; the next record needs no line end.
    EXPECT_NE(screen.find(kChoice + "\r\n2\n------"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Name of input file ?: \r\nsite.dat\nSample Farm"), std::string::npos) << screen;
    const std::string end = "Name of output file ?: \r\nreport.txt\nStop - Program terminated.\r\n";
    ASSERT_GE(screen.size(), end.size());
    EXPECT_EQ(screen.substr(screen.size() - end.size()), end) << "the message on the line after the last answer";
    EXPECT_EQ(screen.substr(0, kMenu.size()), kMenu);
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport);
}

}  // namespace
