// The chart program's output: the chart replaced whole or not at all, with
// no temporary file left behind either way.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "chart/chart_files.h"
#include "chart/chart_target.h"
#include "chart/interrupt_cleanup.h"
#include "tests/support/process_runner.h"

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// Counts the entries directly in the folder, whatever their kind and without going into
// subfolders. Names that begin with a dot count too, so a hidden temporary file beside a chart
// makes the result 2 instead of 1.
std::size_t entriesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(ChartFiles, ReplacesOrCreatesTheTargetAndLeavesNothingElse) {
    TempDir dir;
    const std::string target = dir.file("chart.svg");
    ASSERT_TRUE(chart::replaceFile(target, "first").ok());
    EXPECT_EQ(readFile(target), "first");
    // The second call meets an existing file, where the first had to create one; the whole content
    // is compared, so nothing of the first text may remain.
    ASSERT_TRUE(chart::replaceFile(target, "second, longer than the first").ok());
    EXPECT_EQ(readFile(target), "second, longer than the first");
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file left beside the chart";
}

TEST(ChartFiles, AFailedWriteLeavesTheTargetAsItWasAndNoTemporaryFile) {
    TempDir dir;
    // A file cannot take the place of a folder, so this write has to fail. The folder is itself
    // the one entry counted below; a second entry would be a leftover temporary file.
    std::filesystem::create_directory(dir.file("chart.svg"));  // a folder where the chart should go
    const chart::FileOutcome intoFolder = chart::replaceFile(dir.file("chart.svg"), "<svg/>");
    EXPECT_EQ(intoFolder.failure, "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("chart.svg")));
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "the temporary file is removed";

    // Here the parent folder does not exist, so there is nowhere to put even a temporary file.
    const chart::FileOutcome noFolder = chart::replaceFile(dir.file("missing/chart.svg"), "<svg/>");
    EXPECT_EQ(noFolder.failure, "No such file or directory");
}

TEST(ChartFiles, TellsWhenTwoNamesAreOneFile) {
    TempDir dir;
    writeFile(dir.file("report.txt"), "x");
    writeFile(dir.file("other.txt"), "x");
    std::filesystem::create_symlink(dir.file("report.txt"), dir.file("link.txt"));
    EXPECT_TRUE(chart::sameFile(dir.file("report.txt"), dir.file("report.txt")));
    EXPECT_TRUE(chart::sameFile(dir.file("report.txt"), dir.path() + "/./report.txt"));
    EXPECT_TRUE(chart::sameFile(dir.file("report.txt"), dir.file("link.txt")));
    // Equal content is deliberate: a comparison of bytes would wrongly report these two as one
    // file.
    EXPECT_FALSE(chart::sameFile(dir.file("report.txt"), dir.file("other.txt")));  // same bytes, two files
    EXPECT_FALSE(chart::sameFile(dir.file("report.txt"), dir.file("chart.svg")));  // the chart does not exist yet
}

// A stop (Ctrl-C) while the chart is being written removes the temporary
// file and says so; a stop once the chart has replaced the target leaves it
// and says nothing, since the chart was written.
TEST(ChartFilesDeathTest, AStopRemovesTheUnfinishedChartOnlyAndSaysSoOnlyThen) {
    TempDir dir;
    // The test makes the unfinished file itself, so the first half checks the cleanup alone,
    // without depending on how replaceFile names or writes its own.
    const std::string temporary = dir.file(".chart.svg.partial");
    writeFile(temporary, "<svg");
    // EXPECT_EXIT runs the block in a child process, so the signal handling and the raised signal
    // do not touch the test program, while the removed file can be checked from here. The exit
    // with 0 is reached only if the signal did not end the child, and then the expected
    // KilledBySignal fails.
    EXPECT_EXIT(
        {
            chart::installInterruptCleanup();
            chart::guardTemporaryFile(temporary.c_str());
            std::raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "^solargeom-chart: stopped by SIGINT: no chart written\n$");
    EXPECT_FALSE(std::filesystem::exists(temporary));

    const std::string target = dir.file("chart.svg");
    // The signal is raised only after a successful replacement. If replaceFile fails, the child
    // exits with 0 and the check fails; the pattern "^$" demands that nothing was written to
    // standard error.
    EXPECT_EXIT(
        {
            chart::installInterruptCleanup();
            if (chart::replaceFile(target, "<svg/>").ok()) std::raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "^$");
    EXPECT_EQ(readFile(target), "<svg/>");
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "the chart alone";
}

}  // namespace

// What stands at a chart's name decides how it is written; none of these
// is written here, only looked at.
TEST(ChartTarget, EachKindOfNodeIsReplacedWrittenStraightToOrRefused) {
    TempDir dir;
    writeFile(dir.file("old.svg"), "old chart");
    std::filesystem::create_directory(dir.file("folder"));
    // The link's text is relative and passes through a subfolder. The expected path joins that
    // text to the link's own folder and keeps the "folder/.." as written, so a path tidied to
    // old.svg would not match.
    std::filesystem::create_symlink("folder/../old.svg", dir.file("up.svg"));
    std::filesystem::create_symlink("loop.svg", dir.file("loop.svg"));
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so the test
    // relies on the target being examined without being opened.
    ASSERT_EQ(::mkfifo(dir.file("chart.fifo").c_str(), 0600), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // The link under /proc/self/fd exists only while the descriptor is open, so both ends of the
    // pipe are closed after the loop and not before.
    const std::string pipeByNumber = "/proc/self/fd/" + std::to_string(pipeEnds[1]);
    const struct {
        std::string named;
        chart::TargetKind kind;
        std::string path;  // where the chart would go
        std::string failure;
        const char* why;
    } cases[] = {
        {dir.file("old.svg"), chart::TargetKind::replaceable, dir.file("old.svg"), "", "a regular file"},
        {dir.file("new.svg"), chart::TargetKind::replaceable, dir.file("new.svg"), "", "nothing there yet"},
        {dir.file("up.svg"), chart::TargetKind::replaceable, dir.file("folder/../old.svg"), "",
         "a relative link, read from its own folder"},
        {dir.file("chart.fifo"), chart::TargetKind::straight, dir.file("chart.fifo"), "", "a FIFO"},
        {"/dev/null", chart::TargetKind::straight, "/dev/null", "", "a character device"},
        {dir.file("folder"), chart::TargetKind::straight, dir.file("folder"), "", "a folder: its open says why not"},
        {pipeByNumber, chart::TargetKind::straight, pipeByNumber, "",
         "a pipe by its descriptor's link, whose text is no path"},
        {dir.file("loop.svg"), chart::TargetKind::refused, "", "Too many levels of symbolic links", "a link to itself"},
        {dir.file("old.svg/x"), chart::TargetKind::refused, "", "Not a directory", "a file as a folder"},
    };
    for (const auto& c : cases) {
        const chart::ChartTarget target = chart::findChartTarget(c.named);
        EXPECT_EQ(target.kind, c.kind) << c.why;
        EXPECT_EQ(target.path, c.path) << c.why;
        EXPECT_EQ(target.failure, c.failure) << c.why;
        // Only old.svg, named directly or through up.svg, is a regular file already in place. The
        // FIFO, the device, the folder and the pipe exist too, but are expected to leave this
        // field unset, as does the new name.
        EXPECT_EQ(target.existing.has_value(), c.named == dir.file("old.svg") || c.named == dir.file("up.svg"))
            << c.why;
    }
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}
