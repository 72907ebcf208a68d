// The short road to the Fw.d text of a 32-bit real. Its examples are worked
// by hand from each float's exact binary value (given in the row); a dense
// sample of every d it serves compares it with the general road, which the
// field differential test in turn holds against an independent reference.
// tools/float_fixed_proof makes the same comparison over every 32-bit real.

#include "textio/float_fixed_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "tests/support/build_speed.h"
#include "tests/support/rounding_modes.h"
#include "textio/decimal_form.h"
#include "textio/field_edit.h"

namespace textio {
namespace {

// One bit pattern in this many, from zero to the road's bound, at every d.
constexpr std::uint32_t kSampleStride = testsupport::kSlowBuild ? 65521 : 4093;

std::optional<std::string> shortRoad(float value, int decimals) {
    FieldScratch scratch;
    const auto text = floatFixedText(value, decimals, scratch);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::string generalRoad(float value, int decimals) {
    FieldScratch scratch;
    return std::string(fixedText(decimalForm(value), RealSize::bits32, decimals, scratch));
}

struct Case {
    const char* why;
    float value;
    int decimals;
    const char* text;  // null: the road declines
};

// clang-format off
const Case kCases[] = {
    {"85.32f is 85.31999969482421875: 8531.99997 rounds up", 0x1.5547aep6f,  2, "85.32"},
    {"0.125f, an exact tie: 12.5 rounds away from zero",     0x1p-3f,        2, ".13"},
    {"0.145f is 0.14499999582767486572: 14.4999996 rounds down",
                                                             0x1.28f5c2p-3f, 2, ".14"},
    {"-0.004f is -0.0040000001899898052: rounds to zero, loses its minus",
                                                             -0x1.0624dep-8f, 2, ".00"},
    {"-0.006f is -0.0060000000521540642: -0.6 rounds away from zero",
                                                             -0x1.89374cp-8f, 2, "-.01"},
    {"99.995f is 99.99500274658203125: the carry adds a digit", 0x1.8ffae2p6f, 2, "100.00"},
    {"0.3f under no decimals: a lone 0",                     0x1.333334p-2f, 0, "0."},
    {"2.5f, a tie under no decimals",                        2.5f,           0, "3."},
    {"zero",                                                 0.0f,           2, ".00"},
    {"negative zero has no minus",                           -0.0f,          2, ".00"},
    {"negative zero under no decimals",                      -0.0f,          0, "0."},
    {"the smallest subnormal scales far below one half",     0x1p-149f,      7, ".0000000"},
    {"-0.25f at the most decimals served",                   -0.25f,         7, "-.2500000"},
    {"9999999 is the largest whole number served",           9999999.0f,     0, "9999999."},
    {"2^23, where floats become whole numbers",              0x1p23f,        0, "8388608."},
    {"99999.99f is 99999.9921875: 9999999.22, seven digits", 0x1.869ffep16f, 2, "99999.99"},
    {"2^23 at one decimal: 83886080 is beyond the bound",    0x1p23f,        1, nullptr},
    {"10^7 at no decimals: beyond the bound",                1e7f,           0, nullptr},
    {"123456.7890625 at 2 decimals: 8 digits, the 7-digit cap decides",
                                                             0x1.e240cap16f, 2, nullptr},
    {"2^24 is beyond the bound at any d",                    0x1p24f,        0, nullptr},
    {"8 decimals are not served",                            0.03125f,       8, nullptr},
    {"negative decimals are not served",                     1.0f,           -1, nullptr},
    {"infinity",                                             INFINITY,       2, nullptr},
    {"NaN",                                                  NAN,            2, nullptr},
};
// clang-format on

using FloatFixedTextUnderMode = testsupport::UnderRoundingMode;

TEST_P(FloatFixedTextUnderMode, WorkedExamples) {
    for (const Case& c : kCases) {
        const std::optional<std::string> got = shortRoad(c.value, c.decimals);
        if (c.text == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.why << ": gave \"" << got.value_or("") << "\"";
        } else {
            EXPECT_EQ(got.value_or("(declined)"), c.text) << c.why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoundingMode, FloatFixedTextUnderMode, ::testing::ValuesIn(testsupport::kRoundingModes),
                         testsupport::roundingModeName);

// Where the road serves, it gives the general road's text.
void expectSameAsGeneral(float value, int decimals, long& served) {
    const std::optional<std::string> got = shortRoad(value, decimals);
    if (!got) return;
    ++served;
    EXPECT_EQ(*got, generalRoad(value, decimals)) << std::hexfloat << value << " at d = " << decimals;
}

TEST(FloatFixedText, MatchesTheGeneralRoadOverADenseSample) {
    for (int d = 0; d <= kFloatFixedMostDecimals; ++d) {
        const float bound = std::ldexp(1.0f, 24);  // past every bound; the road declines above its own
        const std::uint32_t last = std::bit_cast<std::uint32_t>(bound);
        long served = 0;
        for (std::uint32_t bits = static_cast<std::uint32_t>(d); bits < last; bits += kSampleStride) {
            expectSameAsGeneral(std::bit_cast<float>(bits), d, served);
            expectSameAsGeneral(-std::bit_cast<float>(bits), d, served);
            if (::testing::Test::HasFailure()) return;
        }
        // Floats below the bound 10^(7 - d) are more than three quarters of the sample.
        EXPECT_GT(served, 2 * static_cast<long>(last / kSampleStride) * 3 / 4) << "d = " << d;
    }
}

// The finest fractions are those of the smallest values: every float within
// 64 steps of each tie (q + 1/2) / 100 below one, at 2 decimals as the report.
TEST(FloatFixedText, MatchesTheGeneralRoadAroundEveryTieBelowOne) {
    long served = 0;
    for (int q = 0; q < 100; ++q) {
        const float tie = (static_cast<float>(q) + 0.5f) / 100.0f;
        const auto middle = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(tie));
        for (std::int64_t bits = middle - 64; bits <= middle + 64; ++bits) {
            const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            expectSameAsGeneral(value, 2, served);
            expectSameAsGeneral(-value, 2, served);
        }
    }
    EXPECT_GT(served, 0);
}

}  // namespace
}  // namespace textio
