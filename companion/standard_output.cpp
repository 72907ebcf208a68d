/*
 * Sends bytes to standard output, either through stdio with a flush or through write(2) in blocks,
 * and hands a failure back as the system's text.
 */
#include "companion/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace companion {

std::string writeStandardOutput(std::string_view text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // The flush is tested first, so it runs even after a short fwrite.
    if (std::fflush(stdout) == 0 && written) return {};
    return std::strerror(errno != 0 ? errno : EIO);
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool BlockOutput::flush() {
    std::string_view rest = pending_;
    while (!rest.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure_ = std::strerror(written < 0 ? errno : EIO);
            return false;
        }
        // A write may take only part: if 4096 of 65536 bytes went out, 61440 remain for the next
        // pass.
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    pending_.clear();
    return true;
}

}  // namespace companion
