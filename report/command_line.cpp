/*
 * Sorts command-line arguments by kind and writes a program's output and its failure messages.
 */
#include "report/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace report {

ArgumentKind argumentKind(std::string_view argument) {
    if (argument == "--") return ArgumentKind::endOfOptions;
    if (argument == "--help") return ArgumentKind::help;
    if (argument == "--version") return ArgumentKind::version;
    // A lone "-" is too short for an option and counts as a name.
    if (argument.size() > 1 && argument.front() == '-') return ArgumentKind::option;
    return ArgumentKind::name;
}

void tellFailure(std::string_view program, std::string_view reason) {
    std::string line(program);
    line += ": ";
    line += reason;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string writeStandardOutput(std::string_view text) {
    // Cleared so that an older error is not reported as this one; EIO serves when the failure sets
    // none. Buffered text may fail only at the flush, so both results count.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written) return {};
    return std::strerror(errno != 0 ? errno : EIO);
}

}  // namespace report
