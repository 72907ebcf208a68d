#pragma once
// The numbers of the low-precision solar-position method, with their units.
//
// The method was published with short decimals and was first run with them
// held as 32-bit reals: the degree-to-radian factor, the full turn and the
// eleven coefficients below are those 32-bit values, written out as the exact
// doubles they are, and used in 64-bit arithmetic. They are not pi/180 and
// 2 pi; with the true values the azimuth moves in its fourth decimal. Each one
// is checked at compile time to be the 32-bit real nearest its published
// decimal.

namespace solar {

// Degrees to radians (multiply) and back (divide): the 32-bit pi/180.
inline constexpr double kRadiansPerDegree = 0.01745329238474369;
// Every wrap by a full turn: the 32-bit 2 pi, in radians.
inline constexpr double kFullTurnRadians = 6.2831854820251465;

// Mean anomaly at the epoch (radians) and its drift (radians per day).
inline constexpr double kMeanAnomalyAtEpoch = -0.03127099946141243;
inline constexpr double kMeanAnomalyDriftPerDay = 4.5396299697131326e-07;
// Ecliptic longitude at the epoch (radians) and its drift (radians per day).
inline constexpr double kLongitudeAtEpoch = 4.900968074798584;
inline constexpr double kLongitudeDriftPerDay = 3.674740014503186e-07;
// Equation of centre: first term (radians) and its decrease (radians per
// day), then the second term (radians, taken with the sine of twice the mean
// anomaly).
inline constexpr double kCentreFirstTerm = 0.03343399986624718;
inline constexpr double kCentreFirstTermDecreasePerDay = 2.2999999682582484e-09;
inline constexpr double kCentreSecondTerm = 0.0003490000090096146;
// Obliquity of the ecliptic at the epoch (radians) and its decrease (radians per day).
inline constexpr double kObliquityAtEpoch = 0.4091399908065796;
inline constexpr double kObliquityDecreasePerDay = 6.21490015006998e-09;
// Greenwich sidereal angle at the epoch (radians) and its drift beyond the
// whole turns of the year (radians per day).
inline constexpr double kSiderealAtEpoch = 1.7593350410461426;
inline constexpr double kSiderealDriftPerDay = 3.6939999858986994e-07;

// The exact numbers of the method.
inline constexpr double kEpochYear = 1980.0;       // years are counted from here
inline constexpr double kYearsPerLeapCycle = 4.0;  // every fourth year from 1980 is a leap year
inline constexpr double kDaysPerCommonYear = 365.0;
inline constexpr double kFirstDayOfYear = 1.0;  // day numbers start at 1 = 1 January
inline constexpr double kLeapDay = 1.0;         // the day a leap count corrects by
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kDaysPerMeanYear = 365.25;
inline constexpr double kDegreesPerTurn = 360.0;
inline constexpr double kHalfTurnDegrees = 180.0;
inline constexpr double kDegreesPerClockHour = 15.0;  // the sky turns 360 degrees in 24 hours
inline constexpr double kSecondHarmonic = 2.0;        // the equation of centre's second term uses 2g

namespace detail {
constexpr bool isNearest32BitTo(double exact, float published) { return exact == static_cast<double>(published); }
}  // namespace detail

static_assert(detail::isNearest32BitTo(kRadiansPerDegree, static_cast<float>(0.017453292519943295)));
static_assert(detail::isNearest32BitTo(kFullTurnRadians, static_cast<float>(6.283185307179586)));
static_assert(detail::isNearest32BitTo(kMeanAnomalyAtEpoch, -0.031271f));
static_assert(detail::isNearest32BitTo(kMeanAnomalyDriftPerDay, 4.53963e-7f));
static_assert(detail::isNearest32BitTo(kLongitudeAtEpoch, 4.900968f));
static_assert(detail::isNearest32BitTo(kLongitudeDriftPerDay, 3.67474e-7f));
static_assert(detail::isNearest32BitTo(kCentreFirstTerm, 0.033434f));
static_assert(detail::isNearest32BitTo(kCentreFirstTermDecreasePerDay, 2.3e-9f));
static_assert(detail::isNearest32BitTo(kCentreSecondTerm, 0.000349f));
static_assert(detail::isNearest32BitTo(kObliquityAtEpoch, 0.409140f));
static_assert(detail::isNearest32BitTo(kObliquityDecreasePerDay, 6.2149e-9f));
static_assert(detail::isNearest32BitTo(kSiderealAtEpoch, 1.759335f));
static_assert(detail::isNearest32BitTo(kSiderealDriftPerDay, 3.694e-7f));

}  // namespace solar
