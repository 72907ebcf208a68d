// SolarPosition against the second working of the method in the tests
// (solar_reference.h), bit for bit, over thousands of ordinary instants and
// sites: a step rounded in another order, a constant in true precision, a
// wrap of a sidereal angle dropped or done twice, all change the last bits
// of most results, where the report's decimals would show them only now and
// then. The reference itself is first held to the rules' worked examples and
// its row fields to the rules' field examples.

#include "solar/solar_position.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <vector>

#include "tests/solar/active_run.h"
#include "tests/solar/solar_reference.h"

namespace {

using solarref::Instant;
using solarref::Position;
using SolarReference = solartest::ActiveRunTest;

// Whether a double is rounded here as a double after every operation: so
// wherever doubles are evaluated as doubles, and on the x87 unit (i386) when
// its precision is set to 53 bits, as the build links every program there
// (cmake/FloatingPoint.cmake). 1 + 2^-53 is a tie at 53 bits, which goes to
// the even 1, and exact at the x87 unit's own 64.
bool doublesRoundAsDoubles() {
    if (FLT_EVAL_METHOD == 0) return true;
    volatile long double one = 1.0L;
    volatile long double halfUnitInTheLastPlace = 0x1p-53L;
    return one + halfUnitInTheLastPlace == one;
}

Position productAt(const Instant& in) {
    Position out{};
    solar::SolarPosition(in.year, in.dayOfYear, in.hour, in.minute, in.second, in.hoursToGreenwich, in.summerTimeHours,
                         in.latitude, in.westLongitude, out.azimuth, out.elevation, out.sinDeclination);
    return out;
}

TEST(SolarReferenceItself, GivesTheWorkedExamplesToTheirFourDecimals) {
    const struct {
        Instant in;
        Position expected;
        const char* why;
    } cases[] = {
        {{1996, 172, 12, 0, 0, 5, 1, 40, 75}, {42.7404, 68.9472, 0.3978}, "northern site, sun south-east"},
        {{1996, 172, 19, 0, 0, 5, 1, 40, 75}, {-108.1263, 15.1245, 0.3978}, "reflection of a negative arc sine"},
        {{1996, 172, 14, 0, 0, -2, 0, -33.9, -18.4}, {-19.1406, 30.1593, 0.3978}, "southern site"},
        {{1979, 1, 0, 0, 0, 0, 0, 51.5, 0}, {-178.4679, -61.5607, -0.3918}, "before 1980, below the horizon"},
        {{1996, 172, 12, 0, 0, 0, 0, 0.0000001, 0}, {179.0749, 66.5581, 0.3978}, "just north of the equator"},
        {{1996, 172, 12, 0, 0, 0, 0, -0.0000001, 0}, {0.9251, 66.5581, 0.3978}, "just south of it"},
    };
    for (const auto& c : cases) {
        const Position got = solarref::position(c.in);
        EXPECT_NEAR(got.azimuth, c.expected.azimuth, 5e-5) << c.why;
        EXPECT_NEAR(got.elevation, c.expected.elevation, 5e-5) << c.why;
        EXPECT_NEAR(got.sinDeclination, c.expected.sinDeclination, 5e-5) << c.why;
    }
}

TEST(SolarReferenceItself, FormsRowFieldsAsTheRulesDo) {
    const struct {
        float value;
        int width;
        const char* text;
        const char* why;
    } cases[] = {
        {85.32f, 8, "   85.32", "the rules' row example"},
        {0.5f, 8, "     .50", "no zero before the point"},
        {0.0f, 8, "     .00", "zero"},
        {-0.0f, 8, "     .00", "negative zero has no sign"},
        {-0.004f, 8, "     .00", "a negative value that rounds to zero has no sign"},
        {-0.006f, 8, "    -.01", "one that does not keeps it"},
        {0.125f, 8, "     .13", "an exact tie rounds half up"},
        {0.005f, 8, "     .00", "the 32-bit 0.005 lies below the tie: 0.00499999988..."},
        {0.0051f, 8, "     .01", "n = 0: a first digit of 5 makes .01"},
        {99.999f, 8, "  100.00", "the carry widens the number"},
        {359.995f, 8, "  359.99", "the 32-bit 359.995 is 359.99499511...: below the tie"},
        {359.99503f, 8, "  360.00", "the next 32-bit real, 359.99502563..., carries up to the full turn"},
        {123456.7f, 10, " 123456.70", "beyond the seventh digit of a 32-bit real: 0"},
        {123456.7f, 8, "********", "too wide"},
        {1e-30f, 8, "     .00", "wholly beyond the second decimal"},
    };
    for (const auto& c : cases) EXPECT_EQ(solarref::fixedField(c.value, c.width, 2), c.text) << c.why;
    EXPECT_EQ(solarref::reportRow(6, 30, {179.5, 4.68, 0}), "   6   30   85.32     .50") << "the rules' row";
}

// Ordinary sites on every continent and both hemispheres, the equator's
// neighbours and the polar circles; years before and after 1980, leap and
// not, centuries, a fraction of a year; the days at a year's end and the
// leap day; the whole day and hours past it, on both clocks.
TEST_F(SolarReference, SolarPositionAgreesToTheBitAtEveryOrdinaryInstant) {
    if (!doublesRoundAsDoubles()) GTEST_SKIP() << "doubles are evaluated in wider precision here";
    const struct {
        double latitude, westLongitude, hoursToGreenwich;
    } sites[] = {
        {40, 75, 5},         {-33.9, -18.4, -2}, {51.5, 0, 0},       {64.13, 21.9, 0},  {-41.29, -174.78, -12},
        {1.35, -103.82, -8}, {-0.5, 78.5, 5},    {23.44, -90.1, -6}, {66.6, -25.7, -2}, {-66.6, 110.5, 7},
        {35.5, 97.25, 6},    {-12.05, 77.04, 5},
    };
    // Years on each side of 1980, a multiple of 4 from it on each side, the
    // year after one, and fractions of a year on each side.
    const double years[] = {1900, 1950.25, 1975, 1976, 1979, 1980, 1981, 1983, 1996, 2000, 2024, 2037.5, 2100};
    // Every 11th day, and the days on each side of the leap day and a year's end.
    std::vector<double> days{2, 59, 60, 61, 365, 366, 172.5};
    for (double day = 1; day <= 366; day += 11) days.push_back(day);
    // Through the day, and clock hours before and past it, which are not reduced.
    std::vector<double> hours{-1, 24, 25.5};
    for (double hour = 0; hour < 24; hour += 1.75) hours.push_back(hour);
    std::vector<Instant> instants;
    for (const double year : years) {
        for (const double day : days) {
            for (const double hour : hours) {
                for (const auto& site : sites) {
                    const auto n = static_cast<long>(instants.size());
                    const double minute = static_cast<double>(n % 60);
                    const double summer = static_cast<double>(n % 2);
                    instants.push_back(
                        {year, day, hour, minute, 0, site.hoursToGreenwich, summer, site.latitude, site.westLongitude});
                }
            }
        }
    }
    const std::vector<Position> reference = solarref::positions(instants);
    long compared = 0;
    long differing = 0;
    const solartest::RunOutcome outcome = outcomeOf([&] {
        for (const Instant& in : instants) {
            const Position& expected = reference[static_cast<std::size_t>(compared)];
            const Position got = productAt(in);
            ++compared;
            if (got.azimuth != expected.azimuth || got.elevation != expected.elevation ||
                got.sinDeclination != expected.sinDeclination) {
                if (differing++ < 5) {
                    std::ostringstream text;
                    text.precision(17);
                    text << in.year << " day " << in.dayOfYear << " hour " << in.hour << ":" << in.minute << " lat "
                         << in.latitude << ": azimuth " << got.azimuth << " not " << expected.azimuth << ", elevation "
                         << got.elevation << " not " << expected.elevation << ", sin decl " << got.sinDeclination
                         << " not " << expected.sinDeclination;
                    ADD_FAILURE() << text.str();
                }
            }
        }
    });
    EXPECT_FALSE(outcome.ended) << outcome.errors;
    EXPECT_GT(compared, 100000);
    EXPECT_EQ(differing, 0) << "of " << compared;
}

}  // namespace
