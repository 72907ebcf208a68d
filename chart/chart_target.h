#pragma once
// What stands at the path the chart is to be written to, and so how it is
// written (chart_files.h):
//
//   - nothing, or a regular file: the chart replaces it whole, by a
//     temporary file beside it renamed onto it; the old file's permission
//     bits, owner and group are kept as far as the system allows;
//   - a symbolic link: followed to its final target, each relative link
//     read against its own link's folder, and that target treated as above;
//     the links stay as they are;
//   - anything else (a FIFO, a character device, a terminal, /dev/stdout):
//     opened for writing only, without creating, truncating or renaming
//     anything, and written straight to;
//   - a block device: refused, since a chart written onto it would destroy
//     a file system.
//
// A link the system resolves itself (a descriptor's link under /proc, as
// /dev/stdout is) stands for the open descriptor: it is written straight to,
// at the end of a regular file (so `>> log` keeps what the log held). So is
// any link whose text does not lead to the file the system finds: then only
// the system knows what it stands for.

#include <optional>
#include <string>

#include "chart/chart_file_system.h"

namespace chart {

enum class TargetKind {
    replaceable,  // nothing there yet, or a regular file: replace it at `path`
    straight,     // write straight to the name given
    refused,      // `failure` says why
};

struct ChartTarget {
    TargetKind kind = TargetKind::refused;
    std::string path;                    // where to write: the links' final target, or the name given
    std::optional<NodeStatus> existing;  // the regular file being replaced, when there is one
    bool appendToFile = false;           // straight to a regular file: at its end
    std::string failure;
};

ChartTarget findChartTarget(const std::string& named, ChartFileSystem& files);
// On the system's own file system.
ChartTarget findChartTarget(const std::string& named);

}  // namespace chart
