#pragma once
// A whole run of the program on the fake operating system, in-process.
// Header-only: only the tests that link the driver include it.

#include "driver/run_driver.h"
#include "tests/support/fake_os.h"
#include "tests/support/run_harness.h"
#include "textio/active_run.h"

namespace testsupport {

// Runs the program from its menu to its end; the exit status.
inline int runProgram(FakeOs& fake) {
    textio::RunState run(fake);
    const textio::ActiveRun active(run);
    const std::optional<int> status = endStatusOf([&] { driver::RunDriver(run); });
    return status.value_or(-1);
}

}  // namespace testsupport
