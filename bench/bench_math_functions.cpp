// Our correctly rounded sine, cosine, arc sine and two-argument arc tangent
// against the C library's, on the arguments the solar routine gives them:
// the method run over random sites and instants (years 1900 to 2100, any
// day and minute, latitudes within 89 degrees, any longitude), each call's
// argument recorded. The aim is at most 1.3 times the library's time on
// average, which BM_RowOfCalls measures: each row's eleven calls (two
// sines, five sine-and-cosine pairs, one arc tangent, three arc sines) in
// the routine's order. The per-function figures show where the time goes,
// and BM_Method the whole method on each.
//
// The calls of one loop are independent of one another, as most of a row's
// are, so a processor may overlap them; BM_Method is one chain.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/bare_solar_position.h"

namespace {

struct Instant {
    double year, dayOfYear, hour, minute, second, hoursToGreenwich, summerTimeHours, latitude, westLongitude;
};

struct RecordedArguments {
    std::vector<double> sine, sineCosine, arcSine;
    std::vector<bench::SineAndCosine> arcTangent2;  // (y, x) as (sine, cosine)
};

RecordedArguments* recording = nullptr;

struct RecordingMath {
    static double sin(double x) {
        recording->sine.push_back(x);
        return std::sin(x);
    }
    static bench::SineAndCosine sinCos(double x) {
        recording->sineCosine.push_back(x);
        return {std::sin(x), std::cos(x)};
    }
    static double asin(double x) {
        recording->arcSine.push_back(x);
        return std::asin(x);
    }
    static double atan2(double y, double x) {
        recording->arcTangent2.push_back({y, x});
        return std::atan2(y, x);
    }
};

constexpr int kInstants = 20000;
constexpr unsigned kSeed = 1978;

std::vector<Instant> randomInstants() {
    std::mt19937_64 random(kSeed);
    std::uniform_int_distribution<int> year(1900, 2100), day(1, 365), hour(0, 23), minute(0, 59), zone(-12, 12);
    std::uniform_real_distribution<double> latitude(-89.0, 89.0), longitude(-180.0, 180.0);
    std::vector<Instant> instants;
    for (int i = 0; i < kInstants; ++i) {
        instants.push_back({static_cast<double>(year(random)), static_cast<double>(day(random)),
                            static_cast<double>(hour(random)), static_cast<double>(minute(random)), 0.0,
                            static_cast<double>(zone(random)), 0.0, latitude(random), longitude(random)});
    }
    return instants;
}

const std::vector<Instant>& instants() {
    static const std::vector<Instant> all = randomInstants();
    return all;
}

const RecordedArguments& arguments() {
    static const RecordedArguments recorded = [] {
        RecordedArguments r;
        recording = &r;
        double azimuth = 0, elevation = 0, sinDeclination = 0;
        for (const Instant& i : instants()) {
            bench::bareSolarPositionWith<RecordingMath>(i.year, i.dayOfYear, i.hour, i.minute, i.second,
                                                        i.hoursToGreenwich, i.summerTimeHours, i.latitude,
                                                        i.westLongitude, azimuth, elevation, sinDeclination);
        }
        recording = nullptr;
        return r;
    }();
    return recorded;
}

// The calls of one row, as the routine makes them.
constexpr int kSinesPerRow = 2;
constexpr int kSineCosinesPerRow = 5;
constexpr int kArcSinesPerRow = 3;

template <class Math>
void BM_Sine(benchmark::State& state) {
    const std::vector<double>& in = arguments().sine;
    double sum = 0;
    for (auto _ : state) {
        for (const double x : in) sum += Math::sin(x);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(in.size()));
}

template <class Math>
void BM_SineCosine(benchmark::State& state) {
    const std::vector<double>& in = arguments().sineCosine;
    double sum = 0;
    for (auto _ : state) {
        for (const double x : in) {
            const bench::SineAndCosine both = Math::sinCos(x);
            sum += both.sine + both.cosine;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(in.size()));
}

template <class Math>
void BM_ArcSine(benchmark::State& state) {
    const std::vector<double>& in = arguments().arcSine;
    double sum = 0;
    for (auto _ : state) {
        for (const double x : in) sum += Math::asin(x);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(in.size()));
}

template <class Math>
void BM_ArcTangent2(benchmark::State& state) {
    const std::vector<bench::SineAndCosine>& in = arguments().arcTangent2;
    double sum = 0;
    for (auto _ : state) {
        for (const bench::SineAndCosine& p : in) sum += Math::atan2(p.sine, p.cosine);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(in.size()));
}

template <class Math>
void BM_RowOfCalls(benchmark::State& state) {
    const RecordedArguments& a = arguments();
    double sum = 0;
    for (auto _ : state) {
        for (std::size_t row = 0; row < a.arcTangent2.size(); ++row) {
            sum += Math::sin(a.sine[kSinesPerRow * row]) + Math::sin(a.sine[kSinesPerRow * row + 1]);
            for (int i = 0; i < kSineCosinesPerRow; ++i) {
                const bench::SineAndCosine both = Math::sinCos(a.sineCosine[kSineCosinesPerRow * row + i]);
                sum += both.sine + both.cosine;
            }
            sum += Math::atan2(a.arcTangent2[row].sine, a.arcTangent2[row].cosine);
            for (int i = 0; i < kArcSinesPerRow; ++i) sum += Math::asin(a.arcSine[kArcSinesPerRow * row + i]);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(a.arcTangent2.size()));
}

template <class Math>
void BM_Method(benchmark::State& state) {
    double azimuth = 0, elevation = 0, sinDeclination = 0;
    for (auto _ : state) {
        for (const Instant& i : instants()) {
            const double minute = i.minute + elevation * 0.0;  // one chain: each call waits on the last
            bench::bareSolarPositionWith<Math>(i.year, i.dayOfYear, i.hour, minute, i.second, i.hoursToGreenwich,
                                               i.summerTimeHours, i.latitude, i.westLongitude, azimuth, elevation,
                                               sinDeclination);
        }
    }
    benchmark::DoNotOptimize(azimuth);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(instants().size()));
}

BENCHMARK(BM_Sine<bench::RoundedMath>);
BENCHMARK(BM_Sine<bench::LibraryMath>);
BENCHMARK(BM_SineCosine<bench::RoundedMath>);
BENCHMARK(BM_SineCosine<bench::LibraryMath>);
BENCHMARK(BM_ArcSine<bench::RoundedMath>);
BENCHMARK(BM_ArcSine<bench::LibraryMath>);
BENCHMARK(BM_ArcTangent2<bench::RoundedMath>);
BENCHMARK(BM_ArcTangent2<bench::LibraryMath>);
BENCHMARK(BM_RowOfCalls<bench::RoundedMath>);
BENCHMARK(BM_RowOfCalls<bench::LibraryMath>);
BENCHMARK(BM_Method<bench::RoundedMath>);
BENCHMARK(BM_Method<bench::LibraryMath>);

}  // namespace
