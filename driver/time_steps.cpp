#include "driver/time_steps.h"

#include <cmath>
#include <limits>

#include "driver/report_writer.h"
#include "solar/solar_position.h"
#include "textio/run_end.h"

namespace driver {
namespace {

constexpr std::int64_t kMinutesPerHour = 60;
constexpr double kZenithOfHorizon = 90.0;     // degrees: zenith angle = 90 - elevation
constexpr double kAzimuthReflection = 180.0;  // degrees: report azimuth = 180 - routine's azimuth

}  // namespace

std::int64_t stepsPerHour(std::int32_t intervalMinutes) {
    return (intervalMinutes + (kMinutesPerHour - 1)) / intervalMinutes;
}

std::int32_t wholeForHeading(double value) {
    constexpr double kLimit = 2147483648.0;  // 2^31
    const double whole = std::trunc(value);
    if (!(whole > -kLimit && whole < kLimit)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

void writeTimeSteps(textio::RunState& run, SiteParameters& site) {
    const double secondValue = 0.0;
    double azimuth = 0.0;
    double elevation = 0.0;
    double sinDeclination = 0.0;
    // 64-bit hour counter: the loop ends after an endHour of 2^31 - 1 instead of wrapping.
    const std::int64_t endHour = site.endHour;
    for (std::int64_t stepHour = site.beginHour; stepHour <= endHour; ++stepHour) {
        if (site.intervalMinutes == 0) textio::reportRuntimeFault(run);
        const double hourValue = static_cast<double>(stepHour);
        std::int64_t minuteIndex = 1;
        for (std::int64_t stepCount = stepsPerHour(site.intervalMinutes); stepCount > 0; --stepCount) {
            const double minuteValue = static_cast<double>(minuteIndex) - 1.0;
            solar::SolarPosition(site.year, site.dayOfYear, hourValue, minuteValue, secondValue, site.timeZone,
                                 site.summerTimeFlag, site.latitude, site.longitude, azimuth, elevation,
                                 sinDeclination);
            // Both results are bounded angles (and fault-free: the routine tests
            // the flags before it returns), so these two steps cannot fault.
            const auto sza = static_cast<float>(kZenithOfHorizon - elevation);
            const auto az = static_cast<float>(kAzimuthReflection - azimuth);
            writeReportRow(run, static_cast<std::int32_t>(stepHour), static_cast<std::int32_t>(minuteIndex - 1), sza,
                           az);
            minuteIndex += site.intervalMinutes;
        }
    }
}

}  // namespace driver
