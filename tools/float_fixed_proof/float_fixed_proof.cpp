// Proof of the short road to the Fw.d text of a 32-bit real
// (textio/float_fixed_text.h): for every number of decimals it serves and
// every finite 32-bit real, of both signs, the short road either declines or
// gives exactly the text of the general road (the 16-digit decimal form, then
// the field's rounding). Prints, for each d, how many values it served and
// how many it declined below its bound (fraction near one half), and the
// declined values in the report's range (below 360 in magnitude) if any.
// Exits 1 when any mismatch is found, 2 on bad usage.
//
// usage: float_fixed_proof [--every N] [THREADS]
//   The whole proof (make proof) takes about 2 x 10^10 texts: some 30 minutes
//   of processor time. --every N takes only the bit patterns of magnitudes
//   that are multiples of N, of both signs, at every d: the part that CI
//   runs (N = 17, a prime, so that every ending of the low bits is met).

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "textio/decimal_form.h"
#include "textio/field_edit.h"
#include "textio/float_fixed_text.h"

namespace {

constexpr std::uint32_t kFiniteMagnitudes = 0x7F800000;  // bit patterns below infinity
constexpr std::uint32_t kSignBit = 0x80000000;
constexpr std::uint32_t kSlice = 1 << 20;  // bit patterns a worker takes at a time
constexpr float kReportRange = 360.0f;
constexpr std::size_t kShownDeclined = 20;

struct Tally {
    std::uint64_t served = 0;
    std::uint64_t declinedBelowBound = 0;
    std::uint64_t mismatches = 0;
};

struct Shared {
    int decimals = 0;
    std::uint32_t every = 1;
    std::atomic<std::uint32_t> next{0};
    std::mutex lock;
    Tally total;
    std::vector<float> declinedInReportRange;
    std::string firstMismatch;
};

// Below the road's bound: the magnitude x 10^d under 10^7, worked exactly in
// double (a float times a power of ten up to 10^7 needs at most 48 bits).
bool belowBound(float magnitude, int decimals) {
    double scaled = magnitude;
    for (int i = 0; i < decimals; ++i) scaled *= 10.0;
    return scaled < 1e7;
}

void work(Shared& shared) {
    textio::FieldScratch fast;
    textio::FieldScratch general;
    Tally tally;
    std::vector<float> declined;
    std::string mismatch;
    for (;;) {
        const std::uint32_t first = shared.next.fetch_add(kSlice);
        if (first >= kFiniteMagnitudes) break;
        const std::uint32_t last = first + kSlice < kFiniteMagnitudes ? first + kSlice : kFiniteMagnitudes;
        const std::uint32_t start = (first + shared.every - 1) / shared.every * shared.every;
        for (std::uint32_t magnitude = start; magnitude < last; magnitude += shared.every) {
            for (const std::uint32_t sign : {0u, kSignBit}) {
                const float value = std::bit_cast<float>(magnitude | sign);
                const auto text = textio::floatFixedText(value, shared.decimals, fast);
                if (!text) {
                    const float size = std::bit_cast<float>(magnitude);
                    if (belowBound(size, shared.decimals)) {
                        ++tally.declinedBelowBound;
                        if (sign == 0 && size < kReportRange && declined.size() < kShownDeclined) {
                            declined.push_back(size);
                        }
                    }
                    continue;
                }
                ++tally.served;
                const std::string_view expected =
                    textio::fixedText(textio::decimalForm(value), textio::RealSize::bits32, shared.decimals, general);
                if (*text != expected) {
                    ++tally.mismatches;
                    if (mismatch.empty()) {
                        char line[160];
                        std::snprintf(line, sizeof line, "%a: short road \"%.*s\", general road \"%.*s\"",
                                      static_cast<double>(value), static_cast<int>(text->size()), text->data(),
                                      static_cast<int>(expected.size()), expected.data());
                        mismatch = line;
                    }
                }
            }
        }
    }
    const std::lock_guard<std::mutex> guard(shared.lock);
    shared.total.served += tally.served;
    shared.total.declinedBelowBound += tally.declinedBelowBound;
    shared.total.mismatches += tally.mismatches;
    for (float value : declined) {
        if (shared.declinedInReportRange.size() < kShownDeclined) shared.declinedInReportRange.push_back(value);
    }
    if (shared.firstMismatch.empty()) shared.firstMismatch = mismatch;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t every = 1;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--every" && i + 1 < argc) {
            every = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            threads = static_cast<unsigned>(std::strtoul(argv[i], nullptr, 10));
        }
    }
    if (every == 0 || threads == 0) {
        std::fprintf(stderr, "usage: float_fixed_proof [--every N] [THREADS]\n");
        return 2;
    }
    if (every > 1) std::printf("the part: magnitudes that are multiples of %u, both signs\n", every);
    std::uint64_t allMismatches = 0;
    for (int d = 0; d <= textio::kFloatFixedMostDecimals; ++d) {
        Shared shared;
        shared.decimals = d;
        shared.every = every;
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back(work, std::ref(shared));
        for (std::thread& worker : workers) worker.join();
        std::printf("d=%d  served %llu  declined below the bound %llu  mismatches %llu\n", d,
                    static_cast<unsigned long long>(shared.total.served),
                    static_cast<unsigned long long>(shared.total.declinedBelowBound),
                    static_cast<unsigned long long>(shared.total.mismatches));
        for (float value : shared.declinedInReportRange) {
            std::printf("      declined in the report's range: %a (%.17g)\n", static_cast<double>(value),
                        static_cast<double>(value));
        }
        if (!shared.firstMismatch.empty()) std::printf("      first mismatch: %s\n", shared.firstMismatch.c_str());
        std::fflush(stdout);
        allMismatches += shared.total.mismatches;
    }
    std::printf(allMismatches == 0 ? "every served value matches the general road\n" : "MISMATCHES FOUND\n");
    return allMismatches == 0 ? 0 : 1;
}
