// solargeom-table: the rows of solargeom reports as CSV or JSON Lines
// (table/table_program.h).

#include <string_view>
#include <vector>

#include "companion/standard_output.h"
#include "table/table_program.h"

int main(int argc, char** argv) {
    // A file-size limit is a failed write told on one line, not a silent death.
    companion::ignoreFileSizeSignal();
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return companion::exitCode(table::runTableProgram(arguments));
}
