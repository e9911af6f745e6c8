/*
 * Feeds touch positions and times straight into the scroll physics and advances it by hand, with
 * no list or stage. One helper makes the same fling each time and another runs it to rest, so
 * glides at different frame steps can be compared by where they end. The second test covers a
 * touch too short to drag and a timed ease.
 */
#include "platform/ui/ScrollPhysics.h"

#include <gtest/gtest.h>

namespace {

// A finger moving up 300 units in 0.2 s over a 10,000-unit range, then letting go.
plat::ScrollPhysics fling() {
    plat::ScrollPhysics physics;
    physics.setMaximum(10000);
    physics.jumpTo(2000);
    physics.touchBegan(500, 0);
    // Each move is 30 units in 0.02 s, which gives 1,500 units a second.
    for (int i = 1; i <= 10; ++i) physics.touchMoved(500 - 30.0 * i, 0.02 * i);
    physics.touchEnded(200, 0.2);
    return physics;
}

double settle(plat::ScrollPhysics& physics, double step) {
    // Moves the caller's object, with a cap so that a glide that does not end fails below instead
    // of hanging.
    for (int i = 0; i < 100000 && physics.isMoving(); ++i) physics.advanceTime(step);
    EXPECT_FALSE(physics.isMoving());
    return physics.position();
}

TEST(ScrollPhysicsTest, AGlideEndsInTheSamePlaceWhateverTheFrameRate) {
    auto reference = fling();
    ASSERT_TRUE(reference.isGliding());
    const double released = reference.position();
    const double resting = settle(reference, 1.0 / 60);
    EXPECT_GT(resting, released + 100) << "1,500 units a second glide on well past the release";
    // From a fine step to a quarter of a second, the resting place may differ by no more than 2
    // units.
    for (double step : {1.0 / 30, 1.0 / 144, 0.25}) {
        auto physics = fling();
        EXPECT_NEAR(settle(physics, step), resting, 2.0) << "frame step " << step;
    }
    auto finished = fling();
    finished.finish();
    EXPECT_FALSE(finished.isMoving());
    EXPECT_NEAR(finished.position(), resting, 5.0) << "finishing lands where the glide comes to rest";
}

TEST(ScrollPhysicsTest, AShortTouchIsNoDragAndAnEaseStopsAtItsTarget) {
    plat::ScrollPhysics physics;
    physics.setMaximum(500);
    physics.touchBegan(100, 0);
    EXPECT_FALSE(physics.touchMoved(100 - plat::ScrollPhysics::kDragThreshold / 2, 0.05));
    physics.touchEnded(100, 0.1);
    EXPECT_DOUBLE_EQ(physics.position(), 0);
    EXPECT_FALSE(physics.isMoving());

    // The target of 900 is beyond the maximum of 500.
    physics.animateTo(900, 1.0);
    for (int i = 0; i < 30; ++i) physics.advanceTime(1.0 / 60);
    EXPECT_GT(physics.position(), 0);
    EXPECT_LT(physics.position(), 500);
    // With the 30 frames above this makes 61, one more than the second the ease takes.
    for (int i = 0; i < 31; ++i) physics.advanceTime(1.0 / 60);
    EXPECT_FALSE(physics.isAnimating());
    EXPECT_DOUBLE_EQ(physics.position(), 500) << "a target past the end stops at the end";
}

}  // namespace
