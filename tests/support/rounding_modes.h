#pragma once
// The four rounding modes of the floating-point unit, for tests that show a
// result does not depend on the mode: a fixture runs each test under one.

#include <gtest/gtest.h>

#include <cfenv>
#include <ostream>
#include <string>

namespace testsupport {

struct RoundingMode {
    int mode;
    const char* name;  // letters and underscores: a test name may end in it
};
inline void PrintTo(const RoundingMode& mode, std::ostream* out) { *out << mode.name; }

inline constexpr RoundingMode kRoundingModes[] = {
    {FE_TONEAREST, "to_nearest"}, {FE_UPWARD, "upward"}, {FE_DOWNWARD, "downward"}, {FE_TOWARDZERO, "toward_zero"}};

// Sets the test's mode before it runs and rounds to nearest again after.
class UnderRoundingMode : public ::testing::TestWithParam<RoundingMode> {
protected:
    void SetUp() override { ASSERT_EQ(std::fesetround(GetParam().mode), 0); }
    void TearDown() override { std::fesetround(FE_TONEAREST); }
};

// The test name suffix of a mode.
inline std::string roundingModeName(const ::testing::TestParamInfo<RoundingMode>& info) { return info.param.name; }

}  // namespace testsupport
