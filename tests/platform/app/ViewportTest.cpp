/*
 * Checks the arithmetic that maps a stage onto a pixel area, either with one scale for both
 * directions or with a scale per direction through a view that is itself fitted into the window.
 */
#include "platform/app/Viewport.h"

#include <gtest/gtest.h>

using plat::Viewport;

// The smaller of 800 / 400 = 2 and 1000 / 640 = 1.5625 wins. The stage is then 625 pixels wide,
// and (800 - 625) / 2 = 87.5 stay free on either side.
TEST(Viewport, FitScalesUniformlyAndCentres) {
    const Viewport v = Viewport::fit(400, 640, 800, 1000);
    EXPECT_DOUBLE_EQ(v.scaleX, 1.5625);
    EXPECT_DOUBLE_EQ(v.scaleY, 1.5625);
    EXPECT_DOUBLE_EQ(v.offsetX, 87.5);
    EXPECT_DOUBLE_EQ(v.offsetY, 0);
}

TEST(Viewport, StretchedOntoItsOwnViewFillsThePixelsPerDirection) {
    // A 400 x 640 stage on a 540 x 960 phone: 1.35 across, 1.5 down.
    const Viewport v = Viewport::fitStretched(400, 640, 540, 960, 540, 960);
    EXPECT_DOUBLE_EQ(v.scaleX, 1.35);
    EXPECT_DOUBLE_EQ(v.scaleY, 1.5);
    EXPECT_DOUBLE_EQ(v.offsetX, 0);
    EXPECT_DOUBLE_EQ(v.offsetY, 0);
    const plat::Point corner = v.pixelsToStage({540, 960});
    EXPECT_DOUBLE_EQ(corner.x, 400);
    EXPECT_DOUBLE_EQ(corner.y, 640);
}

TEST(Viewport, StretchedViewKeepsItsShapeInAResizedWindow) {
    // The window grew wider: the 540 x 960 view is fitted, centred, so the stretch stays the same
    // ratio and nothing is distorted.
    const Viewport v = Viewport::fitStretched(400, 640, 540, 960, 1080, 960);
    EXPECT_DOUBLE_EQ(v.scaleX, 1.35);
    EXPECT_DOUBLE_EQ(v.scaleY, 1.5);
    EXPECT_DOUBLE_EQ(v.offsetX, 270);
    // The offset comes off before the division: (540 - 270) / 1.35 = 200.
    const plat::Point middle = v.pixelsToStage({540, 480});
    EXPECT_DOUBLE_EQ(middle.x, 200);
    EXPECT_DOUBLE_EQ(middle.y, 320);
}

TEST(Viewport, DegenerateSizesGiveTheIdentity) {
    // A zero stage width, view width and window height in turn; none may end in a division by
    // zero.
    for (const Viewport& v : {Viewport::fit(0, 640, 540, 960), Viewport::fitStretched(400, 640, 0, 960, 540, 960),
                              Viewport::fitStretched(400, 640, 540, 960, 540, 0)}) {
        EXPECT_DOUBLE_EQ(v.scaleX, 1);
        EXPECT_DOUBLE_EQ(v.scaleY, 1);
    }
}
