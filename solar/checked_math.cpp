#include "solar/checked_math.h"

#include <string_view>

namespace solar::detail {
namespace {

// A NaN argument is the mark of an invalid operation before it. Whether the
// range test on it raised the invalid flag depends on the comparison the
// compiler chose, so it is reported here as the invalid operation it is.
void reportNaN(double x) {
    if (std::isnan(x)) failureReports().invalidOperation();
}

// Reports the loss of precision a sine or cosine of `x` meets: total loss
// ends the run, partial loss goes unreported. A NaN meets neither.
void reportLostPrecision(std::string_view function, double x) {
    reportPendingFault();
    reportNaN(x);
    if (std::fabs(x) >= kTotalLossArgument) failureReports().mathFunctionFailure(function, MathFailure::totalLoss);
}

}  // namespace

// The total-loss report ends the run; the values returned after it are only
// there so that every path returns something defined.
double sinOfLargeArgument(double x) {
    reportLostPrecision("sin", x);
    return roundedSin(x);
}

double cosOfLargeArgument(double x) {
    reportLostPrecision("cos", x);
    return roundedCos(x);
}

double asinOutsideDomain(double x) {
    reportPendingFault();
    reportNaN(x);
    if (std::fabs(x) > kLargestSine) failureReports().mathFunctionFailure("asin", MathFailure::domain);
    return roundedAsin(x);
}

double atan2AtOrigin(double y, double x) {
    reportPendingFault();
    reportNaN(y);
    reportNaN(x);
    if (y == 0.0 && x == 0.0) failureReports().mathFunctionFailure("atan2", MathFailure::domain);
    return roundedAtan2(y, x);
}

}  // namespace solar::detail
