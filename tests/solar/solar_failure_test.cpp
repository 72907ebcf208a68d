// How SolarPosition ends a run when its inputs are far outside any meaningful
// range, and that it does not end it just short of that. The year limits come
// from the reference computation of the mean anomaly g: twice g, the argument
// of the equation of centre's second sine, is the first to reach 2^31 radians,
// between the years 170897809 (2g = 2147483634.5) and 170897811
// (2g = 2147483659.6); g itself is then past 2^27, a partial loss that goes
// unreported.

#include "solar/solar_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/solar/active_run.h"

namespace {

struct FailureCase {
    double year;
    bool ends;
    int status;
    const char* report;
    const char* why;
};

const FailureCase kFailureCases[] = {
    {170897809.0, false, 0, "", "2g just below 2^31: partial loss only, no report"},
    {170897811.0, true, 1, solartest::kTlossSin, "2g just past 2^31: sin of 2g is the first to lose everything"},
    {-1.71e8, true, 1, solartest::kTlossSin, "as far before 1980"},
    {1e10, true, 1, solartest::kTlossSin, "a leap count beyond 32 bits is no fault of its own"},
    {1e306, true, 132, solartest::kFaultOverflow, "the day count overflows (1e306 times 365) before any sine sees it"},
    {-1e306, true, 132, solartest::kFaultOverflow, "and the same below"},
    {NAN, true, 129, solartest::kFaultInvalid, "a NaN year: comparing it is an invalid operation"},
};

TEST(SolarPositionFailure, EndsTheRunOnlyBeyondTheMeaningfulRange) {
    for (const FailureCase& c : kFailureCases) {
        solartest::ActiveRun run;
        double azimuth = 0, elevation = 0, sinDeclination = 0;
        const solartest::RunOutcome outcome = run.outcomeOf(
            [&] { solar::SolarPosition(c.year, 1, 0, 0, 0, 0, 0, 40, 0, azimuth, elevation, sinDeclination); });
        EXPECT_EQ(outcome.ended, c.ends) << c.year << ": " << c.why;
        EXPECT_EQ(outcome.status, c.status) << c.why;
        EXPECT_EQ(outcome.errors, c.report) << c.why;
    }
}

TEST(SolarPositionFailure, GivesItsValueInThePartialLossBand) {
    solartest::ActiveRun run;
    double azimuth = 0, elevation = 0, sinDeclination = 0;
    const solartest::RunOutcome outcome = run.outcomeOf(
        [&] { solar::SolarPosition(170897809.0, 1, 0, 0, 0, 0, 0, 40, 0, azimuth, elevation, sinDeclination); });
    ASSERT_FALSE(outcome.ended) << outcome.errors;
    // From the reference computation on the same math library; the digits
    // that partial loss leaves are still the library's.
    EXPECT_NEAR(azimuth, 11.550598453418102, 1e-6);
    EXPECT_NEAR(elevation, -0.3730867200883178, 1e-6);
    EXPECT_NEAR(sinDeclination, -0.7547003413121687, 1e-6);
}

TEST(SolarPositionFailure, NamesTheFunctionThatMeetsTheArgumentFirst) {
    // Latitude and longitude in degrees; 1.3e11 degrees is about 2.3e9 radians.
    struct Case {
        double latitude;
        double westLongitude;
        const char* report;
        const char* why;
    };
    const Case cases[] = {
        {1.3e11, 0, solartest::kTlossCos, "the latitude's cosine comes before its sine"},
        {40, 1.3e11, solartest::kTlossCos, "the hour difference's cosine comes before its sine"},
        {40, 1.3e9, "", "2.3e7 radians of hour difference: no loss to report"},
    };
    for (const Case& c : cases) {
        solartest::ActiveRun run;
        double azimuth = 0, elevation = 0, sinDeclination = 0;
        const solartest::RunOutcome outcome = run.outcomeOf([&] {
            solar::SolarPosition(1996, 172, 12, 0, 0, 5, 1, c.latitude, c.westLongitude, azimuth, elevation,
                                 sinDeclination);
        });
        EXPECT_EQ(outcome.errors, c.report) << c.why;
        EXPECT_EQ(outcome.status, c.report[0] == '\0' ? 0 : 1) << c.why;
    }
}

}  // namespace
