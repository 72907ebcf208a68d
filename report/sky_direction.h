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
// latitude within 0.005 degrees of the equator, on either side. The companions
// take the northern count there: a latitude entered as 0 is by far the
// likeliest, and it is what solargeom does on the equator. A site entered a
// few thousandths of a degree south would come out mirrored north to south,
// and the chart's note says so.

#include <optional>

#include "report/solar_report.h"

namespace report {

enum class AzimuthOrigin { north, south };

// Why the origin is what it is; each has its own note on the chart.
enum class OriginReason {
    northOfEquator,
    southOfEquator,
    onEquator,          // the heading shows latitude .00
    latitudeUnknown,    // the latitude field is asterisks: northern count taken
    latitudeBeyondPole  // |latitude| over 90: no place on Earth; taken by its sign
};

struct AzimuthConvention {
    AzimuthOrigin origin = AzimuthOrigin::north;
    OriginReason reason = OriginReason::northOfEquator;
};

// `latitude` as the heading shows it, absent for asterisks.
AzimuthConvention azimuthConvention(std::optional<Hundredths> latitude);

// The true bearing, from north through east in [0, 360) degrees, of a
// report azimuth `az` (0 to 360) counted from `origin`: 360.00 is 0.00.
Hundredths trueBearing(Hundredths az, AzimuthOrigin origin);

}  // namespace report
