#pragma once
// The polar sky (polar_projection.h): the zenith at the centre, the horizon
// at the rim. A path is drawn whole, the short way round through north as
// anywhere else, so nothing is cut; the silhouette of a skyline is one
// shape, closed back along the rim.
//
// Its backdrop: spokes every 30 degrees of bearing, rings every 10 degrees
// of elevation (the last ring is the horizon) with their labels, and the
// bearings around the rim, N E S W and the degrees between. The bearing
// labels stand outside the rim, where no path goes. The ring labels run
// along one spoke, just inside the ring each names: the spoke toward the
// site's own pole if every label fits there (the sun's paths keep clear of
// that side), else the nearest spoke where they all fit, else each label on
// the nearest spoke where it fits alone (label_placer.h).

#include "chart/polar_projection.h"
#include "chart/sky_projection.h"

namespace chart {

inline constexpr int kRingLabels = 9;  // 80 degrees of elevation down to the horizon's 0

inline constexpr std::string_view kSkylineNote =
    "The shaded band along the rim is the skyline of the horizon profile, straight in bearing between its "
    "points. Filled points have the sun in direct sun: above the horizontal and above the skyline at its bearing; "
    "hollow grey points are behind the skyline.";

class PolarSky final : public SkyProjection {
public:
    explicit PolarSky(const PolarFrame& frame) : frame_(frame) {}

    const PolarFrame& frame() const { return frame_; }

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

private:
    PolarFrame frame_;
};

}  // namespace chart
