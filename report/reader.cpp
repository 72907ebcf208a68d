#include "report/reader.h"

#include <span>
#include <vector>

#include "report/heading.h"
#include "report/row.h"

namespace report {
namespace {

std::string readFailure(const LineReader& lines) { return "cannot read it: " + lines.failure(); }

std::string tooLongFailure(std::int64_t lineNumber, std::string_view start) {
    return "line " + std::to_string(lineNumber) + " is not a report row: " + quoted(start) + ": more than " +
           std::to_string(kLongestLine) + " characters, a row has " + std::to_string(kRowLength);
}

// A last line that the file ends inside: no report line ends so, and a
// report cut there by a signal or a full disk must not read as whole.
std::string cutShortFailure(std::int64_t lineNumber, LineReader::LineEnd end) {
    const std::string why = end == LineReader::LineEnd::carriageReturnOnly
                                ? "the file ends between the CR and the LF of its line end"
                                : "the file ends inside it, before its line end";
    return "line " + std::to_string(lineNumber) + " is cut short: " + why;
}

std::string overlongFailure(std::size_t lineNumber) {
    return "line " + std::to_string(lineNumber) + " is more than " + std::to_string(kLongestLine) +
           " characters long: not a line of a report";
}

// The heading lines to judge by their text. A line cut at kLongestLine is
// held only in part, so what a check says of it (its length above all) would
// be said of the part: after the first line it is named as overlong instead.
// The first is judged all the same, as far as it goes: a file that does not
// begin as a report is not one, however long its lines.
std::span<const std::string_view> judgedLines(std::span<const std::string_view> lines, bool lastCut) {
    return lastCut && lines.size() > 1 ? lines.first(lines.size() - 1) : lines;
}

}  // namespace

bool ReportReader::readHeading() {
    std::vector<std::string> owned;
    bool cut = false;  // a heading line ran past kLongestLine
    while (owned.size() < static_cast<std::size_t>(kHeadingLines) && !cut) {
        std::string_view line;
        const LineReader::Got got = lines_.next(line);
        if (got == LineReader::Got::failed) {
            failure_ = readFailure(lines_);
            return false;
        }
        if (got == LineReader::Got::end) break;
        cut = got == LineReader::Got::tooLong;
        owned.emplace_back(line);
    }
    const std::vector<std::string_view> views(owned.begin(), owned.end());
    HeadingOutcome outcome = readHeadingLines(judgedLines(views, cut));
    if (outcome.failure.empty()) {
        // The lines there read as far as they go: say why they stop.
        if (cut) {
            outcome.failure = overlongFailure(owned.size());
        } else if (owned.size() < static_cast<std::size_t>(kHeadingLines)) {
            outcome.failure = tooFewHeadingLines(owned.size());
        } else if (lines_.lineEnd() != LineReader::LineEnd::lineFeed) {
            outcome.failure = cutShortFailure(lines_.lineNumber(), lines_.lineEnd());
        }
    }
    failure_ = std::move(outcome.failure);
    heading_ = std::move(outcome.heading);
    return failure_.empty();
}

bool ReportReader::nextRow(ReportRow& row) {
    std::string_view line;
    switch (lines_.next(line)) {
        case LineReader::Got::end: return false;
        case LineReader::Got::failed: failure_ = readFailure(lines_); return false;
        case LineReader::Got::tooLong: failure_ = tooLongFailure(lines_.lineNumber(), line); return false;
        case LineReader::Got::line: break;
    }
    if (lines_.lineEnd() != LineReader::LineEnd::lineFeed) {
        failure_ = cutShortFailure(lines_.lineNumber(), lines_.lineEnd());
        return false;
    }
    RowOutcome read = readRow(line, lines_.lineNumber());
    if (!read.failure.empty()) {
        failure_ = std::move(read.failure);
        return false;
    }
    row = read.row;
    return true;
}

ReportOutcome readReport(std::string_view bytes) {
    ReportOutcome outcome;
    TextSource source(bytes);
    ReportReader reader(source);
    if (!reader.readHeading()) {
        outcome.failure = reader.failure();
        return outcome;
    }
    outcome.report.heading = reader.heading();
    ReportRow row;
    while (reader.nextRow(row)) outcome.report.rows.push_back(row);
    if (!reader.failure().empty()) {
        outcome.failure = reader.failure();
        // Rows read before the bad line are dropped, while the heading stays in the outcome.
        outcome.report.rows.clear();
    }
    return outcome;
}

}  // namespace report
