/*
 * Taps a box through the engine and follows the squash, the callback and the return to rest. Each
 * test makes its own TouchBounce around the fixture's box, and time is advanced to points just
 * before and after each change.
 */
#include "view/effects/TouchBounce.h"

#include <gtest/gtest.h>

#include "view/WidgetWorld.h"
#include "platform/display/Quad.h"

namespace {

class TouchBounceTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        box = std::make_shared<plat::Quad>(100, 100);
        box->setPosition(100, 100);
        stage().addChild(box);
    }
    // The box covers 100 to 200 both ways. Fully squashed it still covers y 120 to 200, so this
    // point hits it in every phase.
    void tapBox() { hud.world.engine->tap({150, 150}); }

    std::shared_ptr<plat::Quad> box;
    int cCalled = 0;
};

TEST_F(TouchBounceTest, ATapSquashesCallsBackAfterTheSquashAndBouncesBack) {
    TouchBounce bounce(box, [&] { ++cCalled; });
    tapBox();
    EXPECT_TRUE(bounce.fBouncing());
    // The squash lasts 0.6 seconds: at 0.3 the scale is 0.9 and the box has sunk by 10, which
    // keeps its lower edge at 200.
    hud.world.advance(0.3);
    EXPECT_NEAR(box->scaleY(), 0.9, 0.02) << "half-way down, linearly";
    EXPECT_NEAR(box->y(), 110, 0.5);
    tapBox();  // ignored while bouncing
    EXPECT_EQ(cCalled, 0);
    hud.world.advance(0.28);
    EXPECT_EQ(cCalled, 0);
    EXPECT_NEAR(box->scaleY(), 0.8, 0.02) << "squashed to 80 %";
    EXPECT_NEAR(box->y(), 120, 1) << "sunk by a fifth of its height";
    // Moves from 0.58 to 0.62 seconds, across the end of the squash, where the callback is due.
    hud.world.advance(0.04);
    EXPECT_EQ(cCalled, 1) << "called when the squash ends";
    hud.world.advance(0.4);
    EXPECT_FALSE(bounce.fBouncing());
    EXPECT_NEAR(box->scaleY(), 1, 1e-9);
    EXPECT_NEAR(box->y(), 100, 1e-9);
    EXPECT_EQ(cCalled, 1) << "once per bounce";
    tapBox();
    hud.world.advance(1);
    EXPECT_EQ(cCalled, 2);
}

TEST_F(TouchBounceTest, DisabledItIgnoresTapsAndEnabledAgainItBounces) {
    TouchBounce bounce(box, [&] { ++cCalled; });
    bounce.disable();
    tapBox();
    hud.world.advance(1);
    EXPECT_EQ(cCalled, 0);
    EXPECT_DOUBLE_EQ(box->scaleY(), 1);
    bounce.enable();
    // Enabling twice must not add a second listener, or one tap could count twice.
    bounce.enable();  // listening once
    tapBox();
    hud.world.advance(1);
    EXPECT_EQ(cCalled, 1);
    hud.world.engine->tap({20, 20});
    hud.world.advance(1);
    EXPECT_EQ(cCalled, 1) << "a tap beside the object";
}

}  // namespace
