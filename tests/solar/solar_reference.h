#pragma once
// The solar position worked out a second time, in the tests, from the
// published method as the rules state it (Walraven 1978, low precision): the
// day count from 1980, the mean anomaly, the ecliptic longitude with its two
// terms of the equation of centre, the obliquity, right ascension and
// declination, the sidereal angles each wrapped once, the elevation, the
// 32-bit sine of the azimuth and the quadrant rule. Every quantity is a
// 64-bit real rounded where the rules form it, in the grouping they give,
// so on a machine that evaluates doubles as doubles (FLT_EVAL_METHOD 0) the
// product must agree with it to the bit, at every ordinary instant.
//
// Nothing here comes from the product's code or tables: the constants are
// formed from their published decimals by rounding to a 32-bit real, and
// checked against the exact values the rules print. The sines, cosines, arc
// sines and arc tangents are MPFR's, correctly rounded (the true value
// rounded to the nearest double), which is what the product's own functions
// promise; the C library's differ from it in the last bit now and then, and
// between processors.
//
// Also here: a report row as the rules form it (the angles 90 - elevation and
// 180 - azimuth rounded once to 32-bit reals, the fields I4, I5, 2F8.2, with
// the decimal form of 16 digits half up, then the field's own rounding), so
// a whole run's rows can be pinned to their last digit.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "tests/solar/mpfr_reference.h"

namespace solarref {

// The 32-bit constants, as the method's published decimals rounded to float.
inline constexpr double f32(float value) { return static_cast<double>(value); }
inline constexpr double kRho = f32(static_cast<float>(std::numbers::pi / 180.0));  // degrees to radians
inline constexpr double kTwoPi = f32(static_cast<float>(2.0 * std::numbers::pi));
inline constexpr double kA0 = f32(-0.031271f), kA1 = f32(4.53963e-7f);
inline constexpr double kB0 = f32(4.900968f), kB1 = f32(3.67474e-7f);
inline constexpr double kC0 = f32(0.033434f), kC1 = f32(2.3e-9f), kC2 = f32(0.000349f);
inline constexpr double kE0 = f32(0.409140f), kE1 = f32(6.2149e-9f);
inline constexpr double kS0 = f32(1.759335f), kS1 = f32(3.694e-7f);
// The exact values the rules print beside the decimals.
static_assert(kRho == 0.01745329238474369 && kTwoPi == 6.2831854820251465);
static_assert(kA0 == -0.03127099946141243 && kA1 == 4.5396299697131326e-07);
static_assert(kB0 == 4.900968074798584 && kB1 == 3.674740014503186e-07);
static_assert(kC0 == 0.03343399986624718 && kC1 == 2.2999999682582484e-09 && kC2 == 0.0003490000090096146);
static_assert(kE0 == 0.4091399908065796 && kE1 == 6.21490015006998e-09);
static_assert(kS0 == 1.7593350410461426 && kS1 == 3.6939999858986994e-07);

struct Instant {
    double year, dayOfYear, hour, minute, second, hoursToGreenwich, summerTimeHours, latitude, westLongitude;
};

struct Position {
    double azimuth, elevation, sinDeclination;
};

// The method's steps in their order and grouping; each line is one step.
inline Position position(const Instant& in) {
    const double dy = in.year - 1980.0;
    const std::int32_t leaps = static_cast<std::int32_t>(dy / 4.0);
    const double t = ((in.second / 60.0 + in.minute) / 60.0 + in.hour) + in.hoursToGreenwich - in.summerTimeHours;
    double days = (((in.dayOfYear + dy * 365.0) + t / 24.0) + static_cast<double>(leaps)) - 1.0;
    const double fourLeaps = 4.0 * static_cast<double>(leaps);
    if (fourLeaps == dy) days = days - 1.0;
    if (dy < 0.0 && fourLeaps != dy) days = days - 1.0;
    const double theta = ((days * 360.0) / 365.25) * kRho;
    const double g = (kA0 - days * kA1) + theta;
    const double sinG = mpfrref::sin(g);
    const double sin2G = mpfrref::sin(g * 2.0);
    const double lambda = ((((kC0 - days * kC1) * sinG + sin2G * kC2) + days * kB1) + theta) + kB0;
    const double epsilon = kE0 - days * kE1;
    const double sinLambda = mpfrref::sin(lambda);
    double alpha = mpfrref::atan2(mpfrref::cos(epsilon) * sinLambda, mpfrref::cos(lambda));
    if (alpha < 0.0) alpha = kTwoPi + alpha;
    const double sinDecl = mpfrref::sin(epsilon) * sinLambda;
    const double delta = mpfrref::asin(sinDecl);
    double st = ((days / 365.25 - dy) * kTwoPi + days * kS1) + kS0;
    if (st >= kTwoPi) st = st - kTwoPi;
    double s = (t * 15.0 - in.westLongitude) * kRho + st;
    if (s >= kTwoPi) s = s - kTwoPi;
    const double h = alpha - s;
    const double phi = in.latitude * kRho;
    const double e = mpfrref::asin((mpfrref::cos(phi) * mpfrref::cos(h)) * mpfrref::cos(delta) +
                                   mpfrref::sin(phi) * mpfrref::sin(delta));
    const double quotient = (mpfrref::sin(h) * mpfrref::cos(delta)) / mpfrref::cos(e);
    const float q = std::fabs(quotient) >= 1.0 ? (quotient < 0 ? -1.0f : 1.0f) : static_cast<float>(quotient);
    double a = mpfrref::asin(static_cast<double>(q)) / kRho;
    if (mpfrref::sin(delta) / mpfrref::sin(phi) > mpfrref::sin(e)) {
        if (a < 0.0) a = a + 360.0;
        a = 180.0 - a;
    }
    return {a, e / kRho, sinDecl};
}

// The positions of many instants, worked out on several threads: MPFR's
// functions take microseconds a call, and a test wants millions of calls.
// SOLAR_REFERENCE_THREADS=1 works them out on the caller's thread alone:
// under qemu-user (7.2, arm64 and i386) a new thread's start was seen to
// spin for ever.
inline std::vector<Position> positions(const std::vector<Instant>& instants) {
    constexpr unsigned kMostThreads = 8;
    const char* asked = std::getenv("SOLAR_REFERENCE_THREADS");
    const unsigned threads = asked != nullptr && std::strtol(asked, nullptr, 10) == 1
                                 ? 1u
                                 : std::max(1u, std::min(kMostThreads, std::thread::hardware_concurrency()));
    std::vector<Position> out(instants.size());
    if (threads == 1) {
        for (std::size_t i = 0; i < instants.size(); ++i) out[i] = position(instants[i]);
        return out;
    }
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::size_t i = t; i < instants.size(); i += threads) out[i] = position(instants[i]);
            // MPFR keeps caches (its constants) for each thread: freed before
            // the thread ends, as the leak checker of `make sanitize` wants.
            mpfr_free_cache();
        });
    }
    for (std::thread& w : workers) w.join();
    return out;
}

// --- A report row ------------------------------------------------------------

// The decimal digits of a magnitude: 0.d1d2... x 10^point.
struct Decimal {
    std::string digits;
    int point = 0;
};

// Below this a 32-bit real lies wholly beyond a second decimal (its decimal
// point p is -3 or less); from it up, its exact value m 2^e = m 5^-e 10^e
// (m < 2^24, -e <= 36) is worked in decimal digits, on every architecture.
inline constexpr float kSmallestExact = 0x1p-12f;

// Multiplies a string of decimal digits, the most significant first, by a
// factor of one digit.
inline void multiplyDigits(std::string& digits, int factor) {
    int carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const int product = (*digit - '0') * factor + carry;
        *digit = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// The exact decimal value of a 32-bit real's magnitude, kSmallestExact to 2^64.
inline Decimal exactDecimal(float magnitude) {
    int exponent = 0;
    const float fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction 2^exponent
    std::string digits = std::to_string(static_cast<std::uint32_t>(std::ldexp(fraction, FLT_MANT_DIG)));
    exponent -= FLT_MANT_DIG;
    int tenPower = 0;
    for (; exponent > 0; --exponent) multiplyDigits(digits, 2);
    for (; exponent < 0; ++exponent, --tenPower) multiplyDigits(digits, 5);
    return {digits, static_cast<int>(digits.size()) + tenPower};
}

// Keeps `count` digits (count >= 0), rounding half up on the first digit
// dropped; a carry out of the first digit makes "1" and raises the point.
inline void roundDigits(Decimal& d, int count) {
    if (static_cast<int>(d.digits.size()) <= count) return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (!up) return;
    int at = count - 1;
    while (at >= 0 && d.digits[static_cast<std::size_t>(at)] == '9') d.digits[static_cast<std::size_t>(at--)] = '0';
    if (at >= 0) {
        ++d.digits[static_cast<std::size_t>(at)];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// A 32-bit real under Fw.d: D is the exact value rounded half up to 16
// significant digits, trailing zeros dropped; then D is rounded half up to
// n = p + d digits, or to 7 (a 32-bit real's) when fewer; a value wholly
// beyond the d-th decimal, or one that rounds to nothing, has no sign.
inline std::string fixedField(float value, int width, int decimals) {
    constexpr int kDecimalFormDigits = 16;
    constexpr int kSingleDigits = 7;
    Decimal d{"", -decimals};
    bool negative = false;
    if (std::fabs(value) >= kSmallestExact) {
        d = exactDecimal(std::fabs(value));
        roundDigits(d, kDecimalFormDigits);
        while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
        if (d.point < -decimals) {
            d = Decimal{"", -decimals};
        } else {
            const int produce = d.point + decimals;
            roundDigits(d, produce < kSingleDigits ? produce : kSingleDigits);
            negative = value < 0 && d.digits.find_first_not_of('0') != std::string::npos;
        }
    }
    const auto digitAt = [&](int i) {
        return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    };
    std::string text = negative ? "-" : "";
    for (int i = 0; i < d.point; ++i) text += digitAt(i);
    if (d.point == 0 && decimals == 0) text += '0';
    text += '.';
    for (int place = 0; place < decimals; ++place) text += digitAt(d.point + place);
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

inline std::string integerField(std::int32_t value, int width) {
    const std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// One report row for the step at `hour` h `minute` min, as the rules form
// it: each angle in 64 bits, then rounded once to a 32-bit real.
inline std::string reportRow(std::int32_t hour, std::int32_t minute, const Position& at) {
    const float zenith = static_cast<float>(90.0 - at.elevation);
    const float azimuth = static_cast<float>(180.0 - at.azimuth);
    return integerField(hour, 4) + integerField(minute, 5) + fixedField(zenith, 8, 2) + fixedField(azimuth, 8, 2);
}

}  // namespace solarref
