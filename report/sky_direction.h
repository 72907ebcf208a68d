#pragma once
// Which way the report's azimuths count, and the true bearing they stand for.
//
// solargeom counts az from the pole the sun faces across: for a site north of
// the equator from north through east (north 0, east 90, south 180, west
// 270), for a site south of it from south through east (south 0, east 90,
// north 180, west 270). On the equator itself it takes the northern count.
// The companions give true bearings, from north through east, so a southern
// site's az is turned: bearing = 180 - az, brought into [0, 360). Both are
// whole hundredths of a degree, so the turn is exact.
//
// The heading shows the latitude to 2 decimals, so "   .00" covers every
// latitude within 0.005 degrees of the equator, on either side, and solargeom
// counts from north for those at or north of it and from south for those
// south of it: a site entered at -0.001 and one at +0.001 have the same
// heading and nearly the same sky, but their azimuths count from opposite
// poles (a June sunrise az 114.13 at -0.001 is az 65.87 at +0.001). Nothing
// else in a report tells the two apart, and a latitude shown as asterisks
// tells not even its sign. So there the origin is not told, and the
// companions give no bearing rather than one that may be mirrored north to
// south (reportBearing).

#include <optional>

#include "report/solar_report.h"

namespace report {

enum class AzimuthOrigin { north, south };

// Why the origin is what it is; each has its own note on the chart.
enum class OriginReason {
    northOfEquator,
    southOfEquator,
    onEquator,          // the heading shows latitude .00: not told
    latitudeUnknown,    // the latitude field is asterisks: not told
    latitudeBeyondPole  // |latitude| over 90: no place on Earth; taken by its sign
};

struct AzimuthConvention {
    // Where the origin is not told (originTold), the northern count: the
    // likelier, taken by a drawing that is asked to go on all the same.
    AzimuthOrigin origin = AzimuthOrigin::north;
    OriginReason reason = OriginReason::northOfEquator;
};

// Whether the heading tells which way the azimuths count: not for latitude
// .00 or asterisks.
bool originTold(const AzimuthConvention& convention);

// `latitude` as the heading shows it, absent for asterisks.
AzimuthConvention azimuthConvention(std::optional<Hundredths> latitude);

// The true bearing, from north through east in [0, 360) degrees, of a
// report azimuth `az` (0 to 360) counted from `origin`: 360.00 is 0.00.
Hundredths trueBearing(Hundredths az, AzimuthOrigin origin);

// The true bearing of a row's azimuth `az` under the heading's latitude, the
// one decision every companion gives: absent when az is asterisks or the
// origin is not told.
std::optional<Hundredths> reportBearing(std::optional<Hundredths> latitude, std::optional<Hundredths> az);

}  // namespace report
