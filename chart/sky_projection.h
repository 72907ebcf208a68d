#pragma once
// How the chart draws the sky: the one interface every drawing of the sky
// goes through, with one type for each projection the user may choose:
//   - PolarSky (polar_sky.h): the zenith at the centre, the horizon at the
//     rim, north up and east right;
//   - CartesianSky (cartesian_sky.h): bearing across, centred on the
//     bearing the sun culminates toward, elevation up.
// Each owns its transform, its edges (where a line or a shape is cut), what
// lies inside its sky, the way toward its zenith, its backdrop with its
// ring and bearing labels, and how the notes describe it. Nothing outside
// the two types asks which one it has.

#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_point.h"
#include "chart/sky_model.h"

namespace chart {

struct Box;
struct PlacedText;
class LabelPlacer;
class SvgDocument;

// The projection the user chose (chartSky, sun_path_chart.h, makes it one
// of the two types).
enum class Projection { polar, cartesian };

// Polylines or polygons as drawn: each a list of drawing points.
using Pieces = std::vector<std::vector<ChartPoint>>;

class SkyProjection {
public:
    virtual ~SkyProjection() = default;

    // `bearing` in degrees from north through east, `zenith` in degrees
    // (beyond 90 below the horizon, where ticks end and labels stand
    // outside the sky).
    virtual ChartPoint place(double bearing, double zenith) const = 0;

    // Degrees of zenith angle per drawing unit, going from the sky down
    // through the horizon. A thing drawn `n` units beyond the horizon has
    // zenith angle about 90 + n * zenithPerUnit(); zenithBeyond(n) is the
    // projection's own figure for it.
    virtual double zenithPerUnit() const = 0;
    virtual double zenithBeyond(double gap) const = 0;

    // A path through `points` in order, each step between successive points
    // taken the short way round in bearing (as the sun moves between two
    // steps), as the pieces to draw. No piece is empty; a piece may hold a
    // single point.
    virtual Pieces cutPath(const std::vector<SkyPoint>& points) const = 0;

    // The silhouette under a skyline's top edge `skyline` (bearings from 0
    // round to 360, in order), closed back along the horizon, as the
    // polygons to fill (fewer than three vertices: left out).
    virtual Pieces cutSilhouette(const std::vector<SkyPoint>& skyline) const = 0;

    // The direction from `here` toward the zenith (not of unit length).
    virtual ChartPoint towardZenith(ChartPoint here) const = 0;
    // How far a drawing point lies from the zenith, in drawing units (only
    // compared with other such distances).
    virtual double fromZenith(ChartPoint at) const = 0;
    // Whether a label's box lies wholly inside the sky, clear of the horizon.
    virtual bool holds(const Box& box) const = 0;

    // The grid of the sky behind the paths (sky_backdrop.h).
    virtual void drawBackdrop(SvgDocument& svg) const = 0;
    // Placed first: they have one place each.
    virtual std::vector<PlacedText> placeBearingLabels(LabelPlacer& placer) const = 0;
    // `poleBearing`: 0 for a northern site, 180 for a southern one. Labels
    // with no free place are left out.
    virtual std::vector<PlacedText> placeRingLabels(double poleBearing, LabelPlacer& placer) const = 0;
    // How many elevation labels the sky has.
    virtual int ringLabelsWanted() const = 0;
    // The title of the bearing axis, where the sky has one.
    virtual std::vector<PlacedText> placeAxisTitle(LabelPlacer& placer) const = 0;

    // The notes' words: how the sky is drawn; what the skyline's band is;
    // and, for a sky with an edge bearing, what happens to a line that
    // crosses it (never asked of a sky that cuts no path).
    virtual std::string skyNote() const = 0;
    virtual std::string_view skylineNote() const = 0;
    virtual std::string edgeNote() const = 0;
};

}  // namespace chart
