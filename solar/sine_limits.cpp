#include "solar/sine_limits.h"

#include <cmath>

namespace solar {
namespace {
constexpr double kSineLimit = 1.0;
}  // namespace

double limitedElevationSine(double sine)
{
    if (sine > kSineLimit) return kSineLimit;
    if (sine < -kSineLimit) return -kSineLimit;
    return sine;
}

float azimuthSine(double sinHourTimesCosDeclination, double cosElevation)
{
    if (cosElevation == 0.0) return 0.0f;
    const double quotient = sinHourTimesCosDeclination / cosElevation;
    // The limit comes first, so only a quotient below 1 in magnitude is
    // narrowed to 32 bits.
    if (std::fabs(quotient) >= kSineLimit) return static_cast<float>(std::copysign(kSineLimit, quotient));
    return static_cast<float>(quotient);
}

}  // namespace solar
