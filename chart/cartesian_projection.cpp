/*
 * Maps a direction in the sky to a drawing point by scaling bearing and elevation separately into
 * fractions of the frame.
 */
#include "chart/cartesian_projection.h"

#include "companion/bearings.h"

namespace chart {

using companion::kFullTurn;
using companion::kHalfTurn;

double turnFromCentre(const CartesianFrame& frame, double bearing) {
    // Adding the half turn before wrapping puts the centre mid-range: with centre 0, bearing 350
    // becomes 530, wraps to 170 and gives -10.
    return companion::withinOneTurn(bearing - frame.centreBearing + kHalfTurn) - kHalfTurn;
}

double edgeBearing(const CartesianFrame& frame) { return companion::withinOneTurn(frame.centreBearing + kHalfTurn); }

ChartPoint project(const CartesianFrame& frame, double bearing, double zenith) {
    const double across = (turnFromCentre(frame, bearing) + kHalfTurn) / kFullTurn;
    const double up = (kHorizonZenith - zenith) / frame.topElevation;
    return {frame.left + across * (frame.right - frame.left), frame.horizonY - up * (frame.horizonY - frame.topY)};
}

}  // namespace chart
