#pragma once
// The chart's numbers as SVG text: fixed point with kSvgDecimals decimals,
// the exact binary value rounded to the nearest hundredth, half to even (as
// std::to_chars with a precision, the general road, rounds), and "0.00" for
// a value that rounds to zero from either side (no "-0.00").
//
// Every coordinate of a chart goes through here, tens of thousands of them
// in a month of minutes, so values below kIntegerRoadLimit take an integer
// road: the double's significand times 100, shifted right by its binary
// exponent with the remainder deciding the rounding, all exact in 64 bits.
// tools/svg_number_proof proves the two roads give the same bytes on every
// value the integer road serves.

#include <string>

namespace chart {

inline constexpr int kSvgDecimals = 2;
inline constexpr double kIntegerRoadLimit = 1048576.0;  // 2^20: magnitudes below it take the integer road

std::string svgNumber(double value);

// The general road alone (std::to_chars), for the proof.
std::string svgNumberByTheGeneralRoad(double value);

}  // namespace chart
