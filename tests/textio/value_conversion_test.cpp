// The conversions from a value's text to a number: every row checks the
// value, the failure number and where the scan stopped. Expected values are
// worked out by hand from the forms and written as literals (hex floats where
// the exact bits matter), never taken from our own output.

#include "textio/value_conversion.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <string>

#include "tests/support/failure_table.h"

namespace {

using namespace textio;
namespace f = testsupport::failures;

// One row of the integer table: the text given to convertInteger and the three results it must
// return. A refused text is expected to return value 0, so only the error tells "16#" (accepted,
// reads as 0) from "37#1" (refused).
struct IntegerCase {
    std::string text;
    std::int32_t value;
    // 0 for an accepted text, otherwise one of the numbers from the test failure table.
    int error;
    // Counted from 0. In the accepted rows it equals the length of the text; in the refused rows
    // it is the index of the character the scan could not take, as 8 in "2147483648", where nine
    // digits are taken and index 9 is the one refused.
    std::size_t stop;
    const char* why;
};

// The two rows of eleven nines belong together. Alone, the text fails as too large at index 9,
// because the tenth digit takes 999999999 to 9999999999. Followed by "#1" it is a bad radix at
// index 11, the '#'. So passing the limit may not be reported before it is known whether a '#'
// ends the digits. The limit itself is tested after each digit in any radix: "16#80000000" holds
// 0x8000000 after seven digits, and the eighth, at index 10, makes it 2^31.
const IntegerCase kIntegerCases[] = {
    {"+12", 12, 0, 3, "a plus sign is allowed"},
    {"-7", -7, 0, 2, "a minus sign negates"},
    {"-", 0, 0, 1, "a lone sign reads as zero"},
    {"+", 0, 0, 1, "a lone plus reads as zero"},
    {"", 0, 0, 0, "an empty count (before '*') reads as zero"},
    {"0007", 7, 0, 4, "leading zeros"},
    {"2147483647", 2147483647, 0, 10, "the largest integer"},
    {"-2147483647", -2147483647, 0, 11, "the most negative integer accepted"},
    {"00000000002147483647", 2147483647, 0, 20, "leading zeros do not count toward the limit"},
    {"2147483648", 0, f::kIntegerTooLarge, 9, "one beyond: stops at the digit that passed the limit"},
    {"-2147483648", 0, f::kIntegerTooLarge, 10, "the limit is a magnitude, so -2^31 is refused"},
    {"99999999999", 0, f::kIntegerTooLarge, 9, "the tenth digit passes the limit"},
    {"8.5", 0, f::kIntegerBadCharacter, 1, "a decimal point is no part of an integer"},
    {"1E2", 0, f::kIntegerBadCharacter, 1, "nor an exponent letter"},
    {"1A", 0, f::kIntegerBadCharacter, 1, "letters are digits only after a radix"},
    {"12-", 0, f::kIntegerBadCharacter, 2, "a sign after the digits"},
    {"abc", 0, f::kIntegerBadCharacter, 0, "a word"},
    {"16#FF", 255, 0, 5, "radix 16, upper case"},
    {"#ff", 255, 0, 3, "no radix before '#' means 16; lower case letters"},
    {"2#101", 5, 0, 5, "radix 2"},
    {"36#zZ", 35 * 36 + 35, 0, 5, "radix 36, the largest, with z in both cases"},
    {"-16#FF", -255, 0, 6, "the sign stands before the radix"},
    {"16#", 0, 0, 3, "a radix with no digits reads as zero"},
    {"16#7FFFFFFF", 2147483647, 0, 11, "the largest integer in radix 16"},
    {"16#80000000", 0, f::kIntegerTooLarge, 10, "2^31 in radix 16: stops at its last zero"},
    {"2#102", 0, f::kIntegerBadCharacter, 4, "a digit not below the radix"},
    {"16#-1", 0, f::kIntegerBadCharacter, 3, "no sign after the '#'"},
    {"1.5#3", 0, f::kIntegerBadCharacter, 1, "the radix must be decimal digits"},
    {"37#1", 0, f::kIntegerBadRadix, 2, "radix above 36: stops at the '#'"},
    {"1#1", 0, f::kIntegerBadRadix, 1, "radix below 2"},
    {"0#1", 0, f::kIntegerBadRadix, 1, "radix zero"},
    {"99999999999#1", 0, f::kIntegerBadRadix, 11, "a huge radix is a bad radix, not an overflow"},
    {"16#F#F", 0, f::kIntegerSecondHash, 4, "a second '#'"},
    {"##1", 0, f::kIntegerSecondHash, 1, "a second '#' right after the first"},
};

TEST(ConvertInteger, FormsValuesFailuresAndStops) {
    for (const IntegerCase& row : kIntegerCases) {
        // The trace is attached to every expectation that fails before the end of this pass, so a
        // failure names its row and not just the loop.
        SCOPED_TRACE(row.text + " (" + row.why + ")");
        IntegerConversion got = convertInteger(row.text);
        // Expectations rather than assertions: after a mismatch the other results of the row and
        // the remaining rows are still checked.
        EXPECT_EQ(got.error, row.error);
        EXPECT_EQ(got.stop, row.stop);
        EXPECT_EQ(got.value, row.value) << "a failed conversion gives 0";
    }
}

// The same layout for 64-bit reals. Here a number that is too large stops at the end of its text,
// unlike an integer, since its size is known only once the exponent has been read: "1E400" stops
// at 5.
struct RealCase {
    std::string text;
    double value;
    int error;
    std::size_t stop;
    const char* why;
};

// The digit 1 and 99 zeros, so 1e99 in exactly 100 characters. It must stay above the table:
// objects of one source file are initialized in order of definition, and the table copies this
// string.
const std::string kHundredCharacters = "1" + std::string(99, '0');

// The long rows pin the rule that only 18 significant digits count. 1152921504606847105 is
// 2^60+129, and doubles just above 2^60 are 256 apart, so the full number would round up past the
// midpoint 2^60+128. Cut to 18 digits it becomes 1152921504606847100, which is 2^60+124, and
// rounds down to 2^60. Keeping a 19th digit would break this row.
const RealCase kReal64Cases[] = {
    {"1996", 1996.0, 0, 4, "a whole number is a real"},
    {"-.5E-3", -0.0005, 0, 6, "leading point, negative exponent"},
    {"1.5D2", 150.0, 0, 5, "exponent letter D"},
    {"1.5d+2", 150.0, 0, 6, "lower case d with a signed exponent"},
    {"1.5e2", 150.0, 0, 5, "lower case e"},
    {"1.5+2", 150.0, 0, 5, "a signed exponent without a letter"},
    {"1.5-2", 0.015, 0, 5, "the same with a minus"},
    {"15.", 15.0, 0, 3, "trailing point"},
    {".", 0.0, 0, 1, "a point alone reads as zero"},
    {"-", 0.0, 0, 1, "a sign alone reads as zero"},
    {"E5", 0.0, 0, 2, "an exponent with no mantissa digit reads as zero"},
    {"--1", 0.0, 0, 3, "a lone sign followed by a sign-exponent: still no mantissa digit"},
    {"0E999999999", 0.0, 0, 11, "zero with a huge exponent is zero, not an overflow"},
    {"1.5E", 0, f::kRealBadForm, 4, "exponent letter without digits: stops at the end"},
    {"1.5E+", 0, f::kRealBadForm, 5, "exponent letter and sign without digits"},
    {"1.5Ex", 0, f::kRealBadForm, 4, "a letter where an exponent digit must be"},
    {"1.5+", 0, f::kRealBadForm, 4, "a sign-exponent without digits"},
    {"1.5E+-2", 0, f::kRealBadForm, 5, "two exponent signs"},
    {"E", 0, f::kRealBadForm, 1, "a lone exponent letter"},
    {"1.5.2", 0, f::kRealBadForm, 3, "a second point after a digit is left over"},
    {".5.", 0, f::kRealBadForm, 2, "a second point after a fraction digit"},
    {"1e5.5", 0, f::kRealBadForm, 3, "a point after the exponent"},
    {"1.5x", 0, f::kRealBadForm, 3, "a letter left over"},
    {"x", 0, f::kRealBadForm, 0, "a word"},
    {"1,5", 0, f::kRealBadForm, 1, "a comma is no decimal point"},
    {"..", 0, f::kRealSecondPoint, 1, "a second point before any digit"},
    {"-..5", 0, f::kRealSecondPoint, 2, "the same after a sign"},
    {"1E400", 0, f::kRealTooLarge, 5, "overflow"},
    {"-1E400", 0, f::kRealTooLarge, 6, "overflow of either sign"},
    {"1E99999999999", 0, f::kRealTooLarge, 13, "an exponent too long to hold is still overflow"},
    {"1E-400", 0.0, 0, 6, "underflow is zero without an error"},
    {"1E-99999999999", 0.0, 0, 14, "an exponent too long to hold is still underflow"},
    {"2E-324", 0.0, 0, 6, "below half the smallest denormal rounds to zero"},
    {"4.9406564584124654E-324", 0x1p-1074, 0, 23, "the smallest denormal survives"},
    {"1.7976931348623157E308", DBL_MAX, 0, 22, "the largest 64-bit real"},
    {"1.79769313486231580E308", DBL_MAX, 0, 23, "18 digits just below DBL_MAX + half an ulp: rounds to DBL_MAX"},
    {"1.79769313486231581E308", 0, f::kRealTooLarge, 23, "18 digits just above it: would round to infinity"},
    {"1.797693134862315809E308", DBL_MAX, 0, 24, "above the midpoint only in its 19th digit, which is dropped"},
    {"1152921504606847105", 0x1p60, 0, 19,
     "19 digits just above the midpoint 2^60+128: truncated to 18 they fall below it"},
    {"0000000000000000001152921504606847105", 0x1p60, 0, 37, "leading zeros are not significant digits"},
    {"1.000000000000000111022302462515655", 1.0, 0, 35,
     "fraction digits past the 18th are dropped (the full text lies above 1+2^-53)"},
    {"123456789012345678999", 123456789012345678000.0, 0, 21,
     "integer digits past the 18th only count toward the magnitude"},
    {"0.00000000000000000001", 1e-20, 0, 22, "zeros after the point move the scale, not the mantissa"},
    {kHundredCharacters, 1e99, 0, 100, "100 characters are allowed"},
    {kHundredCharacters + "0", 0, f::kRealBadForm, 100, "101 are not"},
};

TEST(ConvertReal64, FormsValuesFailuresAndStops) {
    for (const RealCase& row : kReal64Cases) {
        SCOPED_TRACE(row.text + " (" + row.why + ")");
        RealConversion<double> got = convertReal64(row.text);
        EXPECT_EQ(got.error, row.error);
        EXPECT_EQ(got.stop, row.stop);
        // Exact comparison with no tolerance, so a result one unit off in the last place fails. It
        // cannot tell -0.0 from 0.0, which compare equal; the sign of zero has its own test below.
        EXPECT_EQ(got.value, row.value) << "a failed conversion gives 0";
    }
}

TEST(ConvertReal64, ZeroKeepsTheSignOnlyWhenDigitsWereWritten) {
    EXPECT_TRUE(std::signbit(convertReal64("-0.0").value)) << "a written negative zero";
    // The mantissa digit 1 was written, so the sign survives although the value underflows.
    EXPECT_TRUE(std::signbit(convertReal64("-1E-400").value)) << "nearest to a tiny negative is -0";
    EXPECT_FALSE(std::signbit(convertReal64("-").value)) << "no digit at all reads as plain zero";
    // The 5 belongs to the exponent. Only a mantissa digit makes the sign count, so this is plain
    // zero like "-".
    EXPECT_FALSE(std::signbit(convertReal64("-.E5").value));
}

// The value is a float, so the comparison is made in 32 bits and shows a result that was rounded
// wrongly on its way there.
struct Real32Case {
    std::string text;
    float value;
    int error;
    std::size_t stop;
    const char* why;
};

// The limit is applied to the decimal value before rounding: 3.4028235E38 is refused although
// FLT_MAX is its nearest float. The midpoint row guards against going through a double.
// 1.00000005960464478 lies about 5e-18 above 1+2^-24, far less than the spacing of doubles there,
// so a double would land on the midpoint itself and the tie would then go to 1.0f instead of
// 0x1.000002p0f.
const Real32Case kReal32Cases[] = {
    {"0.1", 0.1f, 0, 3, "rounded to 32 bits"},
    {"3.402823466385289E38", FLT_MAX, 0, 20, "the 32-bit limit itself"},
    {"3.4028234663852890E38", FLT_MAX, 0, 21, "the limit with a trailing zero"},
    {"3.4028234663852891E38", 0, f::kRealTooLarge, 21, "one unit of the 17th digit beyond the limit"},
    {"3.4028235E38", 0, f::kRealTooLarge, 12, "beyond the limit though it would round to FLT_MAX"},
    {"-3.5E38", 0, f::kRealTooLarge, 7, "negative overflow"},
    {"1E39", 0, f::kRealTooLarge, 4, "a larger order"},
    {"0E50", 0.0f, 0, 4, "zero is never beyond the limit"},
    {"1.4E-45", 0x1p-149f, 0, 7, "the smallest 32-bit denormal"},
    {"1E-46", 0.0f, 0, 5, "below half the smallest denormal: zero, no error"},
    {"1.00000005960464478", 0x1.000002p0f, 0, 19,
     "just above the 32-bit midpoint 1+2^-24 but on it in 64 bits: rounded once, not twice"},
    {"1.5.2", 0, f::kRealBadForm, 3, "forms are the same as for 64 bits"},
    {"..", 0, f::kRealSecondPoint, 1, "and so are the failures"},
};

TEST(ConvertReal32, FormsValuesFailuresAndStops) {
    for (const Real32Case& row : kReal32Cases) {
        SCOPED_TRACE(row.text + " (" + row.why + ")");
        RealConversion<float> got = convertReal32(row.text);
        EXPECT_EQ(got.error, row.error);
        EXPECT_EQ(got.stop, row.stop);
        EXPECT_EQ(got.value, row.value) << "a failed conversion gives 0";
    }
}

// The run looks at the overflow, invalid and divide-by-zero flags after the
// solar computation; a conversion must neither leave a flag of its own nor
// clear one that was already raised.
TEST(ConvertReal, LeavesTheFloatingPointFlagsAsTheyWere) {
    // Each text tempts ordinary arithmetic to raise a flag: 0.1 is inexact in binary, 1E400
    // overflows, 1E-400 underflows, and 3.5E38 is too large only for 32 bits.
    const char* texts[] = {"0.1", "1E400", "1E-400", "4.9406564584124654E-324", "3.5E38", "1.79769313486231581E308"};
    const int watched = FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT | FE_INVALID | FE_DIVBYZERO;
    // Starting from 0 shows a flag that was added, the other two a flag that was cleared. Overflow
    // is paired with inexact because raising overflow may raise inexact as well, and the equality
    // below would then fail without any conversion being at fault.
    for (int before : {0, FE_OVERFLOW | FE_INEXACT, FE_DIVBYZERO}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + " with flags " + std::to_string(before));
            // Cleared before raising, so that nothing left by the previous text or by building the
            // trace is counted.
            std::feclearexcept(FE_ALL_EXCEPT);
            if (before != 0) std::feraiseexcept(before);
            (void)convertReal64(text);
            (void)convertReal32(text);
            EXPECT_EQ(std::fetestexcept(watched), before);
        }
    }
    // The last pass leaves divide-by-zero raised; later tests in the same process must not inherit
    // it.
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ConvertReal, RoundsToNearestWhateverTheCurrentMode) {
    const int saved = std::fegetround();
    // Only the directed modes, since under rounding to nearest a conversion that ignored the rule
    // would pass as well.
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE("rounding mode " + std::to_string(mode));
        // From here to the restoring call the directed mode is in force, so the results are only
        // stored and the expectations wait until the saved mode is back.
        std::fesetround(mode);
        // 0.1 lies below its nearest double and 0.3 above: one of them
        // differs from nearest under every directed mode.
        double tenth = convertReal64("0.1").value;
        // Rounding upward would give 0x1.3333333333334p-2 here.
        double threeTenths = convertReal64("0.3").value;
        float tenth32 = convertReal32("0.1").value;
        float threeTenths32 = convertReal32("0.3").value;
        // Must be read before the saved mode is restored, or it would show the test's own call
        // instead of what the conversions left.
        int modeAfter = std::fegetround();
        std::fesetround(saved);
        EXPECT_EQ(tenth, 0x1.999999999999ap-4);
        EXPECT_EQ(threeTenths, 0x1.3333333333333p-2);
        // Rounding downward or toward zero would give 0x1.999998p-4f.
        EXPECT_EQ(tenth32, 0x1.99999ap-4f);
        EXPECT_EQ(threeTenths32, 0x1.333334p-2f);
        EXPECT_EQ(modeAfter, mode) << "the caller's mode is given back";
    }
}

}  // namespace
