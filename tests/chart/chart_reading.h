#pragma once
// A drawn chart read back into what it shows: the horizon circle (centre and
// radius), the sun's points and path pieces, the hour labels, the rings,
// the compass labels, the title and the notes. The tests judge the drawing
// by these, not by its bytes.

#include <string>
#include <vector>

#include "tests/chart/xml_reader.h"

namespace charttest {

struct Spot {
    double x = 0.0;
    double y = 0.0;
};

struct Label {
    std::string text;
    Spot at;
};

struct ChartReading {
    Spot centre;
    double horizonRadius = 0.0;
    std::vector<Spot> sunPoints;                // <circle class="sun">, in order
    std::vector<std::string> sunPointTitles;    // their tooltips
    std::vector<std::vector<Spot>> pathPieces;  // <polyline class="sun-path">
    std::vector<Label> hourLabels;
    std::vector<double> ringRadii;  // every ring, the horizon last
    std::vector<Label> cardinals;   // N E S W
    std::string title;
    std::string subtitle;
    std::string notes;  // every note line, joined by blanks
};

// Throws (XmlError) when the document is not well-formed or lacks the horizon.
ChartReading readChart(const std::string& svg);

// Where a point stands in the sky: its zenith angle and true bearing, both in
// degrees, worked back from the drawing (the bearing from north through east).
struct SkyPlace {
    double zenith = 0.0;
    double bearing = 0.0;
};
SkyPlace skyPlace(const ChartReading& chart, Spot point);

}  // namespace charttest
