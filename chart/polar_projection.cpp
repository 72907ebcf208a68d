/*
 * Maps a sky direction to a point on the page.
 */
#include "chart/polar_projection.h"

#include <cmath>
#include <numbers>

namespace chart {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

ChartPoint project(const PolarFrame& frame, double bearing, double zenith) {
    // Not clamped: zenith 45 lands halfway to the rim, and angles above 90 land outside it.
    const double radius = frame.horizonRadius * zenith / kHorizonZenith;
    const double angle = bearing * kRadiansPerDegree;
    return {frame.centreX + radius * std::sin(angle), frame.centreY - radius * std::cos(angle)};
}

}  // namespace chart
