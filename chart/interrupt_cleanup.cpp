/*
 * Removes the temporary file and reports on standard error when a stopping signal ends the
 * program. The writing code records its progress in three variables; stopCleanly reads them, has
 * stopActionFor choose the action, carries it out and ends the process by the same signal. Changes
 * to the file name need the signals blocked: guardTemporaryFile and releaseTemporaryFile do this
 * themselves, markChartInPlace leaves it to its caller.
 */
#include "chart/interrupt_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <string_view>

namespace chart {
namespace {

constexpr std::size_t kLongestPath = 4096;  // PATH_MAX on Linux, with its NUL
constexpr std::array kStoppingSignals{SIGINT, SIGTERM, SIGHUP};

// The temporary file's name while it exists; empty otherwise.
char temporaryPath[kLongestPath] = {};
// Set once the chart has replaced the target.
volatile sig_atomic_t chartInPlace = 0;
// Set while the chart is written straight to a FIFO or a device.
volatile sig_atomic_t writingStraight = 0;

std::string_view signalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "SIGHUP";
    }
}

// write may take only part of the text, so the rest is tried again; an error ends the attempt,
// since the handler has nowhere else to report it.
void writeError(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The default action is restored before raise, or the signal would only run this handler again.
// The raised signal is blocked while the handler runs, so it takes effect on return.
extern "C" void stopCleanly(int signal) {
    const StopAction action = stopActionFor(signal, temporaryPath, writingStraight != 0, chartInPlace != 0);
    if (action.removes != nullptr) ::unlink(action.removes);
    for (const std::string_view piece : action.line) writeError(piece);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

sigset_t stoppingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStoppingSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

StopAction stopActionFor(int signal, const char* temporaryPath, bool writingStraight, bool chartInPlace) {
    StopAction action;
    // Tested first, so a finished chart outranks the other states: the default action removes
    // nothing and says nothing.
    if (chartInPlace) return action;
    if (temporaryPath[0] != '\0') action.removes = temporaryPath;
    action.line = {"solargeom-chart: stopped by ", signalName(signal),
                   writingStraight ? ": the chart is cut short\n" : ": no chart written\n"};
    return action;
}

StoppingSignalsHeld::StoppingSignalsHeld() {
    const sigset_t set = stoppingSignals();
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

// Restores the earlier mask instead of unblocking the three signals, so a holder inside another
// leaves them blocked until the outer one ends.
StoppingSignalsHeld::~StoppingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void installInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = stopCleanly;
    // Blocks all three during the handler, so a second stop cannot interrupt the first.
    action.sa_mask = stoppingSignals();
    for (const int signal : kStoppingSignals) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;  // run under nohup: stay deaf to it
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

void guardTemporaryFile(const char* path) {
    const StoppingSignalsHeld held;
    const std::size_t length = std::strlen(path);
    if (length >= kLongestPath) return;
    std::memcpy(temporaryPath, path, length + 1);
}

void releaseTemporaryFile() {
    const StoppingSignalsHeld held;
    // Clearing the first byte is enough, as stopActionFor looks only at that one to see whether a
    // name is set.
    temporaryPath[0] = '\0';
}

void markWritingStraight() { writingStraight = 1; }

void markChartInPlace() {
    temporaryPath[0] = '\0';
    chartInPlace = 1;
}

}  // namespace chart
