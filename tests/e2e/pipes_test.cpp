// The built program where scripts plug it in: data and reports through FIFOs
// and pipes, a writer that pauses, a reader that leaves or comes late, the
// file-size and open-file limits, signals, a terminal that goes away, and a
// report that is the very file of the standard input or output. Every FIFO
// or pipe here is served by a helper thread whose waits are bounded, and the
// runner kills a program that outlives its time, so a fault fails the test
// instead of hanging it.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/e2e/program_runs.h"
#include "tests/support/failure_table.h"
#include "tests/support/machine.h"
#include "tests/support/process_runner.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::ioReport;
using testsupport::kOpen;
using testsupport::kRead;
using testsupport::kWrite;
namespace failures = testsupport::failures;
using e2e::programIn;
using testsupport::fileExists;
using testsupport::kSampleData;
using testsupport::kSampleReport;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::StandardInput;
using testsupport::TempDir;
using testsupport::writeFile;
using Clock = std::chrono::steady_clock;

constexpr auto kHelperPatience = std::chrono::seconds(15);
constexpr auto kPollPause = std::chrono::milliseconds(1);
constexpr std::size_t kReportBuffer = 1024;  // the report is written out in buffers of this size

// From midnight to hour 99 every minute: 6000 rows, 162 KB, more than a pipe holds.
const std::string kLongData = "1996 1 'Sample Farm' -5 40 -75 172 0 99 1\n";

const std::string kStop = "Stop - Program terminated.\r\n";

std::string example(const std::string& name) { return readFile(std::string(SOLARGEOM_EXAMPLES) + "/" + name); }

// The report the data give from a regular file: what every other way must match.
std::string reportFromFile(const std::string& data) {
    TempDir dir;
    writeFile(dir.file("site.dat"), data);
    const ProgramOutcome outcome = runProgram(programIn(dir, "2\nsite.dat\nreport.txt\n"));
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    return readFile(dir.file("report.txt"));
}

bool pastDeadline(Clock::time_point deadline) { return Clock::now() >= deadline; }

// The writing end of a FIFO, opened once the program has opened it for
// reading. Waits without blocking, so a program that never comes cannot hold
// the test. -1 when the deadline passed.
int openFifoWriter(const std::string& path, Clock::time_point deadline) {
    for (;;) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO || pastDeadline(deadline)) return fd;
        std::this_thread::sleep_for(kPollPause);
    }
}

// Waits until the reader has taken every byte of the pipe.
bool awaitDrained(int fd, Clock::time_point deadline) {
    for (;;) {
        int unread = 0;
        if (::ioctl(fd, FIONREAD, &unread) != 0 || unread == 0) return true;
        if (pastDeadline(deadline)) return false;
        std::this_thread::sleep_for(kPollPause);
    }
}

// Sends `data` into the FIFO in the pieces that `cuts` (ascending offsets)
// make, each one only when the program has read the one before, so that
// every piece reaches it as a read of its own; then closes the FIFO.
void writeInPieces(const std::string& path, const std::string& data, std::vector<std::size_t> cuts) {
    const Clock::time_point deadline = Clock::now() + kHelperPatience;
    const int fd = openFifoWriter(path, deadline);
    if (fd < 0) return;
    cuts.push_back(data.size());
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        while (from < cut) {
            const ssize_t taken = ::write(fd, data.data() + from, cut - from);
            if (taken < 0 && errno != EAGAIN && errno != EINTR) break;  // the program has gone
            if (taken > 0) from += static_cast<std::size_t>(taken);
            if (!awaitDrained(fd, deadline)) break;
        }
        if (from < cut) break;
    }
    ::close(fd);
}

// The reading end of a FIFO, opened without waiting for a writer; every read
// waits at most until the deadline, so a program that never opens the FIFO
// cannot hold the test.
class FifoReader {
public:
    explicit FifoReader(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
          deadline_(Clock::now() + kHelperPatience) {}
    ~FifoReader() {
        if (fd_ >= 0) ::close(fd_);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Reads until `total` bytes have come in all, or the writer has closed.
    void readUpTo(std::size_t total) {
        while (fd_ >= 0 && got.size() < total && !ended_ && !pastDeadline(deadline_)) {
            pollfd watched{fd_, POLLIN, 0};
            ::poll(&watched, 1, 10);
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, std::min(sizeof chunk, total - got.size()));
            if (n > 0) {
                got.append(chunk, static_cast<std::size_t>(n));
                writerCame_ = true;
            } else if (n == 0 && writerCame_) {
                ended_ = true;
            } else if (n == 0) {
                std::this_thread::sleep_for(kPollPause);  // no writer yet
            }
        }
    }
    void readToEnd() { readUpTo(std::string::npos); }

    std::string got;

private:
    int fd_;
    Clock::time_point deadline_;
    bool writerCame_ = false;
    bool ended_ = false;
};

// Reads a FIFO until its writer closes it, or `limit` bytes have come; then
// the reading end is closed.
std::string readFifo(const std::string& path, std::size_t limit = std::string::npos) {
    FifoReader reader(path);
    reader.readUpTo(limit);
    return reader.got;
}

std::vector<std::size_t> everyByte(const std::string& data) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 1; i < data.size(); ++i) cuts.push_back(i);
    return cuts;
}

std::size_t after(const std::string& data, const std::string& text) { return data.find(text) + text.size(); }

ProgramOutcome runWithDataFifo(const TempDir& dir, const std::string& data, const std::vector<std::size_t>& cuts) {
    const std::string fifo = dir.file("site.fifo");
    if (!fileExists(fifo)) {
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    ProgramRun run = programIn(dir, "2\nsite.fifo\nreport.txt\n");
    run.whileRunning = [&](int) { writeInPieces(fifo, data, cuts); };
    return runProgram(run);
}

TEST(PipesAndFifos, ADataFifoFedInPiecesGivesTheReportOfTheSameBytesFromAFile) {
    const std::string day = example("sample_farm_day.dat");
    struct Case {
        std::string data;
        std::vector<std::size_t> cuts;
        const char* why;
    };
    const Case cases[] = {
        {kSampleData, {after(kSampleData, "'Sample F")}, "a pause inside the quoted name"},
        {kSampleData, {after(kSampleData, "'Sample Farm")}, "a pause between the name and its closing apostrophe"},
        {kSampleData, {after(kSampleData, "-7"), after(kSampleData, "17")}, "pauses inside two numbers"},
        {kSampleData, {after(kSampleData, "12 30")}, "a pause after the last value, before its line end"},
        {kSampleData, everyByte(kSampleData), "one byte at a time"},
        {day, {after(day, "'Sample"), after(day, "4 2")}, "the spread-out sample: inside the name and a number"},
        {day, everyByte(day), "the spread-out sample one byte at a time"},
        {"1996 1 'Sample Farm' -5 40 -75 172 12 12 30",
         {after(kSampleData, "12 3")},
         "no line end at all: the end of the pipe ends the last value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const ProgramOutcome outcome = runWithDataFifo(dir, c.data, c.cuts);
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
        EXPECT_EQ(outcome.standardError, "");
        EXPECT_EQ(readFile(dir.file("report.txt")), reportFromFile(c.data));
    }
    // And the reports the examples keep.
    TempDir dir;
    runWithDataFifo(dir, kSampleData, everyByte(kSampleData));
    EXPECT_EQ(readFile(dir.file("report.txt")), kSampleReport);
}

// The companions read a report as the system gives it: from a FIFO whose
// writer pauses, each piece a read of its own, cut inside the heading, at
// a line's CR before its LF and inside a row, or one byte at a time. The
// table and the chart must be those of the same bytes from a file.
TEST(PipesAndFifos, AReportFifoFedInPiecesGivesTheTableAndChartOfTheFile) {
    const std::string report = example("sample_farm.txt");
    const std::string day = example("sample_farm_day.txt");
    const struct {
        const std::string& bytes;
        std::vector<std::size_t> cuts;
        const char* why;
    } cases[] = {
        {report, {after(report, "Solar geo")}, "inside the heading's first line"},
        {report, {after(report, "Year=1996\r")}, "between a line's CR and its LF"},
        {report, {after(report, "  12    0   21"), after(report, "17.86 ")}, "inside two rows"},
        {report, everyByte(report), "one byte at a time"},
        {day, {after(day, "DOY="), after(day, "  12    0"), day.size() - 3}, "the whole day, cut thrice"},
    };
    const std::pair<const char*, std::vector<std::string>> programs[] = {
        {SOLARGEOM_TABLE_BINARY, {"report.fifo"}},
        {SOLARGEOM_TABLE_BINARY, {"--format", "json", "report.fifo"}},
        {SOLARGEOM_CHART_BINARY, {"report.fifo"}},
    };
    for (const auto& c : cases) {
        for (const auto& [program, arguments] : programs) {
            SCOPED_TRACE(std::string(c.why) + ", " + program);
            TempDir dir;
            writeFile(dir.file("report.fifo"), c.bytes);
            ProgramRun fromFile;
            fromFile.program = program;
            fromFile.arguments = arguments;
            fromFile.workingDirectory = dir.path();
            const ProgramOutcome expected = runProgram(fromFile);
            ASSERT_TRUE(expected.exitedWith(0)) << expected.standardError;
            std::remove(dir.file("report.fifo").c_str());
            ASSERT_EQ(::mkfifo(dir.file("report.fifo").c_str(), 0600), 0);
            ProgramRun fromFifo = fromFile;
            fromFifo.whileRunning = [&](int) { writeInPieces(dir.file("report.fifo"), c.bytes, c.cuts); };
            const ProgramOutcome got = runProgram(fromFifo);
            EXPECT_TRUE(got.exitedWith(0)) << got.describe() << got.standardError;
            EXPECT_EQ(got.standardError, "");
            EXPECT_TRUE(got.standardOutput == expected.standardOutput) << "the output differs from the file's";
        }
    }
}

// Random cuts of each sample data file, each piece a read of its own: the
// report must be the example's, byte for byte. The seed is shown on failure.
TEST(PipesAndFifos, TheSampleDataFilesCutAtRandomReadAsTheFiles) {
    constexpr int kTrials = 8;
    for (const std::string name : {"sample_farm", "sample_farm_day"}) {
        const std::string data = example(name + ".dat");
        const std::string report = example(name + ".txt");
        for (int trial = 0; trial < kTrials; ++trial) {
            const unsigned seed = 1996u + static_cast<unsigned>(trial);
            SCOPED_TRACE(name + ", seed " + std::to_string(seed));
            std::mt19937 random(seed);
            std::vector<std::size_t> cuts;
            for (std::size_t at = 1; at < data.size(); ++at) {
                if (random() % 4 == 0) cuts.push_back(at);
            }
            TempDir dir;
            const ProgramOutcome outcome = runWithDataFifo(dir, data, cuts);
            EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
            EXPECT_EQ(readFile(dir.file("report.txt")), report);
        }
    }
}

TEST(PipesAndFifos, ADataPipeThatEndsEarlyEndsTheRunWithEndOfInput) {
    // Nine values, and the writer closes: a regular file of these bytes gives the same.
    const std::string nine = "1996 1 'Sample Farm' -5 40 -75 172 12 12\n";
    {
        TempDir dir;
        const ProgramOutcome outcome = runWithDataFifo(dir, nine, {after(nine, "'Sample F")});
        EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(failures::kEndOfInput, kRead, "site.fifo"));
        EXPECT_FALSE(fileExists(dir.file("report.txt")));
    }
    // The standard input, a pipe the console has read to its end, named as the data file.
    TempDir dir;
    const ProgramOutcome outcome = runProgram(programIn(dir, "2\n/dev/stdin\nreport.txt\n"));
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, ioReport(failures::kEndOfInput, kRead, "/dev/stdin"));
}

// A run from the data file `data` to the FIFO report.fifo, both in `dir`.
ProgramRun runToReportFifo(const TempDir& dir, const std::string& data) {
    writeFile(dir.file("site.dat"), data);
    EXPECT_EQ(::mkfifo(dir.file("report.fifo").c_str(), 0600), 0);
    return programIn(dir, "2\nsite.dat\nreport.fifo\n");
}

TEST(PipesAndFifos, AReportFifoWaitsForItsReaderAndGivesItEveryByte) {
    TempDir dir;
    const std::string fifo = dir.file("report.fifo");
    std::string got;
    ProgramRun run = runToReportFifo(dir, kSampleData);
    run.whileRunning = [&](int) {
        // Comes late: a run that did not wait would have ended, its report gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        got = readFifo(fifo);
    };
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_TRUE(outcome.standardOutput.ends_with("Name of output file ?: \r\n" + kStop + "\r\n"));
    EXPECT_EQ(got, kSampleReport);
}

TEST(PipesAndFifos, AReportFifoWhoseReaderLeavesEndsTheRunWithAWriteFailure) {
    TempDir dir;
    const std::string fifo = dir.file("report.fifo");
    std::string got;
    ProgramRun run = runToReportFifo(dir, kLongData);
    run.whileRunning = [&](int) { got = readFifo(fifo, 100); };
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, ioReport(failures::kWriteAccessDenied, kWrite, "report.fifo"));
    EXPECT_EQ(outcome.standardOutput.find("Stop"), std::string::npos) << "no closing message";
    EXPECT_EQ(got, reportFromFile(kLongData).substr(0, 100));
}

// SIGINT and SIGTERM end the run at once, as the system ends any program:
// the report holds the whole buffers written before, no torn one, and there
// is no closing message.
TEST(PipesAndFifos, AnInterruptedRunLeavesWholeBuffersOfTheReport) {
    const std::string full = reportFromFile(kLongData);
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(::strsignal(signal));
        TempDir dir;
        const std::string fifo = dir.file("report.fifo");
        std::string got;
        ProgramRun run = runToReportFifo(dir, kLongData);
        run.whileRunning = [&](int pid) {
            // Two buffers read; the program then fills the pipe and waits to write more.
            FifoReader reader(fifo);
            reader.readUpTo(2 * kReportBuffer);
            ::kill(pid, signal);
            reader.readToEnd();
            got = reader.got;
        };
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_EQ(outcome.signal, signal) << outcome.describe();
        EXPECT_EQ(outcome.standardError, "");
        EXPECT_EQ(outcome.standardOutput.find("Stop"), std::string::npos);
        EXPECT_GE(got.size(), 2 * kReportBuffer);
        EXPECT_EQ(got.size() % kReportBuffer, 0u) << "whole buffers only";
        EXPECT_EQ(got, full.substr(0, got.size()));
    }
}

TEST(Limits, AFileSizeLimitEndsTheRunWithFileTooLarge) {
    struct Case {
        std::string data;
        long limit;
        std::string keyword;
        std::string outputEnd;
        const char* why;
    };
    const Case cases[] = {
        {kLongData, 10000, ": WRITE(", "Name of output file ?: \r\n",
         "the limit falls in the tenth buffer, while rows are written"},
        {kSampleData, 100, ": CLOSE(", kStop + "\r\n", "the short report's one buffer, at the close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        // The run takes on this allowance as its hard limit too, which only
        // an allowance of at least as much lets it do.
        if (const std::string reason = testsupport::withoutRoomFor(dir.path(), c.limit); !reason.empty()) {
            GTEST_SKIP() << reason;
        }
        writeFile(dir.file("site.dat"), c.data);
        ProgramRun run = programIn(dir, "2\nsite.dat\nreport.txt\n");
        run.limits = {{RLIMIT_FSIZE, c.limit}};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(testsupport::kWriteFileTooLarge, c.keyword, "report.txt"));
        EXPECT_TRUE(outcome.standardOutput.ends_with(c.outputEnd)) << outcome.standardOutput;
        // The system takes what fits below the limit: the report's first bytes.
        EXPECT_EQ(readFile(dir.file("report.txt")),
                  reportFromFile(c.data).substr(0, static_cast<std::size_t>(c.limit)));
    }
}

TEST(Limits, NoHandleForTheReportLeavesNoReportFile) {
    TempDir dir;
    writeFile(dir.file("site.dat"), kSampleData);
    ProgramRun run = programIn(dir, "2\nsite.dat\nreport.txt\n");
    // Descriptors 0 to 4 only: a file opened takes 3, and no number from 5 up
    // (above the standard handles and the printer's) is left for it.
    run.limits = {{RLIMIT_NOFILE, 5}};
    ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, ioReport(failures::kOpenTooManyFiles, kOpen, "site.dat"));
    // Typed at the console, the first file opened is the report, created and then refused.
    run.inputBytes = "1\n1996\n1\nSample Farm\n-5\n40\n-75\n172\n12\n12\n30\nreport.txt\n";
    outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, ioReport(failures::kOpenTooManyFiles, kOpen, "report.txt"));
    EXPECT_FALSE(fileExists(dir.file("report.txt"))) << "the file it made is removed again";
}

TEST(SameFile, AReportThatIsTheStandardInputOrOutputFileIsRefused) {
    // The report named after the file the dialogue goes to.
    {
        TempDir dir;
        writeFile(dir.file("site.dat"), kSampleData);
        ProgramRun run = programIn(dir, "2\n\n\n");
        run.arguments = {"site.dat", "both.txt"};
        run.outputFiles = {testsupport::OutputFile{1, dir.file("both.txt")}};
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
        EXPECT_EQ(outcome.standardError, ioReport(failures::kAlreadyConnected, kOpen, "both.txt"));
        const std::string dialogue = readFile(dir.file("both.txt"));
        EXPECT_TRUE(dialogue.starts_with(testsupport::kMenu)) << "the dialogue, not a report";
        EXPECT_TRUE(dialogue.ends_with("Name of output file ?: \r\n")) << "and nothing after it";
    }
    // The report named after the file the answers come from.
    TempDir dir;
    writeFile(dir.file("site.dat"), kSampleData);
    const std::string answers = "2\nsite.dat\nanswers.txt\n";
    writeFile(dir.file("answers.txt"), answers);
    ProgramRun run = programIn(dir, "");
    run.input = StandardInput::file;
    run.inputPath = dir.file("answers.txt");
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, ioReport(failures::kAlreadyConnected, kOpen, "answers.txt"));
    EXPECT_EQ(readFile(dir.file("answers.txt")), answers) << "the answers are kept";
}

TEST(SameFile, AReportThatIsTheStandardErrorFileIsRefusedAndTheFailureReportStays) {
    // Named after the file the failure reports go to, the report would take
    // that file and, had the run failed, overwrite its report: it is refused
    // before anything is written to it, and the refusal is what the file holds.
    TempDir dir;
    writeFile(dir.file("site.dat"), kSampleData);
    ProgramRun run = programIn(dir, "2\n\n\n");
    run.arguments = {"site.dat", "errors.txt"};
    run.outputFiles = {testsupport::OutputFile{2, dir.file("errors.txt")}};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(readFile(dir.file("errors.txt")), ioReport(failures::kAlreadyConnected, kOpen, "errors.txt"));
    EXPECT_TRUE(outcome.standardOutput.ends_with("Name of output file ?: \r\n")) << outcome.describe();
}

// Console input from a file is read in chunks of 132 bytes; a Ctrl-Z that is
// the last byte of one, inside the site name, is met again by the next read
// and stays in the name, as it does anywhere else in a line.
TEST(ConsoleFromAFile, AnEndMarkAtTheEndOfAChunkIsAnOrdinaryCharacterWhenMoreFollows) {
    constexpr std::size_t kConsoleChunk = 132;
    const std::string before = "1\n1996\n1\n";
    const std::string name = std::string(kConsoleChunk - 1 - before.size(), 'A') + "\x1a" + "BBBBB";
    const std::string answers = before + name + "\n-5\n40\n-75\n172\n12\n12\n30\nreport.txt\n";
    ASSERT_EQ(answers[kConsoleChunk - 1], '\x1a');
    TempDir dir;
    writeFile(dir.file("answers.txt"), answers);
    ProgramRun run = programIn(dir, "");
    run.input = StandardInput::file;
    run.inputPath = dir.file("answers.txt");
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    const std::string heading = readFile(dir.file("report.txt")).substr(0, 149);
    EXPECT_EQ(heading, " Solar geometry at " + name + testsupport::blanks(128 - name.size()) + "\r\n");
}

TEST(Terminal, AClosingMessageTheTerminalCannotTakeEndsTheRunWithAWriteFailure) {
    TempDir dir;
    writeFile(dir.file("site.dat"), kSampleData);
    const std::string fifo = dir.file("report.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string got;
    testsupport::TerminalRun run;
    run.program = SOLARGEOM_BINARY;
    run.workingDirectory = dir.path();
    run.outputFiles = {testsupport::OutputFile{2, dir.file("errors.txt")}};
    run.steps = {testsupport::answer("your choice :", "2"), testsupport::answer("Name of input file ?: ", "site.dat"),
                 testsupport::answer("Name of output file ?: ", "report.fifo")};
    // The program waits at the report FIFO's open; the terminal goes away; then the report's reader comes.
    run.hangUpAfterSteps = true;
    run.afterHangUp = [&] { got = readFifo(fifo); };
    const testsupport::TerminalOutcome outcome = runOnTerminal(run);
    EXPECT_EQ(outcome.stepsDone, 3u);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(readFile(dir.file("errors.txt")), ioReport(failures::kWriteAccessDenied, kWrite, "CON"));
    EXPECT_EQ(got, kSampleReport) << "the report is written all the same";
}

}  // namespace
