// Fuzz target over the whole dialogue: the input sets up the fake operating
// system and gives the keyboard's bytes, the data file and the command-line
// arguments (dialogue_case.h); the program runs once on them, in-process,
// and every rule of dialogue_run.h must hold. A broken rule aborts with the
// rule and the run's end, so libFuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz_dialogue/dialogue_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const dialoguefuzz::Verdict verdict =
        dialoguefuzz::checkDialogue(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!verdict.problem.empty()) {
        std::fprintf(stderr, "dialogue rule broken (end %s): %s\n", verdict.end.c_str(), verdict.problem.c_str());
        std::abort();
    }
    return 0;
}
