#include "chart/chart_target.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace chart {
namespace {

constexpr int kMostLinksFollowed = 40;  // as the system's own limit on one path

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
bool descriptorLink(const NodeStatus& link, ChartFileSystem& files) {
    const std::optional<std::uint64_t> table = files.descriptorTableDevice();
    return table && link.device == *table;
}

// The text of the link at `path`, read against the link's own folder.
std::optional<std::string> linkTarget(const std::string& path, ChartFileSystem& files, int& error) {
    std::string text;
    error = files.linkText(path, text);
    if (error != 0) return std::nullopt;
    const std::filesystem::path link(text);
    if (link.is_absolute()) return link.string();
    return (std::filesystem::path(path).parent_path() / link).string();
}

}  // namespace

ChartTarget findChartTarget(const std::string& named, ChartFileSystem& files) {
    // First as the system sees the name, every link followed by it.
    NodeStatus seen;
    const int seenError = files.status(named, seen);
    const bool exists = seenError == 0;
    if (!exists && seenError != ENOENT) return refusedTarget(seenError);
    if (exists && seen.type == NodeType::blockDevice) {
        ChartTarget target;
        target.failure = "a block device: a chart goes to a file, a FIFO or a character device";
        return target;
    }
    if (exists && seen.type != NodeType::regular) return straightTarget(named);

    // A regular file or nothing: follow the links by their text to the name
    // that the new file must take.
    std::string path = named;
    for (int followed = 0;; ++followed) {
        NodeStatus here;
        if (const int error = files.linkStatus(path, here); error != 0) {
            if (error != ENOENT) return refusedTarget(error);
            if (exists) return straightTarget(named, true);  // a link only the system can read
            break;                                           // nothing there: a new file
        }
        if (here.type != NodeType::symbolicLink) {
            if (!exists || !here.sameNode(seen)) return straightTarget(named, exists);
            break;
        }
        if (exists && descriptorLink(here, files)) return straightTarget(named, true);
        if (followed == kMostLinksFollowed) return refusedTarget(ELOOP);
        int error = 0;
        const std::optional<std::string> next = linkTarget(path, files, error);
        if (!next) return refusedTarget(error);
        path = *next;
    }
    ChartTarget target;
    target.kind = TargetKind::replaceable;
    target.path = path;
    if (exists) target.existing = seen;
    return target;
}

ChartTarget findChartTarget(const std::string& named) { return findChartTarget(named, posixFileSystem()); }

}  // namespace chart
