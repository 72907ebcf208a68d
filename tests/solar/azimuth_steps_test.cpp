// The steps that shape the azimuth: the limits of the two sines that rounding
// can push past 1, and the quadrant rule. Values are chosen by hand around
// the 32-bit rounding of numbers next to 1 (spacing 2^-24 below 1) and around
// the signs the quadrant rule depends on.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "solar/quadrant_rule.h"
#include "solar/sine_limits.h"

namespace {

// Table-driven tests of four small functions: two that limit a sine and two that decide on and
// carry out the reflection of an azimuth. Each table pairs inputs with an exact expected result
// and a reason, which is printed when the case fails. The loops for the azimuth sine and the
// reflection decision also watch the floating-point flags, because a right answer reached through
// an invalid operation, a division by zero or an overflow counts as a failure there.
struct SineCase {
    double numerator;     // sin h cos delta
    double cosElevation;  // cos e
    float q;              // exact
    const char* why;
};

// Half the 32-bit spacing below 1 is 2^-25, about 2.98e-8. So 1 - 2e-8 rounds up to 1, while 1 -
// 3e-8 rounds down to 1 - 2^-24.
const SineCase kAzimuthSineCases[] = {
    {1.0 - 2e-8, 1.0, 1.0f, "below 1, so not limited, but it rounds to exactly 1 in 32 bits"},
    {-(1.0 - 2e-8), 1.0, -1.0f, "its negative"},
    {1.0 - 0x1p-25, 1.0, 1.0f, "half-way between 1 - 2^-24 and 1: ties go to the even 1"},
    {1.0 - 3e-8, 1.0, 1.0f - 0x1p-24f, "just past half-way: the largest 32-bit real below 1"},
    {0.5, 0.5, 1.0f, "a quotient of exactly 1"},
    {0.6, 0.5, 1.0f, "a quotient above 1 is limited to 1"},
    {-0.6, 0.5, -1.0f, "and below -1 to -1"},
    {1e-3, 1e-18, 1.0f, "the sun next to the zenith: a huge quotient is limited"},
    {0.3, 0.0, 0.0f, "cos e zero: the sun exactly overhead, taken as 0"},
    {0.0, 0.0, 0.0f, "both zero: no invalid 0 / 0"},
    {0.1, 1.0, 0.1f, "an ordinary value, rounded to 32 bits"},
};

TEST(AzimuthSine, RoundsThroughThirtyTwoBitsAndLimitsToOne) {
    for (const SineCase& c : kAzimuthSineCases) {
        // The flags are sticky, so one left by an earlier case would be blamed on this one.
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(solar::azimuthSine(c.numerator, c.cosElevation), c.q) << c.why;
        // The rows with cos e zero would set a flag here if the division were carried out. Inexact
        // is not tested, since ordinary rounding raises it.
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.why;
    }
}

struct LimitCase {
    double sine;
    double limited;  // exact
    const char* why;
};

const LimitCase kElevationLimitCases[] = {
    {1.0 + 0x1p-52, 1.0, "rounding past the zenith"},
    {-1.0 - 0x1p-52, -1.0, "rounding past the nadir"},
    {1.0, 1.0, "exactly 1 is kept"},
    {1.0 - 0x1p-53, 1.0 - 0x1p-53, "just below 1 is kept"},
    {-0.25, -0.25, "inside the range"},
};

TEST(ElevationSine, IsLimitedToTheRangeOfASine) {
    for (const LimitCase& c : kElevationLimitCases) {
        EXPECT_EQ(solar::limitedElevationSine(c.sine), c.limited) << c.why;
    }
    // A NaN must come through and not be turned into a limit. It needs its own test because a NaN
    // never equals itself, so the table's comparison could not pass.
    EXPECT_TRUE(std::isnan(solar::limitedElevationSine(std::nan(""))));
}

struct QuadrantCase {
    double sinDeclination, sinLatitude, sinElevation;
    bool reflected;
    const char* why;
};

// The rows fit one rule: reflect when sin delta / sin latitude is greater than sin e. For the
// first two, 0.39 / 0.64 is about 0.61, which is below 0.93 (kept) and above 0.26 (reflected). On
// the equator the quotient counts as infinite with the sign of the declination.
const QuadrantCase kQuadrantCases[] = {
    {0.39, 0.64, 0.93, false, "northern site, high noon sun: in the southern half, kept"},
    {0.39, 0.64, 0.26, true, "northern site, low summer evening sun: in the northern half, reflected"},
    {0.39, 0.64, 0.39 / 0.64, false, "the test is strict: equality keeps"},
    {-0.39, 0.78, -0.88, true, "northern site, midnight sun of winter far below: northern half"},
    {0.39, -0.56, 0.50, false, "southern site: the quotient is negative, below a positive sin e"},
    {0.39, -0.56, -0.80, true, "southern site, sun deep below: the flipped sense reflects"},
    {-0.39, -0.56, 0.50, true, "southern site, summer morning: sun in the southern half, quotient 0.70 above 0.50"},
    {0.39, 0.0, 0.9, true, "equator, sun north of it: the northern limit"},
    {0.39, -0.0, -0.9, true, "negative zero is the equator too"},
    {-0.39, 0.0, 0.9, false, "equator, sun south of it"},
    {0.0, 0.0, 0.5, false, "equator, sun on the celestial equator: both branches agree there"},
    {0.39, 1e-310, 0.9, true, "quotient beyond every real: the signs decide"},
    {0.39, -1e-310, -0.9, false, "its southern twin"},
    {-0.39, 1e-310, -0.9, false, "north, sun south"},
    {1e-309, 1e-310, 0.95, true, "tiny over tiny is an ordinary quotient, 10"},
    {0.0, 1e-310, -0.1, true, "a zero quotient against a negative sin e"},
};

TEST(QuadrantRule, ReflectsWhenTheSunIsInTheFarHalfOfTheSky) {
    for (const QuadrantCase& c : kQuadrantCases) {
        std::feclearexcept(FE_ALL_EXCEPT);
        EXPECT_EQ(solar::azimuthIsReflected(c.sinDeclination, c.sinLatitude, c.sinElevation), c.reflected) << c.why;
        // The quotient 0.39 / 1e-310 would be 3.9e309, beyond the largest double, so those rows
        // must be decided without raising overflow.
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << c.why;
    }
}

struct ReflectionCase {
    double azimuth, reflected;  // exact
    const char* why;
};

// A negative azimuth first gains 360, then the result is 180 minus that: -30 becomes 330 and then
// -150.
const ReflectionCase kReflectionCases[] = {
    {30.0, 150.0, "east of the meridian"},
    {-30.0, -150.0, "west of it: 330, then 180 - 330"},
    {90.0, 90.0, "due east stays east"},
    {-90.0, -90.0, "due west stays west"},
    {0.0, 180.0, "on the meridian: the far side"},
    {-0.0, 180.0, "negative zero is not below zero: 180, never -180"},
    {-1e-300, -180.0, "a negative A that vanishes beside 360 rounds to -180"},
};

TEST(QuadrantRule, ReflectsAnAzimuthIntoTheOtherHalf) {
    for (const ReflectionCase& c : kReflectionCases) {
        EXPECT_EQ(solar::reflectedAzimuth(c.azimuth), c.reflected) << c.why;
    }
}

}  // namespace
