#pragma once
// The cartesian sky (cartesian_projection.h): bearing across, elevation up,
// centred on the bearing the site's sun culminates toward.
//
// A line between two points of the sky is straight on the drawing, except
// where it crosses the edge bearing: drawn straight it would run across the
// whole picture, so it is cut there into a piece that leaves by one side
// edge and one that comes in by the other, at the zenith angle interpolated
// linearly in bearing there. A skyline's silhouette is cut at the edge
// bearing the same way, into the polygons that lie between the two side
// edges (each closed along the side edge it is cut by).
//
// Its backdrop: a grid of lines every 30 degrees of bearing and every 10 of
// elevation inside the diagram's frame, the horizon as its bottom line; the
// bearings under the horizon line from side edge to side edge (the edge
// bearing named at both), the elevations left of the left edge, and under
// the bearings the axis title, which names the bearing at the centre.

#include "chart/cartesian_projection.h"
#include "chart/sky_projection.h"

namespace chart {

// The skyline's note for the cartesian diagram, whose horizon is its bottom line.
inline constexpr std::string_view kCartesianSkylineNote =
    "The shaded band above the horizon line is the skyline of the horizon profile, straight in bearing between its "
    "points. Filled points have the sun in direct sun: above the horizontal and above the skyline at its bearing; "
    "hollow grey points are behind the skyline.";

class CartesianSky final : public SkyProjection {
public:
    explicit CartesianSky(const CartesianFrame& frame) : frame_(frame) {}

    const CartesianFrame& frame() const { return frame_; }

    ChartPoint place(double bearing, double zenith) const override;
    double zenithPerUnit() const override;
    double zenithBeyond(double gap) const override;
    Pieces cutPath(const std::vector<SkyPoint>& points) const override;
    Pieces cutSilhouette(const std::vector<SkyPoint>& skyline) const override;
    ChartPoint towardZenith(ChartPoint here) const override;
    double fromZenith(ChartPoint at) const override;
    bool holds(const Box& box) const override;
    void drawBackdrop(SvgDocument& svg) const override;
    std::vector<PlacedText> placeBearingLabels(LabelPlacer& placer) const override;
    std::vector<PlacedText> placeRingLabels(double poleBearing, LabelPlacer& placer) const override;
    int ringLabelsWanted() const override;
    std::vector<PlacedText> placeAxisTitle(LabelPlacer& placer) const override;
    std::string skyNote() const override;
    std::string_view skylineNote() const override;
    std::string edgeNote() const override;

    // A closed shape of the sky, its vertices in order and its last joined
    // back to its first, cut at the edge bearing. Its bearings are taken as
    // given, not reduced to one turn: a silhouette from bearing 0 to 360,
    // closed back along the horizon from 360 to 0, goes once round the sky.
    // Each edge runs straight in bearing and zenith angle. Polygons of fewer
    // than three vertices are left out.
    Pieces cutShape(const std::vector<SkyPoint>& vertices) const;

private:
    // The drawing point at a turn from the centre bearing in [-180, 180],
    // where -180 is the left edge and 180 the right one.
    ChartPoint atTurn(double turn, double zenith) const;

    CartesianFrame frame_;
};

}  // namespace chart
