#pragma once
// What the chart program leaves when it is stopped: never its temporary file.
//
// The chart is written to a hidden temporary file beside the target and
// renamed over it when complete (chart_files.h). If the program is
// interrupted meanwhile (SIGINT from Ctrl-C, SIGTERM, SIGHUP when the
// terminal goes away), the handler installed here removes that file, writes
// one line on the standard error, and ends the process by the same signal,
// so the caller sees the signal's conventional status (130 for SIGINT).
// SIGXFSZ (a file-size limit) is ignored instead, so that a write past the
// limit fails with "File too large" and the program reports it and cleans
// up like any other failed write.
//
// Once the finished chart has been renamed over the target, a stop removes
// nothing and says nothing: the chart is in place, and the process just ends
// by the signal. A chart written straight to a FIFO or a device (no
// temporary file: chart_target.h) that is stopped once it is open says
// "the chart is cut short", since its reader may have part of it.
//
// The handler can only use what a signal handler may: the temporary file's
// name is kept in a fixed buffer, set while the file exists, and a flag says
// when the chart is in place; the one piece of state for the whole process.

#include <signal.h>

#include <array>
#include <string_view>

namespace chart {

// What a stop does at a given moment of the writing, as one rule that the
// signal handler and the tests' fake file system share: the file it
// removes (none: nullptr) and the line it writes on the standard error, in
// pieces (all empty: it says nothing).
struct StopAction {
    const char* removes = nullptr;
    std::array<std::string_view, 3> line{};
};

// `temporaryPath`: the temporary file's name while it exists, else empty;
// `writingStraight`: the chart goes straight to a FIFO or a device;
// `chartInPlace`: the finished chart has replaced its target.
StopAction stopActionFor(int signal, const char* temporaryPath, bool writingStraight, bool chartInPlace);

// Installs the handlers; call once at the start of the program.
void installInterruptCleanup();

// While the temporary file `path` exists, with the three signals blocked
// around the change so the handler never sees half a name.
void guardTemporaryFile(const char* path);
void releaseTemporaryFile();

// Holds the three signals back while it lives, so that renaming the finished
// chart and marking it in place are one step as far as the handler can see:
// a stop lands before (the temporary file is removed, "no chart written")
// or after (the chart stays, nothing is said), never in between.
class StoppingSignalsHeld {
public:
    StoppingSignalsHeld();
    ~StoppingSignalsHeld();
    StoppingSignalsHeld(const StoppingSignalsHeld&) = delete;
    StoppingSignalsHeld& operator=(const StoppingSignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

// The chart goes straight to its target from now on.
void markWritingStraight();

// The temporary file has become the chart (call with the signals held).
void markChartInPlace();

}  // namespace chart
