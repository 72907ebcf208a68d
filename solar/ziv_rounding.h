#pragma once
// Ziv's rounding test: whether an approximation and its error bound decide
// the correctly rounded double.
//
// Given hi + lo and a bound err with |y - (hi + lo)| <= err for the true
// value y, round-to-nearest is monotonic, so RN(y) lies between
// RN(hi + (lo - err)) and RN(hi + (lo + err)); when the two agree, that is
// RN(y). Each of the two sums is one rounding of the exact hi + b (a
// floating-point addition is the rounded exact sum), and b = lo -+ err is
// itself rounded: it moves by at most 2^-53 (|lo| + err), which every bound
// handed here covers with room (each carries at least 2^-100 |hi|, and
// |lo| <= 2^-52 |hi|).
//
// Reference: Ziv, A., 1991, "Fast evaluation of elementary mathematical
// functions with correctly rounded last bit", ACM Transactions on
// Mathematical Software 17, 410-423.

namespace solar {

// An approximation hi + lo of a true value, within err of it.
struct Approximation {
    double hi;
    double lo;
    double err;
};

// Sets `rounded` to RN(y) and returns true when the approximation decides it.
inline bool decidesRounding(const Approximation& a, double& rounded) {
    const double below = a.hi + (a.lo - a.err);
    const double above = a.hi + (a.lo + a.err);
    if (below != above) return false;
    rounded = below;
    return true;
}

}  // namespace solar
