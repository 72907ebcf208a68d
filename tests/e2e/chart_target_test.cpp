// Where `solargeom-chart -o PATH` puts the chart: a regular file (or nothing)
// is replaced whole, keeping the old file's mode and group; a symbolic link
// is followed and its target replaced, the link left a link; a FIFO or a
// character device is written straight to and stays what it was. Device
// nodes written here are /dev/null, /dev/full, and private nodes made with
// mknod in the test's own folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
constexpr int kSmallestPipe = 4096;  // bytes: a page, the least a pipe can be set to
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPause = std::chrono::milliseconds(5);

// The sample report where an ordinary user can read it: the source tree may
// stand in a folder only root may enter, as CI's clone does.
class ReportForEveryone {
public:
    ReportForEveryone() {
        writeFile(dir_.file("day.txt"), readFile(kSampleDay));
        ::chmod(dir_.file("day.txt").c_str(), 0644);
        dir_.openToEveryone();
    }
    std::string path() const { return dir_.file("day.txt"); }

private:
    TempDir dir_;
};

ProgramOutcome chartTo(const std::string& target, bool asOrdinaryUser = false) {
    const ReportForEveryone report;
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"-o", target, asOrdinaryUser ? report.path() : kSampleDay};
    run.asOrdinaryUser = asOrdinaryUser;
    return runProgram(run);
}

// The system's own nodes (/dev/null, /dev/full) are only ever
// named by a run as an ordinary user: run as root, a program that wrongly
// renamed its chart onto one would replace the system's node.
constexpr bool kSystemNode = true;

// The chart of the sample day, as the standard output gets it.
const std::string& sampleChart() {
    static const std::string chart = [] {
        ProgramRun run;
        run.program = SOLARGEOM_CHART_BINARY;
        run.arguments = {kSampleDay};
        return runProgram(run).standardOutput;
    }();
    return chart;
}

struct stat statusOf(const std::string& path, bool followLinks = false) {
    struct stat status {};
    const int result = followLinks ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    EXPECT_EQ(result, 0) << path << ": " << std::strerror(errno);
    return status;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The reading end of a FIFO, opened before the chart program starts (so it
// never waits for a reader), read until the writer closes or enough came.
class FifoReader {
public:
    explicit FifoReader(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~FifoReader() { close(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool open() const { return fd_ >= 0; }
    bool shrink() const { return ::fcntl(fd_, F_SETPIPE_SZ, kSmallestPipe) == kSmallestPipe; }
    void readUpTo(std::size_t total) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        bool writerCame = false;
        while (fd_ >= 0 && got.size() < total && std::chrono::steady_clock::now() < deadline) {
            pollfd watched{fd_, POLLIN, 0};
            ::poll(&watched, 1, 10);
            char chunk[1024];
            const ssize_t n = ::read(fd_, chunk, std::min(sizeof chunk, total - got.size()));
            if (n > 0) {
                got.append(chunk, static_cast<std::size_t>(n));
                writerCame = true;
            } else if (n == 0 && writerCame) {
                return;  // the writer closed it
            } else {
                std::this_thread::sleep_for(kPause);  // no writer yet, or nothing written yet
            }
        }
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    std::string got;

private:
    int fd_;
};

TEST(ChartTarget, AFifoGetsTheWholeChartAndStaysAFifo) {
    TempDir dir;
    const std::string fifo = dir.file("chart.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.open());
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"-o", fifo, kSampleDay};
    run.whileRunning = [&](int) { reader.readUpTo(std::string::npos); };
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_TRUE(reader.got == sampleChart()) << "got " << reader.got.size() << " bytes";
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"chart.fifo"}) << "no temporary file, no chart file";
}

// The reader takes a little and leaves while the chart is still being
// written (the pipe holds only 4096 bytes, the chart far more): the write
// fails, which is one line and status 2, not a death by SIGPIPE.
TEST(ChartTarget, AFifoWhoseReaderLeavesIsOneLineAndStatusTwo) {
    TempDir dir;
    const std::string fifo = dir.file("chart.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.open());
    if (!reader.shrink()) GTEST_SKIP() << "the pipe cannot be made " << kSmallestPipe << " bytes here";
    ASSERT_GT(sampleChart().size(), 2u * kSmallestPipe);
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"-o", fifo, kSampleDay};
    run.whileRunning = [&](int) {
        reader.readUpTo(100);
        reader.close();
    };
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, "solargeom-chart: " + fifo + ": cannot write the chart: Broken pipe\n");
    EXPECT_EQ(reader.got, sampleChart().substr(0, 100));
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"chart.fifo"});
}

// Stopped while it writes straight to a FIFO (its reader reads nothing), the
// program ends by the signal and says the chart is cut short.
TEST(ChartTarget, AStopWhileWritingToAFifoSaysTheChartIsCutShort) {
    TempDir dir;
    const std::string fifo = dir.file("chart.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.open());
    if (!reader.shrink()) GTEST_SKIP() << "the pipe cannot be made " << kSmallestPipe << " bytes here";
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"-o", fifo, kSampleDay};
    run.whileRunning = [&](int pid) {
        reader.readUpTo(1);  // the chart has begun: the program waits on the full pipe
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::kill(pid, SIGINT);
    };
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_EQ(outcome.signal, SIGINT) << outcome.describe();
    EXPECT_EQ(outcome.standardError, "solargeom-chart: stopped by SIGINT: the chart is cut short\n");
    EXPECT_TRUE(S_ISFIFO(statusOf(fifo).st_mode));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"chart.fifo"});
}

// Relative links are read against their own folder, not the working one;
// chains are followed to their end; a link to nothing yet makes its target.
TEST(ChartTarget, ASymbolicLinkStaysALinkAndItsFinalTargetGetsTheChart) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("charts/old"));
    const std::string absoluteTarget = dir.file("charts/absolute.svg");
    writeFile(absoluteTarget, "old chart");
    writeFile(dir.file("charts/old/relative.svg"), "old chart");
    const struct {
        std::string link;
        std::string text;    // what the link holds
        std::string target;  // the file that must get the chart
        const char* why;
    } cases[] = {
        {"absolute.svg", absoluteTarget, absoluteTarget, "an absolute link"},
        {"charts/relative.svg", "old/relative.svg", dir.file("charts/old/relative.svg"),
         "a relative link, read from the link's folder"},
        {"chain.svg", "charts/relative.svg", dir.file("charts/old/relative.svg"), "a link to a link"},
        {"charts/dangling.svg", "../new.svg", dir.file("new.svg"), "a link to nothing yet"},
    };
    for (const auto& c : cases) {
        const std::string link = dir.file(c.link);
        if (!std::filesystem::is_symlink(link)) std::filesystem::create_symlink(c.text, link);
        writeFile(dir.file("charts/old/relative.svg"), "old chart");
        const ProgramOutcome outcome = chartTo(link);
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.why;
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), c.text) << c.why;
        EXPECT_TRUE(readFile(c.target) == sampleChart()) << c.why;
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"absolute.svg", "chain.svg", "charts", "new.svg"}));
    EXPECT_EQ(namesIn(dir.file("charts")),
              (std::vector<std::string>{"absolute.svg", "dangling.svg", "old", "relative.svg"}));
    EXPECT_EQ(namesIn(dir.file("charts/old")), std::vector<std::string>{"relative.svg"});
}

TEST(ChartTarget, AReplacedChartKeepsItsModeAndGroupAndANewOneTakesTheUmask) {
    TempDir dir;
    const std::string old = dir.file("old.svg");
    writeFile(old, "old chart");
    ASSERT_EQ(::chmod(old.c_str(), 0604), 0);
    // A group of our own other than the file's: any group as root, else a supplementary one.
    gid_t otherGroup = ::getegid();
    if (::geteuid() == 0) {
        otherGroup = ::getegid() + 1;
    } else {
        std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        groups.resize(
            static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
        for (const gid_t group : groups) {
            if (group != ::getegid()) otherGroup = group;
        }
    }
    const bool groupTested = otherGroup != ::getegid() && ::chown(old.c_str(), static_cast<uid_t>(-1), otherGroup) == 0;
    const struct stat before = statusOf(old);

    const mode_t umaskBefore = ::umask(027);
    const ProgramOutcome replaced = chartTo(old);
    const ProgramOutcome made = chartTo(dir.file("new.svg"));
    ::umask(umaskBefore);

    EXPECT_TRUE(replaced.exitedWith(0)) << replaced.describe() << replaced.standardError;
    const struct stat after = statusOf(old);
    EXPECT_TRUE(readFile(old) == sampleChart());
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a new file, not written over";
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    if (groupTested) {
        EXPECT_EQ(after.st_gid, otherGroup);
    }
    EXPECT_EQ(after.st_uid, before.st_uid);

    EXPECT_TRUE(made.exitedWith(0)) << made.describe() << made.standardError;
    EXPECT_EQ(statusOf(dir.file("new.svg")).st_mode & 07777, 0640u) << "0666 less the umask 027";
    if (!groupTested) GTEST_SKIP() << "no second group to give the old chart: its group was not tested";
}

// A chart with a second name (a hard link) is replaced like any chart: the
// name given gets the new chart, the other name keeps the old one whole.
TEST(ChartTarget, AHardLinkedChartIsReplacedUnderItsNameAndTheOtherNameKeepsTheOldChart) {
    TempDir dir;
    writeFile(dir.file("chart.svg"), "old chart");
    std::filesystem::create_hard_link(dir.file("chart.svg"), dir.file("copy.svg"));
    const ProgramOutcome outcome = chartTo(dir.file("chart.svg"));
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_TRUE(readFile(dir.file("chart.svg")) == sampleChart());
    EXPECT_EQ(readFile(dir.file("copy.svg")), "old chart");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"chart.svg", "copy.svg"}));
}

// /dev/null takes the chart, /dev/full refuses it; both stay the devices
// they were (the same node, the same device numbers): never replaced.
TEST(ChartTarget, TheSystemsNullAndFullDevicesAreWrittenToAndStayDevices) {
    if (const auto reason = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *reason;
    const struct {
        const char* device;
        int status;
        std::string error;
    } cases[] = {
        {"/dev/null", 0, ""},
        {"/dev/full", kRefused, "solargeom-chart: /dev/full: cannot write the chart: No space left on device\n"},
    };
    for (const auto& c : cases) {
        if (!std::filesystem::is_character_file(c.device)) {
            ADD_FAILURE() << c.device << " is not a character device here";
            continue;
        }
        const struct stat before = statusOf(c.device);
        const ProgramOutcome outcome = chartTo(c.device, kSystemNode);
        EXPECT_TRUE(outcome.exitedWith(c.status)) << c.device << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.error);
        const struct stat after = statusOf(c.device);
        EXPECT_TRUE(S_ISCHR(after.st_mode)) << c.device;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.device;
        EXPECT_EQ(after.st_rdev, before.st_rdev) << c.device;
    }
}

// /dev/stdout is a link to the descriptor's own link under /proc, whose text
// ("pipe:[...]") names no file: the chart goes to the descriptor. Tested on a
// private link of the same kind, since the program runs as root here and the
// system's /dev/stdout must never be at stake.
TEST(ChartTarget, ALinkToTheStandardOutputsDescriptorGetsTheChartAsDevStdoutDoes) {
    TempDir dir;
    std::filesystem::create_symlink("/proc/self/fd/1", dir.file("stdout"));
    const ProgramOutcome outcome = chartTo(dir.file("stdout"));
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_TRUE(outcome.standardOutput == sampleChart());
    EXPECT_EQ(std::filesystem::read_symlink(dir.file("stdout")), "/proc/self/fd/1");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"stdout"});
}

// Through the descriptor's link to a regular file the standard output was
// opened on for appending (`>> log`), the chart is added at the log's end,
// in the same file: not replacing it, not writing over what it held.
TEST(ChartTarget, ALinkToAStandardOutputOpenedForAppendingAddsTheChartAtItsEnd) {
    TempDir dir;
    std::filesystem::create_symlink("/proc/self/fd/1", dir.file("stdout"));
    writeFile(dir.file("log.txt"), "before\n");
    const ino_t before = statusOf(dir.file("log.txt")).st_ino;
    ProgramRun run;
    run.program = "/bin/bash";
    run.workingDirectory = dir.path();
    run.arguments = {"-c", "exec \"$0\" -o stdout \"$1\" >> log.txt", SOLARGEOM_CHART_BINARY, kSampleDay};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_TRUE(readFile(dir.file("log.txt")) == "before\n" + sampleChart());
    EXPECT_EQ(statusOf(dir.file("log.txt")).st_ino, before);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"log.txt", "stdout"}));
}

// Private nodes in the test's own folder, with the numbers of the null and
// the full device, and a block device with numbers of local use (no driver):
// the character devices are written to and stay nodes; the block device is
// refused before it is opened.
TEST(ChartTarget, PrivateDeviceNodesAreWrittenStraightToAndABlockDeviceIsRefused) {
    TempDir dir;
    constexpr unsigned kMemoryDevices = 1, kNull = 3, kFull = 7;  // Linux's character devices 1:3 and 1:7
    constexpr unsigned kLocalUseMajor = 240;                      // reserved for local use: no driver
    const std::string null = dir.file("null"), full = dir.file("full"), block = dir.file("block");
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(kMemoryDevices, kNull)) != 0) {
        GTEST_SKIP() << "no device node can be made here (mknod: " << std::strerror(errno)
                     << "; it needs root or CAP_MKNOD)";
    }
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(kMemoryDevices, kFull)), 0) << std::strerror(errno);
    ASSERT_EQ(::mknod(block.c_str(), S_IFBLK | 0600, makedev(kLocalUseMajor, 0)), 0) << std::strerror(errno);
    const struct {
        std::string node;
        int status;
        std::string error;
        mode_t kind;
    } cases[] = {
        {null, 0, "", S_IFCHR},
        {full, kRefused, "solargeom-chart: " + full + ": cannot write the chart: No space left on device\n", S_IFCHR},
        {block, kRefused,
         "solargeom-chart: " + block +
             ": cannot write the chart: a block device: a chart goes to a file, a FIFO or a character device\n",
         S_IFBLK},
    };
    for (const auto& c : cases) {
        const struct stat before = statusOf(c.node);
        const ProgramOutcome outcome = chartTo(c.node);
        EXPECT_TRUE(outcome.exitedWith(c.status)) << c.node << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.error);
        const struct stat after = statusOf(c.node);
        EXPECT_EQ(after.st_mode & S_IFMT, c.kind) << c.node;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.node;
        EXPECT_EQ(after.st_rdev, before.st_rdev) << c.node;
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"block", "full", "null"}));
}

// A chart the user may not write is left as it is, as a shell's `>` would
// leave it, though its folder would let it be renamed over.
TEST(ChartTarget, AReadOnlyChartIsRefusedAndLeftAsItWas) {
    if (const auto reason = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *reason;
    TempDir dir;
    writeFile(dir.file("kept.svg"), "old chart");
    ASSERT_EQ(::chmod(dir.file("kept.svg").c_str(), 0444), 0);
    dir.openToEveryone();
    const ReportForEveryone report;
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {"-o", dir.file("kept.svg"), report.path()};
    run.asOrdinaryUser = true;
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(kRefused)) << outcome.describe();
    EXPECT_EQ(outcome.standardError,
              "solargeom-chart: " + dir.file("kept.svg") + ": cannot write the chart: Permission denied\n");
    EXPECT_EQ(readFile(dir.file("kept.svg")), "old chart");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"kept.svg"});
}

}  // namespace

namespace {

// The shell's `>` writes a name of up to the file system's limit (255
// bytes); so does the chart, whose hidden temporary name beside it must fit
// within the same limit.
TEST(ChartTarget, ANameOfAnyLengthTheShellWritesIsWritten) {
    constexpr std::size_t kNameLimit = 255;  // bytes, of the test folder's file system
    std::string twoByteName = "x";
    while (twoByteName.size() + 2 + 4 <= kNameLimit) twoByteName += "\xC3\xA9";  // é
    twoByteName += ".svg";
    ASSERT_EQ(twoByteName.size(), kNameLimit);
    const std::vector<std::string> names = {std::string(237 - 4, 'c') + ".svg", std::string(238 - 4, 'c') + ".svg",
                                            std::string(kNameLimit - 4, 'c') + ".svg", twoByteName};
    for (const std::string& name : names) {
        for (const bool secondForm : {false, true}) {
            TempDir dir;
            ProgramRun run;
            run.program = SOLARGEOM_CHART_BINARY;
            run.arguments = secondForm ? std::vector<std::string>{kSampleDay, name}
                                       : std::vector<std::string>{"-o", name, kSampleDay};
            run.workingDirectory = dir.path();
            const ProgramOutcome outcome = runProgram(run);
            EXPECT_TRUE(outcome.exitedWith(0)) << name.size() << " bytes: " << outcome.standardError;
            EXPECT_TRUE(readFile(dir.file(name)) == sampleChart()) << name.size() << " bytes";
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{name}) << "no temporary file left";
        }
    }
}

// The chart is written beside its target and renamed onto it: where the
// folder, not the chart, refuses, the failure names the folder and says
// why a writable chart is not written. Run as an ordinary user.
TEST(ChartTarget, AFolderThatRefusesIsNamed) {
    if (const auto reason = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *reason;
    if (::geteuid() != 0) GTEST_SKIP() << "a chart of another user's needs the tests run as root";
    struct Case {
        mode_t folderMode;
        std::string failure;  // after "cannot write the chart: "
        const char* why;
    };
    const Case cases[] = {
        {0555,
         "its folder FOLDER lets no new file be made in it: Permission denied (the chart is written beside its "
         "target, then renamed onto it)",
         "a writable chart in a read-only folder"},
        {01777,
         "its folder FOLDER does not let it be replaced: Operation not permitted (the chart is written beside its "
         "target, then renamed onto it; a sticky folder lets only the file's owner or the folder's do that)",
         "another user's mode-666 chart in a sticky world-writable folder"},
    };
    const ReportForEveryone report;
    for (const Case& c : cases) {
        TempDir dir;
        const std::string folder = dir.file("charts");
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        writeFile(folder + "/chart.svg", "old chart");
        ASSERT_EQ(::chmod((folder + "/chart.svg").c_str(), 0666), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        dir.openToEveryone();
        ProgramRun run;
        run.program = SOLARGEOM_CHART_BINARY;
        run.arguments = {"-o", folder + "/chart.svg", report.path()};
        run.asOrdinaryUser = true;
        const ProgramOutcome outcome = runProgram(run);
        std::string failure = c.failure;
        failure.replace(failure.find("FOLDER"), 6, folder);
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.why << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError,
                  "solargeom-chart: " + folder + "/chart.svg: cannot write the chart: " + failure + "\n")
            << c.why;
        EXPECT_EQ(readFile(folder + "/chart.svg"), "old chart") << c.why;
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"chart.svg"}) << c.why << ": no temporary file left";
    }
}

}  // namespace
