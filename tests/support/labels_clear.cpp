/*
 * Fails the running test wherever a sky label of a drawn chart sits on another label or on a drawn
 * line. Each label is first turned into its glyph box, and box i stays paired with skyLabels[i] by
 * index. Each box is then held against the later boxes and against the segments of the paths, hour
 * lines, skyline edges and crossing ticks. The clash checks are non-fatal, so one call can report
 * several.
 */
#include "tests/support/labels_clear.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/glyph_boxes.h"

namespace charttest {
namespace {

constexpr double kOnHorizon = 0.01;  // drawing units: the chart's coordinates have 2 decimals

// On the polar chart's horizon circle, or on the cartesian diagram's horizon line.
bool onHorizon(const ChartReading& chart, Spot at) {
    if (chart.cartesian) return std::abs(at.y - chart.axes.horizon) < kOnHorizon;
    // Compares the distance from the centre with the radius: a point 3 across and 4 down is on a
    // circle of radius 5.
    return std::abs(std::hypot(at.x - chart.centre.x, at.y - chart.centre.y) - chart.horizonRadius) < kOnHorizon;
}

}  // namespace

void expectLabelsClear(const ChartReading& chart, const std::string& which) {
    // A chart without labels would pass the loops below untested, so it fails here and the
    // function returns at once.
    ASSERT_FALSE(chart.skyLabels.empty());
    std::vector<charttest::GlyphBox> boxes;
    for (const charttest::PlacedLabel& label : chart.skyLabels) boxes.push_back(charttest::glyphBox(label));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 takes each pair once and keeps a box from meeting itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(charttest::overlap(boxes[i], boxes[j]))
                << which << ": \"" << chart.skyLabels[i].text << "\" (" << chart.skyLabels[i].className << ") and \""
                << chart.skyLabels[j].text << "\" (" << chart.skyLabels[j].className << ")";
        }
        // Pieces are walked separately, so the gap between two of them is not tested as a line.
        for (const auto& piece : chart.pathPieces) {
            for (std::size_t k = 1; k < piece.size(); ++k) {
                EXPECT_FALSE(charttest::lineTouches(piece[k - 1], piece[k], 1.0, boxes[i]))
                    << which << ": \"" << chart.skyLabels[i].text << "\" on a path";
            }
        }
        for (const auto& line : chart.hourLines) {
            for (std::size_t k = 1; k < line.points.size(); ++k) {
                EXPECT_FALSE(charttest::lineTouches(line.points[k - 1], line.points[k], 0.5, boxes[i]))
                    << which << ": \"" << chart.skyLabels[i].text << "\" on the hour line of " << line.hour;
            }
        }
        for (const auto& edge : chart.skylineEdges) {
            for (std::size_t k = 1; k < edge.size(); ++k) {
                // Where the skyline lies on the horizon its edge is the horizon itself, which labels may touch.
                if (onHorizon(chart, edge[k - 1]) && onHorizon(chart, edge[k])) continue;
                // A segment with only one end on the horizon still gets here.
                EXPECT_FALSE(charttest::lineTouches(edge[k - 1], edge[k], 0.5, boxes[i]))
                    << which << ": \"" << chart.skyLabels[i].text << "\" on the skyline";
            }
        }
        for (const auto& tick : chart.crossings) {
            EXPECT_FALSE(charttest::lineTouches(tick.inner, tick.outer, 1.0, boxes[i]))
                << which << ": \"" << chart.skyLabels[i].text << "\" on " << tick.title;
        }
    }
}

}  // namespace charttest
