// No site, day or clock time of the real world may end a run: a grid over
// years 1000 to 3000, every latitude band with the poles, the equator and
// latitudes next to it, the whole day and every longitude. Each position must
// come back without a report and inside the ranges the results have.

#include "solar/solar_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/solar/active_run.h"

namespace {

using RealSiteSweep = solartest::ActiveRunTest;

constexpr double kRightAngleDegrees = 90.00000069717301;  // asin(1) / the 32-bit degree factor
constexpr double kLargestSinDeclination = 0.4;            // sin of the obliquity, which stays below 0.4114 rad here

std::vector<double> latitudes() {
    std::vector<double> values{-90.0, 90.0, 0.0, -0.0, 1e-7, -1e-7, 1e-310, -1e-310, 89.9999, -89.9999};
    for (double latitude = -87.5; latitude < 90.0; latitude += 5.0) values.push_back(latitude);
    return values;
}

TEST_F(RealSiteSweep, NoRealSiteEndsTheRunAndEveryResultIsInRange) {
    const double years[] = {1000, 1500, 1899.5, 1900, 1979, 1980, 1996, 2000, 2100, 2500, 3000};
    const double westLongitudes[] = {-180, -120.5, -75, -18.4, 0, 18.4, 75, 120.5, 180};
    const double zones[] = {-12, -5, -2, 0, 1, 5.5, 9, 12};
    const std::vector<double> latitudeList = latitudes();

    long calls = 0;
    long outOfRange = 0;
    const solartest::RunOutcome outcome = outcomeOf([&] {
        for (double year : years) {
            for (double day = 1; day <= 366; day += 7) {
                for (double hour = 0; hour <= 24; hour += 0.5) {
                    for (double latitude : latitudeList) {
                        const double westLongitude = westLongitudes[calls % std::size(westLongitudes)];
                        const double hoursToGreenwich = -zones[calls % std::size(zones)];
                        const double summer = static_cast<double>(calls % 2);
                        double azimuth = 0, elevation = 0, sinDeclination = 0;
                        solar::SolarPosition(year, day, hour, 17, 30, hoursToGreenwich, summer, latitude, westLongitude,
                                             azimuth, elevation, sinDeclination);
                        ++calls;
                        const bool inRange = std::isfinite(azimuth) && azimuth > -180 && azimuth <= 180 &&
                                             std::isfinite(elevation) && std::fabs(elevation) <= kRightAngleDegrees &&
                                             std::fabs(sinDeclination) <= kLargestSinDeclination;
                        if (!inRange && outOfRange++ < 5) {
                            ADD_FAILURE() << year << " day " << day << " hour " << hour << " latitude " << latitude
                                          << ": azimuth " << azimuth << " elevation " << elevation << " sin decl "
                                          << sinDeclination;
                        }
                    }
                }
            }
        }
    });
    EXPECT_FALSE(outcome.ended) << "after " << calls << " positions: " << outcome.errors;
    EXPECT_EQ(outOfRange, 0);
}

}  // namespace
