#pragma once
// The four math functions of the solar computation, with the run's rules for
// arguments they cannot serve and for floating-point faults.
//
// A function failure is reported only after a pending invalid operation,
// division by zero or overflow, so a fault that happened first is reported
// first; the routine writes nothing before its own final flag test, so
// testing the flags on the failing path and at the end gives the same
// reports, in the same order, as testing them before every call. The
// outcomes:
//
//   function       argument                       outcome
//   checkedSin     |x| >= 2^31 radians            "sin: TLOSS error", the run ends
//   checkedCos     |x| >= 2^31 radians            "cos: TLOSS error", the run ends
//   both           2^27 <= |x| < 2^31 radians     partial loss: no report, the value is used
//   checkedAsin    |x| > 1                        "asin: DOMAIN error", the run ends
//   checkedAtan2   y and x both zero (any sign)   "atan2: DOMAIN error", the run ends
//
// A NaN argument is reported as the invalid operation that made it. Reports
// go through solar's own failure interface (failure_reports.h).
//
// The values are our own correctly rounded functions (solar/rounded_*.h),
// not the C library's: the true sine, cosine, arc sine or angle of the
// double arguments, rounded to the nearest double, so that every processor
// and architecture gives the same bits (a library's results differ in the
// last bit between processors, with and without fused multiply-add). In the
// partial-loss band the value is the correctly rounded sine or cosine of the
// argument's exact value.
//
// The common case costs one comparison beside the function call for each function but
// the two-argument arc tangent, whose test of its two arguments for zero and
// for NaN takes up to four; the rare paths, with the flag test, are out of
// line.

#include <cmath>

#include "solar/failure_reports.h"
#include "solar/rounded_arc_sine.h"
#include "solar/rounded_arc_tangent2.h"
#include "solar/rounded_cosine.h"
#include "solar/rounded_sine.h"
#include "solar/rounded_sine_cosine.h"

namespace solar {

// From this magnitude (radians) a sine or cosine has no correct digit left.
inline constexpr double kTotalLossArgument = 0x1p31;
// From this magnitude (radians) up to the total loss a sine or cosine keeps
// only part of its digits; it is computed and used without a report.
inline constexpr double kPartialLossArgument = 0x1p27;
// The largest magnitude an arc sine accepts.
inline constexpr double kLargestSine = 1.0;

namespace detail {
double sinOfLargeArgument(double x);
double cosOfLargeArgument(double x);
double asinOutsideDomain(double x);
double atan2AtOrigin(double y, double x);
}  // namespace detail

inline double checkedSin(double x) {
    if (std::fabs(x) < kPartialLossArgument) [[likely]]
        return roundedSin(x);
    return detail::sinOfLargeArgument(x);
}

inline double checkedCos(double x) {
    if (std::fabs(x) < kPartialLossArgument) [[likely]]
        return roundedCos(x);
    return detail::cosOfLargeArgument(x);
}

// The sine and the cosine of one argument, checked once: both fail or
// neither does, so a failure is reported under the name of the one the
// method calls first. The two values come from one call (roundedSinCos),
// each the one roundedSin or roundedCos gives.
struct SineCosine {
    double sine;
    double cosine;
};

inline SineCosine checkedSinThenCos(double x) {
    if (std::fabs(x) < kPartialLossArgument) [[likely]] {
        const RoundedSineCosine both = roundedSinCos(x);
        return {both.sine, both.cosine};
    }
    return {detail::sinOfLargeArgument(x), detail::cosOfLargeArgument(x)};
}

inline SineCosine checkedCosThenSin(double x) {
    if (std::fabs(x) < kPartialLossArgument) [[likely]] {
        const RoundedSineCosine both = roundedSinCos(x);
        return {both.sine, both.cosine};
    }
    const double cosine = detail::cosOfLargeArgument(x);
    return {detail::sinOfLargeArgument(x), cosine};
}

inline double checkedAsin(double x) {
    if (std::fabs(x) <= kLargestSine) [[likely]]
        return roundedAsin(x);
    return detail::asinOutsideDomain(x);
}

inline double checkedAtan2(double y, double x) {
    if ((y != 0.0 || x != 0.0) && !std::isnan(y) && !std::isnan(x)) [[likely]]
        return roundedAtan2(y, x);
    return detail::atan2AtOrigin(y, x);
}

}  // namespace solar
