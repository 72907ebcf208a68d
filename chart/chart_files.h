#pragma once
// The chart program's output: the chart written whole, or not at all.
//
// A chart file is never left half written: the text goes to a new temporary
// file beside the target (same folder, so on the same file system), which
// is renamed over the target only once every byte is written and the file
// is closed. On any failure the temporary file is removed and an existing
// target is left as it was; so it is when the program is stopped by a
// signal meanwhile (interrupt_cleanup.h).
//
// What counts as the target, and what is written straight to instead (a
// FIFO, a device), is chart_target.h's.

#include <string>
#include <string_view>

#include "chart/chart_file_system.h"

namespace chart {

struct FileOutcome {
    std::string failure;  // empty when done; else why, e.g. "No such file or directory"

    bool ok() const { return failure.empty(); }
};

// The chart to the path the user named, as chart_target.h says.
FileOutcome writeChart(const std::string& named, std::string_view bytes, ChartFileSystem& files);
FileOutcome writeChart(const std::string& named, std::string_view bytes);  // on the system's own

// `target` (nothing or a regular file) replaced by a file of `bytes`, with
// the old file's permission bits, owner and group as far as the system
// allows; a new file has 0666 less the umask.
FileOutcome replaceFile(const std::string& target, std::string_view bytes, ChartFileSystem& files);
FileOutcome replaceFile(const std::string& target, std::string_view bytes);  // on the system's own

FileOutcome writeStandardOutput(std::string_view bytes);

// Whether both names lead to one existing file (so writing the one would
// destroy the other); a device is no such file (companion/own_input.h).
bool sameFile(const std::string& first, const std::string& second);

}  // namespace chart
