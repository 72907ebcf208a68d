#pragma once
// What the end-to-end tests of the program share: a run of the built program
// in a temporary folder with its answers piped in, and the failure report of
// an input or output failure as the standard error shows it.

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

// CR LF "run-time error F" number keyword name ")" CR LF "- " text CR LF
inline std::string ioReport(const std::string& number, const std::string& keyword, const std::string& name,
                            const std::string& text) {
    return "\r\nrun-time error F" + number + keyword + name + ")\r\n- " + text + "\r\n";
}

}  // namespace e2e
