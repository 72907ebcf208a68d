/*
 * Works out a sine and cosine together in wide arithmetic. Whole quarter turns are taken off the
 * angle, both Taylor series are summed at the remainder, and the quadrant then decides which sum,
 * with which sign, is the sine. The double versions take the same path and round at the end.
 */
#include "solar/precise_sine_cosine.h"

#include <cstdint>

#include "solar/math_tables.h"
#include "solar/quarter_turn_reduction.h"

namespace solar {
namespace {

// A series stops once its term falls this many bits below its sum.
constexpr int kSeriesBits = kWideBits + 10;

bool negligible(const WideFloat& term, const WideFloat& sum) {
    return isZero(term) || term.exponent < sum.exponent - kSeriesBits;
}

// sin r and cos r by their Taylor series, |r| < 1.
WideSineCosine seriesAt(const WideFloat& r) {
    const WideFloat r2 = multiply(r, r);
    WideFloat sine = r;
    WideFloat term = r;
    // The divisors run 2*3, 4*5 and so on, giving r^3/3! and r^5/5! with alternating signs; a zero
    // r ends the loop at once.
    for (std::uint32_t n = 2; !negligible(term, sine); n += 2) {
        term = negated(divideBySmall(multiply(term, r2), n * (n + 1)));
        sine = add(sine, term);
    }
    WideFloat cosine = wideFromDouble(1.0);
    term = cosine;
    for (std::uint32_t n = 1; !negligible(term, cosine); n += 2) {
        term = negated(divideBySmall(multiply(term, r2), n * (n + 1)));
        cosine = add(cosine, term);
    }
    return {sine, cosine};
}

// sin and cos of k pi/2 + r, from those of r.
WideSineCosine turned(const WideSineCosine& ofR, int quadrant) {
    switch (quadrant) {
        case 1: return {ofR.cosine, negated(ofR.sine)};
        case 2: return {negated(ofR.sine), negated(ofR.cosine)};
        case 3: return {negated(ofR.cosine), ofR.sine};
        default: return ofR;
    }
}

struct WideReduction {
    WideFloat r;
    int quadrant;
};

WideReduction reduced(const WideFloat& angle, double approximate) {
    // The nearest integer, since the rounder pushes the fraction out: an angle of 2.0 gives 1.27,
    // so k = 1 and r is about 0.43.
    const double k = (approximate * math_tables::kQuartersPerRadian + kIntegerRounder) - kIntegerRounder;
    const WideFloat quarterTurn = wideFromLimbs(math_tables::kWideQuarterTurn, math_tables::kWideQuarterTurnExponent);
    const WideFloat r = subtract(angle, multiply(wideFromDouble(k), quarterTurn));
    // The mask keeps a negative k in 0 to 3 as well: -1 gives 3.
    return {r, static_cast<int>(static_cast<std::int64_t>(k) & 3)};
}

}  // namespace

WideSineCosine wideSineCosine(const WideFloat& angle) {
    const WideReduction at = reduced(angle, toDouble(angle));
    return turned(seriesAt(at.r), at.quadrant);
}

double preciseSin(double x) { return toDouble(wideSineCosine(wideFromDouble(x)).sine); }

double preciseCos(double x) { return toDouble(wideSineCosine(wideFromDouble(x)).cosine); }

}  // namespace solar
