// A textio test that calls the solar routine, linked as textio's tests are:
// it must not link, since textio's tests are given textio and its test
// support only.

#include <gtest/gtest.h>

#include "solar/solar_position.h"

TEST(TextioReachingIntoSolar, DoesNotLink) {
    const double zero = 0;
    double azimuth = 0, elevation = 0, sinDeclination = 0;
    solar::SolarPosition(zero, zero, zero, zero, zero, zero, zero, zero, zero, azimuth, elevation, sinDeclination);
}
