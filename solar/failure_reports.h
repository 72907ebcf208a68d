#pragma once
// Where the solar routines report a failure: a narrow interface of their own,
// which the program connects to the run's failure reports (the driver's
// solar_reports.h), so that solar/ depends on no other library.
//
// Each report ends the run and does not come back: the run's exit closes it
// and ends the process. One that came back would be a fault of the
// connection; the routines then go on with a value that is defined but
// meaningless. Unconnected, a report stops the process at once
// (std::abort): numerics report only inside a run.
//
//   report                 made when                                   the run's report
//   mathFunctionFailure    an argument the function cannot serve       "M620n: MATH", "- sin: TLOSS error"
//   invalidOperation       a NaN argument (an invalid operation made    "M6101: MATH", "- floating-point
//                          it)                                          error: invalid"
//   pendingFaults          a fault flag is raised (reportPendingFault)  the fault's own, M6101 to M6104

#include <cfenv>
#include <string_view>

namespace solar {

// The failures of a math function that end the run; the number ends the
// report's code M620n. A partial loss of precision is not among them: the
// value is used and nothing is reported.
enum class MathFailure { domain = 1, totalLoss = 5 };

struct FailureReports {
    void (*mathFunctionFailure)(std::string_view function, MathFailure failure);
    void (*invalidOperation)();
    // Reports the pending invalid operation, division by zero or overflow.
    void (*pendingFaults)();
};

// Connects the reports; null disconnects them.
void connectFailureReports(const FailureReports* reports);
// The reports connected; the process stops when none are.
const FailureReports& failureReports();

// The flags that the run reports as floating-point faults; underflow and
// inexact results are not among them.
inline constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Reports a pending fault. The flags are read here, inline, and the report
// is called only when one is raised.
inline void reportPendingFault() {
    if (std::fetestexcept(kFaultFlags) != 0) [[unlikely]]
        failureReports().pendingFaults();
}

}  // namespace solar
