#pragma once
// --help and --version, the two answers every command-line tool gives before
// it looks at its other arguments.
//
//   solargeom-chart --help      the usage and the options, on standard output
//   solargeom-chart --version   "solargeom-chart " and the version
//
// Only the first argument is looked at: a later "--help" is the name of a
// file, as it always was.

#include <optional>
#include <span>
#include <string_view>

namespace chart {

// When the first of `arguments` asks for the help or the version, writes it
// on the standard output and gives the exit status: 0, or kChartRefused (and
// the reason on the standard error) when it cannot be written. Nothing
// otherwise.
std::optional<int> answerStandardOption(std::span<const std::string_view> arguments);

}  // namespace chart
