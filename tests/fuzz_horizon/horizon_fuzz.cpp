// Fuzz target for horizon profile files: the input is a profile file's
// bytes; every rule of horizon_rules.h must hold. A broken rule aborts with
// the rule, so libFuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz_horizon/horizon_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const horizonfuzz::Verdict verdict =
        horizonfuzz::checkHorizonFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.problem.empty()) {
        std::fprintf(stderr, "horizon rule broken (%s): %s\n", verdict.outcome.c_str(), verdict.problem.c_str());
        std::abort();
    }
    return 0;
}
