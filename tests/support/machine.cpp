/*
 * Finds out by real system calls whether this machine can carry a test, and words a shortfall as
 * the sentence to skip with. The two size probes check the process's file-size allowance first and
 * the directory's file system second. The probe file that one of them makes is removed before it
 * answers.
 */
#include "tests/support/machine.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {
namespace {

// Reads errno at the moment of the call, so nothing that may change errno can come between the
// failed call and this.
std::string because(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string allowanceBelow(std::int64_t bytes) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return because("no file-size allowance to be read");
    // Infinity is tested first: cast to a signed 64-bit number it becomes -1 and would look
    // smaller than the size needed.
    if (limit.rlim_cur == RLIM_INFINITY || static_cast<std::int64_t>(limit.rlim_cur) >= bytes) return {};
    return "the file-size allowance here (ulimit -f) is " + std::to_string(limit.rlim_cur) + " bytes, below the " +
           std::to_string(bytes) + " needed";
}

}  // namespace

std::string withoutFullDevice() {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) return because("no /dev/full here");
    const char byte = 0;
    const ssize_t written = ::write(full, &byte, 1);
    // Saved before the close, which may overwrite errno.
    const int error = errno;
    ::close(full);
    if (written < 0 && error == ENOSPC) return {};
    return "/dev/full here is not full: a write to it did not fail for want of space";
}

std::string withoutRoomFor(const std::string& directory, std::int64_t bytes) {
    if (std::string reason = allowanceBelow(bytes); !reason.empty()) return reason;
    struct statvfs space {};
    if (::statvfs(directory.c_str(), &space) != 0) return because("no free space to be read for " + directory);
    const auto free = static_cast<std::int64_t>(space.f_bavail) * static_cast<std::int64_t>(space.f_frsize);
    if (free >= bytes) return {};
    return "only " + std::to_string(free) + " bytes free under " + directory + ", below the " + std::to_string(bytes) +
           " needed";
}

std::string withoutSparseFile(const std::string& directory, std::int64_t bytes) {
    // Asked first because a write beyond the allowance raises SIGXFSZ, which by default ends the
    // process.
    if (std::string reason = allowanceBelow(bytes); !reason.empty()) return reason;
    const std::string probe = directory + "/sparse-probe";
    const int file = ::open(probe.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return because("no probe file in " + directory);
    const char byte = 0;
    // One byte at offset bytes - 1 gives the file its full length without filling it: for
    // 5000000000 it lands at 4999999999.
    const bool landed = ::pwrite(file, &byte, 1, static_cast<off_t>(bytes - 1)) == 1;
    const std::string reason = landed ? std::string()
                                      : because("the file system under " + directory + " takes no sparse file of " +
                                                std::to_string(bytes) + " bytes");
    ::close(file);
    ::unlink(probe.c_str());
    return reason;
}

std::string withoutSerialPort() {
    const int port = ::open("/dev/ttyS0", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (port < 0) return because("the first serial port /dev/ttyS0 does not open here");
    ::close(port);
    return {};
}

}  // namespace testsupport
