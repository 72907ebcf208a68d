/*
 * Refines a double-double guess of an arc sine by Newton steps in wide arithmetic, each with a
 * fresh sine and cosine of the current angle, and rounds to a double only once, on return.
 */
#include "solar/precise_arc_sine.h"

#include "solar/precise_sine_cosine.h"
#include "solar/wide_float.h"

namespace solar {
namespace {

constexpr int kSteps = 8;
// A step this many bits below the angle ends the iteration.
constexpr int kNegligibleStepBits = 300;

}  // namespace

double preciseAsin(double x, double guessHi, double guessLo) {
    const WideFloat sine = wideFromDouble(x);
    WideFloat angle = add(wideFromDouble(guessHi), wideFromDouble(guessLo));
    for (int step = 0; step < kSteps; ++step) {
        const WideSineCosine at = wideSineCosine(angle);
        const WideFloat correction = divide(subtract(at.sine, sine), at.cosine);
        angle = subtract(angle, correction);
        // The step is already applied when it is tested, so even the last one counts.
        if (isZero(correction) || correction.exponent < angle.exponent - kNegligibleStepBits) break;
    }
    return toDouble(angle);
}

}  // namespace solar
