/*
 * Cuts the bytes into lines once, gives them all to the heading reader and then each later line to
 * the row reader. The first failure text is moved into the outcome unchanged.
 */
#include "chart/report_reader.h"

#include <span>
#include <vector>

#include "chart/report_heading.h"
#include "chart/report_lines.h"
#include "chart/report_row.h"

namespace chart {

ReportOutcome readReport(std::string_view bytes) {
    ReportOutcome outcome;
    const std::vector<std::string_view> lines = splitLines(bytes);
    HeadingOutcome heading = readHeading(lines);
    if (!heading.failure.empty()) {
        outcome.failure = std::move(heading.failure);
        return outcome;
    }
    outcome.report.heading = std::move(heading.heading);
    for (std::size_t index = kHeadingLines; index < lines.size(); ++index) {
        RowOutcome row = readRow(lines[index], static_cast<int>(index + 1));
        if (!row.failure.empty()) {
            outcome.failure = std::move(row.failure);
            outcome.report.rows.clear();
            return outcome;
        }
        outcome.report.rows.push_back(row.row);
    }
    return outcome;
}

}  // namespace chart
