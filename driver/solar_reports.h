#pragma once
// The solar routines' failure reports (solar/failure_reports.h), connected to
// the failure reports of the active run (textio/run_end.h): a math function's
// failure, a NaN argument as the invalid operation that made it, and a
// pending floating-point fault, each with the report and the exit status the
// run gives it. A library of its own, so that solar's tests can report
// through the run as the program does without linking the dialogue.

namespace driver {

// Connects them; the run to report on is the active one (textio/active_run.h).
void connectSolarReports();

}  // namespace driver
