// A horizon profile line whose comma leaves a field missing, through both
// companions: refused in one line naming the file and the line, status 2,
// nothing written. (Where each comma may stand: tests/companion.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// A report that both programs read without complaint, so a refusal below can only come from the
// profile.
const std::string kSampleDay = std::string(SOLARGEOM_EXAMPLES) + "/sample_farm_day.txt";

TEST(HorizonSeparatorRuns, ACommaAtEitherEndOrDoubledIsRefusedByBothCompanions) {
    const struct {
        std::string profile;
        const char* why;
    } cases[] = {
        {"0 2\n,90 12\n270 3\n", "a comma begins line 2"},
        {"0 2\n90 12,\n270 3\n", "a comma ends line 2"},
        {"0 2\n90,,12\n270 3\n", "two commas on line 2"},
    };
    TempDir dir;
    // Written once, before the loops: a run that touched the chart would also fail the comparison
    // in the runs after it.
    writeFile(dir.file("old.svg"), "old");
    for (const auto& c : cases) {
        writeFile(dir.file("p.txt"), c.profile);
        // Held as std::string so that the == tests below compare the text of the paths, not
        // pointers.
        for (const std::string program : {SOLARGEOM_CHART_BINARY, SOLARGEOM_TABLE_BINARY}) {
            ProgramRun run;
            run.program = program;
            run.workingDirectory = dir.path();
            run.arguments = {"--horizon", "p.txt", kSampleDay};
            // Without -o the chart goes to standard output; naming an existing file tests that a
            // refusal leaves it alone.
            if (program == SOLARGEOM_CHART_BINARY) run.arguments = {"--horizon", "p.txt", "-o", "old.svg", kSampleDay};
            const ProgramOutcome outcome = runProgram(run);
            const std::string name = program == SOLARGEOM_CHART_BINARY ? "solargeom-chart" : "solargeom-table";
            EXPECT_TRUE(outcome.exitedWith(2)) << name << ", " << c.why << ": " << outcome.describe();
            EXPECT_EQ(outcome.standardOutput, "") << name << ", " << c.why;
            // Only the start is fixed: the bare name p.txt, as given on the command line, and the
            // line number.
            EXPECT_TRUE(outcome.standardError.starts_with(name + ": p.txt: line 2: "))
                << name << ", " << c.why << ": " << outcome.standardError;
            EXPECT_EQ(readFile(dir.file("old.svg")), "old") << name << ", " << c.why;
        }
    }
}

}  // namespace
