#pragma once
// The program's main routine: the menu, the entry of the site data, the echo,
// the report file, the heading and one row per time step, then the normal
// end. Every end of the run, normal or not, goes through the run end of
// textio, so this never returns. The solar routine's failures are reported
// on the active run (textio/active_run.h), which must be `run`.

#include "textio/run_state.h"

namespace driver {

[[noreturn]] void RunDriver(textio::RunState& run);

}  // namespace driver
