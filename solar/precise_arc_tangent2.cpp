/*
 * Corrects a guessed angle in one pass: the point (x, y) is turned back by the guess, and the
 * small angle left over is added from its arc tangent series.
 */
#include "solar/precise_arc_tangent2.h"

#include "solar/precise_sine_cosine.h"
#include "solar/wide_float.h"

namespace solar {

double preciseAtan2(double y, double x, double guessHi, double guessLo) {
    const WideFloat guess = add(wideFromDouble(guessHi), wideFromDouble(guessLo));
    const WideFloat wy = wideFromDouble(y);
    const WideFloat wx = wideFromDouble(x);
    const WideSineCosine at = wideSineCosine(guess);
    // Nearly equal products cancel here, so the sine and cosine must belong to the same wide guess
    // that the final sum uses.
    const WideFloat numerator = subtract(multiply(wy, at.cosine), multiply(wx, at.sine));
    const WideFloat denominator = add(multiply(wx, at.cosine), multiply(wy, at.sine));
    const WideFloat d = divide(numerator, denominator);
    const WideFloat d2 = multiply(d, d);
    const WideFloat d3 = multiply(d, d2);
    const WideFloat d5 = multiply(d3, d2);
    const WideFloat series = add(subtract(d, divideBySmall(d3, 3)), divideBySmall(d5, 5));
    return toDouble(add(guess, series));
}

}  // namespace solar
