// Reading one report field back: the right-aligned numbers solargeom writes,
// the asterisks of a value too wide, and everything else refused.

#include <gtest/gtest.h>

#include "report/fields.h"

namespace {

using report::FieldState;

// One field's text with the state it must be read as. The value counts only with the state
// `value`; the 0 in the other rows is never compared.
struct IntegerCase {
    const char* field;
    FieldState state;
    int value;
    const char* why;
};

// The fields have different lengths because the reader is given the text alone, with no width:
// whatever it gets is the whole field. That is why a blank after the digits is refused, while
// blanks before them are the normal padding.
TEST(ReportFields, IntegerFields) {
    const IntegerCase cases[] = {
        {"  12", FieldState::value, 12, "an hour as written, right-aligned"},
        {"    0", FieldState::value, 0, "minute 0: a single digit, I5"},
        {"  -1", FieldState::value, -1, "hours are not checked; -1 is written as is"},
        {"-999", FieldState::value, -999, "the field's full width with its sign"},
        {"9999", FieldState::value, 9999, "no blank at all"},
        {"***", FieldState::asterisks, 0, "a day of 1000 or more"},
        {"****", FieldState::asterisks, 0, "an hour of 10000 or more"},
        {"    ", FieldState::malformed, 0, "blanks alone: the report always writes a digit"},
        {"", FieldState::malformed, 0, "nothing at all"},
        {"  +5", FieldState::malformed, 0, "the report writes no plus sign"},
        {" 1 2", FieldState::malformed, 0, "a blank between digits"},
        {"12  ", FieldState::malformed, 0, "left-aligned: fields are right-aligned"},
        {"  -", FieldState::malformed, 0, "a sign without digits"},
        {" 1.5", FieldState::malformed, 0, "a fraction in an integer field"},
        {" **1", FieldState::malformed, 0, "asterisks fill a whole field or none"},
        {"  x1", FieldState::malformed, 0, "a letter"},
    };
    for (const IntegerCase& c : cases) {
        const report::IntegerField field = report::readIntegerField(c.field);
        // The field is quoted in the message because leading and trailing blanks are often the
        // whole difference between two cases.
        EXPECT_EQ(field.state, c.state) << '"' << c.field << "\": " << c.why;
        // The number is looked at only when one was expected, so this test lays down nothing about
        // what the field holds after asterisks or malformed text.
        if (c.state == FieldState::value) {
            EXPECT_EQ(field.value, c.value) << '"' << c.field << "\": " << c.why;
        }
    }
}

// As IntegerCase, for numbers with a decimal point. The expected number is an integer, so the
// comparison needs no tolerance.
struct FixedCase {
    const char* field;
    FieldState state;
    int scaled;  // the number shown without its point
    const char* why;
};

// Three things are easy to lose when changing the parser. The sign must survive without a digit
// before the point, so "  -.25" is -25 and not 25. Both digits after the point are required, so "
// 40.0" is refused rather than read as 4000 or 400. Size is not judged here: "  360.00" is simply
// 36000, and limits on angles are left to whoever reads the row.
TEST(ReportFields, FixedFieldsWithTwoDecimals) {
    const FixedCase cases[] = {
        {" 40.00", FieldState::value, 4000, "the sample farm's latitude"},
        {"-75.00", FieldState::value, -7500, "a western longitude filling the field"},
        {"   .50", FieldState::value, 50, "below 1: no zero before the point"},
        {"  -.25", FieldState::value, -25, "negative and below 1"},
        {"   .00", FieldState::value, 0, "latitude 0 as written"},
        {"  137.26", FieldState::value, 13726, "an azimuth, F8.2"},
        {"  360.00", FieldState::value, 36000, "an azimuth that rounded up to a full turn"},
        {"   0.50", FieldState::value, 50, "a zero before the point is still a number"},
        {"******", FieldState::asterisks, 0, "a longitude of 100 degrees or more west"},
        {"********", FieldState::asterisks, 0, "a whole F8.2 field of asterisks"},
        {"  40.0", FieldState::malformed, 0, "one decimal where the field has two"},
        {" 40.000", FieldState::malformed, 0, "three decimals"},
        {"    40", FieldState::malformed, 0, "no point"},
        {"   -.", FieldState::malformed, 0, "no digits"},
        {"  4 .00", FieldState::malformed, 0, "a blank inside the number"},
        {" +40.00", FieldState::malformed, 0, "a plus sign"},
        {"40.00  ", FieldState::malformed, 0, "left-aligned"},
        {" 4e1.00", FieldState::malformed, 0, "an exponent"},
        {"      ", FieldState::malformed, 0, "blanks alone"},
        {"**.00", FieldState::malformed, 0, "asterisks and digits mixed"},
    };
    for (const FixedCase& c : cases) {
        // The 2 is the number of decimals the field must show, which also sets the scale: "-75.00"
        // becomes -7500.
        const report::FixedField field = report::readFixedField(c.field, 2);
        EXPECT_EQ(field.state, c.state) << '"' << c.field << "\": " << c.why;
        // The value is the number shown without its point: exact hundredths.
        if (c.state == FieldState::value) {
            // Both sides are integers, so a result one hundredth off fails.
            EXPECT_EQ(field.scaled, c.scaled) << '"' << c.field << "\": " << c.why;
        }
    }
}

}  // namespace
