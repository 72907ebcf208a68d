// The cost of one solar position against the cost of the bare math library
// calls it makes. The routine adds the method's arithmetic, a fault test
// before each call and the argument tests of the checked functions; the goal
// is at most 1.3 times the bare calls.
//
// The bare side makes the same eighteen calls (sine, cosine, arc sine and
// arc tangent) on the same arguments, which are worked out once beforehand
// by following the routine's steps.

#include <benchmark/benchmark.h>

#include <cmath>

#include "solar/day_count.h"
#include "solar/method_constants.h"
#include "solar/solar_position.h"
#include "textio/posix_services.h"
#include "textio/run_end.h"
#include "textio/run_state.h"

namespace {

// The first worked example: 1996, day 172, noon summer time at 40 N 75 W.
struct Site {
    double year = 1996, dayOfYear = 172, hour = 12, minute = 0, second = 0;
    double hoursToGreenwich = 5, summerTimeHours = 1, latitude = 40, westLongitude = 75;
};

// The arguments of the routine's calls, in the order it makes them.
struct CallArguments {
    double meanAnomaly, twiceMeanAnomaly, longitude, obliquity;
    double atan2Y, atan2X, declinationSine, latitude, hourDifference, declination;
    double elevationSine, elevation;
    float azimuthSine;
};

CallArguments argumentsOf(const Site& s)
{
    using namespace solar;
    CallArguments a{};
    const DayCount count =
        dayCount(s.year, s.dayOfYear, s.hour, s.minute, s.second, s.hoursToGreenwich, s.summerTimeHours);
    const double days = count.days;
    const double meanMotion = ((days * kDegreesPerTurn) / kDaysPerMeanYear) * kRadiansPerDegree;
    a.meanAnomaly = (kMeanAnomalyAtEpoch - days * kMeanAnomalyDriftPerDay) + meanMotion;
    a.twiceMeanAnomaly = a.meanAnomaly * kSecondHarmonic;
    const double sinG = std::sin(a.meanAnomaly);
    const double sin2G = std::sin(a.twiceMeanAnomaly);
    a.longitude = ((((kCentreFirstTerm - days * kCentreFirstTermDecreasePerDay) * sinG + sin2G * kCentreSecondTerm) +
                    days * kLongitudeDriftPerDay) +
                   meanMotion) +
                  kLongitudeAtEpoch;
    a.obliquity = kObliquityAtEpoch - days * kObliquityDecreasePerDay;
    const double sinLongitude = std::sin(a.longitude);
    a.atan2Y = std::cos(a.obliquity) * sinLongitude;
    a.atan2X = std::cos(a.longitude);
    double rightAscension = std::atan2(a.atan2Y, a.atan2X);
    if (rightAscension < 0) rightAscension += kFullTurnRadians;
    a.declinationSine = std::sin(a.obliquity) * sinLongitude;
    a.declination = std::asin(a.declinationSine);
    double greenwich =
        ((days / kDaysPerMeanYear - count.yearsSince1980) * kFullTurnRadians + days * kSiderealDriftPerDay) +
        kSiderealAtEpoch;
    if (greenwich >= kFullTurnRadians) greenwich -= kFullTurnRadians;
    double local = (count.greenwichHours * kDegreesPerClockHour - s.westLongitude) * kRadiansPerDegree + greenwich;
    if (local >= kFullTurnRadians) local -= kFullTurnRadians;
    a.hourDifference = rightAscension - local;
    a.latitude = s.latitude * kRadiansPerDegree;
    a.elevationSine = (std::cos(a.latitude) * std::cos(a.hourDifference)) * std::cos(a.declination) +
                      std::sin(a.latitude) * std::sin(a.declination);
    a.elevation = std::asin(a.elevationSine);
    a.azimuthSine = static_cast<float>(std::sin(a.hourDifference) * std::cos(a.declination) / std::cos(a.elevation));
    return a;
}

// A real run for the routine to report through, should anything fail.
const char* const kProgramName[] = {"bench_solar_position"};

struct ActiveRun {
    textio::PosixServices os{1, kProgramName};
    textio::RunState run{os};
    ActiveRun()
    {
        textio::setActiveRun(&run);
        textio::clearFloatingPointFaults();
    }
    ~ActiveRun() { textio::setActiveRun(nullptr); }
};

void BM_SolarPosition(benchmark::State& state)
{
    ActiveRun active;
    Site site;
    double azimuth = 0, elevation = 0, sinDeclination = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(site);
        solar::SolarPosition(site.year, site.dayOfYear, site.hour, site.minute, site.second, site.hoursToGreenwich,
                             site.summerTimeHours, site.latitude, site.westLongitude, azimuth, elevation,
                             sinDeclination);
        benchmark::DoNotOptimize(azimuth);
        benchmark::DoNotOptimize(elevation);
        benchmark::DoNotOptimize(sinDeclination);
    }
}
BENCHMARK(BM_SolarPosition);

// An argument hidden from the optimiser, so that no call is folded or fused
// with a neighbour (a sine and a cosine of one argument into one call).
double hidden(double value)
{
    benchmark::DoNotOptimize(value);
    return value;
}

void use(double result) { benchmark::DoNotOptimize(result); }

void BM_BareMathCalls(benchmark::State& state)
{
    const CallArguments a = argumentsOf(Site{});
    for (auto _ : state) {
        use(std::sin(hidden(a.meanAnomaly)));
        use(std::sin(hidden(a.twiceMeanAnomaly)));
        use(std::sin(hidden(a.longitude)));
        use(std::cos(hidden(a.obliquity)));
        use(std::cos(hidden(a.longitude)));
        use(std::atan2(hidden(a.atan2Y), hidden(a.atan2X)));
        use(std::sin(hidden(a.obliquity)));
        use(std::asin(hidden(a.declinationSine)));
        use(std::cos(hidden(a.latitude)));
        use(std::cos(hidden(a.hourDifference)));
        use(std::cos(hidden(a.declination)));
        use(std::sin(hidden(a.latitude)));
        use(std::sin(hidden(a.declination)));
        use(std::asin(hidden(a.elevationSine)));
        use(std::sin(hidden(a.hourDifference)));
        use(std::cos(hidden(a.elevation)));
        use(std::asin(hidden(a.azimuthSine)));
        use(std::sin(hidden(a.elevation)));
    }
}
BENCHMARK(BM_BareMathCalls);

}  // namespace
