/*
 * Estimates the extent of labels and tests it against what is already on the drawing. addLine and
 * addBox store an item and file its index in the grid cells it reaches; fits does the exact tests
 * on the items in the candidate's cells, and place adds an accepted box as an obstacle for later
 * ones. Lines must be added before the labels that should avoid them, since adding a line does not
 * recheck boxes already placed.
 */
#include "chart/label_placer.h"

#include <algorithm>
#include <cmath>

#include "companion/code_points.h"

namespace chart {
namespace {

constexpr double kCellSize = 16.0;  // drawing units: the grid that finds the lines near a box

double characterWidth(char c) {
    switch (c) {
        case ' ':
        case '.':
        case ',':
        case ':': return kNarrowWidth;
        case 'W':
        case 'M': return kWideWidth;
        default: return kCharacterWidth;
    }
}

// Counts characters, not bytes: only the byte that begins a code point adds a width.
double textWidth(std::string_view text) {
    double width = 0.0;
    for (const char c : text) {
        if (companion::beginsCodePoint(c)) width += characterWidth(c);
    }
    return width;
}

Box widened(const Box& box, double by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

}  // namespace

// "12:00" at size 10 is 4 * 0.65 + 0.36 = 2.96 em, so the box is 29.6 wide and 10 high.
Box textBox(ChartPoint at, std::string_view text, double fontSize) {
    const double width = textWidth(text) * fontSize;
    const double left = at.x - width / 2.0;
    const double half = kTextHeight * fontSize / 2.0;
    return {left, at.y - half, left + width, at.y + half};
}

// Strict comparisons: boxes that only share an edge do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Liang-Barsky: clip the segment to the widened box; it meets the box when
// some part of it is left.
bool segmentMeetsBox(ChartPoint from, ChartPoint to, double halfWidth, const Box& box) {
    const Box b = widened(box, halfWidth);
    double enter = 0.0;
    double leave = 1.0;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // For each side, p is the movement outward across it over the whole segment and q the room
    // left to it at the start. Negative p enters at q / p, positive p leaves there. With a box
    // from 0 to 10 and no half width, a segment from (-5, 5) to (15, 5) enters at 0.25 and leaves
    // at 0.75, so it meets the box.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x - b.left, b.right - from.x, from.y - b.top, b.bottom - from.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment is either wholly beyond it or not limited by it. A
        // segment of no length takes this branch for all four sides, which makes it a test of a
        // single point.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    return true;
}

LabelPlacer::LabelPlacer(const Box& area) : area_(area) {
    // The extra column takes the far edge: an area 32 wide has 3 columns, and offset 32 falls in
    // column 2.
    columns_ = static_cast<std::size_t>(std::ceil((area.right - area.left) / kCellSize)) + 1;
    rows_ = static_cast<std::size_t>(std::ceil((area.bottom - area.top) / kCellSize)) + 1;
    cells_.resize(columns_ * rows_);
    boxCells_.resize(columns_ * rows_);
}

// The cell index is monotone in the coordinate (clamped to the grid), so two
// extents that overlap always share a cell.
LabelPlacer::CellRange LabelPlacer::cellRange(const Box& box) const {
    const auto index = [](double offset, std::size_t count) {
        const double cellIndex = std::floor(offset / kCellSize);
        // Tested before the cast, because converting a negative double to an unsigned type is
        // undefined.
        if (cellIndex < 0.0) return std::size_t{0};
        return std::min(static_cast<std::size_t>(cellIndex), count - 1);
    };
    return {index(box.left - area_.left, columns_), index(box.right - area_.left, columns_),
            index(box.top - area_.top, rows_), index(box.bottom - area_.top, rows_)};
}

void LabelPlacer::file(std::vector<std::vector<std::size_t>>& grid, const CellRange& range, std::size_t index) {
    for (std::size_t r = range.firstRow; r <= range.lastRow; ++r) {
        for (std::size_t c = range.firstColumn; c <= range.lastColumn; ++c) grid[r * columns_ + c].push_back(index);
    }
}

void LabelPlacer::addLine(ChartPoint from, ChartPoint to, double halfWidth) {
    const std::size_t index = segments_.size();
    segments_.push_back({from, to, halfWidth});
    // Includes the half width, so a thick line is also found from cells that only its edge
    // reaches.
    const Box reach = widened(
        {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)}, halfWidth);
    file(cells_, cellRange(reach), index);
}

void LabelPlacer::addBox(const Box& box) {
    // The size before push_back is the index the box is about to get.
    file(boxCells_, cellRange(box), boxes_.size());
    boxes_.push_back(box);
}

bool LabelPlacer::fits(const Box& box) const {
    if (box.left < area_.left || box.right > area_.right || box.top < area_.top || box.bottom > area_.bottom) {
        return false;
    }
    // Only the candidate is padded, so neighbours keep one padding apart, not two; the area's edge
    // is tested without padding.
    const Box padded = widened(box, kLabelPadding);
    const CellRange range = cellRange(padded);
    for (std::size_t r = range.firstRow; r <= range.lastRow; ++r) {
        for (std::size_t c = range.firstColumn; c <= range.lastColumn; ++c) {
            for (const std::size_t b : boxCells_[r * columns_ + c]) {
                if (overlap(padded, boxes_[b])) return false;
            }
            for (const std::size_t s : cells_[r * columns_ + c]) {
                const Segment& segment = segments_[s];
                if (segmentMeetsBox(segment.from, segment.to, segment.halfWidth, padded)) return false;
            }
        }
    }
    return true;
}

// A refused box leaves the placer unchanged, so the caller can go on to another position.
bool LabelPlacer::place(const Box& box) {
    if (!fits(box)) return false;
    addBox(box);
    return true;
}

}  // namespace chart
