#include "chart/sky_direction.h"

#include <cmath>

namespace chart {
namespace {

constexpr double kFullTurn = 360.0;  // degrees
constexpr double kHalfTurn = 180.0;  // degrees: south as a bearing, and the turn between the two origins

double withinOneTurn(double degrees) {
    const double reduced = std::fmod(degrees, kFullTurn);
    return reduced < 0.0 ? reduced + kFullTurn : reduced;
}

}  // namespace

AzimuthConvention azimuthConvention(std::optional<double> latitude) {
    if (!latitude) return {AzimuthOrigin::north, OriginReason::latitudeUnknown};
    const double value = *latitude;
    const AzimuthOrigin bySign = value < 0.0 ? AzimuthOrigin::south : AzimuthOrigin::north;
    if (std::fabs(value) > kPoleLatitude) return {bySign, OriginReason::latitudeBeyondPole};
    if (value == 0.0) return {AzimuthOrigin::north, OriginReason::onEquator};
    return {bySign, value < 0.0 ? OriginReason::southOfEquator : OriginReason::northOfEquator};
}

double trueBearing(double az, AzimuthOrigin origin) {
    const double bearing = withinOneTurn(origin == AzimuthOrigin::north ? az : kHalfTurn - az);
    return bearing == kFullTurn ? 0.0 : bearing;  // fmod of a tiny negative can round up to a full turn
}

}  // namespace chart
