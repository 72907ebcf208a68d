/*
 * Names the two files of a day, says whether a name may be used, and writes a copy. Only
 * targetFailure compares a path with the data file read, so it has to be asked before writeCopy is
 * told to replace. What it finds may have changed by then, so writeCopy makes its own checks while
 * opening.
 */
#include "days/day_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace days {
namespace {

constexpr int kDayDigits = 3;          // 001 to 366
constexpr mode_t kNewFileMode = 0666;  // less the umask, as solargeom makes its report

std::string errorText(int error) { return std::strerror(error); }

std::string paddedDay(int day) {
    std::string digits = std::to_string(day);
    // The test also keeps the subtraction from wrapping below zero; 5 becomes "005".
    if (digits.size() < kDayDigits) digits.insert(0, kDayDigits - digits.size(), '0');
    return digits;
}

std::string writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no error and would repeat forever, so it is reported as
        // an I/O error.
        if (written <= 0) return errorText(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// An existing regular file, opened without following a link and without
// waiting on a FIFO, then emptied.
int openForReplacing(const std::string& path, std::string& failure) {
    // O_TRUNC is left out so that nothing is emptied before fstat has shown a regular file.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failure = errorText(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        failure = "not a regular file";
        return -1;
    }
    if (::ftruncate(descriptor, 0) != 0) {
        failure = errorText(errno);
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

std::string baseName(std::string_view dataFile) {
    while (dataFile.size() > 1 && dataFile.back() == '/') dataFile.remove_suffix(1);
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    std::string_view name = dataFile.substr(dataFile.rfind('/') + 1);
    const std::size_t period = name.rfind('.');
    // A period in front is part of the name: ".dat" stays, while "site.v2.dat" becomes "site.v2".
    if (period != std::string_view::npos && period > 0) name = name.substr(0, period);
    return std::string(name);
}

DayFiles dayFiles(std::string_view folder, std::string_view base, int day) {
    std::string stem(folder);
    if (!stem.ends_with('/')) stem += '/';
    stem += base;
    stem += '-';
    stem += paddedDay(day);
    return {stem + ".dat", stem + ".txt"};
}

std::string targetFailure(const std::string& path, bool replace, const FileIdentity& input) {
    struct stat status {};
    // lstat looks at a link itself and not its target, so a link fails the regular-file test
    // below.
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        return path + ": " + errorText(errno);
    }
    // Tested before `replace`, so that the option cannot open the way to the data file.
    if (input.known && status.st_dev == input.device && status.st_ino == input.node) {
        return path + " is the data file read";
    }
    if (!replace) return path + " exists (--replace replaces the files of an earlier run)";
    if (!S_ISREG(status.st_mode)) return path + " exists and is not a regular file";
    return {};
}

std::string writeCopy(const std::string& path, std::string_view bytes, bool replace) {
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    std::string failure;
    if (descriptor < 0 && errno == EEXIST && replace) {
        descriptor = openForReplacing(path, failure);
        if (descriptor < 0) return "cannot write " + path + ": " + failure;
    } else if (descriptor < 0) {
        return "cannot write " + path + ": " + errorText(errno);
    }
    failure = writeAll(descriptor, bytes);
    // close can be the first to report a failed write; an earlier failure is kept, as it came
    // first.
    if (::close(descriptor) != 0 && failure.empty()) failure = errorText(errno);
    return failure.empty() ? std::string() : "cannot write " + path + ": " + failure;
}

}  // namespace days
