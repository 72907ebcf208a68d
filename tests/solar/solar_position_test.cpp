// SolarPosition: the worked examples, the conventions of its results and the
// inputs that sit on the edges of the method.
//
// Expected values: the four-decimal ones were worked out independently of
// this code from the method's steps; the many-digit ones come from a separate
// reference computation of the same steps in another language on the same
// math library, and agree with the four-decimal ones.

#include "solar/solar_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/solar/active_run.h"

namespace {

// Tests of the complete position calculation, from date, clock and site to azimuth, elevation and
// sine of the declination. The tables feed their inputs through one helper, and the fixture keeps
// a run active so that an unexpected report ends the fake process and not the test program. The
// cases go from ordinary sites to the places where the method changes sides or nears a limit: the
// equator, a full turn of the sky, and the zenith and nadir.
struct Inputs {
    double year, dayOfYear, hour, minute, second, hoursToGreenwich, summerTimeHours, latitude, westLongitude;
};

struct Position {
    double azimuth, elevation, sinDeclination;
};

// Keeps the long argument list in one place: nine doubles in a row would be easy to swap
// unnoticed, and here each is passed by its name.
Position positionAt(const Inputs& in) {
    Position out{};
    solar::SolarPosition(in.year, in.dayOfYear, in.hour, in.minute, in.second, in.hoursToGreenwich, in.summerTimeHours,
                         in.latitude, in.westLongitude, out.azimuth, out.elevation, out.sinDeclination);
    return out;
}

using SolarPositionTest = solartest::ActiveRunTest;

struct WorkedExample {
    Inputs in;
    Position fourDecimals;  // tolerance 5e-5: the published rounding
    Position reference;     // tolerance 1e-9
    const char* why;
};

// Azimuths count from south at northern sites and on the equator, from north at southern ones,
// with east positive. The last two rows are one sun seen from either side of the equator, so their
// azimuths add up to 180: 179.0749 + 0.9251. They share the third row's declination because 14 h
// at two hours east of Greenwich is also 12 h Greenwich time.
const WorkedExample kWorkedExamples[] = {
    {{1996, 172, 12, 0, 0, 5, 1, 40, 75},
     {42.7404, 68.9472, 0.3978},
     {42.74042659411295, 68.94720997882067, 0.3977759849560328},
     "sun south-east of a northern site; 42.7405 with the true pi/180"},
    {{1996, 172, 19, 0, 0, 5, 1, 40, 75},
     {-108.1263, 15.1245, 0.3978},
     {-108.1262830803447, 15.124507148886172, 0.3977851059356357},
     "north of west: the reflection of a negative arc sine"},
    {{1996, 172, 14, 0, 0, -2, 0, -33.9, -18.4},
     {-19.1406, 30.1593, 0.3978},
     {-19.140620324039403, 30.159285678283673, 0.39776655846681347},
     "southern site: measured from north, 19.14 degrees west of it"},
    {{1979, 1, 0, 0, 0, 0, 0, 51.5, 0},
     {-178.4679, -61.5607, -0.3918},
     {-178.4678528129034, -61.5607344012857, -0.3918126335555153},
     "a year before 1980, the sun below the horizon"},
    {{1996, 172, 12, 0, 0, 0, 0, 0.0000001, 0},
     {179.0749, 66.5581, 0.3978},
     {179.0749160119231, 66.5581332002401, 0.39776655846681347},
     "just north of the equator: from south; 179.0748 with the true constants"},
    {{1996, 172, 12, 0, 0, 0, 0, -0.0000001, 0},
     {0.9251, 66.5581, 0.3978},
     {0.9250839880768982, 66.5581330002662, 0.39776655846681347},
     "just south of it: from north, the same sun; 0.9252 with the true constants"},
};

TEST_F(SolarPositionTest, GivesTheWorkedExamples) {
    for (const WorkedExample& c : kWorkedExamples) {
        const Position p = positionAt(c.in);
        // The tolerance is half a unit of the fourth decimal, the most that rounding can take
        // away. These values and the finer ones below were obtained separately, so each set guards
        // against a mistake in the other.
        EXPECT_NEAR(p.azimuth, c.fourDecimals.azimuth, 5e-5) << c.why;
        EXPECT_NEAR(p.elevation, c.fourDecimals.elevation, 5e-5) << c.why;
        EXPECT_NEAR(p.sinDeclination, c.fourDecimals.sinDeclination, 5e-5) << c.why;
        EXPECT_NEAR(p.azimuth, c.reference.azimuth, 1e-9) << c.why;
        EXPECT_NEAR(p.elevation, c.reference.elevation, 1e-9) << c.why;
        EXPECT_NEAR(p.sinDeclination, c.reference.sinDeclination, 1e-9) << c.why;
    }
}

struct EquatorCase {
    Inputs in;
    double azimuth;  // tolerance 1e-9
    const char* why;
};

// The June azimuths on the two sides add up to 180 and the December ones to -180. At a latitude of
// 1e-310 degrees the declination's sine divided by the latitude's would be about 2e311, which no
// double can hold.
const EquatorCase kEquatorCases[] = {
    {{1996, 172, 12, 0, 0, 0, 0, 0.0, 0}, 179.0749160119231, "June on the equator: the northern convention, sun north"},
    {{1996, 172, 12, 0, 0, 0, 0, -0.0, 0}, 179.0749160119231, "negative zero is the equator too"},
    {{1996, 355, 12, 0, 0, 0, 0, 0.0, 0}, -1.2796853518742006, "December on the equator: sun south, from south"},
    {{1996, 355, 12, 0, 0, 0, 0, 1e-7, 0}, -1.2796853518742006, "the same just north of it"},
    {{1996, 355, 12, 0, 0, 0, 0, -1e-7, 0}, -178.7203146481258, "just south of it: from north"},
    {{1996, 172, 12, 0, 0, 0, 0, 1e-310, 0}, 179.0749160119231, "a subnormal latitude: the quotient would overflow"},
    {{1996, 172, 12, 0, 0, 0, 0, -1e-310, 0}, 0.9250839880768982, "its southern twin"},
};

TEST_F(SolarPositionTest, TurnsTheAzimuthOverAtTheEquator) {
    for (const EquatorCase& c : kEquatorCases) {
        // The value is checked inside the action. A report would skip that check, so the test of
        // the outcome below is what catches it.
        const solartest::RunOutcome outcome =
            outcomeOf([&] { EXPECT_NEAR(positionAt(c.in).azimuth, c.azimuth, 1e-9) << c.why; });
        EXPECT_FALSE(outcome.ended) << c.why << ": " << outcome.errors;
    }
}

struct SamePosition {
    Inputs first, second;
    double tolerance;
    const char* why;
};

// The 32-bit degree factor is slightly too small: by it a full turn measures 4 times
// 90.00000069717301, about 360.0000028 degrees. A step of 360 degrees therefore misses a full turn
// by about 2.8e-6 degrees, which the tolerance of 1e-4 allows for.
const SamePosition kSamePositions[] = {
    {{1996, 100, 25, 0, 0, 5, 1, 40, 75},
     {1996, 101, 1, 0, 0, 5, 1, 40, 75},
     1e-4,
     "the clock is not reduced to one day; 24 h turn the sky by 360 times the 32-bit factor"},
    {{1995, 366, 10, 30, 0, 5, 0, 40, 75},
     {1996, 1, 10, 30, 0, 5, 0, 40, 75},
     1e-9,
     "day 366 of a common year: the same day count, the sidereal angle a full turn apart"},
    {{1996, 172, 12, 0, 0, 5, 1, 40, 75},
     {1996, 172, 12, 0, 0, 5, 1, 40, 75 + 360},
     1e-4,
     "a longitude a full turn away: the wrap is only once, the sine and cosine do the rest"},
};

TEST_F(SolarPositionTest, GivesTheSamePositionForTheSameInstant) {
    for (const SamePosition& c : kSamePositions) {
        const Position a = positionAt(c.first);
        const Position b = positionAt(c.second);
        EXPECT_NEAR(a.azimuth, b.azimuth, c.tolerance) << c.why;
        EXPECT_NEAR(a.elevation, b.elevation, c.tolerance) << c.why;
        // The declination depends on the instant and not on the site, so the looser tolerance of
        // the angles is not needed here.
        EXPECT_NEAR(a.sinDeclination, b.sinDeclination, 1e-12) << c.why;
    }
}

TEST_F(SolarPositionTest, LeavesItsInputsAloneAndIgnoresItsOutputsOnEntry) {
    const Inputs given{1996, 172, 19, 0, 0, 5, 1, 40, 75};
    Inputs in = given;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // If an output were read before it was written, the NaN would spread into the results or cause
    // a report.
    Position out{nan, nan, nan};
    solar::SolarPosition(in.year, in.dayOfYear, in.hour, in.minute, in.second, in.hoursToGreenwich, in.summerTimeHours,
                         in.latitude, in.westLongitude, out.azimuth, out.elevation, out.sinDeclination);
    // Comparing bytes also shows a change from 0 to -0, which == would miss. The struct holds
    // nothing but doubles, so there is no padding to upset the comparison.
    EXPECT_EQ(std::memcmp(&in, &given, sizeof in), 0);
    // The expected numbers are the reference row of the 19 h worked example, which has the same
    // inputs.
    EXPECT_NEAR(out.azimuth, -108.1262830803447, 1e-9);
    EXPECT_NEAR(out.elevation, 15.124507148886172, 1e-9);
    EXPECT_NEAR(out.sinDeclination, 0.3977851059356357, 1e-9);
}

// Inputs found by a search in the reference computation: the hour
// difference within 1e-13 radians of 0 or pi and the latitude equal to the
// declination's (or its negative), where the elevation's arc-sine argument
// rounds to 1 + 2^-52 or -(1 + 2^-52). Without the limit the arc sine would
// report a domain failure.
struct OverheadCase {
    Inputs in;
    Position reference;  // tolerance 1e-9
    const char* why;
};

// This is not 90 because the 32-bit factor is a little below pi / 180, so dividing by it gives a
// little more.
const double kRightAngleDegrees = 90.00000069717301;  // asin(1) divided by the 32-bit degree factor

// The first azimuth is a reflected one: an arc sine of -1 gives -90.000000697, adding 360 gives
// 269.999999303, and 180 minus that is -89.999999303. The second is an arc sine of 1 left as it
// is.
const OverheadCase kOverheadCases[] = {
    {{1996, 102, 0, 0, 0, 0, 0, 8.341833429080491, 179.72391530675947},
     {-89.999999302827, kRightAngleDegrees, 0.14507864487134847},
     "the sun at the zenith"},
    {{1996, 1, 8, 0, 0, 0, 0, 23.04926575967174, 119.19299953895893},
     {90.00000069717301, -kRightAngleDegrees, -0.39152247691808345},
     "the sun at the nadir"},
};

TEST_F(SolarPositionTest, PutsTheSunAtTheZenithOrNadirWhenRoundingPassesThem) {
    for (const OverheadCase& c : kOverheadCases) {
        Position p{};
        const solartest::RunOutcome outcome = outcomeOf([&] { p = positionAt(c.in); });
        // Stops the test here because after a report p still holds zeros, and the checks below
        // would only add misleading failures.
        ASSERT_FALSE(outcome.ended) << c.why << ": " << outcome.errors;
        // Exact equality is meant: once the sine is limited to 1 or -1, the elevation is exactly
        // the right angle defined above, and a sine one step short of the limit would show.
        EXPECT_EQ(p.elevation, c.reference.elevation) << c.why;
        EXPECT_NEAR(p.azimuth, c.reference.azimuth, 1e-9) << c.why;
        EXPECT_NEAR(p.sinDeclination, c.reference.sinDeclination, 1e-12) << c.why;
    }
}

}  // namespace
