#pragma once
// A whole run of the program on the fake operating system, in-process.
// Header-only: only the tests that link the driver include it.

#include "driver/run_driver.h"
#include "tests/support/fake_os.h"
#include "tests/support/run_harness.h"
#include "textio/run_end.h"

namespace testsupport {

// Runs the program from its menu to its end; the exit status.
inline int runProgram(FakeOs& fake) {
    textio::RunState run(fake);
    textio::setActiveRun(&run);
    textio::clearFloatingPointFaults();
    const std::optional<int> status = endStatusOf([&] { driver::RunDriver(run); });
    textio::setActiveRun(nullptr);
    return status.value_or(-1);
}

}  // namespace testsupport
