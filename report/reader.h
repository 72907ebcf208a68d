#pragma once
// A solargeom report read from its bytes: the four heading lines, then one
// row per line to the end of the file, one row at a time, so a report of any
// length is read in the same small memory.
//
// Any line that does not read ends the reading with a failure that names the
// line. A caller that must not act on part of a bad report (the table
// program) reads it through once to check it before it acts on its rows.
//
// Failures begin "cannot read it", "not a solargeom report", "truncated
// heading" or "line N", and never end with a line end.

#include <cstdint>
#include <string>
#include <string_view>

#include "report/byte_source.h"
#include "report/lines.h"
#include "report/solar_report.h"

namespace report {

class ReportReader {
public:
    explicit ReportReader(ByteSource& source) : lines_(source) {}

    // Reads the four heading lines; false with failure() set when they do not read.
    bool readHeading();
    const ReportHeading& heading() const { return heading_; }

    // The next row into `row`: true when there was one; false at the end of
    // the report, or on a failure (failure() not empty).
    bool nextRow(ReportRow& row);
    const std::string& failure() const { return failure_; }

private:
    LineReader lines_;
    ReportHeading heading_;
    std::string failure_;
};

struct ReportOutcome {
    SolarReport report;
    std::string failure;  // empty when the whole report was read

    bool ok() const { return failure.empty(); }
};

// A whole report from bytes in memory; no rows when it fails.
ReportOutcome readReport(std::string_view bytes);

}  // namespace report
