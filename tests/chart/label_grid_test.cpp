// The label placer's grid: a label meets a box or a line wherever they lie,
// in its own cell, across cells, or beyond the area (filed at its edge); and
// one far from it never stops it.

#include <gtest/gtest.h>

#include "chart/label_placer.h"

namespace {

using chart::Box;
using chart::LabelPlacer;

const Box kArea{0.0, 0.0, 400.0, 300.0};

// A label box of 10 by 10 with its top left corner at (x, y).
Box label(double x, double y) { return {x, y, x + 10.0, y + 10.0}; }

TEST(LabelGrid, ALabelMeetsEveryBoxAndLineThatOverlapsItWhateverTheirCells) {
    struct Case {
        Box obstacle;
        bool line;  // the obstacle's diagonal as a line of half width 0.5, instead of the box
        Box tried;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {{100.0, 100.0, 104.0, 104.0}, false, label(98.0, 98.0), false, "a point's box inside the label"},
        {{100.0, 100.0, 104.0, 104.0}, false, label(130.0, 98.0), true, "the same box well to the side"},
        {{15.0, 15.0, 17.0, 17.0}, false, label(5.5, 5.5), false, "in the next cell, within the padding"},
        {{0.0, 0.0, 390.0, 290.0}, false, label(350.0, 250.0), false, "a box over many cells: met far from its corner"},
        {{-50.0, 100.0, -40.0, 110.0}, false, label(1.0, 100.0), true, "beyond the area to the left: filed, not met"},
        {{-50.0, 100.0, 3.0, 110.0}, false, label(1.0, 100.0), false, "reaching in from beyond the area"},
        {{300.0, 0.0, 500.0, 310.0}, false, label(385.0, 280.0), false, "reaching past the far corner"},
        {{20.0, 20.0, 380.0, 280.0}, true, label(195.0, 145.0), false, "a long line across the middle"},
        {{20.0, 20.0, 380.0, 280.0}, true, label(300.0, 30.0), true, "the same line, the label away from it"},
    };
    for (const Case& c : cases) {
        LabelPlacer placer(kArea);
        if (c.line) {
            placer.addLine({c.obstacle.left, c.obstacle.top}, {c.obstacle.right, c.obstacle.bottom}, 0.5);
        } else {
            placer.addBox(c.obstacle);
        }
        EXPECT_EQ(placer.fits(c.tried), c.fits) << c.why;
    }
}

TEST(LabelGrid, PlacedLabelsAreObstaclesToTheNextAmongThousandsOfPoints) {
    LabelPlacer placer(kArea);
    // A field of sun points every 8 units: labels fit only in the clear band.
    for (double x = 0.0; x < 400.0; x += 8.0) {
        for (double y = 0.0; y < 300.0; y += 8.0) {
            if (y < 120.0 || y > 180.0) placer.addBox({x, y, x + 2.0, y + 2.0});
        }
    }
    EXPECT_FALSE(placer.fits(label(200.0, 60.0))) << "among the points";
    EXPECT_TRUE(placer.place(label(200.0, 140.0))) << "in the clear band";
    EXPECT_FALSE(placer.fits(label(205.0, 145.0))) << "over the label placed";
    EXPECT_FALSE(placer.fits(label(210.5, 140.0))) << "within the padding of the label placed";
    EXPECT_TRUE(placer.fits(label(230.0, 140.0))) << "clear of it";
}

}  // namespace
