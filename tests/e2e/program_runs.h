#pragma once
// What the end-to-end tests of the program share: a run of the built program
// in a temporary folder with its answers piped in. (Failure reports come from
// the tests' table, tests/support/failure_table.h.)

#include <string>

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

}  // namespace e2e
