/*
 * Computes the sun's azimuth, elevation and sine of declination in one straight pass. The day
 * count feeds the ecliptic longitude, which with the obliquity gives right ascension and
 * declination; sidereal time then turns right ascension into an hour difference, from which both
 * angles follow. The benchmark compares the results with those of solar::SolarPosition by exact
 * equality, so even regrouping a sum can make it skip its timing.
 */
#include "bench/bare_solar_position.h"

#include <cmath>

#include "solar/day_count.h"
#include "solar/method_constants.h"

namespace bench {

using namespace solar;

void bareSolarPosition(const double& year, const double& dayOfYear, const double& hour, const double& minute,
                       const double& second, const double& hoursToGreenwich, const double& summerTimeHours,
                       const double& latitude, const double& westLongitude, double& azimuth, double& elevation,
                       double& sinDeclination) {
    // Time argument: plain arithmetic, with no check to take away
    const DayCount count = dayCount(year, dayOfYear, hour, minute, second, hoursToGreenwich, summerTimeHours);
    const double days = count.days;
    const double yearsSince1980 = count.yearsSince1980;
    const double greenwichHours = count.greenwichHours;

    // Mean anomaly and ecliptic longitude
    const double meanMotion = ((days * kDegreesPerTurn) / kDaysPerMeanYear) * kRadiansPerDegree;
    const double meanAnomaly = (kMeanAnomalyAtEpoch - days * kMeanAnomalyDriftPerDay) + meanMotion;
    const double longitude = ((((kCentreFirstTerm - days * kCentreFirstTermDecreasePerDay) * std::sin(meanAnomaly) +
                                std::sin(meanAnomaly * kSecondHarmonic) * kCentreSecondTerm) +
                               days * kLongitudeDriftPerDay) +
                              meanMotion) +
                             kLongitudeAtEpoch;

    // Obliquity, right ascension and declination
    const double obliquity = kObliquityAtEpoch - days * kObliquityDecreasePerDay;
    const double sinLongitude = std::sin(longitude);
    double rightAscension = std::atan2(std::cos(obliquity) * sinLongitude, std::cos(longitude));
    // atan2 yields -pi to pi; a negative angle moves up one turn, so -1 becomes about 5.28.
    if (rightAscension < 0.0) rightAscension = kFullTurnRadians + rightAscension;
    const double declinationSine = std::sin(obliquity) * sinLongitude;
    const double declination = std::asin(declinationSine);

    // Sidereal angles and hour difference
    double greenwichSidereal =
        ((days / kDaysPerMeanYear - yearsSince1980) * kFullTurnRadians + days * kSiderealDriftPerDay) +
        kSiderealAtEpoch;
    if (greenwichSidereal >= kFullTurnRadians) greenwichSidereal = greenwichSidereal - kFullTurnRadians;
    double localSidereal =
        (greenwichHours * kDegreesPerClockHour - westLongitude) * kRadiansPerDegree + greenwichSidereal;
    // One subtraction is enough, since a whole turn left over changes the sines and cosines below
    // only by rounding.
    if (localSidereal >= kFullTurnRadians) localSidereal = localSidereal - kFullTurnRadians;
    const double hourDifference = rightAscension - localSidereal;

    // Elevation
    const double latitudeRadians = latitude * kRadiansPerDegree;
    const double elevationRadians =
        std::asin((std::cos(latitudeRadians) * std::cos(hourDifference)) * std::cos(declination) +
                  std::sin(latitudeRadians) * std::sin(declination));

    // Azimuth and its quadrant
    const auto sinAzimuth =
        static_cast<float>(std::sin(hourDifference) * std::cos(declination) / std::cos(elevationRadians));
    // The float rounding above brings a quotient a hair over 1, such as 1.00000001, back to 1,
    // where asin is still defined.
    double azimuthDegrees = std::asin(static_cast<double>(sinAzimuth)) / kRadiansPerDegree;
    // asin reaches only -90 to 90, here counted from south with east positive. For a northern site
    // this test finds the sun north of the east-west line: 60 becomes 120, and -60 goes through
    // 300 to -120.
    if (std::sin(declination) / std::sin(latitudeRadians) > std::sin(elevationRadians)) {
        if (azimuthDegrees < 0.0) azimuthDegrees = azimuthDegrees + kDegreesPerTurn;
        azimuthDegrees = kHalfTurnDegrees - azimuthDegrees;
    }

    azimuth = azimuthDegrees;
    elevation = elevationRadians / kRadiansPerDegree;
    sinDeclination = declinationSine;
}

}  // namespace bench
