/*
 * Keeps one pointer to the connected reports, not a copy, so they must outlive their use.
 */
#include "solar/failure_reports.h"

#include <cstdlib>

namespace solar {
namespace {

const FailureReports* gReports = nullptr;

}  // namespace

void connectFailureReports(const FailureReports* reports) { gReports = reports; }

const FailureReports& failureReports() {
    if (gReports == nullptr) std::abort();
    return *gReports;
}

}  // namespace solar
