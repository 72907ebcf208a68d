#pragma once
// Where everything stands on the monthly bar chart (month_bars.h), in
// drawing units, and how it is painted. The picture is as wide as the
// sun-path chart, its title set the same way (chart_layout.h).

#include <string_view>

namespace chart::months_layout {

inline constexpr double kKeyTop = 80.0;       // the key's centre line, under the subtitle
inline constexpr double kKeySwatch = 12.0;    // a key swatch's side
inline constexpr double kKeyGap = 6.0;        // from a swatch to its text
inline constexpr double kKeyEntryGap = 24.0;  // from one key entry's text to the next swatch
inline constexpr double kKeySize = 12.0;
inline constexpr double kFirstPanelTop = 100.0;

inline constexpr double kPlotLeft = 110.0;  // room for the hour labels and the rows' names
inline constexpr double kPlotRight = 700.0;
inline constexpr double kHeadingDrop = 16.0;  // from a panel's top to its heading's baseline
inline constexpr double kHeadingSize = 13.0;  // at its full size
inline constexpr double kSmallestHeadingSize = 4.0;
inline constexpr double kPlotDrop = 34.0;      // from a panel's top to its axis's top hour
inline constexpr double kPlotHeight = 160.0;   // 0 h to the axis's top
inline constexpr double kFirstRowDrop = 16.0;  // from the axis to the month names' baseline
inline constexpr double kRowHeight = 14.0;     // between the rows' baselines
inline constexpr double kPanelFoot = 8.0;      // below the last row's baseline
inline constexpr double kPanelGap = 14.0;      // between two panels
inline constexpr double kNotesGap = 22.0;      // from the last panel to the first note's baseline

inline constexpr double kBarShare = 0.6;      // of its slot a bar takes across
inline constexpr double kWidestBar = 36.0;    // where few months leave wide slots
inline constexpr double kFigureSize = 10.0;   // the rows' font size where a slot is wide enough
inline constexpr double kFigureEm = 3.0;      // the widest figure, "100%", in em of its font
inline constexpr double kFigureShare = 0.9;   // of its slot a figure may take
inline constexpr double kHourLabelGap = 6.0;  // from the axis's left end to an hour label's right end
inline constexpr double kHourLabelSize = 10.0;
inline constexpr double kRowNameSize = 10.0;

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kGridStep = 4.0;      // hours between grid lines
inline constexpr double kFineGridStep = 2.0;  // for an axis of at most kFineGridTop hours
inline constexpr double kFineGridTop = 12.0;

inline constexpr std::string_view kUpFill = "#f2c45a";      // the hours above the horizon
inline constexpr std::string_view kDirectFill = "#c2521b";  // the direct-sun part
inline constexpr std::string_view kGrid = "#dddddd";
inline constexpr std::string_view kAxis = "#444444";
inline constexpr double kGridWidth = 1.0;
inline constexpr double kAxisWidth = 1.5;

}  // namespace chart::months_layout
