#pragma once
// Where everything stands on the chart, in drawing units (1 unit = 1 CSS
// pixel at the SVG's own size), and how it is painted.

#include <cstddef>
#include <string_view>

namespace chart::layout {

inline constexpr double kWidth = 720.0;  // room beside the rim for the sunrise and sunset labels
inline constexpr double kMargin = 20.0;  // left edge of the title and notes

inline constexpr double kTitleBaseline = 32.0;
inline constexpr double kSubtitleBaseline = 56.0;
inline constexpr double kTitleSize = 20.0;  // font sizes
inline constexpr double kSubtitleSize = 14.0;

inline constexpr double kCentreX = kWidth / 2.0;
inline constexpr double kCentreY = 350.0;
inline constexpr double kHorizonRadius = 240.0;
inline constexpr double kRingStep = 10.0;         // degrees of elevation between rings
inline constexpr double kSpokeStep = 30.0;        // degrees of bearing between spokes
inline constexpr double kBearingLabelGap = 16.0;  // from the rim out to a bearing label's centre
inline constexpr double kBearingLabelSize = 13.0;
inline constexpr double kBearingLabelClearance = 5.0;  // from the rim to the nearest edge of a bearing label
inline constexpr double kRingLabelSize = 10.0;
inline constexpr double kRingLabelDrop = 7.0;  // inside the ring it names, to the label's centre

inline constexpr double kPointRadius = 2.5;
inline constexpr double kHourPointRadius = 4.0;  // the points on the hour, which carry a label
inline constexpr double kPathWidth = 2.0;
inline constexpr double kHourLabelGap = 13.0;  // from a point to its hour label's centre
inline constexpr double kHourLabelSize = 12.0;
inline constexpr double kSecondLabelGap = 22.0;  // the farther ring of places tried for a label
inline constexpr double kHourLineWidth = 1.0;
inline constexpr std::string_view kHourLine = "#8a8a8a";
inline constexpr std::string_view kHourLineDash = "4 3";

// The cartesian diagram (cartesian_projection.h): the same width of
// picture, its horizon line as low as the polar rim, so the legend and the
// notes stand where they do under the polar chart.
inline constexpr double kPlotLeft = 64.0;  // the left side edge, room for the elevation labels
inline constexpr double kPlotRight = kWidth - 40.0;
inline constexpr double kPlotTop = 96.0;
inline constexpr double kPlotHorizon = 560.0;       // the horizon line
inline constexpr double kGridBearingStep = 30.0;    // degrees of bearing between vertical grid lines
inline constexpr double kGridElevationStep = 10.0;  // degrees of elevation between horizontal ones
inline constexpr double kElevationLabelGap = 8.0;   // from the left edge to an elevation label's right end
inline constexpr double kAxisTitleSize = 12.0;
inline constexpr double kAxisTitleDrop = 76.0;  // from the horizon line down to the bearing axis title

inline constexpr double kCrossingTickIn = 8.0;   // drawing units inside the horizon
inline constexpr double kCrossingTickOut = 3.0;  // and outside it, short of the bearing labels
inline constexpr double kCrossingWidth = 2.0;
inline constexpr double kCrossingLabelSize = 11.0;
inline constexpr double kCrossingLabelGaps[] = {30.0, 44.0, 58.0};  // beyond the rim to a label's centre
inline constexpr double kCrossingLabelTurns[] = {0.0, -4.0, 4.0, -8.0, 8.0, -12.0, 12.0};  // degrees of bearing

// The days' colours and dashes: day_styles.h.

inline constexpr double kLabelTop = 64.0;  // below the subtitle: the top of the area labels may take
inline constexpr double kLegendTop = kCentreY + kHorizonRadius + 74.0;  // first legend line's centre
inline constexpr double kLegendLineHeight = 18.0;
inline constexpr double kLegendSize = 12.0;
inline constexpr double kSwatchLength = 24.0;  // the line drawn in the day's colour before its name
inline constexpr double kSwatchGap = 8.0;
inline constexpr double kNotesGap = 26.0;  // from the last legend line to the first note's baseline
inline constexpr double kNoteLineHeight = 16.0;
inline constexpr double kNoteSize = 12.0;
inline constexpr std::size_t kNoteLineCharacters = 96;  // wrap width of a note at kNoteSize
inline constexpr double kBottomMargin = 14.0;

// A vertical shift of a third of the font size centres a line of text on its
// anchor point (dominant-baseline is not read by every renderer).
inline constexpr std::string_view kCentredTextShift = "0.35em";

inline constexpr std::string_view kFont = "DejaVu Sans, Verdana, Arial, sans-serif";
inline constexpr std::string_view kBackground = "#ffffff";
inline constexpr std::string_view kInk = "#222222";
inline constexpr std::string_view kFaintInk = "#666666";
inline constexpr std::string_view kRing = "#c8c8c8";
inline constexpr std::string_view kSpoke = "#e0e0e0";
inline constexpr std::string_view kHorizon = "#444444";
inline constexpr std::string_view kSkylineFill = "#9aa68a";  // the silhouette of the horizon profile
inline constexpr double kSkylineOpacity = 0.6;
inline constexpr std::string_view kSkylineEdge = "#56604a";
inline constexpr double kSkylineEdgeWidth = 1.0;
inline constexpr double kSkylineSampleStep = 1.0;            // degrees of bearing between the silhouette's vertices
inline constexpr std::string_view kShadedPoint = "#8f8f8f";  // the outline of a point behind the skyline
inline constexpr double kShadedPointWidth = 1.2;
inline constexpr double kRingWidth = 1.0;
inline constexpr double kHorizonWidth = 1.5;

}  // namespace chart::layout
