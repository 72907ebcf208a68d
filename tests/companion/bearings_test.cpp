// Bearings: the reduction into one turn and the short way round, with its
// rule at exactly half a turn.

#include "companion/bearings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The second argument is the length of the turn, 360 when left out. The integer calls below the
// table pass 36000, so the same reduction serves angles kept in hundredths of a degree.
TEST(Bearings, ReducedIntoOneTurnFromZeroUpToButNotIncluding360) {
    struct Case {
        double degrees;
        double within;
        const char* why;
    };
    // The smallest step below 0 there is. A reduction that adds 360 to every negative remainder
    // would give 360.0 here, outside the range, since the sum rounds.
    const double justBelowZero = -std::numeric_limits<double>::denorm_min();
    const Case cases[] = {
        {0.0, 0.0, "north"},
        {359.99, 359.99, "within the turn: unchanged"},
        {360.0, 0.0, "a whole turn is north"},
        {720.0, 0.0, "two turns"},
        {450.5, 90.5, "past a turn"},
        {-90.0, 270.0, "west, counted back from north"},
        {-360.0, 0.0, "a whole turn back"},
        {justBelowZero, 0.0, "so little below 0 that 360 less it rounds to 360: north, not 360"},
    };
    for (const Case& c : cases) {
        const double within = companion::withinOneTurn(c.degrees);
        // Compared exactly: 450.5 less 360 is 90.5 with no rounding. A result of -0.0 passes as
        // well, being equal to 0.0.
        EXPECT_EQ(within, c.within) << c.why;
        EXPECT_GE(within, 0.0) << c.why;
        EXPECT_LT(within, 360.0) << c.why;
    }
    EXPECT_EQ(companion::withinOneTurn(36000, 36000), 0) << "hundredths: 360.00 is 0.00";
    EXPECT_EQ(companion::withinOneTurn(-4500, 36000), 31500) << "hundredths: -45.00 is 315.00";
    EXPECT_EQ(companion::withinOneTurn(18000 - 27000, 36000), 27000) << "a southern az of 270.00 is west";
}

TEST(Bearings, TheShortWayRoundLiesWithinHalfATurnEitherWayAndExactlyHalfIsClockwise) {
    struct Case {
        double from;
        double to;
        double turn;
        const char* why;
    };
    const Case cases[] = {
        {350.0, 10.0, 20.0, "across north, clockwise"},
        {10.0, 350.0, -20.0, "across north, back"},
        {90.0, 270.0, 180.0, "half a turn from east: clockwise, through south"},
        {270.0, 90.0, 180.0, "half a turn from west: clockwise too, through north"},
        {0.0, 180.0, 180.0, "north to south: through east"},
        {180.0, 0.0, 180.0, "south to north: through west"},
        {100.0, 279.99, 179.99, "just short of half a turn"},
        {100.0, 280.01, -179.99, "just past it: the other way"},
        {45.0, 45.0, 0.0, "no turn"},
        {0.0, 720.0, 0.0, "whole turns are none"},
    };
    for (const Case& c : cases) {
        const double turn = companion::shortTurn(c.from, c.to);
        EXPECT_NEAR(turn, c.turn, 1e-9) << c.why;
        // Open at -180 and closed at 180, so that half a turn has one answer and not two.
        EXPECT_GT(turn, -180.0) << c.why;
        EXPECT_LE(turn, 180.0) << c.why;
        // From 350 to 10 the turn is 20, and 370 reduces to 10. Both sides are reduced because the
        // sum may leave the turn, as may the target itself (720).
        EXPECT_NEAR(companion::withinOneTurn(c.from + turn), companion::withinOneTurn(c.to), 1e-9)
            << c.why << ": the turn reaches the bearing";
    }
}

}  // namespace
