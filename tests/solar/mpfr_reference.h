#pragma once
// The correctly rounded sine, cosine, arc sine and two-argument arc tangent
// of MPFR, the multi-precision library that the tests hold our own
// functions to (MPFR is linked into the tests only, never into a program).
// Each rounds the true value to the nearest double, subnormals included
// (MPFR's exponent range set to the double's, then subnormalised).
//
// Also the true value of a function at high precision less an
// approximation hi + lo, for holding the fast paths' error bounds.

#include <mpfr.h>

#include <cmath>

namespace mpfrref {

enum class Function { sin, cos, asin, atan2 };

// The double's exponent range, in MPFR's convention (0.1 x 2^e).
inline constexpr mpfr_exp_t kDoubleMinExponent = -1073;
inline constexpr mpfr_exp_t kDoubleMaxExponent = 1024;
// The precision of the error measurements, bits.
inline constexpr mpfr_prec_t kMeasuringBits = 400;

// The arguments and results, made once for each thread: a test makes
// millions of calls.
struct Registers {
    mpfr_t x;
    mpfr_t y;
    mpfr_t rounded;
    mpfr_t measured;
    Registers() {
        // The double's exponent range, once for the process: every value
        // here is a double or a difference of doubles.
        mpfr_set_emin(kDoubleMinExponent);
        mpfr_set_emax(kDoubleMaxExponent);
        mpfr_init2(x, 53);
        mpfr_init2(y, 53);
        mpfr_init2(rounded, 53);
        mpfr_init2(measured, kMeasuringBits);
    }
    ~Registers() {
        mpfr_clear(x);
        mpfr_clear(y);
        mpfr_clear(rounded);
        mpfr_clear(measured);
    }
    Registers(const Registers&) = delete;
    Registers& operator=(const Registers&) = delete;
};

inline Registers& registers() {
    thread_local Registers r;
    return r;
}

inline int evaluate(mpfr_t out, Function f, double a, double b, mpfr_rnd_t rounding) {
    Registers& r = registers();
    mpfr_set_d(r.x, a, MPFR_RNDN);
    mpfr_set_d(r.y, b, MPFR_RNDN);
    switch (f) {
        case Function::sin: return mpfr_sin(out, r.x, rounding);
        case Function::cos: return mpfr_cos(out, r.x, rounding);
        case Function::asin: return mpfr_asin(out, r.x, rounding);
        case Function::atan2: return mpfr_atan2(out, r.x, r.y, rounding);  // atan2(a, b)
    }
    return 0;
}

// RN(f(a)) or RN(atan2(a, b)).
inline double rounded(Function f, double a, double b = 0.0) {
    Registers& r = registers();
    const int ternary = evaluate(r.rounded, f, a, b, MPFR_RNDN);
    mpfr_subnormalize(r.rounded, ternary, MPFR_RNDN);
    return mpfr_get_d(r.rounded, MPFR_RNDN);
}

inline double sin(double x) { return rounded(Function::sin, x); }
inline double cos(double x) { return rounded(Function::cos, x); }
inline double asin(double x) { return rounded(Function::asin, x); }
inline double atan2(double y, double x) { return rounded(Function::atan2, y, x); }

// |f - (hi + lo)| as a double (rounded up), f at 400 bits.
inline double distance(Function f, double a, double b, double hi, double lo) {
    mpfr_t& value = registers().measured;
    evaluate(value, f, a, b, MPFR_RNDN);
    mpfr_sub_d(value, value, hi, MPFR_RNDN);
    mpfr_sub_d(value, value, lo, MPFR_RNDN);
    return std::fabs(mpfr_get_d(value, MPFR_RNDU));
}

}  // namespace mpfrref
