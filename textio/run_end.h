#pragma once
// How a run ends: the normal end, the orderly exit that every end goes
// through, and the failure reports with their fixed layout and exit statuses.
//
// Every report goes to the standard error, straight to the operating system
// (no carriage control), and begins with CR LF and "run-time error ":
//
//   I/O failure        CR LF "run-time error F6416: OPEN(data.txt)" CR LF "- file not found" CR LF
//   math function      CR LF "run-time error M6205: MATH" CR LF "- sin: TLOSS error" CR LF
//   floating point     CR LF "run-time error M6104: MATH" CR LF "- floating-point error: overflow" CR LF
//   integer divide     CR LF "run-time error R6003" CR LF "- integer divide by 0" CR LF

#include <string_view>

#include "textio/failure_numbers.h"
#include "textio/run_state.h"

namespace textio {

// Kinds of math-function failure; the number ends the code M620n.
enum class MathFailureKind { domain = 1, singularity = 2, overflow = 3, underflow = 4, totalLoss = 5, partialLoss = 6 };

// Floating-point faults; the number ends the code M61nn and is added to 128
// for the exit status.
enum class FloatingPointFault { invalid = 1, divideByZero = 3, overflow = 4 };

// How the run ends, as the process's exit status: one type for every end.
//
//   status                       code                  when
//   normal                       0                     the run's own end, or its STOP
//   ioFailure                    1                     an I/O failure report (also one met while closing)
//   mathFunctionFailure          1                     a math function's report
//   floatingPointFault(fault)    128 + fault's number  129 invalid, 131 divide by zero, 132 overflow
//   runtimeFault                 255                   the integer division by zero
class ExitStatus {
public:
    static constexpr ExitStatus normal() { return ExitStatus(kNormal); }
    static constexpr ExitStatus ioFailure() { return ExitStatus(kFailureReported); }
    static constexpr ExitStatus mathFunctionFailure() { return ExitStatus(kFailureReported); }
    static constexpr ExitStatus floatingPointFault(FloatingPointFault fault) {
        return ExitStatus(kFloatingPointBase + static_cast<int>(fault));
    }
    static constexpr ExitStatus runtimeFault() { return ExitStatus(kRuntimeFault); }

    constexpr bool isNormal() const { return code_ == kNormal; }
    // The code the process ends with.
    constexpr int code() const { return code_; }

private:
    static constexpr int kNormal = 0;
    static constexpr int kFailureReported = 1;
    static constexpr int kFloatingPointBase = 128;  // plus the fault's number
    static constexpr int kRuntimeFault = 255;

    constexpr explicit ExitStatus(int code) : code_(code) {}
    int code_;
};

// The run that reports from deep numerics (which keep their plain
// twelve-argument interface) go through. Set by an ActiveRun (active_run.h).
void setActiveRun(RunState* run);
RunState* activeRun();

// Records the statement that begins, for a later failure report. `connection`
// may be null for an open; then `openName` names it. Inline: every row of a
// report begins a statement.
inline void beginStatement(RunState& run, Statement statement, UnitConnection* connection,
                           std::string_view openName = {}) {
    run.statement = statement;
    run.statementConnection = connection;
    // Most statements name nothing, and the last one named nothing either.
    if (!openName.empty() || !run.statementName.empty()) run.statementName.assign(openName);
}

// "Stop - Program terminated." on the standard output, then exitRun, normal.
[[noreturn]] void stopRun(RunState& run);
// The orderly exit, the one way out of the process: closes every unit, then
// reports the first failure that the closing met, if any (the status then
// becomes ioFailure), closes what is left quietly, and ends the process.
// The run ends once: entered a second time, it stops the process at once.
[[noreturn]] void exitRun(RunState& run, ExitStatus status);

// Reports the failure `number` of the current statement and connection, with
// the text of its cause.
[[noreturn]] void reportIoFailure(RunState& run, int number, failure::Cause cause = failure::Cause::usual);
[[noreturn]] inline void reportIoFailure(RunState& run, failure::IoFailure failed) {
    reportIoFailure(run, failed.number, failed.cause);
}
// Returns, doing nothing, for underflow and partial loss; else reports and ends the run.
void reportMathFunctionFailure(std::string_view function, MathFailureKind kind);
[[noreturn]] void reportFloatingPointFault(FloatingPointFault fault);
[[noreturn]] void reportRuntimeFault(RunState& run);

// Sets the rounding to nearest and clears the floating-point exception
// flags; done when the run starts (ActiveRun).
void clearFloatingPointFaults();
// Reports a pending invalid operation, division by zero or overflow, if any.
// Underflow and inexact results never report.
void checkFloatingPointFaults();

}  // namespace textio
