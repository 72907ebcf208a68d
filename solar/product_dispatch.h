#pragma once
// Which build of the correctly rounded functions a call runs: the one with
// fused multiply-add exact products where the processor has the instruction,
// Dekker's products where it has not.
//
// The functions are correctly rounded, so both builds give the same bits
// (and their exact products the same two doubles); the fused one is only
// cheaper. On x86-64 the baseline has no fused multiply-add, so each
// function is built twice, once for the baseline and once with the target
// attribute below, and the processor's feature bit chooses at each call (a
// load and a test of the word the compiler's run-time library fills in
// before main; no relocation, so static programs do the same). Only the
// explicit fused products use the instruction: the solar library is built
// without contraction, so no other product and sum is fused in either
// build. Where the baseline has the instruction (arm64, x86-64-v3) both
// builds have it and the choice is fixed; where a target has none and no
// attribute gives it (i386 with the x87, armhf), the split build runs.

#include "solar/double_double.h"

#if !SOLAR_HAS_FUSED_MULTIPLY_ADD && defined(__x86_64__) && defined(__GNUC__)
#define SOLAR_FUSED_PRODUCTS_TARGET __attribute__((target("fma")))
#define SOLAR_CHOOSES_PRODUCTS_AT_RUN_TIME 1
#else
#define SOLAR_FUSED_PRODUCTS_TARGET
#define SOLAR_CHOOSES_PRODUCTS_AT_RUN_TIME 0
#endif

namespace solar {

// Whether this processor runs the fused build.
inline bool processorFusesProducts() {
#if SOLAR_CHOOSES_PRODUCTS_AT_RUN_TIME
    return __builtin_cpu_supports("fma");
#else
    return SOLAR_HAS_FUSED_MULTIPLY_ADD != 0;
#endif
}

}  // namespace solar
