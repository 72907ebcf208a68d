/*
 * Wraps a bearing around the frame's centre, then scales turn and elevation linearly into drawing
 * units; the edge bearing itself lands on the left side.
 */
#include "chart/cartesian_projection.h"

#include <cmath>

namespace chart {
namespace {

constexpr double kFullTurn = 360.0;  // degrees
constexpr double kHalfTurn = 180.0;

}  // namespace

double turnFromCentre(const CartesianFrame& frame, double bearing) {
    double turn = std::fmod(bearing - frame.centreBearing + kHalfTurn, kFullTurn);
    if (turn < 0.0) turn += kFullTurn;
    // A tiny negative remainder plus 360 can round to exactly 360, which would give 180, outside
    // the half-open range.
    if (turn >= kFullTurn) turn = 0.0;
    return turn - kHalfTurn;
}

double edgeBearing(const CartesianFrame& frame) { return std::fmod(frame.centreBearing + kHalfTurn, kFullTurn); }

ChartPoint project(const CartesianFrame& frame, double bearing, double zenith) {
    const double across = (turnFromCentre(frame, bearing) + kHalfTurn) / kFullTurn;
    const double up = (kHorizonZenith - zenith) / frame.topElevation;
    return {frame.left + across * (frame.right - frame.left), frame.horizonY - up * (frame.horizonY - frame.topY)};
}

}  // namespace chart
