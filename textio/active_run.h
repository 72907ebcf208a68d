#pragma once
// The start of a run, as a scope: while it lives, `run` is the active run
// that failure reports from deep numerics go through (run_end.h), and the
// floating-point state is the run's own: rounding to nearest, the fault flags
// cleared. At its end the run active before comes back, and the flags are
// cleared again. The program, the tests and the benchmarks all start a run
// with one.

#include "textio/run_end.h"
#include "textio/run_state.h"

namespace textio {

class ActiveRun {
public:
    explicit ActiveRun(RunState& run) : previous_(activeRun()) {
        setActiveRun(&run);
        clearFloatingPointFaults();
    }
    ~ActiveRun() {
        setActiveRun(previous_);
        clearFloatingPointFaults();
    }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

private:
    RunState* previous_;
};

}  // namespace textio
