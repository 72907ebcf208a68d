/*
 * Decides from the heading's latitude which pole the azimuths count from, and turns them into true
 * bearings in whole hundredths of a degree; reportBearing chains the two and gives nothing where
 * the origin is not told.
 */
#include "report/sky_direction.h"

#include "companion/bearings.h"

namespace report {
namespace {

constexpr int kFullTurn = 360 * kHundredthsPerDegree;
constexpr int kHalfTurn = 180 * kHundredthsPerDegree;  // south as a bearing, and the turn between the two origins
constexpr int kPole = 90 * kHundredthsPerDegree;

}  // namespace

AzimuthConvention azimuthConvention(std::optional<Hundredths> latitude) {
    if (!latitude) return {AzimuthOrigin::north, OriginReason::latitudeUnknown};
    const int value = latitude->count;
    const AzimuthOrigin bySign = value < 0 ? AzimuthOrigin::south : AzimuthOrigin::north;
    // Strict on both sides, so exactly 90.00 or -90.00 keeps the ordinary reason of its
    // hemisphere.
    if (value > kPole || value < -kPole) return {bySign, OriginReason::latitudeBeyondPole};
    if (value == 0) return {AzimuthOrigin::north, OriginReason::onEquator};
    return {bySign, value < 0 ? OriginReason::southOfEquator : OriginReason::northOfEquator};
}

bool originTold(const AzimuthConvention& convention) {
    return convention.reason != OriginReason::onEquator && convention.reason != OriginReason::latitudeUnknown;
}

std::optional<Hundredths> reportBearing(std::optional<Hundredths> latitude, std::optional<Hundredths> az) {
    const AzimuthConvention convention = azimuthConvention(latitude);
    if (!az || !originTold(convention)) return std::nullopt;
    return trueBearing(*az, convention.origin);
}

Hundredths trueBearing(Hundredths az, AzimuthOrigin origin) {
    // From south, az 114.13 is 18000 - 11413 = 6587, or 65.87; az 270.00 gives -9000, which needs
    // the wrap to become 27000.
    const int turned = origin == AzimuthOrigin::north ? az.count : kHalfTurn - az.count;
    return Hundredths{companion::withinOneTurn(turned, kFullTurn)};
}

}  // namespace report
