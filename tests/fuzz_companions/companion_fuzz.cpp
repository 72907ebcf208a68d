// Fuzz target for the companions: the input is a report's bytes, read by the
// report reader and turned into the table (CSV and JSON Lines) and the chart,
// all in memory; every rule of companion_rules.h must hold. A broken rule
// aborts with the rule and the reader's outcome, so libFuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz_companions/companion_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const companionfuzz::Verdict verdict =
        companionfuzz::checkCompanions(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.problem.empty()) {
        std::fprintf(stderr, "companion rule broken (reader: %s): %s\n", verdict.outcome.c_str(),
                     verdict.problem.c_str());
        std::abort();
    }
    return 0;
}
