#pragma once
// Output editing: formatted writes under a layout, free-form writes with
// standard fields, and the record ends of disk files and consoles.
//
// Both statements take their connection from findUnit (write direction),
// edit every value into the record being built (field_edit.h says how each
// field looks, record_output.h how records end on files and consoles), and
// finish with exactly one record end of their own. Nothing is allocated: the
// field texts are built in one scratch area and placed straight into the
// connection's buffer. A failure to write ends the run with the write
// failure report; a field too narrow for its value is asterisks, no failure.
//
// Formatted: each value takes the next data item of the layout (A, Iw, rFw.d;
// an item with repeat r serves r values), and the literals and record breaks
// on the way are placed and performed. A layout that ends while a value waits
// ends the record and starts again from its first item. After the last value
// the literals and breaks up to the next data item (or the end) are written,
// so
//     literal(" the time is "), text(), literal(" TIME"), recordBreak(), literal(" hour")
// with one value writes " the time is SUMMER TIME" and " hour". A layout
// without any data item writes its literals once and takes no value; a value
// that meets a data item of another kind gets asterisks (nothing under A).
//
// Free-form: every record starts with one blank and holds 79 more columns.
// A text runs on from record to record with no blank before it; a number
// stands right-justified in a field of 11 (integer), 24 (64-bit real) or 15
// (32-bit real) characters, one more after another number, and a field that
// the line cannot hold starts a new record (with the field's own blanks only).
//
// A write on a unit that is not connected writes nothing.

#include <cstdint>
#include <span>
#include <string_view>

#include "textio/run_state.h"

namespace textio {

// One value of a write statement.
struct OutputValue {
    enum class Kind { text, integer, real32, real64 };
    Kind kind = Kind::text;
    std::string_view text{};
    std::int32_t integer = 0;
    float real32 = 0.0f;
    double real64 = 0.0;

    static constexpr OutputValue ofText(std::string_view t) { return {Kind::text, t, 0, 0.0f, 0.0}; }
    static constexpr OutputValue ofInteger(std::int32_t v) { return {Kind::integer, {}, v, 0.0f, 0.0}; }
    static constexpr OutputValue ofReal32(float v) { return {Kind::real32, {}, 0, v, 0.0}; }
    static constexpr OutputValue ofReal64(double v) { return {Kind::real64, {}, 0, 0.0f, v}; }
};

// One item of a layout. The end of the layout is the end of the span.
struct EditItem {
    enum class Kind {
        literal,      // 'text': placed unchanged, takes no value
        text,         // A: a text field as long as the value
        integer,      // Iw
        fixed,        // rFw.d
        recordBreak,  // /
    };
    Kind kind = Kind::literal;
    std::string_view literal{};
    int width = 0;
    int decimals = 0;
    int repeat = 1;
};

namespace layout {
constexpr EditItem literal(std::string_view t) { return {EditItem::Kind::literal, t, 0, 0, 1}; }
constexpr EditItem text() { return {EditItem::Kind::text, {}, 0, 0, 1}; }
constexpr EditItem integer(int width) { return {EditItem::Kind::integer, {}, width, 0, 1}; }
constexpr EditItem fixed(int width, int decimals, int repeat = 1) {
    return {EditItem::Kind::fixed, {}, width, decimals, repeat};
}
constexpr EditItem recordBreak() { return {EditItem::Kind::recordBreak, {}, 0, 0, 1}; }
}  // namespace layout

// Edits `values` under `items` and writes the records to `unit`.
void writeFormatted(RunState& run, int unit, std::span<const EditItem> items, std::span<const OutputValue> values);
// Writes `values` with standard fields to `unit`.
void writeFreeForm(RunState& run, int unit, std::span<const OutputValue> values);

}  // namespace textio
