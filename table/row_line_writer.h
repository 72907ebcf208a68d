#pragma once
// One report's rows as lines of the table, written straight into the output.
//
// Each line is the very line that appendRowLine(format, tableRow(heading,
// row), out, horizon) makes (table_format.h), but what does not change from
// row to row is made once, by that general road, and kept; the rest goes
// into the line as digits, never as a string of its own:
//
//   cells                          made
//   site, clock                    once for the report: escaped for JSON, quoted for CSV
//   year, day_of_year, date        once for each day the rows reach, as they stand
//                                  (digits and hyphens: nothing to quote or escape)
//   hour, minute, zenith,          at every row, straight into the line: numbers,
//   elevation, azimuth, bearing    which need neither escaping nor quoting
//   direct_sun, skyline            at every row, by the general road
//   incidence                      at every row, by the general road
//
// tests/table/row_line_writer_test.cpp compares the two roads' lines over
// every value each column can hold.

#include <optional>
#include <string>

#include "report/solar_report.h"
#include "table/table_format.h"
#include "table/table_row.h"

namespace table {

class RowLineWriter {
public:
    // `heading` is the report's, and outlives the writer.
    RowLineWriter(Format format, const report::ReportHeading& heading);

    // Appends the row's line, with its line end, to `out`; `horizon`, when
    // not null, gives the horizon's columns after the bearing, and
    // `incidence`, when not null, the plane's column after those.
    void append(const report::ReportRow& row, std::string& out, const HorizonCells* horizon = nullptr,
                const Cell* incidence = nullptr);

private:
    template <Format Form>
    void makeDayCells(std::optional<int> hour);
    template <Format Form>
    void appendRowCells(const report::ReportRow& row, std::string& out) const;

    Format format_;
    const report::ReportHeading& heading_;
    std::string siteCell_;      // the line up to the end of the site's cell
    std::string clockCell_;     // the clock's cell with what stands before it
    bool generalRoad_ = false;  // a clock cell too long for the row's room: every line by appendRowLine
    // The year, day_of_year and date cells, for the day `dayLater_` (days
    // after the heading's; none for a row without an hour), once made.
    std::string dayCells_;
    bool dayMade_ = false;
    std::optional<int> dayLater_;
};

}  // namespace table
