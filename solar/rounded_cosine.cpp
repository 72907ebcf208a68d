#include "solar/rounded_cosine.h"

#include <cmath>
#include <limits>

#include "solar/precise_sine_cosine.h"
#include "solar/quarter_turn_reduction.h"
#include "solar/sine_cosine_kernel.h"
#include "solar/ziv_rounding.h"

namespace solar {

double roundedCos(double x) {
    if constexpr (!kBinary64Arithmetic) return std::cos(x);  // solar/double_double.h
    const double magnitude = std::fabs(x);
    if (magnitude < kCosineIsOne) return 1.0;
    if (!(magnitude < kLargestReducedArgument)) return std::numeric_limits<double>::quiet_NaN();
    const QuarterTurnReduction reduction = reduceQuarterTurns(x);
    const SineCosineSplit split = splitAtStep(reduction.r);
    double rounded = 0;
    if (cosineRoundedByStages(split, reduction.quadrant, reduction.err, rounded)) return rounded;
    return preciseCos(x);
}

}  // namespace solar
