/*
 * Reads report bytes from a descriptor or from text in memory through one call, where a count
 * short of the request is normal and 0 means the end.
 */
#include "report/byte_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace report {

FileSource::FileSource(const std::string& path) {
    do {
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor_ < 0 && errno == EINTR);
    // Copied at once, since a later system call may change errno.
    if (descriptor_ < 0) failure_ = std::strerror(errno);
}

FileSource::~FileSource() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

long FileSource::read(char* into, std::size_t most) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, into, most);
        if (got >= 0) return static_cast<long>(got);
        if (errno == EINTR) continue;
        failure_ = std::strerror(errno);
        return -1;
    }
}

long TextSource::read(char* into, std::size_t most) {
    const std::size_t count = std::min(most, text_.size());
    std::copy_n(text_.data(), count, into);
    // Dropping what was copied makes later calls return 0 once the text is used up.
    text_.remove_prefix(count);
    return static_cast<long>(count);
}

}  // namespace report
