#pragma once
// One fixed-width field of a solargeom report read back into its value.
//
// The report right-aligns every number in its field and fills a field whose
// value does not fit with asterisks. So a field is either
//   - blanks, an optional "-" and the digits (an integer field, Iw), e.g.
//     "  12", "  -1", "   0";
//   - blanks, an optional "-", digits (none for a value below 1: the report
//     writes no zero before the point), "." and exactly the field's decimals
//     (a fixed-point field), e.g. " 40.00", "   .50", "  -.25", "-75.00";
//   - all asterisks, e.g. "******": the value was too wide to show;
// and anything else is malformed: a "+", a blank between the digits, a
// missing digit, letters, an empty field.

#include <string_view>

namespace report {

enum class FieldState {
    value,      // the field shows a number
    asterisks,  // the number did not fit its field
    malformed,  // not a field the report writes
};

struct IntegerField {
    FieldState state = FieldState::malformed;
    int value = 0;  // when state is value
};

struct FixedField {
    FieldState state = FieldState::malformed;
    // When state is value: the number shown without its point, so " 40.00"
    // with 2 decimals is 4000 and "  -.25" is -25. Exact.
    int scaled = 0;
};

// Integer fields of the report are at most 5 characters and fixed fields at
// most 8, so every value they can show fits an int.
IntegerField readIntegerField(std::string_view field);
FixedField readFixedField(std::string_view field, int decimals);

}  // namespace report
