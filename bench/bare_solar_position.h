#pragma once
// The solar position by the same method, in the same order and grouping of
// operations, with bare math functions: no argument tests, no fault tests,
// no limits on the sines, no guard in the quadrant rule (the day count has
// no check, and is the routine's own). The sine and cosine of one argument
// come from one call, as in the routine.
//
// `Math` supplies sin, sinCos, asin and atan2 as static functions:
// RoundedMath (our correctly rounded functions, which the routine uses) is
// the yardstick of bench_solar_position; LibraryMath (the C library's) is
// what bench_math_functions compares ours with. Both are instantiated in
// bare_solar_position.cpp, a file of its own, like SolarPosition, so that
// neither is inlined into a timing loop.

#include <cmath>

#include "solar/day_count.h"
#include "solar/method_constants.h"
#include "solar/rounded_arc_sine.h"
#include "solar/rounded_arc_tangent2.h"
#include "solar/rounded_sine.h"
#include "solar/rounded_sine_cosine.h"

namespace bench {

struct SineAndCosine {
    double sine;
    double cosine;
};

struct RoundedMath {
    static double sin(double x) { return solar::roundedSin(x); }
    static SineAndCosine sinCos(double x) {
        const solar::RoundedSineCosine both = solar::roundedSinCos(x);
        return {both.sine, both.cosine};
    }
    static double asin(double x) { return solar::roundedAsin(x); }
    static double atan2(double y, double x) { return solar::roundedAtan2(y, x); }
};

// The C library's; side by side, its sine and cosine become one call.
struct LibraryMath {
    static double sin(double x) { return std::sin(x); }
    static SineAndCosine sinCos(double x) { return {std::sin(x), std::cos(x)}; }
    static double asin(double x) { return std::asin(x); }
    static double atan2(double y, double x) { return std::atan2(y, x); }
};

template <class Math>
void bareSolarPositionWith(const double& year, const double& dayOfYear, const double& hour, const double& minute,
                           const double& second, const double& hoursToGreenwich, const double& summerTimeHours,
                           const double& latitude, const double& westLongitude, double& azimuth, double& elevation,
                           double& sinDeclination) {
    using namespace solar;
    // Time argument: plain arithmetic, with no check to take away
    const DayCount count = dayCount(year, dayOfYear, hour, minute, second, hoursToGreenwich, summerTimeHours);
    const double days = count.days;
    const double yearsSince1980 = count.yearsSince1980;
    const double greenwichHours = count.greenwichHours;

    // Mean anomaly and ecliptic longitude
    const double meanMotion = ((days * kDegreesPerTurn) / kDaysPerMeanYear) * kRadiansPerDegree;
    const double meanAnomaly = (kMeanAnomalyAtEpoch - days * kMeanAnomalyDriftPerDay) + meanMotion;
    const double sinMeanAnomaly = Math::sin(meanAnomaly);
    const double sinTwiceMeanAnomaly = Math::sin(meanAnomaly * kSecondHarmonic);
    const double longitude = ((((kCentreFirstTerm - days * kCentreFirstTermDecreasePerDay) * sinMeanAnomaly +
                                sinTwiceMeanAnomaly * kCentreSecondTerm) +
                               days * kLongitudeDriftPerDay) +
                              meanMotion) +
                             kLongitudeAtEpoch;

    // Obliquity, right ascension and declination
    const double obliquity = kObliquityAtEpoch - days * kObliquityDecreasePerDay;
    const SineAndCosine ofLongitude = Math::sinCos(longitude);
    const SineAndCosine ofObliquity = Math::sinCos(obliquity);
    double rightAscension = Math::atan2(ofObliquity.cosine * ofLongitude.sine, ofLongitude.cosine);
    if (rightAscension < 0.0) rightAscension = kFullTurnRadians + rightAscension;
    const double declinationSine = ofObliquity.sine * ofLongitude.sine;
    const double declination = Math::asin(declinationSine);

    // Sidereal angles and hour difference
    double greenwichSidereal =
        ((days / kDaysPerMeanYear - yearsSince1980) * kFullTurnRadians + days * kSiderealDriftPerDay) +
        kSiderealAtEpoch;
    if (greenwichSidereal >= kFullTurnRadians) greenwichSidereal = greenwichSidereal - kFullTurnRadians;
    double localSidereal =
        (greenwichHours * kDegreesPerClockHour - westLongitude) * kRadiansPerDegree + greenwichSidereal;
    if (localSidereal >= kFullTurnRadians) localSidereal = localSidereal - kFullTurnRadians;
    const double hourDifference = rightAscension - localSidereal;

    // Elevation
    const SineAndCosine ofLatitude = Math::sinCos(latitude * kRadiansPerDegree);
    const SineAndCosine ofHourDifference = Math::sinCos(hourDifference);
    const SineAndCosine ofDeclination = Math::sinCos(declination);
    const double elevationRadians = Math::asin((ofLatitude.cosine * ofHourDifference.cosine) * ofDeclination.cosine +
                                               ofLatitude.sine * ofDeclination.sine);

    // Azimuth and its quadrant
    const SineAndCosine ofElevation = Math::sinCos(elevationRadians);
    const auto sinAzimuth = static_cast<float>(ofHourDifference.sine * ofDeclination.cosine / ofElevation.cosine);
    double azimuthDegrees = Math::asin(static_cast<double>(sinAzimuth)) / kRadiansPerDegree;
    if (ofDeclination.sine / ofLatitude.sine > ofElevation.sine) {
        if (azimuthDegrees < 0.0) azimuthDegrees = azimuthDegrees + kDegreesPerTurn;
        azimuthDegrees = kHalfTurnDegrees - azimuthDegrees;
    }

    azimuth = azimuthDegrees;
    elevation = elevationRadians / kRadiansPerDegree;
    sinDeclination = declinationSine;
}

#define BENCH_BARE_SOLAR_POSITION(MATH)                                                                   \
    template void bareSolarPositionWith<MATH>(const double&, const double&, const double&, const double&, \
                                              const double&, const double&, const double&, const double&, \
                                              const double&, double&, double&, double&)
extern BENCH_BARE_SOLAR_POSITION(RoundedMath);
extern BENCH_BARE_SOLAR_POSITION(LibraryMath);

// The yardstick of bench_solar_position: the method on our own math functions.
inline constexpr auto bareSolarPosition = bareSolarPositionWith<RoundedMath>;

}  // namespace bench
