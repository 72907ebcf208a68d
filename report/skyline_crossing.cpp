/*
 * Compares direct sun at two steps and, where it changed, interpolates the fraction of the way at
 * which it did.
 */
#include "report/skyline_crossing.h"

#include "companion/direct_sun.h"

namespace report {

std::optional<HorizonCrossing> skylineCrossing(const SkyStep& before, double skylineBefore, const SkyStep& after,
                                               double skylineAfter) {
    const bool sunBefore = companion::inDirectSun(before.zenith, skylineBefore);
    const bool sunAfter = companion::inDirectSun(after.zenith, skylineAfter);
    // Past here the states differ, so under equal skylines the zenith angles differ too and the
    // divisor is not zero.
    if (sunBefore == sunAfter) return std::nullopt;
    double fraction = 0.0;
    if (skylineBefore == skylineAfter) {
        const double hiddenZenith = companion::kZenithOfHorizontal - skylineBefore;
        fraction = (before.zenith - hiddenZenith) / (before.zenith - after.zenith);
    } else {
        const double above = companion::sunAboveSkyline(before.zenith, skylineBefore);
        // Heights of 2 before and -1 after give 2 / 3 of the way.
        fraction = above / (above - companion::sunAboveSkyline(after.zenith, skylineAfter));
    }
    return crossingBetween(before, after, fraction, sunAfter);
}

}  // namespace report
