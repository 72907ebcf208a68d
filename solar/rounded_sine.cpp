#include "solar/rounded_sine.h"

#include <cmath>
#include <limits>

#include "solar/precise_sine_cosine.h"
#include "solar/quarter_turn_reduction.h"
#include "solar/sine_cosine_kernel.h"
#include "solar/ziv_rounding.h"

namespace solar {

double roundedSin(double x) {
    if constexpr (!kBinary64Arithmetic) return std::sin(x);  // solar/double_double.h
    const double magnitude = std::fabs(x);
    if (magnitude < kSineIsItsArgument) return x;
    if (!(magnitude < kLargestReducedArgument)) return std::numeric_limits<double>::quiet_NaN();
    const QuarterTurnReduction reduction = reduceQuarterTurns(x);
    const SineCosineSplit split = splitAtStep(reduction.r);
    double rounded = 0;
    if (sineRoundedByStages(split, reduction.quadrant, reduction.err, rounded)) return rounded;
    return preciseSin(x);
}

}  // namespace solar
