/*
 * Adapts the solar routines' failure callbacks to the textio reports, translating the failure kind
 * on the way, and registers them as one table.
 */
#include "driver/solar_reports.h"

#include <string_view>

#include "solar/failure_reports.h"
#include "textio/run_end.h"

namespace driver {
namespace {

textio::MathFailureKind kindOf(solar::MathFailure failure) {
    switch (failure) {
        case solar::MathFailure::domain: return textio::MathFailureKind::domain;
        case solar::MathFailure::totalLoss: break;
    }
    // Reached by totalLoss, and by any value outside the enumeration, so the function returns on
    // every path.
    return textio::MathFailureKind::totalLoss;
}

void mathFunctionFailure(std::string_view function, solar::MathFailure failure) {
    textio::reportMathFunctionFailure(function, kindOf(failure));
}

void invalidOperation() { textio::reportFloatingPointFault(textio::FloatingPointFault::invalid); }

void pendingFaults() { textio::checkFloatingPointFaults(); }

// The last two functions have the same signature, so swapping them would still compile. The table
// is static because its address is handed over.
constexpr solar::FailureReports kRunReports{mathFunctionFailure, invalidOperation, pendingFaults};

}  // namespace

void connectSolarReports() { solar::connectFailureReports(&kRunReports); }

}  // namespace driver
