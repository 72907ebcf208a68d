/*
 * Reads the first lines of a report into a heading, or gives one message saying why they do not
 * form one. Lines are taken in order and the first failure stops the reading; an empty failure
 * text means success throughout. The site line takes two passes: its literals and length are
 * checked against a table of pieces, which also cuts out the fields, and then the fields become
 * numbers. readHeadingLines judges only the lines it is given, and readHeading adds the demand for
 * all four.
 */
#include "report/heading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "companion/report_clock.h"
#include "report/fields.h"
#include "report/lines.h"

namespace report {
namespace {

constexpr char kBlank = ' ';
// Where each heading line stands among the file's lines, from 0.
constexpr std::size_t kSiteLine = 1;
constexpr std::size_t kClockLine = 2;
constexpr std::size_t kColumnLine = 3;
constexpr int kAngleDecimals = 2;  // latitude and longitude, F6.2

// Line 2, piece by piece: each literal and the width of the field after it.
struct SitePiece {
    std::string_view literal;
    std::size_t fieldWidth;
    std::string_view fieldName;  // for messages
};
constexpr std::array kSitePieces{
    SitePiece{" lat=", 6, "latitude"},
    SitePiece{" long=", 6, "longitude"},
    SitePiece{" DOY=", 3, "day"},
    SitePiece{" Year=", 4, "year"},
};
// The sum of the literals and field widths in kSitePieces: 5+6, 6+6, 5+3 and 6+4 make 41. It is
// not computed from the table, so a change to a piece must be made here too.
constexpr std::size_t kSiteLineLength = 41;
// These index both kSitePieces and SiteFields, so their order must stay that of the table.
enum SitePieceIndex { kLatitude, kLongitude, kDay, kYear };

constexpr std::string_view kClockBefore = " the time is ";
constexpr std::string_view kClockAfter = " TIME";
constexpr std::string_view kColumnHeading = " hour   min   sza      az";

constexpr std::string_view kCarriageReturnThenSiteLine = "\r lat=";

std::string lineLabel(std::size_t index) { return "line " + std::to_string(index + 1); }

// A line that stops part-way through the text it should hold: the file was cut.
bool cutShort(std::string_view line, std::string_view expected) {
    // An empty line counts as cut short, since every text starts with the empty one; a complete
    // line does not.
    return line.size() < expected.size() && expected.starts_with(line);
}

std::string cutShortMessage(std::size_t index) { return "truncated heading: " + lineLabel(index) + " is cut short"; }

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kBlank);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string readTitleLine(std::string_view line, ReportHeading& heading) {
    // Only the literal is required, so a title with nothing after it is accepted and gives an
    // empty site name.
    if (!line.starts_with(kTitleLiteral)) {
        return "not a solargeom report: it does not begin with " + quoted(kTitleLiteral);
    }
    heading.siteName = std::string(withoutTrailingBlanks(line.substr(kTitleLiteral.size())));
    return {};
}

using SiteFields = std::array<std::string_view, kSitePieces.size()>;

// Checks the literals of line 2 as far as the line goes, so that a line cut
// short is told apart from one that is something else, and finds its fields.
std::string readSiteShape(std::string_view line, SiteFields& fields) {
    if (line.size() > kSiteLineLength) {
        return lineLabel(kSiteLine) + " is not the heading's site line: it has " + std::to_string(line.size()) +
               " characters, the report writes " + std::to_string(kSiteLineLength);
    }
    std::size_t column = 0;
    for (std::size_t i = 0; i < kSitePieces.size(); ++i) {
        const SitePiece& piece = kSitePieces[i];
        // The start is held to the line's size because substr throws beyond it. Only as much of
        // the literal as the line holds is compared: a line of 14 characters has " lo" where "
        // long=" belongs, which agrees, and the later pieces compare empty with empty. Such a line
        // passes the loop and is reported below as 14 of 41 characters.
        const std::string_view present = line.substr(std::min(column, line.size()), piece.literal.size());
        if (present != piece.literal.substr(0, present.size())) {
            return lineLabel(kSiteLine) + " is not the heading's site line: " + quoted(piece.literal) +
                   " expected at column " + std::to_string(column + 1);
        }
        column += piece.literal.size();
        // May be partial or empty on a short line; the length check after the loop keeps such
        // fields from being parsed.
        fields[i] = line.substr(std::min(column, line.size()), piece.fieldWidth);
        column += piece.fieldWidth;
    }
    if (line.size() < kSiteLineLength) {
        return "truncated heading: " + lineLabel(kSiteLine) + " has " + std::to_string(line.size()) + " of its " +
               std::to_string(kSiteLineLength) + " characters";
    }
    return {};
}

std::string badField(std::size_t piece, std::string_view field, std::string_view form) {
    return lineLabel(kSiteLine) + ": the " + std::string(kSitePieces[piece].fieldName) + " field " + quoted(field) +
           " is not " + std::string(form);
}

std::string readSiteFields(const SiteFields& fields, ReportHeading& heading) {
    for (const std::size_t i : {kLatitude, kLongitude}) {
        const FixedField angle = readFixedField(fields[i], kAngleDecimals);
        if (angle.state == FieldState::malformed) return badField(i, fields[i], "a number with 2 decimals");
        // Asterisks pass both tests: the heading's value stays absent and the reading goes on. A
        // field " 40.00" arrives here as 4000, which is already in hundredths.
        if (angle.state == FieldState::value) {
            (i == kLatitude ? heading.latitude : heading.longitude) = Hundredths{angle.scaled};
        }
    }
    for (const std::size_t i : {kDay, kYear}) {
        const IntegerField whole = readIntegerField(fields[i]);
        if (whole.state == FieldState::malformed) return badField(i, fields[i], "a whole number");
        if (whole.state == FieldState::value) (i == kDay ? heading.dayOfYear : heading.year) = whole.value;
    }
    return {};
}

std::string readSiteLine(std::string_view line, ReportHeading& heading) {
    SiteFields fields{};
    std::string failure = readSiteShape(line, fields);
    // The fields are parsed only after the shape has passed, when each has its full width.
    return failure.empty() ? readSiteFields(fields, heading) : failure;
}

std::string readClockLine(std::string_view line, ReportHeading& heading) {
    for (const companion::ReportClock clock : {companion::ReportClock::winter, companion::ReportClock::summer}) {
        const std::string expected =
            std::string(kClockBefore) + std::string(companion::clockWord(clock)) + std::string(kClockAfter);
        // The whole line must match, so even a trailing blank makes it fail.
        if (line == expected) {
            heading.clock = clock;
            return {};
        }
        // Tested inside the loop because the two lines share their beginning: one that stops after
        // " the time is " is told as cut short on the first pass, while one that stops inside the
        // second clock word is recognized only on the second.
        if (cutShort(line, expected)) return cutShortMessage(kClockLine);
    }
    return lineLabel(kClockLine) + " is not the heading's clock line " + quoted(" the time is WINTER TIME") + " or " +
           quoted(" the time is SUMMER TIME");
}

std::string readColumnLine(std::string_view line) {
    if (line == kColumnHeading) return {};
    if (cutShort(line, kColumnHeading)) return cutShortMessage(kColumnLine);
    return lineLabel(kColumnLine) + " is not the column heading " + quoted(kColumnHeading);
}

}  // namespace

HeadingOutcome readHeadingLines(std::span<const std::string_view> lines) {
    HeadingOutcome outcome;
    if (lines.empty()) {
        outcome.failure = "not a solargeom report: the file is empty";
        return outcome;
    }
    // A file whose lines end in CR alone reads as one line holding the
    // others: told as such, not as a heading cut short.
    if (lines[0].find(kCarriageReturnThenSiteLine) != std::string_view::npos) {
        // This has to come before the title is read: the single line still begins with the title
        // literal, so readTitleLine would accept it and take the rest of the file as the site
        // name.
        outcome.failure =
            "not a solargeom report: its lines end in CR alone, where a report's lines end in "
            "LF (or CR LF)";
        return outcome;
    }
    // Each line that is there is read first, so a file cut inside a line
    // is told by that line.
    outcome.failure = readTitleLine(lines[0], outcome.heading);
    // False after a failure, so a later line cannot overwrite the first message, and false past
    // the last line given, so no index runs over the end. What was read before a failure stays in
    // the outcome.
    const auto stillReading = [&](std::size_t index) { return outcome.failure.empty() && lines.size() > index; };
    if (stillReading(kSiteLine)) outcome.failure = readSiteLine(lines[kSiteLine], outcome.heading);
    if (stillReading(kClockLine)) outcome.failure = readClockLine(lines[kClockLine], outcome.heading);
    if (stillReading(kColumnLine)) outcome.failure = readColumnLine(lines[kColumnLine]);
    return outcome;
}

std::string tooFewHeadingLines(std::size_t lines) {
    return "truncated heading: the file ends after " + std::to_string(lines) + " of the " +
           std::to_string(kHeadingLines) + " heading lines";
}

HeadingOutcome readHeading(std::span<const std::string_view> lines) {
    HeadingOutcome outcome = readHeadingLines(lines);
    // A failure found in a line takes precedence over the count.
    if (outcome.failure.empty() && lines.size() < static_cast<std::size_t>(kHeadingLines)) {
        outcome.failure = tooFewHeadingLines(lines.size());
    }
    return outcome;
}

}  // namespace report
