#pragma once
// The solar position by the same method, in the same order and grouping of
// operations, on the bare math library: no argument tests, no fault tests,
// no limits on the sines, no guard in the quadrant rule (the day count has
// no check, and is the routine's own). The yardstick of
// bench_solar_position; kept in a file of its own, like SolarPosition, so
// that neither is inlined into the timing loop.

namespace bench {

void bareSolarPosition(const double& year, const double& dayOfYear, const double& hour, const double& minute,
                       const double& second, const double& hoursToGreenwich, const double& summerTimeHours,
                       const double& latitude, const double& westLongitude, double& azimuth, double& elevation,
                       double& sinDeclination);

}  // namespace bench
