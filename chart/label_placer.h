#pragma once
// Where the chart's labels go, so that none overprints another or a line.
//
// Every label is a box: its text's estimated extent (textBox) around the
// point it is centred on. The placer keeps the boxes already placed and the
// lines already drawn (the days' paths, the hour lines, the sun's points),
// and a label is put at the first of its candidate places that stays inside
// the drawing area and meets none of them; a label with no free place is
// left out, and the chart's notes count it.
//
// Lines and boxes alike are filed in a grid of cells over the area, each in
// every cell its extent reaches (anything beyond the area in the cells of
// its edge), so a label is tested only against what lies in its own cells:
// the cost of a label does not grow with the number of points on the chart.
//
// The extent is an estimate from the font size: every character as wide as
// kCharacterWidth em but the few narrow and wide ones, which is at least the
// width of each character of the chart's first font, so a label is never
// narrower on the page than its box.

#include <string_view>
#include <vector>

#include "chart/chart_point.h"

namespace chart {

struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

inline constexpr double kCharacterWidth = 0.65;  // em
inline constexpr double kNarrowWidth = 0.36;     // em: blank, point, comma, colon
inline constexpr double kWideWidth = 1.1;        // em: W, M (a bold W is 1.1 em)
inline constexpr double kTextHeight = 1.0;       // em, centred on the label's point
inline constexpr double kLabelPadding = 1.0;     // drawing units kept clear round every label

// The box of `text` at `fontSize` centred on `at` (SVG text-anchor middle,
// vertically centred there).
Box textBox(ChartPoint at, std::string_view text, double fontSize);

class LabelPlacer {
public:
    explicit LabelPlacer(const Box& area);

    // Lines and boxes that labels must keep off.
    void addLine(ChartPoint from, ChartPoint to, double halfWidth);
    void addBox(const Box& box);

    bool fits(const Box& box) const;
    // Takes the box if it fits.
    bool place(const Box& box);

private:
    struct Segment {
        ChartPoint from;
        ChartPoint to;
        double halfWidth;
    };
    struct CellRange {
        std::size_t firstColumn = 0;
        std::size_t lastColumn = 0;
        std::size_t firstRow = 0;
        std::size_t lastRow = 0;
    };
    CellRange cellRange(const Box& box) const;
    // Files item `index` in every cell of `range` of `grid`.
    void file(std::vector<std::vector<std::size_t>>& grid, const CellRange& range, std::size_t index);

    Box area_;
    std::size_t columns_ = 0;
    std::size_t rows_ = 0;
    std::vector<Segment> segments_;
    std::vector<Box> boxes_;
    std::vector<std::vector<std::size_t>> cells_;     // per grid cell: segment indices
    std::vector<std::vector<std::size_t>> boxCells_;  // per grid cell: box indices
};

bool overlap(const Box& a, const Box& b);
// Whether the segment, widened by `halfWidth` on each side, meets the box.
bool segmentMeetsBox(ChartPoint from, ChartPoint to, double halfWidth, const Box& box);

}  // namespace chart
