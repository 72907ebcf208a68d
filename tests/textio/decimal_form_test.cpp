// The decimal form of a real: 16 digits rounded half up on the exact binary
// value. Inputs are written as hex-float literals so that each row means the
// binary value it claims; the exact decimal expansion of each is in the row's
// comment, and D and p follow from it by hand (the 17th digit decides).

#include "textio/decimal_form.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <ostream>
#include <string>

namespace textio {
namespace {

// The stored digits are numeric values from 0 to 9, so '0' is added to each to make it printable.
// Entries at digitCount and beyond are not read, so nothing is claimed about what they hold.
std::string digitsOf(const DecimalForm& form) {
    std::string text;
    for (int i = 0; i < form.digitCount; ++i) text += static_cast<char>('0' + form.digits[static_cast<std::size_t>(i)]);
    return text;
}

struct FormCase {
    const char* why;
    double value;
    const char* digits;
    // The exponent counts from a point placed before the first digit. 2^54 has 17 digits before
    // its point, so the exponent is 17 although 16 digits are kept; 2^-24 is 0.596...e-7, so it is
    // -7.
    int exponent;
    // False for -0.0 as well, since a zero is expected without a sign.
    bool negative;
};

// clang-format off
const FormCase kDoubleCases[] = {
    {"zero",                                   0.0,                     "0", 0, false},
    {"negative zero has no minus",             -0.0,                    "0", 0, false},
    {"a half, exact",                          0x1p-1,                  "5", 0, false},
    {"one",                                    0x1p0,                   "1", 1, false},
    {"one ulp above 1 (1.00000000000000022): digit 17 is 2",
                                               0x1.0000000000001p0,     "1", 1, false},
    {"three ulps above 1 (1.00000000000000066): digit 17 is 6, up",
                                               0x1.0000000000003p0,     "1000000000000001", 1, false},
    {"2^53-1 = 9007199254740991, exactly 16 digits",
                                               0x1.fffffffffffffp52,    "9007199254740991", 16, false},
    {"2^54 = 18014398509481984: digit 17 is 4, down",
                                               0x1p54,                  "1801439850948198", 17, false},
    {"2^54+4 = 18014398509481988: digit 17 is 8, up",
                                               0x1.0000000000001p54,    "1801439850948199", 17, false},
    {"1234567890123456.5, an exact tie at digit 17, goes up",
                                               0x1.18b54f22aeb02p50,    "1234567890123457", 16, false},
    {"1234567890123456.25: digit 17 is 2",     0x1.18b54f22aeb01p50,    "1234567890123456", 16, false},
    {"1234567890123456.75: digit 17 is 7",     0x1.18b54f22aeb03p50,    "1234567890123457", 16, false},
    {"-1234567890123456.5: the tie goes away from zero",
                                               -0x1.18b54f22aeb02p50,   "1234567890123457", 16, true},
    {"2^-24 = 5.9604644775390625e-8, an exact tie at digit 17",
                                               0x1p-24,                 "5960464477539063", -7, false},
    {"just below 2^-24 (5.9604644775390618383e-8): 16 digits end 061, digit 17 is 8, up to 062",
                                               0x1.fffffffffffffp-25,   "5960464477539062", -7, false},
    {"just above 2^-24 (5.9604644775390638235e-8): 063, digit 17 is 8, up to 064",
                                               0x1.0000000000001p-24,   "5960464477539064", -7, false},
    {"0.1 (0.10000000000000000555): trailing zeros go",
                                               0x1.999999999999ap-4,    "1", 0, false},
    {"0.145 is really 0.14499999999999999000",  0x1.28f5c28f5c28fp-3,    "145", 0, false},
    {"1e23 is really 99999999999999991611392", 0x1.52d02c7e14af6p76,    "9999999999999999", 23, false},
    {"1e24 is really 999999999999999983222784: sixteen 9s and 8, the carry leaves the first digit",
                                               0x1.a784379d99db4p79,    "1", 25, false},
    {"1e-7 is really 9.99999999999999954748e-8: the carry raises p",
                                               0x1.ad7f29abcaf48p-24,   "1", -6, false},
    {"807.60743001482614999986...: digit 17 is 4 and then 9s; rounded to 20 digits it would read 5",
                                               0x1.93cdc0444824cp9,     "8076074300148261", 3, false},
    {"208.94853024950594999609...: the same, a second value",
                                               0x1.a1e5a5c1c1ca2p7,     "2089485302495059", 3, false},
    {"784.83958545338362000620...: digits 18 to 20 are 000",
                                               0x1.886b7789403d7p9,     "7848395854533836", 3, false},
    // Beyond 2^64 and below 2^-8 the digits come from std::to_chars: the
    // same traps there, and values whose probe ends in zeros.
    {"22374089916721294999552: digit 17 is 4, then 9999 and 5; a 20-digit probe carries",
                                               0x1.2f39b7d30ff18p74,    "2237408991672129", 23, false},
    {"0.000667360637787529149995979...: the same trap below 2^-8",
                                               0x1.5de3a0e956d39p-11,   "6673606377875291", -3, false},
    {"2.83137793647285650007646e-9: digits 18 to 20 are 000, the exact expansion confirms the 5",
                                               0x1.8524413d42013p-29,   "2831377936472857", -8, false},
    {"2e19: 20 digits, the probe is the exact value",
                                               0x1.158e460913dp64,      "2", 20, false},
    {"1e22: 23 digits, the probe's zeros need the exact expansion to be trusted",
                                               0x1.0f0cf064dd592p73,    "1", 23, false},
    {"smallest subnormal 4.94065645841246544e-324",
                                               0x0.0000000000001p-1022, "4940656458412465", -323, false},
    {"largest subnormal 2.22507385850720088e-308 (767 significant digits)",
                                               0x0.fffffffffffffp-1022, "2225073858507201", -307, false},
    {"largest double 1.79769313486231570815e308",
                                               DBL_MAX,                 "1797693134862316", 309, false},
    {"-97.25, exact",                          -0x1.85p6,               "9725", 2, true},
};

// The rows hold doubles so that both tables share one struct. A float widens to double exactly, so
// the cast back to float in the tests returns the very value written here.
const FormCase kFloatCases[] = {
    {"0.1f widened is 0.100000001490116119384765625, not 0.1",
                                               static_cast<double>(0x1.99999ap-4f), "1000000014901161", 0, false},
    {"85.32f widened is 85.31999969482421875: digit 17 is 8",
                                               static_cast<double>(0x1.5547aep6f), "8531999969482422", 2, false},
    {"2^24-1 = 16777215",                      static_cast<double>(0x1.fffffep23f), "16777215", 8, false},
    {"smallest normal float 1.17549435082228750797e-38: digit 17 is 5, not a tie, up",
                                               static_cast<double>(FLT_MIN),        "1175494350822288", -37, false},
    {"smallest subnormal float 1.40129846432481707092e-45",
                                               static_cast<double>(0x1p-149f),      "1401298464324817", -44, false},
};
// clang-format on

void expectForm(const FormCase& c, const DecimalForm& form) {
    // Non-fatal checks let the remaining rows run after a mismatch, and the row's reason
    // identifies it in the output.
    EXPECT_EQ(digitsOf(form), c.digits) << c.why;
    // The digits alone cannot tell magnitudes apart: 1, 0.1 and 1e24 all have the digits "1", with
    // exponents 1, 0 and 25.
    EXPECT_EQ(form.exponent, c.exponent) << c.why;
    EXPECT_EQ(form.negative, c.negative) << c.why;
}

// Pairs a <cfenv> rounding constant, as std::fesetround takes it, with a name for the test output.
struct RoundingMode {
    int mode;
    const char* name;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RoundingMode. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const RoundingMode& mode, std::ostream* out) { *out << mode.name; }
// The names contain spaces, which the name generator at the instantiation has to replace before
// they can be part of a test name.
const RoundingMode kRoundingModes[] = {
    {FE_TONEAREST, "to nearest"}, {FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward zero"}};

// Runs each test body under one rounding mode. The mode is state of the thread rather than of the
// fixture, so it must be set before the body and put back afterwards.
class DecimalFormUnderMode : public ::testing::TestWithParam<RoundingMode> {
protected:
    // std::fesetround returns 0 on success. A fatal failure in SetUp makes GoogleTest skip the
    // body, so the rows are not checked under a mode that was not really set.
    void SetUp() override { ASSERT_EQ(std::fesetround(GetParam().mode), 0); }
    // Runs after a failed body too, so later tests on this thread do not inherit a directed
    // rounding mode.
    void TearDown() override { std::fesetround(FE_TONEAREST); }
};

// The expected digits are the same in all four modes. The tie 1234567890123456.5 must end in 457
// even under FE_DOWNWARD, so a conversion that leaned on the current mode would fail here.
TEST_P(DecimalFormUnderMode, DoublesRoundHalfUpOnTheExactValue) {
    for (const FormCase& c : kDoubleCases) expectForm(c, decimalForm(c.value));
}

// The expected digits are those of the widened binary value, not of the shortest decimal that
// reads back as the float: 0.1f gives 1000000014901161 and not 1.
TEST_P(DecimalFormUnderMode, FloatsAreWidenedExactlyFirst) {
    for (const FormCase& c : kFloatCases) expectForm(c, decimalForm(static_cast<float>(c.value)));
}

// Two parameterised tests under four modes make eight test runs. The lambda names them by mode in
// place of a bare index.
INSTANTIATE_TEST_SUITE_P(EveryRoundingMode, DecimalFormUnderMode, ::testing::ValuesIn(kRoundingModes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // GoogleTest accepts only letters, digits and underscores in a
                                 // parameter name, so "toward zero" becomes "toward_zero".
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

// The computation's faults are found later from the exception flags, so a
// conversion must neither raise a fault nor clear one already raised.
TEST(DecimalForm, LeavesTheFaultFlagsAlone) {
    // Inexact and underflow are left out on purpose of the mask, so a conversion may raise those
    // two and still pass.
    constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    // The flags are sticky: one left by earlier arithmetic would otherwise be blamed on the
    // conversions.
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const FormCase& c : kDoubleCases) decimalForm(c.value);
    for (const FormCase& c : kFloatCases) decimalForm(static_cast<float>(c.value));
    // One check covers both loops, so a failure says that some conversion raised a fault but not
    // which row did.
    EXPECT_EQ(std::fetestexcept(kFaults), 0);

    // The second half tests the opposite error: a conversion that cleared the flags, or put back
    // an empty set of them, would pass the check above and fail here.
    std::feraiseexcept(FE_DIVBYZERO);
    // This is the table's value whose 17th digit is a 4 followed by 9s, where rounding to 20
    // digits first would give the wrong answer.
    decimalForm(0x1.93cdc0444824cp9);
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    // Removes the flag raised on purpose, so that it does not reach later tests on this thread.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace textio
