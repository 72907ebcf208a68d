// solargeom-days: a year (or the days chosen) of a site's solargeom reports,
// one solargeom run each (days/days_program.h).

#include <string_view>
#include <vector>

#include "days/days_program.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return days::runDaysProgram(arguments);
}
