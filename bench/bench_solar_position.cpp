// The cost of one solar position against the same method on the bare math
// functions (bare_solar_position.h), our own correctly rounded ones as in the
// routine. SolarPosition adds a test of each math
// function's argument, the limits on the sines, the guards of the quadrant
// rule and the floating-point fault test at its end; the goal is at most
// 1.10 times the bare method.
//
// Like with like: both walk the same day minute by minute, and each call's
// minute waits on the elevation the call before it returned (times zero,
// which the compiler may not fold), so the calls form one chain, as the
// program's steps do, and cannot overlap. Before timing, both are run over
// the day and must give the same three results at every step.

#include <benchmark/benchmark.h>

#include "bench/bare_solar_position.h"
#include "driver/solar_reports.h"
#include "solar/solar_position.h"
#include "textio/active_run.h"
#include "textio/posix_services.h"
#include "textio/run_state.h"

namespace {

// The first worked example's site: 1996, day 172, summer time at 40 N 75 W.
struct Site {
    double year = 1996, dayOfYear = 172, hour = 12, second = 0;
    double hoursToGreenwich = 5, summerTimeHours = 1, latitude = 40, westLongitude = 75;
};

constexpr int kMinutesPerHour = 60;
constexpr int kFirstHour = 4;
constexpr int kHoursOfTheDay = 17;  // 4 to 20, as the sample farm's day

// A real run for the routine to report through, should anything fail.
const char* const kProgramName[] = {"bench_solar_position"};

struct ActiveRun {
    textio::PosixServices os{1, kProgramName};
    textio::RunState run{os};
    textio::ActiveRun active{run};
    ActiveRun() { driver::connectSolarReports(); }
};

using Method = void (*)(const double&, const double&, const double&, const double&, const double&, const double&,
                        const double&, const double&, const double&, double&, double&, double&);

struct Results {
    double azimuth = 0, elevation = 0, sinDeclination = 0;
};

// One step of the chain: step `i` of the day, its minute waiting on `previous`.
Results step(Method method, const Site& s, long i, const Results& previous) {
    const double hour = kFirstHour + static_cast<double>((i / kMinutesPerHour) % kHoursOfTheDay);
    const double minute = previous.elevation * 0.0 + static_cast<double>(i % kMinutesPerHour);
    Results r;
    method(s.year, s.dayOfYear, hour, minute, s.second, s.hoursToGreenwich, s.summerTimeHours, s.latitude,
           s.westLongitude, r.azimuth, r.elevation, r.sinDeclination);
    return r;
}

bool sameOverTheDay(const Site& site) {
    Results ours, bare;
    for (long i = 0; i < kHoursOfTheDay * kMinutesPerHour; ++i) {
        ours = step(solar::SolarPosition, site, i, ours);
        bare = step(bench::bareSolarPosition, site, i, bare);
        if (ours.azimuth != bare.azimuth || ours.elevation != bare.elevation ||
            ours.sinDeclination != bare.sinDeclination) {
            return false;
        }
    }
    return true;
}

void runChain(benchmark::State& state, Method method) {
    ActiveRun active;
    Site site;
    if (!sameOverTheDay(site)) {
        state.SkipWithError("SolarPosition and the bare method differ");
        return;
    }
    Results last;
    long i = 0;
    for (auto _ : state) {
        last = step(method, site, i++, last);
    }
    benchmark::DoNotOptimize(last);
}

void BM_SolarPosition(benchmark::State& state) { runChain(state, solar::SolarPosition); }
BENCHMARK(BM_SolarPosition);

void BM_BareSolarPosition(benchmark::State& state) { runChain(state, bench::bareSolarPosition); }
BENCHMARK(BM_BareSolarPosition);

}  // namespace
