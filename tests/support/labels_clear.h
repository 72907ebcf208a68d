#pragma once
// The glyph-box check of a drawn chart: no sky label's glyphs meet another
// label's, a path, an hour line, the skyline's edge or a crossing's tick.

#include <string>

#include "tests/support/chart_reading.h"

namespace charttest {

// Adds a test failure, naming `which` chart, for each label that does.
void expectLabelsClear(const ChartReading& chart, const std::string& which);

}  // namespace charttest
