// Proof of the integer road to the chart's SVG numbers (chart/svg_number.h):
// on every value it serves (magnitudes below kIntegerRoadLimit, 2^20, of
// both signs) it gives exactly the bytes of the general road, std::to_chars
// with 2 decimals.
//
// Both roads are functions of the exact binary value that round it to the
// nearest hundredth, so both are monotone: between two neighbouring rounding
// points (the decimals n.nn5) each gives one text for every double. So the
// roads agree everywhere once they agree on the doubles next to every
// rounding point: the double nearest to it, the one below that and the one
// above (which holds the nearest double on each side, and the point itself
// when a double is exactly on it, where half goes to even). Those are what
// this checks, at every rounding point of the range: every text with 2
// decimals that a chart can hold below the limit, 2^20 x 100 points, each
// value of both signs, and the hundredths themselves besides.
//
// usage: svg_number_proof [--every N] [THREADS]
//   The whole proof takes about 10^9 texts of each road (a few minutes on
//   four threads). --every N takes only every Nth rounding point: the part
//   CI runs (N = 97, a prime, so that every ending of the digits is met).
// Exits 1 when any mismatch is found, 2 on bad usage.

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "chart/svg_number.h"

namespace {

constexpr std::uint64_t kHundred = 100;
constexpr auto kPoints = static_cast<std::uint64_t>(chart::kIntegerRoadLimit) * kHundred;  // hundredths below the limit
constexpr std::uint64_t kSlice = 1 << 16;  // rounding points a worker takes at a time

struct Shared {
    std::uint64_t every = 1;
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::mutex lock;
    std::string firstMismatch;
};

// The double nearest to the decimal `whole`.`digits` (correctly rounded).
double nearest(std::uint64_t whole, const char* digits) {
    std::string text = std::to_string(whole) + "." + digits;
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void check(double value, Shared& shared, std::uint64_t& checked) {
    if (!(std::abs(value) < chart::kIntegerRoadLimit)) return;  // the general road's alone
    for (const double signed_ : {value, -value}) {
        ++checked;
        const std::string road = chart::svgNumber(signed_);
        const std::string general = chart::svgNumberByTheGeneralRoad(signed_);
        if (road == general) continue;
        shared.mismatches.fetch_add(1);
        const std::lock_guard guard(shared.lock);
        if (shared.firstMismatch.empty()) {
            char shown[64];
            std::snprintf(shown, sizeof shown, "%.17g", signed_);
            shared.firstMismatch = std::string(shown) + ": " + road + " where the general road gives " + general;
        }
    }
}

// Rounding point n + 1/2 hundredths, and the hundredth n.
void checkPoint(std::uint64_t n, Shared& shared, std::uint64_t& checked) {
    const std::uint64_t whole = n / kHundred;
    const auto fraction = static_cast<unsigned>(n % kHundred);
    char half[4] = {static_cast<char>('0' + fraction / 10), static_cast<char>('0' + fraction % 10), '5', '\0'};
    const double point = nearest(whole, half);
    check(point, shared, checked);
    check(std::nextafter(point, 0.0), shared, checked);
    check(std::nextafter(point, std::numeric_limits<double>::infinity()), shared, checked);
    check(nearest(whole, std::string(half, 2).c_str()), shared, checked);
}

void work(Shared& shared) {
    std::uint64_t checked = 0;
    for (;;) {
        const std::uint64_t first = shared.next.fetch_add(kSlice);
        if (first >= kPoints) break;
        const std::uint64_t last = std::min(first + kSlice, kPoints);
        for (std::uint64_t n = first; n < last; ++n) {
            if (n % shared.every == 0) checkPoint(n, shared, checked);
        }
    }
    shared.checked.fetch_add(checked);
}

int usage() {
    std::fputs("usage: svg_number_proof [--every N] [THREADS]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Shared shared;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--every" && i + 1 < argc) {
            shared.every = std::strtoull(argv[++i], nullptr, 10);
            if (shared.every == 0) return usage();
        } else if (!argument.empty() && argument.find_first_not_of("0123456789") == std::string::npos) {
            threads = static_cast<unsigned>(std::max(1ul, std::strtoul(argument.c_str(), nullptr, 10)));
        } else {
            return usage();
        }
    }
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work, std::ref(shared));
    for (std::thread& worker : workers) worker.join();
    std::printf("%llu values checked, %llu mismatches\n", static_cast<unsigned long long>(shared.checked.load()),
                static_cast<unsigned long long>(shared.mismatches.load()));
    if (shared.mismatches.load() != 0) {
        std::printf("first: %s\n", shared.firstMismatch.c_str());
        return 1;
    }
    std::puts("every served value matches the general road");
    return 0;
}
