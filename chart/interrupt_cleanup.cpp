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

std::string_view signalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "SIGHUP";
    }
}

void writeError(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

extern "C" void stopCleanly(int signal) {
    if (temporaryPath[0] != '\0') ::unlink(temporaryPath);
    writeError("solargeom-chart: stopped by ");
    writeError(signalName(signal));
    writeError(": no chart written\n");
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

sigset_t stoppingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStoppingSignals) sigaddset(&set, signal);
    return set;
}

class SignalsBlocked {
public:
    SignalsBlocked() {
        const sigset_t set = stoppingSignals();
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace

void installInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = stopCleanly;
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
    const SignalsBlocked blocked;
    const std::size_t length = std::strlen(path);
    if (length >= kLongestPath) return;
    std::memcpy(temporaryPath, path, length + 1);
}

void releaseTemporaryFile() {
    const SignalsBlocked blocked;
    temporaryPath[0] = '\0';
}

}  // namespace chart
