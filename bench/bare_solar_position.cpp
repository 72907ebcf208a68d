/*
 * Emits the two template instantiations that the header's extern declarations leave to the linker.
 */
#include "bench/bare_solar_position.h"

namespace bench {

BENCH_BARE_SOLAR_POSITION(RoundedMath);
BENCH_BARE_SOLAR_POSITION(LibraryMath);

}  // namespace bench
