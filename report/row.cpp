/*
 * Cuts a fixed-width line into four fields by column and turns each into an optional number,
 * stopping at the first that fails. The helpers return an empty string for success and the reason
 * otherwise; readRow wraps that reason with the line number and the quoted line. The length test
 * has to come first, because the fields are then cut by column with no further check.
 */
#include "report/row.h"

#include <array>

#include "report/fields.h"
#include "report/lines.h"

namespace report {
namespace {

constexpr int kAngleDecimals = 2;  // sza and az, F8.2

struct RowField {
    std::size_t start;  // column, from 0
    std::size_t width;
    std::string_view name;
    double lowest;  // the range a report can hold
    double highest;
};
// Each field starts where the one before it ends, and the last ends at 17 + 8 = 25, which is
// kRowLength. A changed width must move the later starts and that length too.
constexpr RowField kHourField{0, 4, "hour", -999.0, 9999.0};
constexpr RowField kMinuteField{4, 5, "minute", 0.0, 59.0};
constexpr RowField kZenithField{9, 8, "sza", 0.0, 180.0};
constexpr RowField kAzimuthField{17, 8, "az", 0.0, 360.0};

std::string rowFailure(std::int64_t lineNumber, std::string_view line, const std::string& why) {
    return "line " + std::to_string(lineNumber) + " is not a report row: " + quoted(line) + ": " + why;
}

std::string_view fieldText(std::string_view line, const RowField& field) {
    return line.substr(field.start, field.width);
}

std::string outOfRange(const RowField& field, std::string_view text) {
    return "the " + std::string(field.name) + " " + quoted(text) + " is outside " +
           std::to_string(static_cast<int>(field.lowest)) + " to " + std::to_string(static_cast<int>(field.highest));
}

// The value of an integer field, absent for asterisks; a failure text when
// the field is malformed or out of range.
std::string readWhole(std::string_view line, const RowField& field, std::optional<int>& value) {
    const std::string_view text = fieldText(line, field);
    const IntegerField read = readIntegerField(text);
    if (read.state == FieldState::malformed) {
        return "the " + std::string(field.name) + " " + quoted(text) + " is not a whole number";
    }
    // Asterisks count as success and leave `value` untouched; it ends up absent because readRow
    // passes the fields of a fresh row.
    if (read.state == FieldState::asterisks) return {};
    if (read.value < field.lowest || read.value > field.highest) return outOfRange(field, text);
    value = read.value;
    return {};
}

std::string readAngle(std::string_view line, const RowField& field, std::optional<Hundredths>& value) {
    const std::string_view text = fieldText(line, field);
    const FixedField read = readFixedField(text, kAngleDecimals);
    if (read.state == FieldState::malformed) {
        return "the " + std::string(field.name) + " " + quoted(text) + " is not a number with 2 decimals";
    }
    if (read.state == FieldState::asterisks) return {};
    // The limits are inclusive: for sza a count of 18000 gives 180.0 and passes, 18001 gives
    // 180.01 and fails.
    const double degrees = Hundredths{read.scaled}.degrees();
    if (degrees < field.lowest || degrees > field.highest) return outOfRange(field, text);
    value = Hundredths{read.scaled};
    return {};
}

}  // namespace

RowOutcome readRow(std::string_view line, std::int64_t lineNumber) {
    RowOutcome outcome;
    outcome.row.lineNumber = lineNumber;
    if (line.size() != kRowLength) {
        outcome.failure = rowFailure(
            lineNumber, line, std::to_string(line.size()) + " characters, a row has " + std::to_string(kRowLength));
        return outcome;
    }
    ReportRow& row = outcome.row;
    std::string why = readWhole(line, kHourField, row.hour);
    if (why.empty()) why = readWhole(line, kMinuteField, row.minute);
    if (why.empty()) why = readAngle(line, kZenithField, row.zenith);
    if (why.empty()) why = readAngle(line, kAzimuthField, row.azimuth);
    // On failure the row keeps the fields read before the bad one, so test `failure` before using
    // them.
    if (!why.empty()) outcome.failure = rowFailure(lineNumber, line, why);
    return outcome;
}

}  // namespace report
