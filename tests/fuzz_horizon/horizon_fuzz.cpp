// Fuzz target for horizon profile files: the input is a profile file's
// bytes; every rule of horizon_rules.h must hold, and of a profile that reads,
// every rule of skyline_rules.h. A broken rule aborts with
// the rule, so libFuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "companion/horizon_profile.h"
#include "tests/fuzz_horizon/horizon_rules.h"
#include "tests/fuzz_horizon/skyline_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const horizonfuzz::Verdict verdict =
        horizonfuzz::checkHorizonFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.problem.empty()) {
        std::fprintf(stderr, "horizon rule broken (%s): %s\n", verdict.outcome.c_str(), verdict.problem.c_str());
        std::abort();
    }
    const companion::HorizonReading reading =
        companion::readHorizonText("p.txt", std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.profile) {
        if (const std::string problem = horizonfuzz::checkSkylineDrawn(*reading.profile); !problem.empty()) {
            std::fprintf(stderr, "skyline rule broken: %s\n", problem.c_str());
            std::abort();
        }
    }
    return 0;
}
