#include "chart/day_styles.h"

namespace chart {

DayStyle dayStyle(std::size_t index) {
    const std::size_t round = index / kDistinctDayStyles;  // how often the colours came round before
    return {kDayColours[index % kDistinctDayStyles], kDayDashes[(index + round) % kDayDashes.size()]};
}

std::string dashArray(const DayStyle& style) { return style.dash.empty() ? "none" : std::string(style.dash); }

}  // namespace chart
