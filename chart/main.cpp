// solargeom-chart: draws the sun's path from solargeom reports as an SVG
// chart (chart/chart_program.h).

#include <string_view>
#include <vector>

#include "chart/chart_program.h"
#include "chart/interrupt_cleanup.h"

int main(int argc, char** argv) {
    chart::installInterruptCleanup();
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return companion::exitCode(chart::runChartProgram(arguments));
}
