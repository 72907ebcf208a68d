#pragma once
// Bearings, in degrees from true north through east: the one place for the
// full turn, for reducing a bearing into one turn and for the short way
// round from one bearing to another, for every folder that turns bearings
// (the chart, the report's true bearings, the horizon profiles).
//
// The rule at exactly half a turn: from a bearing to the one opposite, the
// short way round is taken as +180 degrees, clockwise (from 270 to 90
// through north, from 90 to 270 through south), so a turn always lies in
// (-180, 180]. The chart's paths, its sunrise and sunset crossings and the
// order of its labels all take it, so that a step across the horizon from
// 270 to 90 is cut at north and has its crossing there too.

#include <concepts>

namespace companion {

inline constexpr double kFullTurn = 360.0;  // degrees
inline constexpr double kHalfTurn = kFullTurn / 2.0;
inline constexpr int kDegreesInTurn = 360;

// `degrees` brought into [0, 360): -90 is 270, 360 and 720 are 0, and a
// value just below 0 whose sum with 360 rounds to 360 is 0 too.
double withinOneTurn(double degrees);

// A whole count of parts of a degree (`perTurn` of them to the turn: 36000
// hundredths) brought into [0, perTurn).
template <std::integral Count>
constexpr Count withinOneTurn(Count count, Count perTurn) {
    return ((count % perTurn) + perTurn) % perTurn;
}

// The turn from bearing `from` to bearing `to` the short way round, in
// (-180, 180]: positive clockwise (through east from north).
double shortTurn(double from, double to);

}  // namespace companion
