// Whole runs of the program on the fake operating system: the dialogue as it
// reaches the screen, the report file, the failure reports and the exit
// status, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/in_process_run.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::FakeOs;

using testsupport::blanks;
using testsupport::kMenu;
using testsupport::kSampleData;
using testsupport::kSampleReport;
using testsupport::runProgram;

const std::string kChoicePrompt = "\r\n" + testsupport::kChoicePromptText;

const std::string kDescription =
    "\r\n------------------------------------------------------"
    "\r\nThe file may be unformatted or in any type of format."
    "\r\nIt must contain the following data in the order listed."
    "\r\nAll the data can be in one or more lines provided they"
    "\r\nare separated by spaces:"
    "\r\n "
    "\r\nYear in full (example 1996);"
    "\r\nInteger Indicator of Winter (0) or Summer (1) Time;"
    "\r\nName of Study Site;"
    "\r\nTime Zone wrt Greenwich Meridian (West is -ve);"
    "\r\nLatitude in degrees in decimal form (South is -ve);"
    "\r\nLongitude in degrees in decimal form (West is -ve);"
    "\r\nDay of the Year number;"
    "\r\nHour of day to begin computation (Local clock time);"
    "\r\nHour of day to end computation (Local clock time);"
    "\r\nTime interval for computation (in minutes)."
    "\r\n------------------------------------------------------"
    "\r\n "
    "\r\nName of input file ?: ";

// The description's records of one blank are free-form records like any
// other: the record's own first blank, then the text's blank, which shows.
// The echo of the sample's values in five console records, each shown
// without its first (carriage-control) blank: the name's first 79
// characters; its other 49 and the year in a 24-wide field; day, time zone
// and flag in 25-wide fields; latitude, longitude and the two hours; the step.
const std::string kSampleEcho = "\r\nSample Farm" + blanks(68) +                    //
                                "\r\n" + blanks(48 + 5) + "1996.000000000000000" +  //
                                "\r\n" + blanks(5) + "172.000000000000000" + blanks(7) + "-5.000000000000000" +
                                blanks(8) + "1.000000000000000" +  //
                                "\r\n" + blanks(6) + "40.000000000000000" + blanks(6) + "-75.000000000000000" +
                                blanks(10) + "12" + blanks(10) + "12" +  //
                                "\r\n" + blanks(9) + "30";

const std::string kOutputPromptAndStop =
    "\r\nName of output file ?: "
    "\r\nStop - Program terminated.\r\n\r\n";

TEST(WholeRun, FileEntryWithRedirectedConsoleGivesTheDocumentedReport) {
    FakeOs fake;
    fake.addFile("site.dat", kSampleData);
    fake.keyboardInput = "2\nsite.dat\nreport.txt\n";
    EXPECT_EQ(runProgram(fake), 0);
    EXPECT_EQ(fake.screen, kMenu + kChoicePrompt + kDescription + kSampleEcho + kOutputPromptAndStop);
    EXPECT_EQ(fake.errors, "");
    EXPECT_EQ(fake.contentsOf("report.txt"), kSampleReport);
    EXPECT_EQ(fake.contentsOf("site.dat"), kSampleData);
}

TEST(WholeRun, ConsoleEntryAsksTenQuestions) {
    FakeOs fake;
    fake.keyboardInput = "1\n1996\n1\nSample Farm\n-5\n40\n-75\n172\n12\n12\n30\nreport.txt\n";
    EXPECT_EQ(runProgram(fake), 0);
    const std::string questions =
        "\r\nYear in full (eg. 1996) ?:"
        "\r\nIs it Winter Time (0) or Summer Time (1) ?:"
        "\r\nName of the study site ?: "
        "\r\nTime zone wrt Greenwich meridian (West is -ve) ?:"
        "\r\nLatitude in degrees in decimal form (South is -ve) ?:"
        "\r\nLongitude in degrees in decimal form (West is -ve) ?:"
        "\r\nDay of the Year number ?:"
        "\r\nHour of day to begin computation (Local clock time) ?:"
        "\r\nHour of day to end computation (Local clock time) ?:"
        "\r\nTime interval for computation (in minutes) ?:";
    EXPECT_EQ(fake.screen, kMenu + kChoicePrompt + questions + kSampleEcho + kOutputPromptAndStop);
    EXPECT_EQ(fake.contentsOf("report.txt"), kSampleReport);
}

TEST(WholeRun, OnlyTheChoicePromptIsRepeatedUntilTheAnswerIsOneOrTwo) {
    FakeOs fake;
    fake.addFile("site.dat", kSampleData);
    fake.keyboardInput = "3\n0\n2\nsite.dat\nreport.txt\n";
    EXPECT_EQ(runProgram(fake), 0);
    EXPECT_EQ(fake.screen.substr(0, kMenu.size() + 3 * kChoicePrompt.size()),
              kMenu + kChoicePrompt + kChoicePrompt + kChoicePrompt);
    EXPECT_EQ(fake.screen.substr(kMenu.size() + 3 * kChoicePrompt.size(), kDescription.size()), kDescription);
}

TEST(WholeRun, BlankFileNamesAreTakenFromTheCommandLine) {
    FakeOs fake;
    fake.addFile("site.dat", kSampleData);
    fake.arguments = {"solargeom", "site.dat", "report.txt"};
    fake.keyboardInput = "2\n\n\n";
    EXPECT_EQ(runProgram(fake), 0);
    EXPECT_EQ(fake.contentsOf("report.txt"), kSampleReport);
    EXPECT_EQ(fake.screen.find("File name missing"), std::string::npos);
}

TEST(WholeRun, BlankNameWithoutArgumentsIsAskedForWithTheUnitNumber) {
    FakeOs fake;
    fake.addFile("site.dat", kSampleData);
    fake.keyboardInput = "2\n\n  \nsite.dat\nreport.txt\n";
    EXPECT_EQ(runProgram(fake), 0);
    const std::string question = "File name missing or blank - please enter file name\r\nUNIT 50? ";
    const std::string expected = "\r\nName of input file ?: \r\n" + question + question + "\r\nSample Farm";
    EXPECT_NE(fake.screen.find(expected), std::string::npos) << fake.screen;
    EXPECT_EQ(fake.contentsOf("report.txt"), kSampleReport);
}

// Long names are used whole, typed or from the command line: the run is the
// sample's, byte for byte, with its report at the long name, and the files
// that cuts of the names would name (at 80 and 81 characters, the old limits,
// and at 128, a typed text's field) keep what they held. A missing data file
// is reported by its whole name.
TEST(WholeRun, NamesOf150CharactersAreUsedWhole) {
    const std::string& dataName = testsupport::kLongDataPath;
    const std::string& reportName = testsupport::kLongReportPath;
    ASSERT_EQ(dataName.size(), testsupport::kLongPathCharacters);
    ASSERT_EQ(reportName.size(), testsupport::kLongPathCharacters);
    const std::string untouched = "an older file\r\n";
    for (const bool fromArguments : {false, true}) {
        SCOPED_TRACE(fromArguments ? "names from the command line" : "names typed");
        FakeOs fake;
        fake.addFile(dataName, kSampleData);
        for (const std::string& name : {dataName, reportName}) {
            for (std::size_t cut : {80, 81, 128}) fake.addFile(name.substr(0, cut), untouched);
        }
        if (fromArguments) {
            fake.arguments = {"solargeom", dataName, reportName};
            fake.keyboardInput = "2\n\n\n";
        } else {
            fake.keyboardInput = "2\n" + dataName + "\n" + reportName + "\n";
        }
        EXPECT_EQ(runProgram(fake), 0);
        EXPECT_EQ(fake.errors, "");
        EXPECT_EQ(fake.screen, kMenu + kChoicePrompt + kDescription + kSampleEcho + kOutputPromptAndStop);
        EXPECT_EQ(fake.contentsOf(reportName), kSampleReport);
        EXPECT_EQ(fake.contentsOf(dataName), kSampleData);
        for (const std::string& name : {dataName, reportName}) {
            for (std::size_t cut : {80, 81, 128}) {
                EXPECT_EQ(fake.contentsOf(name.substr(0, cut)), untouched) << "cut at " << cut;
            }
        }
    }
    FakeOs missing;
    missing.addFile(dataName.substr(0, 81), kSampleData);
    missing.keyboardInput = "2\n" + dataName + "\n";
    EXPECT_EQ(runProgram(missing), 1);
    EXPECT_EQ(missing.errors, testsupport::ioReport(6416, ": OPEN(", dataName));

    // At a terminal a typed line still holds at most 131 characters.
    FakeOs terminal;
    terminal.keyboardIsTerminal = terminal.screenIsTerminal = true;
    terminal.addFile(dataName, kSampleData);
    terminal.keyboardInput = "2\n" + dataName + "\n";
    EXPECT_EQ(runProgram(terminal), 1);
    EXPECT_EQ(terminal.errors, testsupport::ioReport(6407, ": READ(", "CON"));
}

TEST(WholeRun, FailureReportsEndTheRunWithTheirStatus) {
    struct Case {
        const char* why;
        std::string data;  // empty: no data file
        std::string keyboard;
        std::string report;
    };
    const Case cases[] = {
        {"missing data file", "", "2\nnothere.dat\n", testsupport::ioReport(6416, ": OPEN(", "nothere.dat")},
        {"letters for an integer answer", "", "x\n", testsupport::ioReport(6101, ": READ(", "CON")},
        {"data file with nine values", "1996 1 'Sample Farm' -5 40 -75 172 12 12\n", "2\nsite.dat\n",
         testsupport::ioReport(6501, ": READ(", "site.dat")},
        {"site name without apostrophes", "1996 1 Sample Farm -5 40 -75 172 12 12 30\n", "2\nsite.dat\n",
         testsupport::ioReport(6505, ": READ(", "site.dat")},
        {"console input ends in the dialogue", "", "1\n1996\n", testsupport::ioReport(6501, ": READ(", "CON")},
        {"report named like the data file", kSampleData, "2\nsite.dat\nSITE.DAT\n",
         testsupport::ioReport(6413, ": OPEN(", "SITE.DAT")},
    };
    for (const Case& c : cases) {
        FakeOs fake;
        if (!c.data.empty()) fake.addFile("site.dat", c.data);
        fake.keyboardInput = c.keyboard;
        EXPECT_EQ(runProgram(fake), 1) << c.why;
        EXPECT_EQ(fake.errors, c.report) << c.why;
        if (!c.data.empty()) {
            EXPECT_EQ(fake.contentsOf("site.dat"), c.data) << c.why;
        }
    }
}

TEST(WholeRun, UnfinishedConsoleReadLeavesItsLineToTheOrderlyExit) {
    FakeOs fake;
    fake.keyboardInput = "x\n";
    EXPECT_EQ(runProgram(fake), 1);
    EXPECT_EQ(fake.screen, kMenu + kChoicePrompt + "\r\n") << "the closing ends the pending prompt line";
}

}  // namespace

namespace {

struct RunResult {
    int status;
    std::string screen, errors, report;
};

RunResult runWithData(const std::string& data) {
    FakeOs fake;
    fake.addFile("site.dat", data);
    fake.keyboardInput = "2\nsite.dat\nreport.txt\n";
    const int status = runProgram(fake);
    return {status, fake.screen, fake.errors, fake.contentsOf("report.txt")};
}

}  // namespace

// The two reading rules a hand-written data file may meet, each shown by the
// data file it makes equal to another written out in full.
TEST(WholeRun, ReadingRulesThatADataFileMayMeet) {
    struct Case {
        std::string data, same;
        const char* why;
    };
    const Case cases[] = {
        {"1996 1 'Sample Farm'-5 40 -75 172 12 12 30\n", kSampleData,
         "after a closing apostrophe a minus begins the next value: the time zone keeps its sign"},
        {"1996 1 'Sample Farm'-5,40/\n", "1996 1 'Sample Farm' -5 40/\n",
         "the same with a comma and a slash after later values"},
        {"1996 1 'Sample Farm' -5 40 -75 172 12 2*\n13 30\n", "1996 1 'Sample Farm' -5 40 -75 172 12/\n",
         "a repeat count ending a line gives its null values there: the next line is not read for them"},
    };
    for (const Case& c : cases) {
        const RunResult got = runWithData(c.data);
        const RunResult expected = runWithData(c.same);
        EXPECT_EQ(got.status, expected.status) << c.why;
        EXPECT_EQ(got.screen, expected.screen) << c.why;
        EXPECT_EQ(got.errors, expected.errors) << c.why;
        EXPECT_EQ(got.report, expected.report) << c.why;
    }
    // And the first is the documented report itself, not merely equal to a run that failed alike.
    EXPECT_EQ(runWithData(cases[0].data).report, kSampleReport);
}
