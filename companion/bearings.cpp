/*
 * Brings angles into one turn with std::fmod, whose result keeps the sign of its first operand, so
 * negative remainders are then turned by a full turn where needed.
 */
#include "companion/bearings.h"

#include <cmath>

namespace companion {

double withinOneTurn(double degrees) {
    const double reduced = std::fmod(degrees, kFullTurn);
    const double turned = reduced < 0.0 ? reduced + kFullTurn : reduced;
    return turned >= kFullTurn ? 0.0 : turned;
}

double shortTurn(double from, double to) {
    double turn = std::fmod(to - from, kFullTurn);
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (turn <= -kHalfTurn) turn += kFullTurn;
    return turn;
}

}  // namespace companion
