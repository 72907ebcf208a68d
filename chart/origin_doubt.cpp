/*
 * Builds the reason a chart cannot trust its bearings: a latitude that tells the azimuths' origin
 * gives an empty string, one that does not gives a sentence ending in the caller's consequence.
 */
#include "chart/origin_doubt.h"

#include "report/sky_direction.h"

namespace chart {

std::string originDoubt(const report::ReportHeading& heading, std::string_view consequence) {
    const report::AzimuthConvention convention = report::azimuthConvention(heading.latitude);
    if (report::originTold(convention)) return {};
    const std::string latitude = heading.latitude ? "latitude .00 (within 0.005\xC2\xB0 of the equator, either side)"
                                                  : "latitude shown as asterisks";
    return "the heading's " + latitude +
           " cannot tell whether the azimuths count from north or from south: " + std::string(consequence);
}

}  // namespace chart
