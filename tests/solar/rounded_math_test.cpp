// Our correctly rounded sine, cosine, arc sine and two-argument arc tangent
// against MPFR's, bit for bit: random arguments over the solar routine's
// ranges and over each function's whole domain, and the hard cases (near
// the multiples of pi/2, near 0 and +-1, every quadrant and axis, tiny and
// huge quotients, subnormals, signed zeros). Then the fast paths' error
// bounds against the true values at 400 bits, and the precise
// recomputations on their own, since the functions reach them only rarely.
// A longer sweep of the same checks, with ROUNDED_MATH_SWEEP_FACTOR times
// the random arguments, is `make math-sweep`.

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solar/arc_tangent_kernel.h"
#include "solar/failure_reports.h"
#include "solar/math_tables.h"
#include "solar/precise_arc_sine.h"
#include "solar/precise_arc_tangent2.h"
#include "solar/precise_sine_cosine.h"
#include "solar/product_dispatch.h"
#include "solar/quarter_turn_reduction.h"
#include "solar/rounded_arc_sine.h"
#include "solar/rounded_arc_tangent2.h"
#include "solar/rounded_cosine.h"
#include "solar/rounded_sine.h"
#include "solar/rounded_sine_cosine.h"
#include "solar/sine_cosine_kernel.h"
#include "tests/solar/mpfr_reference.h"

namespace {

using mpfrref::Function;

std::string hex(double v) {
    std::ostringstream text;
    text << std::hexfloat << v;
    return text.str();
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Counts and shows the first few arguments where ours and MPFR's differ, or
// where ours raised a fault flag that the run would report (an invalid
// operation, a division by zero, an overflow) for an argument it serves.
class Mismatches {
public:
    void checkNoFault(const char* what, double a, double b) {
        if (std::fetestexcept(solar::kFaultFlags) == 0) return;
        if (count_++ < 5) ADD_FAILURE() << what << "(" << hex(a) << ", " << hex(b) << ") raised a fault flag";
    }
    void check(const char* what, double a, double b, double ours, double reference) {
        ++compared_;
        if (sameBits(ours, reference)) return;
        if (count_++ < 5) {
            ADD_FAILURE() << what << "(" << hex(a) << ", " << hex(b) << ") = " << hex(ours) << ", not "
                          << hex(reference);
        }
    }
    long count() const { return count_; }
    long compared() const { return compared_; }

private:
    long count_ = 0;
    long compared_ = 0;
};

// One build of the functions (solar/product_dispatch.h): the one each call
// chooses, or either of the two it chooses between.
struct Build {
    const char* name;
    double (*sin)(double);
    double (*cos)(double);
    solar::RoundedSineCosine (*sinCos)(double);
    double (*asin)(double);
    double (*atan2)(double, double);
};

Build chosenBuild() {
    return {"chosen",
            [](double x) { return solar::roundedSin(x); },
            [](double x) { return solar::roundedCos(x); },
            [](double x) { return solar::roundedSinCos(x); },
            [](double x) { return solar::roundedAsin(x); },
            [](double y, double x) { return solar::roundedAtan2(y, x); }};
}

template <class Products>
Build buildWith(const char* name) {
    return {name,
            [](double x) { return solar::roundedSin(x, Products{}); },
            [](double x) { return solar::roundedCos(x, Products{}); },
            [](double x) { return solar::roundedSinCos(x, Products{}); },
            [](double x) { return solar::roundedAsin(x, Products{}); },
            [](double y, double x) { return solar::roundedAtan2(y, x, Products{}); }};
}

// Ours first, their flags tested before MPFR's own arithmetic runs.
void checkSine(Mismatches& m, const Build& b, double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double sine = b.sin(x);
    const double cosine = b.cos(x);
    const solar::RoundedSineCosine both = b.sinCos(x);
    m.checkNoFault("sin, cos", x, 0);
    const double s = mpfrref::sin(x);
    const double c = mpfrref::cos(x);
    m.check("sin", x, 0, sine, s);
    m.check("cos", x, 0, cosine, c);
    m.check("sincos.sine", x, 0, both.sine, s);
    m.check("sincos.cosine", x, 0, both.cosine, c);
}

void checkAsin(Mismatches& m, const Build& b, double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double ours = b.asin(x);
    m.checkNoFault("asin", x, 0);
    m.check("asin", x, 0, ours, mpfrref::asin(x));
}

void checkAtan2(Mismatches& m, const Build& b, double y, double x) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const double ours = b.atan2(y, x);
    m.checkNoFault("atan2", y, x);
    m.check("atan2", y, x, ours, mpfrref::atan2(y, x));
}

// A double of random bits with magnitude in [2^low, 2^high), either sign.
double logUniform(std::mt19937_64& random, int low, int high) {
    std::uniform_real_distribution<double> exponent(low, high);
    std::uniform_real_distribution<double> fraction(1.0, 2.0);
    const double v = std::ldexp(fraction(random), static_cast<int>(std::floor(exponent(random))));
    return (random() & 1) != 0 ? -v : v;
}

// Where doubles are evaluated in wider precision the functions are the C
// library's (solar/double_double.h), which these tests do not hold.
class RoundedMath : public ::testing::Test {
protected:
    void SetUp() override {
        if (!solar::kBinary64Arithmetic) GTEST_SKIP() << "doubles are evaluated in wider precision here";
    }
};

// The same checks of each build: the one each call chooses, which the
// programs run; the split one (the build processors without fused
// multiply-add run), called directly whatever the processor; and the fused
// one where this processor can run it.
class RoundedMathBuild : public ::testing::TestWithParam<Build> {
protected:
    void SetUp() override {
        if (!solar::kBinary64Arithmetic) GTEST_SKIP() << "doubles are evaluated in wider precision here";
        if (std::string(GetParam().name) == "fused" && !solar::processorFusesProducts()) {
            GTEST_SKIP() << "this processor has no fused multiply-add";
        }
    }
    const Build& build() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Builds, RoundedMathBuild,
                         ::testing::Values(chosenBuild(), buildWith<solar::SplitProducts>("split"),
                                           buildWith<solar::FusedProducts>("fused")),
                         [](const ::testing::TestParamInfo<Build>& info) { return std::string(info.param.name); });

constexpr int kRandomPerRange = 60000;

// How many times the random arguments of a plain run each test takes: 1, or
// the whole number in ROUNDED_MATH_SWEEP_FACTOR.
int sweepFactor() {
    const char* factor = std::getenv("ROUNDED_MATH_SWEEP_FACTOR");
    const int n = factor == nullptr ? 1 : std::atoi(factor);
    return n > 1 ? n : 1;
}

int randomPerRange() {
    static const int n = kRandomPerRange * sweepFactor();
    return n;
}

TEST_P(RoundedMathBuild, SineAndCosineAgreeWithMpfrOverTheSolarRoutinesRangesAndTheWholeDomain) {
    std::mt19937_64 random(20261231);
    Mismatches m;
    // The routine's angles: mean anomaly and longitude over +-200 years of
    // days (some 1300 radians), the obliquity, latitudes, hour differences.
    const double ranges[][2] = {{-1300, 1300}, {0.40, 0.42}, {-1.58, 1.58}, {-6.3, 6.3}, {-12.6, 12.6}};
    for (const auto& range : ranges) {
        std::uniform_real_distribution<double> in(range[0], range[1]);
        for (int i = 0; i < randomPerRange(); ++i) checkSine(m, build(), in(random));
    }
    // Every binade from 2^-30 to the total-loss limit, the partial-loss band included.
    for (int i = 0; i < 4 * randomPerRange(); ++i) checkSine(m, build(), logUniform(random, -30, 31));
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
}

TEST_P(RoundedMathBuild, SineAndCosineAgreeWithMpfrAtTheHardCases) {
    Mismatches m;
    // Near the multiples of pi/2 up to 2^31: the nearest doubles to k pi/2 and
    // their neighbours, for small k, random k and the best approximations.
    std::mt19937_64 random(7);
    std::vector<double> near;
    for (double k = 1; k < 2000; ++k) near.push_back(k * 0x1.921fb54442d18p+0);
    std::uniform_real_distribution<double> anyK(1, 1.367e9);
    for (int i = 0; i < 20000 * sweepFactor(); ++i) near.push_back(std::nearbyint(anyK(random)) * 0x1.921fb54442d18p+0);
    for (const double x : near) {
        double v = x;
        for (int step = 0; step < 4; ++step) v = std::nextafter(v, 0.0);
        for (int step = 0; step < 9; ++step, v = std::nextafter(v, HUGE_VAL)) {
            checkSine(m, build(), v);
            checkSine(m, build(), -v);
        }
    }
    // Near 0: the thresholds 2^-27 and 2^-26 and around them, subnormals, zeros.
    const double small[] = {0.0,
                            -0.0,
                            0x1p-1074,
                            0x1p-1022,
                            0x1.fffffffffffffp-28,
                            0x1p-27,
                            0x1.0000000000001p-27,
                            0x1.fffffffffffffp-27,
                            0x1p-26,
                            0x1.0000000000001p-26,
                            0x1p-20,
                            1e-300,
                            0x1.921fb54442d18p-1,
                            0x1.921fb54442d19p-1,
                            0x1.fffffffffffffp30};
    for (const double x : small) {
        checkSine(m, build(), x);
        checkSine(m, build(), -x);
    }
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
}

TEST_P(RoundedMathBuild, SineAndCosineBeyondTheTotalLossLimitAreQuietNaNs) {
    for (const double x : {0x1p31, -0x1p31, 0x1p40, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(build().sin(x))) << x;
        EXPECT_TRUE(std::isnan(build().cos(x))) << x;
        EXPECT_TRUE(std::isnan(build().sinCos(x).sine)) << x;
        EXPECT_TRUE(std::isnan(build().sinCos(x).cosine)) << x;
    }
}

TEST_P(RoundedMathBuild, ArcSineAgreesWithMpfrOverItsDomainAndAtItsHardCases) {
    std::mt19937_64 random(1978);
    Mismatches m;
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 3 * randomPerRange(); ++i) checkAsin(m, build(), unit(random));
    for (int i = 0; i < 2 * randomPerRange(); ++i) checkAsin(m, build(), logUniform(random, -60, 0));
    // Near +-1: the last 20000 doubles below 1, and 1 - 2^-k.
    double x = 1.0;
    for (int i = 0; i < 20000; ++i) {
        x = std::nextafter(x, 0.0);
        checkAsin(m, build(), x);
        checkAsin(m, build(), -x);
    }
    for (int k = 1; k <= 53; ++k) checkAsin(m, build(), 1.0 - std::ldexp(1.0, -k));
    // Near 0 and the switch points: 2^-26, 1/2, 1/sqrt 2; zeros, subnormals.
    const double points[] = {0.0,
                             -0.0,
                             0x1p-1074,
                             0x1p-1022,
                             0x1p-26,
                             0x1.fffffffffffffp-27,
                             0x1.0000000000001p-26,
                             0.5,
                             0x1.fffffffffffffp-2,
                             0x1.0000000000001p-1,
                             0x1.6a09e667f3bcdp-1,
                             0x1.6a09e667f3bccp-1,
                             0x1.6a09e667f3bcep-1,
                             1.0,
                             -1.0};
    for (const double p : points) checkAsin(m, build(), p);
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
    for (const double outside : {1.0 + 0x1p-52, -2.0, HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(build().asin(outside))) << outside;
    }
}

TEST_P(RoundedMathBuild, TwoArgumentArcTangentAgreesWithMpfrInEveryQuadrant) {
    std::mt19937_64 random(2046);
    Mismatches m;
    // The routine's: (cos e sin l, cos l), both within 1.
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 3 * randomPerRange(); ++i) checkAtan2(m, build(), unit(random), unit(random));
    // Any magnitudes, from subnormal to huge, each independently.
    for (int i = 0; i < 2 * randomPerRange(); ++i) {
        checkAtan2(m, build(), logUniform(random, -1074, 1024), logUniform(random, -1074, 1024));
    }
    // Quotients near 1 (the octant's edge), and near the table's steps.
    for (int i = 0; i < randomPerRange(); ++i) {
        const double x = logUniform(random, -3, 3);
        const double y = x * (1.0 + logUniform(random, -60, -1));
        checkAtan2(m, build(), y, x);
    }
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
}

TEST_P(RoundedMathBuild, TwoArgumentArcTangentAgreesWithMpfrOnTheAxesAndAtExtremeQuotients) {
    Mismatches m;
    const double inf = HUGE_VAL;
    const double values[] = {0.0,     -0.0, 0x1p-1074, -0x1p-1074,  0x1p-1022, 1e-300, 0x1p-400,
                             0x1p-60, 1.0,  -1.0,      3.0,         0x1p60,    1e300,  0x1.fffffffffffffp1023,
                             -1e300,  inf,  -inf,      0x1.8p-1000, -5.5};
    for (const double y : values) {
        for (const double x : values) {
            if (y == 0 && x == 0) continue;  // checked below, by convention
            checkAtan2(m, build(), y, x);
        }
    }
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
    // The C library's conventions at the origin: +-0 toward +0, +-pi toward -0.
    EXPECT_TRUE(sameBits(build().atan2(0.0, 0.0), 0.0));
    EXPECT_TRUE(sameBits(build().atan2(-0.0, 0.0), -0.0));
    EXPECT_TRUE(sameBits(build().atan2(0.0, -0.0), 0x1.921fb54442d18p+1));
    EXPECT_TRUE(sameBits(build().atan2(-0.0, -0.0), -0x1.921fb54442d18p+1));
    EXPECT_TRUE(std::isnan(build().atan2(std::nan(""), 1.0)));
    EXPECT_TRUE(std::isnan(build().atan2(1.0, std::nan(""))));
}

// Arguments whose true value lies so near a midpoint between two doubles
// that no fast path decides its rounding (found by running the fast paths
// over 3 x 10^8 random arguments of the routine's ranges: 3 to 7 in 10^7 of
// them): the functions must take them to the precise recomputation and
// still round them right.
TEST_P(RoundedMathBuild, ArgumentsTheFastPathsCannotDecideAreRoundedRight) {
    const double sines[] = {0x1.3a09054d085d2p+10, 0x1.5cb65b9f44fccp+8,  0x1.37cd3efe04114p+10, 0x1.334962b5bd366p+10,
                            0x1.4369fcdcae28p-7,   -0x1.be13c1b1ef1cfp+9, 0x1.2b3c51378e158p+10, -0x1.8b1d967d6f3p-8};
    const double cosines[] = {0x1.917ad1f2e3312p+0,  0x1.344493160c154p+10, 0x1.e3cb2d9ec535p+6,
                              -0x1.931091f948ba3p+0, -0x1.9276e47d0f9d5p+0, -0x1.28e092992d4c1p+0,
                              -0x1.ae6f2175c8308p+7, -0x1.8c7d9bab7399dp+0};
    const double arcSines[] = {0x1.a33b88a1efd4p-7,  0x1.e0f804d73b46p-5, 0x1.24556812f1cp-9,  0x1.037515097dbp-8,
                               0x1.20278c160fcb4p-2, 0x1.d1667d37212ap-5, 0x1.a061573f7d58p-6, 0x1.e17ba2b6863p-5};
    const double arcTangents[][2] = {
        {0x1.72f990067cb2p-5, 0x1.54b29c8424512p-2},  {0x1.dd45c5432bep-9, 0x1.733004b167c7cp-1},
        {0x1.56d83a46eadp-9, 0x1.cdbb11faf45ccp-1},   {0x1.50091d22776dp-4, 0x1.f7c3ce937deccp-1},
        {0x1.114873f7b6d4cp-3, 0x1.979e7fd3b14b2p-1}, {0x1.0b8e3120f086p-6, 0x1.d833d87832c2bp-1},
        {0x1.47918a755f18p-6, 0x1.7dd22a4615a1ap-1},  {0x1.d5c6479c6cp-11, 0x1.0dcbe5b7d962p-2}};
    Mismatches m;
    double rounded = 0;
    for (const double x : sines) {
        const solar::QuarterTurnReduction r = solar::reduceQuarterTurns(x);
        const solar::SineCosineSplit s = solar::splitAtStep(r.r);
        EXPECT_FALSE(solar::sineRoundedByStages(s, r.quadrant, r.err, rounded)) << hex(x) << " is no hard case";
        checkSine(m, build(), x);
        checkSine(m, build(), -x);
    }
    for (const double x : cosines) {
        const solar::QuarterTurnReduction r = solar::reduceQuarterTurns(x);
        const solar::SineCosineSplit s = solar::splitAtStep(r.r);
        EXPECT_FALSE(solar::cosineRoundedByStages(s, r.quadrant, r.err, rounded)) << hex(x) << " is no hard case";
        checkSine(m, build(), x);
        checkSine(m, build(), -x);
    }
    for (const double x : arcSines) {
        EXPECT_FALSE(solar::decidesRounding(solar::arcSineApproximation(x), rounded)) << hex(x) << " is no hard case";
        checkAsin(m, build(), x);
        checkAsin(m, build(), -x);
    }
    for (const auto& p : arcTangents) {
        const solar::Approximation a = solar::arcTangentOfRatio({p[0], 0.0}, {p[1], 0.0}, p[0] / p[1], {0.0, 0.0}, 1.0);
        EXPECT_FALSE(solar::decidesRounding(a, rounded)) << hex(p[0]) << ", " << hex(p[1]) << " is no hard case";
        // Every quadrant and octant: the same quotient, mirrored and swapped.
        for (const double ys : {1.0, -1.0}) {
            for (const double xs : {1.0, -1.0}) {
                checkAtan2(m, build(), ys * p[0], xs * p[1]);
                checkAtan2(m, build(), ys * p[1], xs * p[0]);
            }
        }
    }
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
}

// The bound of each fast path holds: |true - (hi + lo)| <= err.
class Bounds {
public:
    void check(const char* what, Function f, double a, double b, const solar::Approximation& ap) {
        ++compared_;
        const double d = mpfrref::distance(f, a, b, ap.hi, ap.lo);
        const double ratio = d / ap.err;
        if (ratio > worst_) worst_ = ratio;
        if (d > ap.err && failures_++ < 5) {
            ADD_FAILURE() << what << "(" << hex(a) << ", " << hex(b) << "): off by " << d << ", bound " << ap.err;
        }
    }
    long failures() const { return failures_; }
    double worst() const { return worst_; }

private:
    long failures_ = 0;
    long compared_ = 0;
    double worst_ = 0;
};

// The kernels as one build runs them; the fused products are the C
// library's exact fma where this test is not built for the instruction.
template <class Products>
void checkBounds(Bounds& bounds, std::mt19937_64& random) {
    for (int i = 0; i < randomPerRange(); ++i) {
        const double x = i % 2 == 0 ? logUniform(random, -26, 31) : logUniform(random, -2, 11);
        const solar::QuarterTurnReduction r = solar::reduceQuarterTurns<Products>(x);
        const solar::SineCosineSplit s = solar::splitAtStep<Products>(r.r);
        for (const solar::KernelStage stage : {solar::KernelStage::quick, solar::KernelStage::full}) {
            bounds.check("sin", Function::sin, x, 0, solar::sineInQuadrant<Products>(s, r.quadrant, r.err, stage));
            bounds.check("cos", Function::cos, x, 0, solar::cosineInQuadrant<Products>(s, r.quadrant, r.err, stage));
        }
        const double n = std::fabs(logUniform(random, -30, 0));
        const solar::Approximation t = solar::arcTangentOfRatio<Products>({n, 0.0}, {1.0, 0.0}, n, {0.0, 0.0}, 1.0);
        bounds.check("atan", Function::atan2, n, 1.0, t);
        const double a = std::fabs(logUniform(random, -26, 0));
        if (a < 1.0) bounds.check("asin", Function::asin, a, 0, solar::arcSineApproximation(a, Products{}));
    }
}

TEST_F(RoundedMath, TheFastPathsErrorBoundsHold) {
    std::mt19937_64 random(31);
    Bounds bounds;
    checkBounds<solar::SplitProducts>(bounds, random);
    checkBounds<solar::FusedProducts>(bounds, random);
    EXPECT_EQ(bounds.failures(), 0);
    // Room to spare: the true error stays well inside each bound.
    EXPECT_LT(bounds.worst(), 0.5);
}

TEST_F(RoundedMath, ThePreciseRecomputationsAgreeWithMpfr) {
    std::mt19937_64 random(1996);
    Mismatches m;
    for (int i = 0; i < 2000 * sweepFactor(); ++i) {
        const double x = logUniform(random, -26, 31);
        m.check("preciseSin", x, 0, solar::preciseSin(x), mpfrref::sin(x));
        m.check("preciseCos", x, 0, solar::preciseCos(x), mpfrref::cos(x));
        const double a = std::fabs(logUniform(random, -26, 0));
        if (a < 1.0) {
            const solar::Approximation guess = solar::arcSineApproximation(a);
            m.check("preciseAsin", a, 0, solar::preciseAsin(a, guess.hi, guess.lo), mpfrref::asin(a));
        }
        const double y = std::fabs(logUniform(random, -1074, 1024));
        const double x2 = logUniform(random, -1074, 1024);
        const double guess = solar::roundedAtan2(y, x2);
        m.check("preciseAtan2", y, x2, solar::preciseAtan2(y, x2, guess, 0.0), mpfrref::atan2(y, x2));
    }
    // Rounded guesses one unit off in the last place still converge.
    for (const double x : {0.3, 0.99999, 1e-5}) {
        const double g = std::nextafter(mpfrref::asin(x), 2.0);
        m.check("preciseAsin", x, 0, solar::preciseAsin(x, g, 0.0), mpfrref::asin(x));
    }
    EXPECT_EQ(m.count(), 0) << "of " << m.compared();
}

}  // namespace
