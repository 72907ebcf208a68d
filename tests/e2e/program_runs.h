#pragma once
// What the end-to-end tests of the program share: a run of the built program
// in a temporary folder with its answers piped in. (Failure reports come from
// the tests' table, tests/support/failure_table.h.)

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/process_runner.h"

namespace e2e {

// The program, started in `dir`, with `answers` on its standard input.
inline testsupport::ProgramRun programIn(const testsupport::TempDir& dir, const std::string& answers) {
    testsupport::ProgramRun run;
    run.program = SOLARGEOM_BINARY;
    run.workingDirectory = dir.path();
    run.inputBytes = answers;
    return run;
}

// A row of a report, read from its columns as the report lays them out:
// hour 1-4, minute 5-9, sza 10-17, az 18-25.
struct ReportStep {
    int hour;
    int minute;
    double zenith;
    double azimuth;
};

// Every row of a report, after its four heading lines.
inline std::vector<ReportStep> stepsOf(const std::string& report) {
    constexpr int kHeadingLines = 4;
    std::vector<ReportStep> steps;
    std::size_t start = 0;
    for (int line = 1; start < report.size(); ++line) {
        const std::size_t end = report.find('\n', start);
        const std::string text = report.substr(start, end - start);
        if (line > kHeadingLines) {
            steps.push_back({std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 5)), std::stod(text.substr(9, 8)),
                             std::stod(text.substr(17, 8))});
        }
        start = end == std::string::npos ? report.size() : end + 1;
    }
    return steps;
}

// Runs solargeom in `dir` on a data file of `data` (given its line end if it
// has none), which makes the report `report`: file entry, both file names
// from the command line.
inline void solargeomReport(const testsupport::TempDir& dir, const std::string& data, const std::string& report) {
    testsupport::writeFile(dir.file(report + ".dat"), data.ends_with('\n') ? data : data + "\n");
    testsupport::ProgramRun solargeom = programIn(dir, "2\n\n\n");
    solargeom.arguments = {report + ".dat", report};
    const testsupport::ProgramOutcome outcome = runProgram(solargeom);
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
}

// solargeom-chart with these arguments, started in `workingDirectory`.
inline testsupport::ProgramOutcome chartProgram(std::vector<std::string> arguments,
                                                const std::string& workingDirectory = {}) {
    testsupport::ProgramRun run;
    run.program = SOLARGEOM_CHART_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = workingDirectory;
    return runProgram(run);
}

}  // namespace e2e
