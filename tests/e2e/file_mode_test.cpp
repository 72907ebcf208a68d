// The mode of a file a program makes: read and write for everyone (0666),
// less what the umask takes away, as every Unix tool gives a new file; and
// a file that was already there keeps its own mode. Each umask's mode is
// worked out here by hand, not by the same arithmetic.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "tests/support/process_runner.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::TempDir;

// The test process's umask for as long as this lives; the child inherits it.
class Umask {
public:
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

mode_t permissionsOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

struct ModeCase {
    mode_t umask;
    mode_t mode;
    const char* why;
};

const ModeCase kModes[] = {
    {022, 0644, "the usual umask: others read"},
    {002, 0664, "a group's shared umask: the group writes too"},
    {027, 0640, "others get nothing"},
    {077, 0600, "a private umask: the owner alone"},
    {000, 0666, "no umask: read and write for everyone, never execute"},
    {0277, 0400, "the owner may only read it: the run that made it still writes it whole"},
};

TEST(FileMode, TheReportFileIsMadeWith0666LessTheUmask) {
    for (const ModeCase& c : kModes) {
        TempDir dir;
        testsupport::writeFile(dir.file("site.dat"), testsupport::kSampleData);
        ProgramRun run;
        run.program = SOLARGEOM_BINARY;
        run.workingDirectory = dir.path();
        run.inputBytes = "2\nsite.dat\nreport.txt\n";
        ProgramOutcome outcome;
        {
            const Umask mask(c.umask);
            outcome = runProgram(run);
        }
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_EQ(permissionsOf(dir.file("report.txt")), c.mode) << c.why;
        EXPECT_EQ(testsupport::readFile(dir.file("report.txt")), testsupport::kSampleReport) << c.why;
    }
}

TEST(FileMode, AReportOverAnOldFileKeepsTheOldFilesMode) {
    for (const mode_t old : {mode_t{0600}, mode_t{0664}}) {
        TempDir dir;
        testsupport::writeFile(dir.file("site.dat"), testsupport::kSampleData);
        testsupport::writeFile(dir.file("report.txt"), "an older report");
        ASSERT_EQ(::chmod(dir.file("report.txt").c_str(), old), 0);
        ProgramRun run;
        run.program = SOLARGEOM_BINARY;
        run.workingDirectory = dir.path();
        run.inputBytes = "2\nsite.dat\nreport.txt\n";
        ProgramOutcome outcome;
        {
            const Umask mask(0);
            outcome = runProgram(run);
        }
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
        EXPECT_EQ(permissionsOf(dir.file("report.txt")), old) << "the file is used, not made again";
        EXPECT_EQ(testsupport::readFile(dir.file("report.txt")), testsupport::kSampleReport);
    }
}

// solargeom-chart drawing `report` to `chart`, started under `umask`.
ProgramOutcome chartUnderUmask(mode_t umask, const std::string& report, const std::string& chart) {
    ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = {report, chart};
    const Umask mask(umask);
    return runProgram(run);
}

TEST(FileMode, TheChartIsMadeWith0666LessTheUmask) {
    const std::string report = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
    for (const ModeCase& c : kModes) {
        TempDir dir;
        const ProgramOutcome outcome = chartUnderUmask(c.umask, report, dir.file("farm.svg"));
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_EQ(permissionsOf(dir.file("farm.svg")), c.mode) << c.why;
        EXPECT_TRUE(testsupport::readFile(dir.file("farm.svg")).ends_with("</svg>\n")) << c.why;
    }
}

// The chart goes to a temporary file renamed over the old one; the new
// file must not open to others a chart its owner had made private, nor
// close one the owner had shared.
TEST(FileMode, AChartOverAnOldChartKeepsTheOldChartsMode) {
    const std::string report = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";
    const ModeCase cases[] = {
        {022, 0600, "a private chart stays private under the usual umask"},
        {077, 0664, "a shared chart stays shared under a private umask"},
        {000, 0640, "a chart shared with its group only stays so under an open umask"},
    };
    for (const ModeCase& c : cases) {
        TempDir dir;
        testsupport::writeFile(dir.file("farm.svg"), "old chart");
        ASSERT_EQ(::chmod(dir.file("farm.svg").c_str(), c.mode), 0);
        const ProgramOutcome outcome = chartUnderUmask(c.umask, report, dir.file("farm.svg"));
        EXPECT_TRUE(outcome.exitedWith(0)) << c.why << ": " << outcome.describe() << outcome.standardError;
        EXPECT_EQ(permissionsOf(dir.file("farm.svg")), c.mode) << c.why;
        EXPECT_TRUE(testsupport::readFile(dir.file("farm.svg")).ends_with("</svg>\n")) << c.why;
    }
}

}  // namespace
