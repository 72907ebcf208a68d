// Faults of the operating system injected into whole runs on the fake: a full
// disk at every buffer of the report file and inside one (said, or only a
// write of which no byte is taken), a screen that takes nothing, a write
// refused at every buffer, writes taken in small pieces, too few handles and
// a data file that opens for writing only. Every fault ends the run with its
// one report and status 1, and the report file keeps exactly the bytes the
// system took before the fault: nothing else is lost and nothing is written
// twice.
//
// The rule the expected files come from: the report reaches the disk only as
// whole 1024-byte buffers, each written when the next byte finds it full, and
// the last, partial one when the unit is closed at the end. A write the system
// takes in part is continued; the first write of which it takes nothing fails
// (F6422 when the disk is full, F6421 when refused), and that buffer's bytes
// not yet taken are lost. So a disk with D bytes free keeps the first D bytes
// of the report, and a refusal from byte N keeps the first N.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz_dialogue/dialogue_run.h"
#include "tests/support/fake_os.h"
#include "tests/support/in_process_run.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::FakeOs;
using testsupport::ioReport;
using testsupport::kDayData;
using testsupport::kDayReportBytes;
using testsupport::kRowBytes;
using testsupport::runProgram;
namespace failures = testsupport::failures;

constexpr std::int64_t kBufferBytes = 1024;  // the report file's buffer

constexpr std::int64_t kLastBuffer = (kDayReportBytes - 1) / kBufferBytes;

const std::string kReportName = "DayRep.TXT";
const std::string kKeyboard = "2\nsite.dat\n" + kReportName + "\n";

void prepareDayRun(FakeOs& fake) {
    fake.addFile("site.dat", kDayData);
    fake.keyboardInput = kKeyboard;
}

struct CleanRun {
    std::string report;
    std::string screen;
};

const CleanRun& cleanDayRun() {
    static const CleanRun clean = [] {
        FakeOs fake;
        prepareDayRun(fake);
        const int status = runProgram(fake);
        EXPECT_EQ(status, 0) << fake.errors;
        return CleanRun{fake.contentsOf(kReportName), fake.screen};
    }();
    return clean;
}

// A fake that refuses every write to the report file once `refuseFrom`
// bytes of it have been taken.
class RefusingOs : public FakeOs {
public:
    explicit RefusingOs(std::int64_t refuseFrom) : refuseFrom_(refuseFrom) {}

    textio::TransferResult write(textio::Handle handle, std::span<const char> bytes) override {
        testsupport::FakeFile* report = file(kReportName);
        const bool toReport = report != nullptr && identity(handle).known && identity(handle).inode == report->inode;
        if (toReport && taken_ >= refuseFrom_) report->writeRefused = true;
        const textio::TransferResult result = FakeOs::write(handle, bytes);
        if (toReport && result.error == textio::OsError::none) taken_ += result.count;
        return result;
    }

private:
    std::int64_t refuseFrom_;
    std::int64_t taken_ = 0;
};

// What a fault at report byte `kept` must leave: the run's end, its one
// report and the first `kept` bytes of the clean report.
struct Expected {
    int status;
    std::string errors;
    std::string file;
    std::string screenEnd;
};

Expected expectedFault(std::int64_t kept, int number) {
    const CleanRun& clean = cleanDayRun();
    if (kept >= kDayReportBytes) return {0, "", clean.report, "\r\nStop - Program terminated.\r\n\r\n"};
    const std::int64_t failingBuffer = kept / kBufferBytes;
    const std::int64_t wholeBuffers = failingBuffer * kBufferBytes;
    const std::int64_t partialTake = kept - wholeBuffers;
    const bool atClose = failingBuffer == kLastBuffer;
    return {testsupport::kIoFailureStatus,
            ioReport(number, atClose ? testsupport::kClose : testsupport::kWrite, kReportName),
            clean.report.substr(0, static_cast<std::size_t>(wholeBuffers + partialTake)),
            // Rows written: the prompt's line is still open and the exit ends
            // it. The last buffer fails after the closing message, whose line
            // the exit also ends.
            atClose ? "\r\nStop - Program terminated.\r\n\r\n" : "\r\nName of output file ?: \r\n"};
}

void expectOutcome(FakeOs& fake, int status, const Expected& expected, const std::string& why) {
    EXPECT_EQ(status, expected.status) << why;
    EXPECT_EQ(fake.errors, expected.errors) << why;
    const std::string kept = fake.contentsOf(kReportName);
    EXPECT_EQ(kept.size(), expected.file.size()) << why;
    EXPECT_TRUE(kept == expected.file) << why << ": the file is not the clean report's prefix";
    EXPECT_TRUE(fake.screen.ends_with(expected.screenEnd))
        << why << ": screen ends " << fake.screen.substr(fake.screen.size() - 40);
    EXPECT_EQ(fake.contentsOf("site.dat"), kDayData) << why;
}

TEST(FaultInjection, TheCleanDayReportIsTheOneTheFaultsAreMeasuredAgainst) {
    const CleanRun& clean = cleanDayRun();
    EXPECT_EQ(static_cast<std::int64_t>(clean.report.size()), kDayReportBytes);
    EXPECT_TRUE(clean.report.starts_with(" Solar geometry at Sample Farm" + std::string(117, ' ') +
                                         "\r\n lat= 40.00 long=-75.00 DOY=172 Year=1996\r\n"
                                         " the time is SUMMER TIME\r\n"
                                         " hour   min   sza      az\r\n"
                                         "   0    0"));
    // The two documented rows of the sample farm fall on this day's steps.
    EXPECT_NE(clean.report.find("\r\n  12    0   21.05  137.26\r\n  12    5"), std::string::npos);
    EXPECT_NE(clean.report.find("\r\n  12   30   17.86  155.68\r\n  12   35"), std::string::npos);
    EXPECT_EQ(clean.report.substr(clean.report.size() - kRowBytes, 9), "  23   55") << "the day's last step";
    EXPECT_EQ(kLastBuffer, 7);
}

TEST(FaultInjection, AFullDiskAtEveryBufferKeepsExactlyWhatWasTaken) {
    struct Case {
        std::int64_t diskBytes;
        const char* why;
    };
    std::vector<Case> cases;
    for (std::int64_t buffer = 0; buffer <= kLastBuffer; ++buffer) {
        const std::int64_t start = buffer * kBufferBytes;
        cases.push_back({start, "the buffer finds the disk full at its first byte"});
        cases.push_back({start + 1, "the buffer's first byte is taken, the rest are not"});
        if (start + kBufferBytes - 1 < kDayReportBytes) {
            cases.push_back({start + kBufferBytes - 1, "all but the buffer's last byte are taken"});
        }
    }
    cases.push_back({kDayReportBytes - 1, "the very last byte of the report finds no room"});
    cases.push_back({kDayReportBytes, "exactly room enough: the run ends normally"});
    cases.push_back({kDayReportBytes + 1, "room to spare"});

    // A full disk is F6422 whether the system says so or only takes no byte.
    for (const bool silently : {false, true}) {
        for (const int chunk : {0, 100}) {
            for (const Case& c : cases) {
                const std::string why = std::string(c.why) + " (" + std::to_string(c.diskBytes) + " bytes free, " +
                                        (chunk == 0 ? "whole writes" : "writes of 100 bytes") +
                                        (silently ? ", no byte taken and no error" : ", disk full") + ")";
                FakeOs fake;
                prepareDayRun(fake);
                fake.diskBytesLeft = c.diskBytes;
                fake.diskFullSilently = silently;
                fake.writeChunkLimit = chunk;
                const int status = runProgram(fake);
                expectOutcome(fake, status, expectedFault(c.diskBytes, failures::kWriteNoSpace), why);
            }
        }
    }
}

// The dialogue's records reach the screen at their record ends; a screen
// that takes no byte of one, and reports nothing, is F6422 on the console's
// write, and the dialogue stops there: no report file is named or made.
TEST(FaultInjection, AScreenThatTakesNothingIsF6422OnTheConsole) {
    const std::string& clean = cleanDayRun().screen;
    const struct {
        std::int64_t screenBytes;
        const char* why;
    } cases[] = {
        {0, "the menu's first record"},
        {5, "the menu's first record, taken in part"},
        {static_cast<std::int64_t>(clean.find("Year in full")), "a line of the data file's description"},
        {static_cast<std::int64_t>(clean.find("Name of output file")) + 3, "the report file's prompt, in part"},
    };
    for (const auto& c : cases) {
        FakeOs fake;
        prepareDayRun(fake);
        fake.screenBytesLeft = c.screenBytes;
        EXPECT_EQ(runProgram(fake), testsupport::kIoFailureStatus) << c.why;
        EXPECT_EQ(fake.errors, ioReport(failures::kWriteNoSpace, testsupport::kWrite, "CON")) << c.why;
        EXPECT_EQ(fake.screen, clean.substr(0, static_cast<std::size_t>(c.screenBytes))) << c.why;
        EXPECT_EQ(fake.file(kReportName), nullptr) << c.why;
    }
}

TEST(FaultInjection, AWriteRefusedAtEveryBufferKeepsTheBuffersBefore) {
    for (std::int64_t buffer = 0; buffer <= kLastBuffer; ++buffer) {
        const std::int64_t from = buffer * kBufferBytes;
        RefusingOs fake(from);
        prepareDayRun(fake);
        const int status = runProgram(fake);
        expectOutcome(fake, status, expectedFault(from, failures::kWriteAccessDenied),
                      "refused from buffer " + std::to_string(buffer));
    }
}

TEST(FaultInjection, ARefusalInsideABufferKeepsThePiecesTaken) {
    // Writes of 100 bytes: the refusal meets the buffer after three pieces.
    for (const std::int64_t from : {std::int64_t{300}, 3 * kBufferBytes + 700, kLastBuffer * kBufferBytes + 800}) {
        RefusingOs fake(from);
        prepareDayRun(fake);
        fake.writeChunkLimit = 100;
        const int status = runProgram(fake);
        expectOutcome(fake, status, expectedFault(from, failures::kWriteAccessDenied),
                      "refused from byte " + std::to_string(from));
    }
}

TEST(FaultInjection, WritesTakenInPartGiveTheWholeReport) {
    // The system may take fewer bytes than it is given; every piece is
    // followed by the rest, on the file, the screen and nowhere twice.
    for (const int chunk : {1, 2, 7, 1000, 1023, 1025}) {
        FakeOs fake;
        prepareDayRun(fake);
        fake.writeChunkLimit = chunk;
        EXPECT_EQ(runProgram(fake), 0) << chunk;
        EXPECT_EQ(fake.errors, "") << chunk;
        EXPECT_TRUE(fake.contentsOf(kReportName) == cleanDayRun().report) << "pieces of " << chunk;
        EXPECT_EQ(fake.screen, cleanDayRun().screen) << "pieces of " << chunk;
    }
}

// A fake whose data file can be opened for writing only.
class WriteOnlyDataOs : public FakeOs {
public:
    textio::OpenResult open(std::string_view name, textio::AccessMode mode) override {
        if (name == "site.dat" && mode != textio::AccessMode::writeOnly) return {-1, textio::OsError::accessDenied};
        return FakeOs::open(name, mode);
    }
};

TEST(FaultInjection, HandlesAndReadsRefusedEndTheRunBeforeAnyReport) {
    struct Case {
        int openFileLimit;
        bool writeOnlyData;
        std::string errors;
        const char* why;
    };
    const Case cases[] = {
        {0, false, ioReport(failures::kOpenTooManyFiles, testsupport::kOpen, "site.dat"),
         "no handle for the data file"},
        {1, false, ioReport(failures::kOpenTooManyFiles, testsupport::kOpen, kReportName),
         "the data file takes the only handle; the report finds none"},
        {15, true, ioReport(failures::kReadFailed, testsupport::kRead, "site.dat"),
         "the data file opens on the third try, for writing only, and cannot be read"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<FakeOs> fake =
            c.writeOnlyData ? std::make_unique<WriteOnlyDataOs>() : std::make_unique<FakeOs>();
        prepareDayRun(*fake);
        fake->openFileLimit = c.openFileLimit;
        EXPECT_EQ(runProgram(*fake), 1) << c.why;
        EXPECT_EQ(fake->errors, c.errors) << c.why;
        EXPECT_EQ(fake->file(kReportName), nullptr) << c.why << ": no report file is made";
        EXPECT_EQ(fake->contentsOf("site.dat"), kDayData) << c.why;
    }
}

// Failures the system gives at a cut, a close or a move of the position keep
// their cause. The report's first buffer is written while rows are written,
// and the old report there is cut first: a cut that fails is that write's
// failure, by the cause the system gave (F6422 for no space, F6421 for the
// rest), and nothing of the old report is lost. A file system that tells of
// lost data only at the close (a quota, a network) fails the close that ends
// the run, after the closing message: status 1, never 0. The data file was
// only read, so its close loses nothing and is not reported. Moving the data
// file back over the Ctrl-Z at its end is part of reading it: F6500.
TEST(FaultInjection, FailuresOfCutCloseAndMoveKeepTheirCause) {
    using textio::OsError;
    const std::string oldReport(kDayReportBytes + 1000, 'o');
    const std::string rowsPending = "\r\nName of output file ?: \r\n";
    const std::string stopped = "\r\nStop - Program terminated.\r\n\r\n";
    struct Case {
        bool dataFile;  // the data file's handles fail, else the report's
        OsError cutError;
        OsError closeError;
        int status;
        std::string errors;
        bool reportKeptOld;  // else the whole clean report
        std::string screenEnd;
        const char* why;
    };
    const Case cases[] = {
        {false, OsError::diskFull, OsError::none, 1,
         ioReport(failures::kWriteNoSpace, testsupport::kWrite, kReportName), true, rowsPending, "cut: no space"},
        {false, OsError::accessDenied, OsError::none, 1,
         ioReport(failures::kWriteAccessDenied, testsupport::kWrite, kReportName), true, rowsPending, "cut: refused"},
        {false, OsError::other, OsError::none, 1,
         ioReport(failures::kWriteAccessDenied, testsupport::kWrite, kReportName), true, rowsPending,
         "cut: another cause"},
        {false, OsError::none, OsError::diskFull, 1,
         ioReport(failures::kWriteNoSpace, testsupport::kClose, kReportName), false, stopped, "close: no space"},
        {false, OsError::none, OsError::other, 1,
         ioReport(failures::kWriteAccessDenied, testsupport::kClose, kReportName), false, stopped,
         "close: another cause"},
        {true, OsError::none, OsError::other, 0, "", false, stopped, "close of the data file"},
    };
    for (const Case& c : cases) {
        FakeOs fake;
        prepareDayRun(fake);
        fake.addFile(kReportName, oldReport);
        testsupport::FakeFile& failing = *fake.file(c.dataFile ? "site.dat" : kReportName);
        failing.cutError = c.cutError;
        failing.closeError = c.closeError;
        const int status = runProgram(fake);
        expectOutcome(fake, status,
                      {c.status, c.errors, c.reportKeptOld ? oldReport : cleanDayRun().report, c.screenEnd}, c.why);
        EXPECT_EQ(fake.openHandles(), 0) << c.why;
    }

    FakeOs fake;
    fake.addFile("site.dat", kDayData + "\x1a").seekError = OsError::other;
    fake.keyboardInput = kKeyboard;
    EXPECT_EQ(runProgram(fake), 1);
    EXPECT_EQ(fake.errors, ioReport(failures::kReadFailed, testsupport::kRead, "site.dat"));
    EXPECT_EQ(fake.file(kReportName), nullptr);
}

// The dialogue fuzz target's rules, run here over its seed corpus so that
// `make test` and the sanitizer run exercise them; each seed's name starts
// with the end it must reach.
namespace dialogue_seeds {

namespace fs = std::filesystem;

const fs::path kCorpus = SOLARGEOM_DIALOGUE_CORPUS;  // from the build: tests/fuzz_dialogue/corpus

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DialogueSeedCorpus, EverySeedKeepsTheRulesAndEndsAsItsNameSays) {
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) seeds.push_back(entry.path());
    ASSERT_GE(seeds.size(), 30u) << "the seed corpus is missing from " << kCorpus;
    for (const fs::path& seed : seeds) {
        const std::string name = seed.filename().string();
        const dialoguefuzz::Verdict verdict = dialoguefuzz::checkDialogue(readBytes(seed));
        EXPECT_EQ(verdict.problem, "") << name;
        EXPECT_EQ(verdict.end, name.substr(0, name.find('_'))) << name;
    }
}

TEST(DialogueChecker, AcceptsOnlyTheTabledEnds) {
    const std::string fileNotFound = "\r\nrun-time error F6416: OPEN(site.dat)\r\n- file not found\r\n";
    const std::string noSpace = "a.txt)\r\n- write failed: no space left on device\r\n";
    const std::string closeNoSpace = "\r\nrun-time error F6422: CLOSE(" + noSpace;
    const std::string writeNoSpace = "\r\nrun-time error F6422: WRITE(" + noSpace;
    const std::string division = "\r\nrun-time error R6003\r\n- integer divide by 0\r\n";
    const std::string overflow = "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n";
    struct Case {
        int status;
        std::vector<std::string> reports;  // each written by a straight write of its own
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {0, {}, true, "the normal end"},
        {1, {fileNotFound}, true, "one I/O report and its status"},
        {255, {division}, true, "the division fault's own status"},
        {132, {overflow}, true, "128 + 4 for an overflow"},
        {1, {closeNoSpace}, true, "a failure to close after the closing message"},
        {1,
         {"\r\nrun-time error F6416: OPEN(a)\r\n- file not found\r\n\r\nrun-time error b)\r\n- file not found\r\n"},
         true,
         "a name from the command line may hold a report's words and line ends"},
        {1, {division, closeNoSpace}, true, "after a report, a file whose records are lost at the close is reported"},
        {255, {division, closeNoSpace}, false, "and the run's status is then the lost file's"},
        {1,
         {division, "\r\nrun-time error F6421: CLOSE(CON)\r\n- write refused: access denied\r\n"},
         false,
         "after a report, a console line end that fails is not reported"},
        {1, {writeNoSpace, closeNoSpace}, false, "a failed buffer is not written again at the close"},
        {1, {fileNotFound, fileNotFound}, false, "one end only"},
        {1, {}, false, "a failure status needs a report"},
        {0, {fileNotFound}, false, "a report needs a failure status"},
        {2, {fileNotFound}, false, "an I/O failure ends with 1"},
        {1, {overflow}, false, "an overflow does not end with 1"},
        {1, {"\r\nrun-time error F6416: READ(site.dat)\r\n- file not found\r\n"}, false, "no read gives F6416"},
        {1, {"\r\nrun-time error F6416: OPEN(site.dat)\r\n- file missing\r\n"}, false, "the number's own text"},
        {1, {"\r\nrun-time error F6999: OPEN(site.dat)\r\n- file not found\r\n"}, false, "a number not tabled"},
        {1, {"\r\nrun-time error F6416: OPEN()\r\n- file not found\r\n"}, false, "an open names its file"},
        {1, {fileNotFound.substr(2)}, false, "every report starts with CR LF"},
        {1, {fileNotFound + "\r\n"}, false, "nothing after the report"},
        {1, {"\r\nrun-time error M6205: MATH\r\n- asin: TLOSS error\r\n"}, false, "only sine and cosine lose it all"},
    };
    for (const Case& c : cases) {
        const dialoguefuzz::EndJudgement judged = dialoguefuzz::judgeEnd(c.status, c.reports);
        EXPECT_EQ(judged.problem.empty(), c.accepted) << c.why << ": " << judged.problem;
    }
}

TEST(DialogueChecker, KnowsAReportFileFromAnythingElse) {
    const std::string heading = " Solar geometry at Sample Farm" + std::string(117, ' ') +
                                "\r\n lat= 40.00 long=-75.00 DOY=172 Year=1996\r\n"
                                " the time is SUMMER TIME\r\n"
                                " hour   min   sza      az\r\n";
    const std::string rows = "  12    0   21.05  137.26\r\n  12   30   17.86  155.68\r\n";
    const dialoguefuzz::LoopShape noon{12, 12, 30};
    const dialoguefuzz::LoopShape twoHours{12, 13, 30};
    struct Case {
        std::string contents;
        bool complete;
        std::optional<dialoguefuzz::LoopShape> loop;
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {heading + rows, true, noon, true, "the documented example"},
        {heading + rows, true, std::nullopt, true, "without knowing the loop"},
        {heading + rows.substr(0, 30), false, noon, true, "a failed run's prefix, cut inside a row"},
        {"", false, noon, true, "a file cut before anything reached it"},
        {heading + rows, true, twoHours, false, "an hour missing"},
        {heading + rows.substr(0, 27), true, noon, false, "a step missing"},
        {heading + rows + rows, true, noon, false, "an hour too many"},
        {heading + rows.substr(0, 50), true, noon, false, "a normal end leaves no record cut"},
        {heading + "  12    0   21.05  137.2\r\n", false, std::nullopt, false, "a row one character short"},
        {heading + "  12    0   0.05  137.26\r\n", false, std::nullopt, false, "a zero before the point"},
        {heading + "  12    0  190.05  137.26\r\n", false, std::nullopt, false, "a zenith angle past 180"},
        {heading + "  12   30   17.86  155.68\r\n", false, std::nullopt, false, "an hour that starts past 0"},
        {heading.substr(1), false, std::nullopt, false, "a heading record changed"},
        {std::string(30, 'x') + "\r\n", false, std::nullopt, false, "an old file's text"},
    };
    for (const Case& c : cases) {
        const std::string problem = dialoguefuzz::checkReportShape(c.contents, c.complete, c.loop);
        EXPECT_EQ(problem.empty(), c.accepted) << c.why << ": " << problem;
    }
}

}  // namespace dialogue_seeds

}  // namespace
