// The chart's numbers: the integer road below its limit and the general
// road beyond it give the text the drawing's rounding asks for, each value
// checked against its exact binary expansion, not against either road.

#include "chart/svg_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Expected texts follow the value the double really holds, not the decimal typed in the source.
// Only a value stored exactly, such as 0.125, can be a true tie and go to the even digit. 1.005 is
// stored just below its tie and gives 1.00, while 0.055 is stored just above and gives 0.06.
TEST(SvgNumber, TheNearestHundredthOfTheExactValueHalfToEven) {
    struct Case {
        double value;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {0.125, "0.12", "exactly half a hundredth: to even, down"},
        {0.375, "0.38", "exactly half: to even, up"},
        {-0.125, "-0.12", "the same below zero"},
        {1.005, "1.00", "1.00499999999999989341858963598497211933135986328125"},
        {1.015, "1.01", "1.0149999999999999023003738329862244427204132080078125"},
        {0.045, "0.04", "0.04499999999999999833466546306226518936455249786376953125"},
        {0.055, "0.06", "0.05500000000000000027755575615628913510590791702270507812"},
        {-0.005, "-0.01", "-0.005000000000000000104083408558608425664715468883514404296875"},
        {-0.0049999, "0.00", "rounds to zero from below: no minus sign"},
        {-0.0, "0.00", "negative zero"},
        {std::numeric_limits<double>::denorm_min(), "0.00", "the least double"},
        {-std::numeric_limits<double>::denorm_min(), "0.00", "and its negative"},
        {99.995, "100.00", "99.9950000000000045474735088646411895751953125"},
        {720.0, "720.00", "a whole number"},
        {1048575.995, "1048575.99", "1048575.994999999995343387126922607421875, just under the limit"},
        {1048576.125, "1048576.12", "at the limit: the general road, half to even"},
        {-3000000.5, "-3000000.50", "far beyond it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chart::svgNumber(c.value), c.text) << c.why;
        // The literal text is checked first, so two roads that agree on a wrong text still fail.
        EXPECT_EQ(chart::svgNumber(c.value), chart::svgNumberByTheGeneralRoad(c.value)) << c.why;
    }
    // One step of the double decides the hundredth: 99.995 is stored just above the tie and gives
    // 100.00 in the table, while its next neighbour towards zero lies just below and gives 99.99.
    EXPECT_EQ(chart::svgNumber(std::nextafter(99.995, 0.0)), "99.99")
        << "99.9949999999999903366187936626374721527099609375";
}

}  // namespace
