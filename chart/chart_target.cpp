#include "chart/chart_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace chart {
namespace {

constexpr int kMostLinksFollowed = 40;          // as the system's own limit on one path
constexpr std::size_t kLongestLinkText = 4096;  // PATH_MAX on Linux
constexpr const char* kProcessTable = "/proc";  // where the system shows each process's descriptors

ChartTarget refusedTarget(int error) {
    ChartTarget target;
    target.failure = std::strerror(error);
    return target;
}

ChartTarget straightTarget(const std::string& named, bool regularFile = false) {
    ChartTarget target;
    target.kind = TargetKind::straight;
    target.path = named;
    target.appendToFile = regularFile;
    return target;
}

// Whether a link is one of the process table's own (/proc/self/fd/1, which
// /dev/stdout leads to): it stands for an open descriptor, whatever its text.
bool descriptorLink(const struct stat& link) {
    struct stat table {};
    return ::stat(kProcessTable, &table) == 0 && link.st_dev == table.st_dev;
}

// The text of the link at `path`, read against the link's own folder.
std::optional<std::string> linkTarget(const std::string& path, int& error) {
    std::array<char, kLongestLinkText> text{};
    const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
    if (length < 0 || static_cast<std::size_t>(length) == text.size()) {
        error = length < 0 ? errno : ENAMETOOLONG;
        return std::nullopt;
    }
    const std::filesystem::path link(std::string(text.data(), static_cast<std::size_t>(length)));
    if (link.is_absolute()) return link.string();
    return (std::filesystem::path(path).parent_path() / link).string();
}

bool sameNode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

ChartTarget findChartTarget(const std::string& named) {
    // First as the system sees the name, every link followed by it.
    struct stat seen {};
    const bool exists = ::stat(named.c_str(), &seen) == 0;
    if (!exists && errno != ENOENT) return refusedTarget(errno);
    if (exists && S_ISBLK(seen.st_mode)) {
        ChartTarget target;
        target.failure = "a block device: a chart goes to a file, a FIFO or a character device";
        return target;
    }
    if (exists && !S_ISREG(seen.st_mode)) return straightTarget(named);

    // A regular file or nothing: follow the links by their text to the name
    // that the new file must take.
    std::string path = named;
    for (int followed = 0;; ++followed) {
        struct stat here {};
        if (::lstat(path.c_str(), &here) != 0) {
            if (errno != ENOENT) return refusedTarget(errno);
            if (exists) return straightTarget(named, true);  // a link only the system can read
            break;                                           // nothing there: a new file
        }
        if (!S_ISLNK(here.st_mode)) {
            if (!exists || !sameNode(here, seen)) return straightTarget(named, exists);
            break;
        }
        if (exists && descriptorLink(here)) return straightTarget(named, true);
        if (followed == kMostLinksFollowed) return refusedTarget(ELOOP);
        int error = 0;
        const std::optional<std::string> next = linkTarget(path, error);
        if (!next) return refusedTarget(error);
        path = *next;
    }
    ChartTarget target;
    target.kind = TargetKind::replaceable;
    target.path = path;
    if (exists) target.existing = seen;
    return target;
}

}  // namespace chart
