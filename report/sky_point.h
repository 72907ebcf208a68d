#pragma once
// A place in the sky, as the report gives it: a bearing and a zenith angle.
// Nothing here knows how the sky is drawn (the chart's projections do: chart/sky_projection.h).

namespace report {

inline constexpr double kHorizonZenith = 90.0;  // degrees: the zenith angle of the horizon

struct SkyPoint {
    double bearing = 0.0;  // degrees from north through east
    double zenith = 0.0;   // degrees
};

// The sun is drawn only while its zenith angle is below 90 degrees.
constexpr bool aboveHorizon(double zenith) { return zenith < kHorizonZenith; }

}  // namespace report
