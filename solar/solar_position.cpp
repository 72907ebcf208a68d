#include "solar/solar_position.h"

#include "solar/checked_math.h"
#include "solar/day_count.h"
#include "solar/quadrant_rule.h"
#include "solar/sine_limits.h"

namespace solar {

// The steps run in the method's order and grouping. Each math function call
// is a statement of its own, so the calls happen in that order (C++ leaves
// the order of two calls within one expression open). The sine and cosine of
// one argument are taken together where the first of them is called: the
// two fail together, so the report is the one the first call would give.
void SolarPosition(const double& year, const double& dayOfYear, const double& hour, const double& minute,
                   const double& second, const double& hoursToGreenwich, const double& summerTimeHours,
                   const double& latitude, const double& westLongitude, double& azimuth, double& elevation,
                   double& sinDeclination) {
    // Time argument
    const DayCount count = dayCount(year, dayOfYear, hour, minute, second, hoursToGreenwich, summerTimeHours);
    const double days = count.days;

    // Mean anomaly and ecliptic longitude
    const double meanMotion = ((days * kDegreesPerTurn) / kDaysPerMeanYear) * kRadiansPerDegree;
    const double meanAnomaly = (kMeanAnomalyAtEpoch - days * kMeanAnomalyDriftPerDay) + meanMotion;
    const double sinMeanAnomaly = checkedSin(meanAnomaly);
    const double sinTwiceMeanAnomaly = checkedSin(meanAnomaly * kSecondHarmonic);
    const double longitude = ((((kCentreFirstTerm - days * kCentreFirstTermDecreasePerDay) * sinMeanAnomaly +
                                sinTwiceMeanAnomaly * kCentreSecondTerm) +
                               days * kLongitudeDriftPerDay) +
                              meanMotion) +
                             kLongitudeAtEpoch;

    // Obliquity, right ascension and declination
    const double obliquity = kObliquityAtEpoch - days * kObliquityDecreasePerDay;
    const SineCosine ofLongitude = checkedSinThenCos(longitude);
    const double sinLongitude = ofLongitude.sine;
    const SineCosine ofObliquity = checkedCosThenSin(obliquity);
    const double cosObliquity = ofObliquity.cosine;
    const double cosLongitude = ofLongitude.cosine;
    double rightAscension = checkedAtan2(cosObliquity * sinLongitude, cosLongitude);
    if (rightAscension < 0.0) rightAscension = kFullTurnRadians + rightAscension;
    const double sinObliquity = ofObliquity.sine;
    const double declinationSine = sinObliquity * sinLongitude;
    const double declination = checkedAsin(declinationSine);

    // Sidereal angles and hour difference
    double greenwichSidereal =
        ((days / kDaysPerMeanYear - count.yearsSince1980) * kFullTurnRadians + days * kSiderealDriftPerDay) +
        kSiderealAtEpoch;
    if (greenwichSidereal >= kFullTurnRadians) greenwichSidereal = greenwichSidereal - kFullTurnRadians;
    double localSidereal =
        (count.greenwichHours * kDegreesPerClockHour - westLongitude) * kRadiansPerDegree + greenwichSidereal;
    if (localSidereal >= kFullTurnRadians) localSidereal = localSidereal - kFullTurnRadians;
    const double hourDifference = rightAscension - localSidereal;

    // Elevation
    const double latitudeRadians = latitude * kRadiansPerDegree;
    const SineCosine ofLatitude = checkedCosThenSin(latitudeRadians);
    const double cosLatitude = ofLatitude.cosine;
    const SineCosine ofHourDifference = checkedCosThenSin(hourDifference);
    const double cosHourDifference = ofHourDifference.cosine;
    const SineCosine ofDeclination = checkedCosThenSin(declination);
    const double cosDeclination = ofDeclination.cosine;
    const double sinLatitude = ofLatitude.sine;
    // Taken of the declination itself: it may differ in the last bit from
    // declinationSine, which is what the caller gets.
    const double sinDeclinationAngle = ofDeclination.sine;
    const double elevationSine = (cosLatitude * cosHourDifference) * cosDeclination + sinLatitude * sinDeclinationAngle;
    const double elevationRadians = checkedAsin(limitedElevationSine(elevationSine));

    // Azimuth and its quadrant
    const double sinHourDifference = ofHourDifference.sine;
    const SineCosine ofElevation = checkedCosThenSin(elevationRadians);
    const double cosElevation = ofElevation.cosine;
    const float sinAzimuth = azimuthSine(sinHourDifference * cosDeclination, cosElevation);
    double azimuthDegrees = checkedAsin(sinAzimuth) / kRadiansPerDegree;
    const double sinElevation = ofElevation.sine;
    if (azimuthIsReflected(sinDeclinationAngle, sinLatitude, sinElevation)) {
        azimuthDegrees = reflectedAzimuth(azimuthDegrees);
    }

    // Results, once the arithmetic is known to be free of faults
    const double elevationDegrees = elevationRadians / kRadiansPerDegree;
    reportPendingFault();
    azimuth = azimuthDegrees;
    elevation = elevationDegrees;
    sinDeclination = declinationSine;
}

}  // namespace solar
