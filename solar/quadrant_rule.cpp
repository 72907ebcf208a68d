#include "solar/quadrant_rule.h"

#include <cmath>

#include "solar/method_constants.h"

namespace solar {
namespace {
// A quotient at least this large in magnitude exceeds every sine, and a
// sine of latitude times it can neither overflow nor lose a bit.
constexpr double kQuotientBeyondAnySine = 0x1p1000;
}  // namespace

bool azimuthIsReflected(double sinDeclination, double sinLatitude, double sinElevation)
{
    if (sinLatitude == 0.0) return sinDeclination > 0.0;
    if (std::fabs(sinDeclination) >= std::fabs(sinLatitude) * kQuotientBeyondAnySine) {
        return (sinDeclination > 0.0) == (sinLatitude > 0.0);
    }
    return sinDeclination / sinLatitude > sinElevation;
}

double reflectedAzimuth(double azimuthDegrees)
{
    double azimuth = azimuthDegrees;
    if (azimuth < 0.0) azimuth = azimuth + kDegreesPerTurn;
    return kHalfTurnDegrees - azimuth;
}

}  // namespace solar
