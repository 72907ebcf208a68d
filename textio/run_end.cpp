#include "textio/run_end.h"

#include <array>
#include <cfenv>
#include <cstdlib>

#include "textio/connection_io.h"
#include "textio/failure_numbers.h"
#include "textio/units.h"

namespace textio {
namespace {

RunState* gActiveRun = nullptr;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kReportStart = "\r\nrun-time error ";
constexpr std::string_view kStopMessage = "Stop - Program terminated.\r\n";

// A report is a name (the connection's, or the one an open was given) and a
// few short texts around it: its words, code and line ends, and the text of
// its number, well within this much.
constexpr std::size_t kReportWordsRoom = 128;
constexpr std::size_t kReportCapacity = kFileNameLimit + 1 + kReportWordsRoom;

class ReportText {
public:
    ReportText& operator<<(std::string_view piece) {
        for (char c : piece) {
            if (length_ < bytes_.size()) bytes_[length_++] = c;
        }
        return *this;
    }
    std::string_view view() const { return {bytes_.data(), length_}; }

private:
    std::array<char, kReportCapacity> bytes_{};
    std::size_t length_ = 0;
};

std::string_view keyword(Statement statement) {
    switch (statement) {
        case Statement::read: return ": READ(";
        case Statement::write: return ": WRITE(";
        case Statement::open: return ": OPEN(";
        case Statement::close: return ": CLOSE(";
        case Statement::none: break;
    }
    return ": (";
}

// The four digits of a failure number in the 6000s.
std::array<char, 4> fourDigits(int number) {
    std::array<char, 4> digits{};
    for (int i = 3; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return digits;
}

std::string_view mathKindText(MathFailureKind kind) {
    switch (kind) {
        case MathFailureKind::domain: return ": DOMAIN error";
        case MathFailureKind::singularity: return ": SING error";
        case MathFailureKind::overflow: return ": OVERFLOW error";
        case MathFailureKind::totalLoss: return ": TLOSS error";
        case MathFailureKind::underflow:
        case MathFailureKind::partialLoss: break;
    }
    return {};
}

std::string_view faultText(FloatingPointFault fault) {
    switch (fault) {
        case FloatingPointFault::invalid: return "invalid";
        case FloatingPointFault::divideByZero: return "divide by 0";
        case FloatingPointFault::overflow: return "overflow";
    }
    return {};
}

RunState& requireActiveRun() {
    // Numerics report only inside a run; without one there is nowhere to report.
    if (gActiveRun == nullptr) std::abort();
    return *gActiveRun;
}

// Unread console input is thrown away before a read failure is reported.
void dropUnreadConsoleInput(UnitConnection& connection) {
    if (connection.recordKind != RecordKind::console) return;
    connection.position = 0;
    connection.lastValid = -1;
}

// The I/O failure report of the current statement and connection.
void writeIoReport(RunState& run, failure::IoFailure failed) {
    UnitConnection* connection = run.statementConnection;
    if (connection != nullptr && run.statement == Statement::read) dropUnreadConsoleInput(*connection);
    const std::string_view name =
        run.statement == Statement::open || connection == nullptr ? run.statementName.view() : connection->name.view();
    const std::array<char, 4> digits = fourDigits(failed.number);
    const std::string_view text = failure::failureText(failed.number, failed.cause);

    ReportText report;
    report << kReportStart << "F" << std::string_view(digits.data(), digits.size()) << keyword(run.statement) << name
           << ")" << kLineEnd;
    if (!text.empty()) report << "- " << text << kLineEnd;
    writeDirect(run.os, kErrorHandle, report.view());
}

}  // namespace

void setActiveRun(RunState* run) { gActiveRun = run; }
RunState* activeRun() { return gActiveRun; }

// The closing message is a console write like any other: should the screen
// refuse it (a terminal that went away, a reader that left), the run ends
// with that failure instead of its normal status.
void stopRun(RunState& run) {
    UnitConnection& console = run.consoleForWrite();
    beginStatement(run, Statement::write, &console);
    if (console.line.pending()) writeStraight(run, kScreenHandle, kLineEnd);
    writeStraight(run, kScreenHandle, kStopMessage);
    exitRun(run, ExitStatus::normal());
}

void exitRun(RunState& run, ExitStatus status) {
    if (!run.ending.running()) std::abort();
    run.ending.beginClosing(!status.isNormal());
    if (const failure::IoFailure failed = closeAllUnits(run)) {
        writeIoReport(run, failed);
        status = ExitStatus::ioFailure();
        run.ending.closeQuietly();
        (void)closeAllUnits(run);
    }
    // The division trap and the floating-point fault handling were never
    // taken over here (faults are found by testing flags), so there is
    // nothing to give back before the process ends.
    run.os.endProcess(status.code());
    std::abort();  // endProcess never returns; the compiler cannot see it through the virtual call
}

void reportIoFailure(RunState& run, int number, failure::Cause cause) {
    writeIoReport(run, {number, cause});
    exitRun(run, ExitStatus::ioFailure());
}

void reportMathFunctionFailure(std::string_view function, MathFailureKind kind) {
    if (kind == MathFailureKind::underflow || kind == MathFailureKind::partialLoss) return;
    RunState& run = requireActiveRun();
    const char digit = static_cast<char>('0' + static_cast<int>(kind));
    ReportText report;
    report << kReportStart << "M620" << std::string_view(&digit, 1) << ": MATH" << kLineEnd << "- " << function
           << mathKindText(kind) << kLineEnd;
    writeDirect(run.os, kErrorHandle, report.view());
    exitRun(run, ExitStatus::mathFunctionFailure());
}

void reportFloatingPointFault(FloatingPointFault fault) {
    RunState& run = requireActiveRun();
    const int number = static_cast<int>(fault);
    const char digits[2] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    // The flags have told their story; clear them so closing the units starts clean.
    std::feclearexcept(FE_ALL_EXCEPT);
    ReportText report;
    report << kReportStart << "M61" << std::string_view(digits, 2) << ": MATH" << kLineEnd
           << "- floating-point error: " << faultText(fault) << kLineEnd;
    writeDirect(run.os, kErrorHandle, report.view());
    exitRun(run, ExitStatus::floatingPointFault(fault));
}

void reportRuntimeFault(RunState& run) {
    ReportText report;
    report << kReportStart << "R6003" << kLineEnd << "- integer divide by 0" << kLineEnd;
    writeDirect(run.os, kErrorHandle, report.view());
    exitRun(run, ExitStatus::runtimeFault());
}

void clearFloatingPointFaults() {
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void checkFloatingPointFaults() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0) return;
    // An invalid operation is most often the consequence of an infinity that
    // an overflow or a division by zero made, so those two are named first.
    if ((raised & FE_DIVBYZERO) != 0) reportFloatingPointFault(FloatingPointFault::divideByZero);
    if ((raised & FE_OVERFLOW) != 0) reportFloatingPointFault(FloatingPointFault::overflow);
    reportFloatingPointFault(FloatingPointFault::invalid);
}

}  // namespace textio
