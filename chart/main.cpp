// solargeom-chart: draws the sun's path from a solargeom report as an SVG
// chart (chart/chart_program.h).

#include <string_view>
#include <vector>

#include "chart/chart_program.h"
#include "chart/standard_options.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto status = chart::answerStandardOption(arguments)) return *status;
    return chart::runChartProgram(arguments);
}
