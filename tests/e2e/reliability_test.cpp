// The built program against real files and streams that fail it: a report
// that cannot be written (a full device, a read-only file), names that cannot
// serve (missing, a directory, the data file under another name), standard
// streams that end, are closed or lead nowhere, and a data file far larger
// than the few values it must give. Every failure ends the run with exactly
// one report on the standard error, in the fixed layout
//
//   CR LF "run-time error F" number keyword name ")" CR LF "- " text CR LF
//
// and status 1; the data file is never touched.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/e2e/program_runs.h"
#include "tests/support/failure_table.h"
#include "tests/support/machine.h"
#include "tests/support/process_runner.h"
#include "tests/support/sample_site.h"

namespace {

using e2e::programIn;
using testsupport::fileExists;
using testsupport::ioReport;
using testsupport::kClose;
using testsupport::kDayData;
using testsupport::kOpen;
using testsupport::kRead;
using testsupport::kSampleData;
using testsupport::kSampleReport;
using testsupport::kWrite;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::StandardInput;
using testsupport::StandardOutput;
using testsupport::TempDir;
using testsupport::writeFile;
namespace failures = testsupport::failures;
constexpr int kNoSpace = failures::kWriteNoSpace;
constexpr int kRefused = failures::kWriteAccessDenied;

TEST(Reliability, AReportThatCannotBeWrittenEndsTheRunWithAWriteFailure) {
    if (const auto why = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *why;
    struct Case {
        std::string reportName;
        bool readOnlyFile;
        std::string data;
        std::string errors;
        std::string outputEnd;
        const char* why;
    };
    const std::string oldContents = "an older report that must survive\r\n";
    const std::string rowsPending = "Name of output file ?: \r\n";
    const std::string stopped = "Stop - Program terminated.\r\n\r\n";
    const Case cases[] = {
        {"/dev/full", false, kSampleData, ioReport(kNoSpace, kClose, "/dev/full"), stopped,
         "a short report reaches the full device only at the close, after the closing message"},
        {"/dev/full", false, kDayData, ioReport(kNoSpace, kWrite, "/dev/full"), rowsPending,
         "a long report's first buffer finds the device full while rows are written"},
        {"report.txt", true, kSampleData, ioReport(kRefused, kClose, "report.txt"), stopped,
         "a read-only file opens for reading only; its first write, at the close, is refused"},
        {"report.txt", true, kDayData, ioReport(kRefused, kWrite, "report.txt"), rowsPending,
         "and refused at the first buffer of a long report"},
    };
    const std::string noFullDevice = testsupport::withoutFullDevice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.reportName == "/dev/full" && !noFullDevice.empty()) continue;
        TempDir dir;
        dir.openToEveryone();
        writeFile(dir.file("site.dat"), c.data);
        if (c.readOnlyFile) {
            writeFile(dir.file(c.reportName), oldContents);
            ASSERT_EQ(::chmod(dir.file(c.reportName).c_str(), 0444), 0);
        }
        ProgramRun run = programIn(dir, "2\nsite.dat\n" + c.reportName + "\n");
        run.asOrdinaryUser = true;  // root would be let through the file's mode
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.errors);
        EXPECT_TRUE(outcome.standardOutput.ends_with(c.outputEnd)) << outcome.standardOutput;
        if (c.readOnlyFile) {
            EXPECT_EQ(readFile(dir.file(c.reportName)), oldContents) << "not cut, not written";
        }
        EXPECT_EQ(readFile(dir.file("site.dat")), c.data);
    }
    if (!noFullDevice.empty()) GTEST_SKIP() << "the cases of a report on /dev/full: " << noFullDevice;
}

TEST(Reliability, ANameThatCannotServeEndsTheRunAtItsOpen) {
    if (const auto why = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *why;
    struct Case {
        std::string answers;
        std::string errors;
        std::string notMade;  // a file the run must not have made
        const char* why;
    };
    constexpr int denied = failures::kOpenAccessDenied;
    constexpr int invalid = failures::kOpenInvalid;
    constexpr int connected = failures::kAlreadyConnected;
    const Case cases[] = {
        {"2\nnothere.dat\n", ioReport(failures::kOpenNotFound, kOpen, "nothere.dat"), "nothere.dat",
         "a data file that does not exist is never created"},
        {"2\nlocked.dat\n", ioReport(denied, kOpen, "locked.dat"), "",
         "a data file its user may neither read nor write: all three tries refused"},
        {"2\nsite.dat\nlocked.dat\n", ioReport(denied, kOpen, "locked.dat"), "",
         "an existing report file that may be neither read nor written"},
        {"2\nfolder\n", ioReport(invalid, kOpen, "folder"), "", "a directory as the data file"},
        {"2\nsite.dat\nfolder\n", ioReport(invalid, kOpen, "folder"), "", "a directory as the report file"},
        {"2\nsite.dat\nSITE.DAT\n", ioReport(connected, kOpen, "SITE.DAT"), "SITE.DAT",
         "the data file's name in other letters names the same file on the old system: refused by name"},
        {"2\nsite.dat\n./site.dat\n", ioReport(connected, kOpen, "./site.dat"), "",
         "another path to the data file: refused as the same file on disk"},
        {"2\nsite.dat\n" + std::string(5000, 'n') + "\n", ioReport(invalid, kOpen, std::string(PATH_MAX, 'n')),
         std::string(81, 'n'),
         "a report name longer than any path: refused, shown as far as the open holds it; no cut of it is made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        dir.openToEveryone();
        writeFile(dir.file("site.dat"), kSampleData);
        ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
        writeFile(dir.file("locked.dat"), kSampleData);
        ASSERT_EQ(::chmod(dir.file("locked.dat").c_str(), 0), 0);
        ProgramRun run = programIn(dir, c.answers);
        run.asOrdinaryUser = true;  // root would be let through the locked file's mode
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.errors);
        EXPECT_EQ(readFile(dir.file("site.dat")), kSampleData) << "the data file is untouched";
        if (!c.notMade.empty()) {
            EXPECT_FALSE(fileExists(dir.file(c.notMade)));
        }
    }
}

TEST(Reliability, StandardStreamsThatFailEndTheRunWithAReport) {
    struct Case {
        StandardInput input;
        std::string answers;
        StandardOutput output;
        bool outputOnFullDevice;
        std::string errors;
        std::string outputEnd;
        const char* why;
    };
    const Case cases[] = {
        {StandardInput::pipe, "1\n1996\n", StandardOutput::captured, false,
         ioReport(failures::kEndOfInput, kRead, "CON"), "Is it Winter Time (0) or Summer Time (1) ?:\r\n",
         "input ends in the middle of the questions: the prompt left waiting gets its line end at the exit"},
        {StandardInput::nullDevice, "", StandardOutput::captured, false, ioReport(failures::kEndOfInput, kRead, "CON"),
         "your choice :\r\n", "input that ends at once"},
        {StandardInput::closed, "", StandardOutput::captured, false, ioReport(failures::kReadFailed, kRead, "CON"),
         "your choice :\r\n", "no standard input at all: the read itself fails"},
        {StandardInput::pipe, "2\nsite.dat\nreport.txt\n", StandardOutput::brokenPipe, false,
         ioReport(kRefused, kWrite, "CON"), "",
         "nobody reads the output: the first console write is refused (not for space), and the run says so"},
        {StandardInput::pipe, "2\nsite.dat\nreport.txt\n", StandardOutput::captured, true,
         ioReport(kNoSpace, kWrite, "CON"), "", "the output on a full device: no space for the menu"},
    };
    const std::string noFullDevice = testsupport::withoutFullDevice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.outputOnFullDevice && !noFullDevice.empty()) continue;
        TempDir dir;
        writeFile(dir.file("site.dat"), kSampleData);
        ProgramRun run = programIn(dir, c.answers);
        run.input = c.input;
        run.output = c.output;
        if (c.outputOnFullDevice) run.outputFiles = {testsupport::OutputFile{1, "/dev/full"}};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.errors);
        EXPECT_TRUE(outcome.standardOutput.ends_with(c.outputEnd)) << outcome.standardOutput;
        EXPECT_FALSE(fileExists(dir.file("report.txt"))) << "the run never came to the report";
    }
    if (!noFullDevice.empty()) GTEST_SKIP() << "the case of the output on /dev/full: " << noFullDevice;
}

// 100 MB of lines after the ten values: the one read statement takes its
// values from the first line and never reads the rest.
TEST(Reliability, AHugeDataFileGivesItsFirstLineAndNothingMore) {
    constexpr std::size_t kFileBytes = 100u << 20;
    // Read as values, any of these would end the run: letters for a real.
    const std::string filler = "not a value, not read 'at all\n";
    TempDir dir;
    if (const std::string reason = testsupport::withoutRoomFor(dir.path(), static_cast<std::int64_t>(2 * kFileBytes));
        !reason.empty()) {
        GTEST_SKIP() << "a data file of 100 MB: " << reason;
    }
    std::string data = kSampleData;
    data.reserve(kFileBytes + filler.size());
    while (data.size() < kFileBytes) data += filler;
    writeFile(dir.file("site.dat"), data);
    data.clear();
    data.shrink_to_fit();
    const ProgramOutcome outcome = runProgram(programIn(dir, "2\nsite.dat\nreport.txt\n"));
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport);
}

// A data file that is a pipe whose writer never closes it: a run that read
// past the values' buffer would wait for ever (and be killed by the runner).
TEST(Reliability, ADataPipeIsReadNoFurtherThanItsValuesNeed) {
    TempDir dir;
    const std::string pipePath = dir.file("site.dat");
    ASSERT_EQ(::mkfifo(pipePath.c_str(), 0644), 0);
    // Opened both ways so that neither end waits for the other, and this
    // writer never closes it; the program opens it for reading only.
    const int pipe = ::open(pipePath.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    const std::string contents = kSampleData + std::string(8192, 'x') + "\n";
    ASSERT_EQ(::write(pipe, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    ProgramRun run = programIn(dir, "2\nsite.dat\nreport.txt\n");
    run.timeout = std::chrono::seconds(20);
    const ProgramOutcome outcome = runProgram(run);
    ::close(pipe);
    EXPECT_FALSE(outcome.timedOut) << "the run waited for more of the data file";
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport);
}

}  // namespace
