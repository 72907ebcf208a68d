#pragma once
// How each day of a chart is told from the others: a colour and a dash
// pattern of its own, the same on its path, its points, its legend swatch,
// its sunrise and sunset ticks (dashed where the pattern has a dash) and its
// labels (coloured: text takes no dash).
//
// The first kDistinctDayStyles days each have a colour no other day of them
// has, and the dash patterns turn round beside the colours, so two days of a
// year diagram (the 21st of each month) differ in colour and, every day but
// each fourth, in dash too: a reader who tells two colours apart poorly
// still has the dash. Past those days the colours come round again, each
// time with the dashes moved on by one, so that no two days of the first
// kDistinctDayStyles times kDayDashes days share both colour and dash.
//
// The first day is solid and of the colour a chart of one day has always
// had, so a one-day chart is drawn as before.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace chart {

inline constexpr std::size_t kDistinctDayStyles = 12;

// Twelve colours that stay apart on white, in print and for the commoner
// colour-vision deficiencies as far as twelve can: the eight of a
// qualitative palette, then a blue, a red, a cyan and a deep purple.
inline constexpr std::array<std::string_view, kDistinctDayStyles> kDayColours = {
    "#d95f02", "#1b9e77", "#7570b3", "#e7298a", "#66a61e", "#e6ab02",
    "#a6761d", "#666666", "#1f78b4", "#e31a1c", "#17becf", "#4a1486"};
// SVG stroke-dasharray values in drawing units; empty: a solid line.
inline constexpr std::array<std::string_view, 4> kDayDashes = {"", "7 3", "2 3", "8 3 2 3"};

struct DayStyle {
    std::string_view colour;
    std::string_view dash;  // empty: solid
};

// The style of the chart's day `index` (from 0, in the legend's order).
DayStyle dayStyle(std::size_t index);

// The stroke-dasharray attribute's value: "none" for a solid line.
std::string dashArray(const DayStyle& style);

}  // namespace chart
