#pragma once
// A drawn chart read back into what it shows: the horizon circle (centre and
// radius) of the polar chart or the frame of the cartesian one, the sun's points and path pieces, the hour labels, the rings,
// the compass labels, the title and the notes. The tests judge the drawing
// by these, not by its bytes.

#include <string>
#include <vector>

#include "tests/support/xml_reader.h"

namespace charttest {

struct Spot {
    double x = 0.0;
    double y = 0.0;
};

struct Label {
    std::string text;
    Spot at;
};

// Any label of the sky (ring, bearing, hour, sunrise and sunset), with what
// it takes to work out the box its glyphs fill.
struct PlacedLabel {
    std::string className;
    std::string text;
    Spot at;                // x, y: centred there (dy 0.35em), anchored per `anchor`
    double fontSize = 0.0;  // from its group
    bool bold = false;
    std::string anchor;  // text-anchor: "middle" or "start"
    std::string fill;    // its own or its group's
    int day = 0;         // data-day, where it has one
};

struct HourLineReading {
    int hour = 0;
    std::vector<Spot> points;
};

struct CrossingReading {
    bool rising = false;  // a sunrise, or direct sun coming out from the skyline
    int day = 0;          // data-day
    Spot inner;           // the tick's ends, either side of the horizon
    Spot outer;
    std::string title;  // "sunrise 4:36, bearing 58.71°, 20 June 1996, day 172"
};

// The cartesian diagram's frame: bearing across from the edge bearing at the
// left to the same bearing at the right, elevation up from the horizon.
struct CartesianAxes {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double horizon = 0.0;        // y of the horizon line, the frame's bottom
    double centreBearing = 0.0;  // degrees
    double topElevation = 0.0;   // degrees
};

struct ChartReading {
    bool cartesian = false;
    CartesianAxes axes;  // when cartesian
    Spot centre;         // when polar
    double horizonRadius = 0.0;
    std::vector<Spot> sunPoints;              // <circle class="sun">, in order
    std::vector<std::string> sunPointTitles;  // their tooltips
    std::vector<int> sunPointDays;            // their data-day
    std::vector<bool> sunPointShaded;         // data-shaded="true": behind the skyline
    std::vector<int> pathPieceDays;
    std::vector<std::string> pathPieceColours;  // their stroke
    std::vector<HourLineReading> hourLines;
    std::vector<CrossingReading> crossings;
    std::vector<PlacedLabel> skyLabels;         // every label of the sky
    std::vector<std::string> legend;            // the days' names, in order
    std::vector<std::vector<Spot>> pathPieces;  // <polyline class="sun-path">
    std::vector<Label> hourLabels;
    std::vector<std::vector<Spot>> skylineEdges;  // each <polyline class="skyline-edge">: none without a profile
    std::vector<double> ringRadii;                // every ring, the horizon last
    std::vector<Label> cardinals;                 // N E S W
    std::string title;
    std::string subtitle;
    std::string notes;  // every note line, joined by blanks
    std::vector<std::string> axisTitles;
};

// Throws (XmlError) when the document is not well-formed or lacks the horizon
// (the polar chart's circle, or the cartesian chart's frame and horizon line).
ChartReading readChart(const std::string& svg);

// Where a point stands in the sky: its zenith angle and true bearing, both in
// degrees, worked back from the drawing (the bearing from north through east,
// [0, 360)), in either projection.
struct SkyPlace {
    double zenith = 0.0;
    double bearing = 0.0;
};
SkyPlace skyPlace(const ChartReading& chart, Spot point);

}  // namespace charttest
