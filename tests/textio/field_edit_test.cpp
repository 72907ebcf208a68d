// Field texts under Iw and Fw.d and the free-form number texts. Every
// expected text is worked by hand from the value's decimal form (its exact
// expansion is given where it matters) and the field's rounding; exact
// string comparison throughout. All of it runs under each rounding mode.

#include "textio/field_edit.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <ostream>
#include <string>

namespace textio {
namespace {

// An edited field comes as a count of blanks, a count of asterisks and a text. Joining them lets
// the tables state the field exactly as it would be printed, blanks included.
std::string show(const EditedField& field) {
    return std::string(static_cast<std::size_t>(field.leadingBlanks), ' ') +
           std::string(static_cast<std::size_t>(field.asterisks), '*') + std::string(field.text);
}

struct IntegerCase {
    const char* why;
    std::int32_t value;
    // The total width of the field, counting the minus.
    int width;
    const char* field;
};

// clang-format off
const IntegerCase kIntegerCases[] = {
    {"I3 one digit",                         7,     3, "  7"},
    {"I3 minus and one digit",               -7,    3, " -7"},
    {"I3 exactly full",                      123,   3, "123"},
    {"I3 four digits do not fit",            1000,  3, "***"},
    {"I3 the minus makes four characters",   -100,  3, "***"},
    {"I3 -99 fits exactly",                  -99,   3, "-99"},
    {"zero is written as 0",                 0,     3, "  0"},
    {"I4 a year",                            1996,  4, "1996"},
    {"I4 year 10000 does not fit",           10000, 4, "****"},
    {"I3 day 1000 does not fit",             1000,  3, "***"},
    {"I3 day 5",                             5,     3, "  5"},
    {"I4 hour -1",                           -1,    4, "  -1"},
    {"I5 minute 30",                         30,    5, "   30"},
    {"the most negative value fills I11",    INT32_MIN, 11, "-2147483648"},
    {"and is one too long for I10",          INT32_MIN, 10, "**********"},
    {"I0 shows nothing, not even asterisks", 5,     0, ""},
};
// clang-format on

struct FixedCase {
    const char* why;
    double value;
    int width;
    // The digits after the point, the d of Fw.d. The point itself is written even when this is 0.
    int decimals;
    const char* field;
};

// 64-bit reals.
// clang-format off
const FixedCase kFixedCases[] = {
    {"35.678 (35.677999999999997) rounds up at the third decimal",
                                                 35.678,                 6, 2, " 35.68"},
    {"a negative value fills the field",         -97.5,                  6, 2, "-97.50"},
    {"no zero before the point",                 0.5,                    6, 2, "   .50"},
    {"zero",                                     0.0,                    6, 2, "   .00"},
    {"negative zero has no minus",               -0.0,                   6, 2, "   .00"},
    {"-0.004 rounds to zero and loses its minus",-0x1.0624dd2f1a9fcp-8,  6, 2, "   .00"},
    {"-0.006 rounds away from zero",             -0x1.89374bc6a7efap-8,  6, 2, "  -.01"},
    {"0.125, an exact tie, rounds away from zero", 0x1p-3,               6, 2, "   .13"},
    {"0.145 is 0.14499999999999999: D is 145, the field rounds that up",
                                                 0x1.28f5c28f5c28fp-3,   6, 2, "   .15"},
    {"99.999: the carry adds a digit and still fits",
                                                 0x1.8ffef9db22d0ep6,    6, 2, "100.00"},
    {"999.999: the carry makes 1000.00, seven characters",
                                                 0x1.f3ffdf3b645a2p9,    6, 2, "******"},
    {"0.995 is 0.99499999999999999556: D is 995, the carry reaches the units",
                                                 0x1.fd70a3d70a3d7p-1,   6, 2, "  1.00"},
    {"9.995 is 9.9949999999999992: D keeps 9994999999999999, rounds down",
                                                 0x1.3fd70a3d70a3dp3,    6, 2, "  9.99"},
    {"105 fits exactly",                         105.0,                  6, 2, "105.00"},
    {"-105 needs seven characters",              -105.0,                 6, 2, "******"},
    {"-123.45 needs seven characters",           -123.45,                6, 2, "******"},
    {"-99.99 fits exactly",                      -99.99,                 6, 2, "-99.99"},
    {"-0.25 has its minus right before the point", -0.25,                6, 2, "  -.25"},
    {"1e-300 lies wholly beyond the decimals",   1e-300,                 6, 2, "   .00"},
    {"-1e-300 too, and loses its minus",         -1e-300,                6, 2, "   .00"},
    {"0.0049999: the first dropped digit is 4",  0x1.47ac66fbb79bep-8,   6, 2, "   .00"},
    {"1e300 is far too wide",                    1e300,                  6, 2, "******"},
    {"F5.2 0.005 (0.0050000000000000001): no digit kept, the first is 5",
                                                 0x1.47ae147ae147bp-8,   5, 2, "  .01"},
    {"F8.2 negative zero",                       -0.0,                   8, 2, "     .00"},
    {"F8.2 -0.004",                              -0x1.0624dd2f1a9fcp-8,  8, 2, "     .00"},
    {"F8.2 a zenith angle below the horizon",    112.5,                  8, 2, "  112.50"},
    {"F6.0 below one with no digit shown gives a lone 0", 0.3,           6, 0, "    0."},
    {"F6.0 0.7 rounds up to 1",                  0.7,                    6, 0, "    1."},
    {"F6.0 zero",                                0.0,                    6, 0, "    0."},
    {"F6.0 -0.3 rounds to zero without a minus", -0.3,                   6, 0, "    0."},
    {"F6.0 -2.5 rounds away from zero",          -2.5,                   6, 0, "   -3."},
    {"F12.9 0.1f widened keeps its 16 digits as a 64-bit real",
                                                 0x1.99999ap-4,         12, 9, "  .100000001"},
    {"F12.2 123456.7890625 as a 64-bit real",    0x1.e240cap16,         12, 2, "   123456.79"},
    {"F12.2 1234567.875 as a 64-bit real",       0x1.2d687ep20,         12, 2, "  1234567.88"},
    {"F30.3 1e23: digits past the sixteenth are written as 0",
                                                 1e23,                  30, 3, "   99999999999999990000000.000"},
};
// clang-format on

struct Fixed32Case {
    const char* why;
    // Must be a float, because the argument's type selects the cap on digits. 123456.7890625 under
    // F12.2 is 123456.80 as a float, from the 7 digits 1234568, but 123456.79 as a double.
    float value;
    int width;
    int decimals;
    const char* field;
};

// 32-bit reals: at most 7 significant digits survive.
// clang-format off
const Fixed32Case kFixed32Cases[] = {
    {"85.32f is 85.31999969482421875, rounds to 85.32", 0x1.5547aep6f,  8, 2, "   85.32"},
    {"0.5f",                                             0.5f,           8, 2, "     .50"},
    {"99.995f is 99.99500274658203125: the carry fits F8.2", 0x1.8ffae2p6f, 8, 2, "  100.00"},
    {"359.995f is 359.9949951171875: rounds down",       0x1.67feb8p8f,  8, 2, "  359.99"},
    {"123456.7890625: the 7-digit cap rounds 1234567|8 up", 0x1.e240cap16f, 12, 2, "   123456.80"},
    {"1234567.875: the cap carries into the units, then zeros",
                                                         0x1.2d687ep20f, 12, 2, "  1234568.00"},
    {"0.1f under F12.9: the cap leaves 1000000, then zeros", 0x1.99999ap-4f, 12, 9, "  .100000000"},
    {"negative zero",                                    -0.0f,          8, 2, "     .00"},
};
// clang-format on

struct TextCase {
    // A row for a free-form text, which has no field width and so neither blanks nor asterisks.
    // Both sizes of real share this struct.
    const char* why;
    double value;
    const char* text;
};

// clang-format off
const TextCase kFree64Cases[] = {
    {"a year: fixed form with 15 decimals",   1996.0,               "1996.000000000000000"},
    {"a negative value",                      -97.25,               "-97.250000000000000"},
    {"seven digits before the point, still fixed", 9999999.0,       "9999999.000000000000000"},
    {"eight digits: the exponent form",       12345678.0,           "1.234567800000000E+007"},
    {"below one: the exponent form",          0.5,                  "5.000000000000000E-001"},
    {"zero has exponent 0",                   0.0,                  "0.000000000000000E+000"},
    {"negative zero",                         -0.0,                 "0.000000000000000E+000"},
    {"one is fixed",                          1.0,                  "1.000000000000000"},
    {"1 + 3 ulps: all 16 digits are shown",   0x1.0000000000003p0,  "1.000000000000001"},
    {"1234567.125",                           1234567.125,          "1234567.125000000000000"},
    {"1e-7 (9.99999999999999954748e-8): D is 1, p is -6",
                                              0x1.ad7f29abcaf48p-24, "1.000000000000000E-007"},
    {"1e24, D carried to 1: exponent 24",     0x1.a784379d99db4p79, "1.000000000000000E+024"},
    {"largest double",                        DBL_MAX,              "1.797693134862316E+308"},
    {"smallest subnormal: a 3-digit negative exponent", 0x0.0000000000001p-1022, "4.940656458412465E-324"},
    {"-0.1",                                  -0.1,                 "-1.000000000000000E-001"},
};

// The values are doubles here and are narrowed in the test, so a new row must be exactly
// representable as a float; otherwise the narrowing would round it, and differently from mode to
// mode.
const TextCase kFree32Cases[] = {
    {"a year: fixed form with 6 decimals",    1996.0,               "1996.000000"},
    {"below one: 7 digits and a 2-digit exponent", 0.5,             "5.000000E-01"},
    {"0.1f: the cap drops its binary tail",   0x1.99999ap-4,        "1.000000E-01"},
    {"85.32f: 8531999|9 rounds up",           0x1.5547aep6,         "85.320000"},
    {"2^24-1 = 16777215: eight digits, the exponent form rounds to 7",
                                              0x1.fffffep23,        "1.677722E+07"},
    {"9999999 is still fixed",                9999999.0,            "9999999.000000"},
    {"largest float",                         0x1.fffffep127,       "3.402823E+38"},
    {"smallest subnormal float",              0x1p-149,             "1.401298E-45"},
    {"negative zero",                         -0.0,                 "0.000000E+00"},
    {"-7.5",                                  -7.5,                 "-7.500000"},
};
// clang-format on

struct RoundingMode {
    int mode;
    // Used unchanged as part of the test name, so it may contain only letters, digits and
    // underscores.
    const char* name;
};
// Lets GoogleTest print the mode by name; it is found by argument-dependent lookup and so belongs
// in this namespace.
void PrintTo(const RoundingMode& mode, std::ostream* out) { *out << mode.name; }
const RoundingMode kRoundingModes[] = {
    {FE_TONEAREST, "to_nearest"}, {FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward_zero"}};

// Repeats each test under one rounding mode with unchanged expectations, which requires the texts
// to come out the same whatever the mode.
class FieldEditUnderMode : public ::testing::TestWithParam<RoundingMode> {
protected:
    // If the mode cannot be set, the fatal failure keeps GoogleTest from running the body under
    // some other mode.
    void SetUp() override { ASSERT_EQ(std::fesetround(GetParam().mode), 0); }
    // The rounding mode outlives the fixture, so it is put back for whatever runs next on this
    // thread.
    void TearDown() override { std::fesetround(FE_TONEAREST); }
    // GoogleTest builds a new fixture for each test, but the rows within a test share this area. A
    // short text after a long one therefore also shows that nothing of the earlier text remains.
    FieldScratch scratch;
};

TEST_P(FieldEditUnderMode, IntegerFields) {
    // The width counts the minus, which is why -99 fills I3 and -100 turns into asterisks.
    for (const IntegerCase& c : kIntegerCases)
        EXPECT_EQ(show(integerField(c.value, c.width, scratch)), c.field) << c.why;
}

TEST_P(FieldEditUnderMode, FixedFieldsOf64BitReals) {
    for (const FixedCase& c : kFixedCases) {
        // The field rounds the 16-digit D and not the binary value. 0.145 is slightly below the
        // tie, but its D is 145, so two decimals give .15.
        EXPECT_EQ(show(fixedField(c.value, c.width, c.decimals, scratch)), c.field) << c.why;
    }
}

// The scratch area holds 260 characters: "1." and 258 zeros is the longest
// text; 259 decimals make n = 260, too long for any field however wide; and
// the minus of -1 under 258 decimals would make 261 characters.
TEST_P(FieldEditUnderMode, TextsBeyondTheScratchAreaAreTooLong) {
    // The text has exactly 260 characters and the field 262, so two blanks come first. This is the
    // longest text that must still work.
    EXPECT_EQ(show(fixedField(1.0, 262, 258, scratch)), "  1." + std::string(258, '0'));
    // The field of 300 would have room for these 261 characters, so the asterisks come from the
    // limit of the scratch area and not from the width.
    EXPECT_EQ(show(fixedField(1.0, 300, 259, scratch)), std::string(300, '*'));
    EXPECT_EQ(show(fixedField(-1.0, 300, 258, scratch)), std::string(300, '*'));
}

TEST_P(FieldEditUnderMode, FixedFieldsOf32BitReals) {
    for (const Fixed32Case& c : kFixed32Cases) {
        // The cap of 7 digits applies before the decimals are filled: 1234567.875 is cut to
        // 1234568, and its two decimals are then written as zeros.
        EXPECT_EQ(show(fixedField(c.value, c.width, c.decimals, scratch)), c.field) << c.why;
    }
}

// One value at every number of decimals: 2.718281828459045 (D is
// 2718281828459045) rounds up, down, on a 5 and finally shows its zero tail;
// 9.9995 (9.9994999999999994, D is 9999499999999999) carries through its 9s
// into a new digit at 0 to 2 decimals, not at 3, and through the tail of 9s
// from 4 on until 15 decimals show D whole.
TEST_P(FieldEditUnderMode, OneValueAtEveryNumberOfDecimals) {
    // The index is the number of decimals. At 14 the last 5 of D is dropped and rounds the 4
    // before it up to 5; at 15 D is shown whole; at 16 a zero follows, since D has no 17th digit.
    const char* const e[] = {"3.",
                             "2.7",
                             "2.72",
                             "2.718",
                             "2.7183",
                             "2.71828",
                             "2.718282",
                             "2.7182818",
                             "2.71828183",
                             "2.718281828",
                             "2.7182818285",
                             "2.71828182846",
                             "2.718281828459",
                             "2.7182818284590",
                             "2.71828182845905",
                             "2.718281828459045",
                             "2.7182818284590450"};
    // At 2 decimals the kept digits 999 are followed by a 9 and carry to 10.00. At 3 the first
    // dropped digit is 4, so 9.999 stays. At 4 the kept 99994 is followed by a 9 and becomes
    // 9.9995.
    const char* const nines[] = {"10.",
                                 "10.0",
                                 "10.00",
                                 "9.999",
                                 "9.9995",
                                 "9.99950",
                                 "9.999500",
                                 "9.9995000",
                                 "9.99950000",
                                 "9.999500000",
                                 "9.9995000000",
                                 "9.99950000000",
                                 "9.999500000000",
                                 "9.9995000000000",
                                 "9.99950000000000",
                                 "9.999499999999999",
                                 "9.9994999999999990"};
    // Both arrays have 17 entries, for 0 to 16 decimals. Raising the bound needs a new entry in
    // each of them.
    for (int d = 0; d <= 16; ++d) {
        // Compares the text without its leading blanks. The longest text here has 18 characters,
        // so a width of 20 keeps asterisks out of the test.
        EXPECT_EQ(std::string(fixedField(0x1.5bf0a8b145769p1, 20, d, scratch).text), e[d]) << "e, d = " << d;
        EXPECT_EQ(std::string(fixedField(0x1.3ffbe76c8b439p3, 20, d, scratch).text), nines[d]) << "9.9995, d = " << d;
    }
}

TEST_P(FieldEditUnderMode, FreeFormNumberTexts) {
    for (const TextCase& c : kFree64Cases) {
        // The size is passed separately because a decimal form does not say which real it came
        // from. It sets the digits shown, 16 here and 7 below, and the length of the exponent,
        // three digits here and two below.
        EXPECT_EQ(freeFormRealText(decimalForm(c.value), RealSize::bits64, scratch), c.text) << c.why;
    }
    for (const TextCase& c : kFree32Cases) {
        const float value = static_cast<float>(c.value);  // every row is a float exactly
        // The decimal form still carries up to 16 digits of the widened float; the cut to 7
        // happens in this call. For 85.32f, 8531999969482422 becomes 8532000 and reads 85.320000.
        EXPECT_EQ(freeFormRealText(decimalForm(value), RealSize::bits32, scratch), c.text) << c.why;
    }
    EXPECT_EQ(integerText(0, scratch), "0");
    EXPECT_EQ(integerText(15, scratch), "15");
    // The most negative value has no positive counterpart in 32 bits, so negating it in that type
    // would overflow.
    EXPECT_EQ(integerText(INT32_MIN, scratch), "-2147483648");
}

// The report's row "   6   30   85.32     .50": I4, I5 and 2F8.2 of 32-bit reals.
TEST_P(FieldEditUnderMode, TheReportRowFromItsFields) {
    // show returns a string of its own, so the row keeps each field when the next call uses the
    // same scratch area.
    std::string row = show(integerField(6, 4, scratch));
    row += show(integerField(30, 5, scratch));
    // The suffix f matters: the literal is a float, so this is a 32-bit field. Its value
    // 85.31999969482421875 rounds to 85.32, five characters after three blanks.
    row += show(fixedField(0x1.5547aep6f, 8, 2, scratch));
    row += show(fixedField(0.5f, 8, 2, scratch));
    EXPECT_EQ(row, "   6   30   85.32     .50");
}

// A negative number of decimals would build its text past the scratch area
// (1.0 under F6.-1000 would put 1000 digits before the point): the process stops
// instead, whichever entry is used.
TEST(FieldEditDeathTest, ANegativeNumberOfDecimalsStopsTheProcess) {
    // A plain test without the fixture, so it runs once, in the default rounding mode, and needs a
    // scratch area of its own.
    FieldScratch scratch;
    // EXPECT_DEATH runs the call in a child process, so this test goes on afterwards. The empty
    // pattern matches whatever is written to the error output; only the end of the process is
    // required.
    EXPECT_DEATH(fixedField(1.0, 6, -1, scratch), "");
    EXPECT_DEATH(fixedField(1.0f, 6, -1000, scratch), "");
    // Reaches the text routine directly, without a field around it, so the check must hold there
    // as well.
    EXPECT_DEATH(fixedText(decimalForm(1.0), RealSize::bits64, -1000, scratch), "");
    // Marks the border: 0 is accepted and yields a text that ends in its point.
    EXPECT_EQ(show(fixedField(1.0, 6, 0, scratch)), "    1.") << "0 decimals is a field like any other";
}

// Seven parameterised tests under four modes make 28 runs. The mode names need no conversion here
// because they already use underscores.
INSTANTIATE_TEST_SUITE_P(EveryRoundingMode, FieldEditUnderMode, ::testing::ValuesIn(kRoundingModes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace textio
