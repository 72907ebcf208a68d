/*
 * Answers the help and version requests: the first argument picks a text, which is written to
 * standard output, and the outcome becomes the exit status. An empty result means neither was
 * asked for.
 */
#include "chart/standard_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "chart/chart_program.h"

namespace chart {
namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kVersionOption = "--version";

constexpr std::string_view kHelpBody =
    "Draws the sun's path through the day from a solargeom report as a polar\n"
    "SVG chart: north at the top, the zenith at the centre, the horizon at the rim.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Exit status: 0 when the chart is written, 2 when it is not (the reason is\n"
    "on the standard error).\n";

// A failure to write it is told as every other failure is: one line on the
// standard error and status kChartRefused.
int answer(const std::string& text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Standard output may be buffered, so fwrite can succeed while the text is still in memory;
    // only the flush shows whether it got out. The flush is tried even after a short write.
    if (std::fflush(stdout) == 0 && written) return kChartDone;
    const std::string failure = "solargeom-chart: standard output: " + std::string(std::strerror(errno)) + "\n";
    std::fwrite(failure.data(), 1, failure.size(), stderr);
    return kChartRefused;
}

}  // namespace

std::optional<int> answerStandardOption(std::span<const std::string_view> arguments) {
    // front() on an empty span is undefined, so this test comes first.
    if (arguments.empty()) return std::nullopt;
    if (arguments.front() == kHelpOption) return answer(std::string(kUsage) + "\n" + std::string(kHelpBody));
    if (arguments.front() == kVersionOption) return answer("solargeom-chart " SOLARGEOM_VERSION "\n");
    return std::nullopt;
}

}  // namespace chart
