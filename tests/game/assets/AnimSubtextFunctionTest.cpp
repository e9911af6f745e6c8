// The moving functions of picture parts: spins and orbits per frame with the speed multiplier,
// bobs per second without it, flickering lights, and what happens to images that leave the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "assets/AnimSubtextFunction.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using ImagePtr = std::shared_ptr<plat::Image>;

// The image has no texture. These tests look only at position, rotation and alpha, so no picture
// has to be loaded.
ImagePtr imageAt(double x, double y) {
    auto image = std::make_shared<plat::Image>(nullptr);
    image->setPosition(x, y);
    return image;
}

class AnimFunctions : public ::testing::Test {
protected:
    // The juggler must be in place before a function is bound, because frames() drives the
    // functions through it and nothing else advances time here.
    void SetUp() override {
        AssetHost::setJuggler(&_juggler);
        AssetScale::init(true, 800, 1280);  // device scale 2
    }
    // The juggler is a member of the fixture and dies with it, so the host must not keep its
    // address.
    void TearDown() override { AssetHost::setJuggler(nullptr); }
    // Frames of any length: spins and orbits count frames, not seconds.
    void frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) _juggler.advanceTime(seconds);
    }

    plat::Juggler _juggler;
    plat::Stage _stage{800, 1280};
};

TEST_F(AnimFunctions, ASpinTurnsByItsStepEveryFrameWhateverTheFrameLengthAndTheMultiplierScalesIt) {
    struct Case {
        double turn, multiplier, frameSeconds;
        int cFrame;
        double expected;
    };
    // The expected angle is turn * multiplier * frames: 0.025 * 1 * 60 = 1.5 for short and for
    // half-second frames alike. The row with 5 ends at 10, which shows that the angle is not
    // folded back into one turn.
    const Case cases[] = {
        {0.025, 1, 1.0 / 60, 60, 1.5},
        {0.025, 1, 0.5, 60, 1.5},
        {0.025, 2, 1.0 / 60, 60, 3.0},
        {5, 1, 1.0 / 30, 2, 10},
        {-0.025, 1, 1.0 / 60, 4, -0.1},
    };
    for (const Case& c : cases) {
        auto spin = std::make_shared<AnimSubtextFunctionRotate>("gear_1", c.turn);
        auto image = imageAt(0, 0);
        spin->setImage(image);
        spin->setSpeed(c.multiplier);
        frames(c.cFrame, c.frameSeconds);
        EXPECT_NEAR(image->rotation(), c.expected, 1e-9) << c.turn << " x" << c.multiplier;
        // All cases share one juggler, so each spin is ended before the next case runs its frames.
        spin->dispose();
    }
}

// One frame turns each image to 5, the five paused frames add nothing, and the frame after
// resuming gives 10. Paused frames are not caught up on.
TEST_F(AnimFunctions, OneSpinServesEveryImageBoundToItAndPausingStopsThemAllUntilResumed) {
    auto propeller = std::make_shared<AnimSubtextFunctionRotate>("prop0", 5);
    auto first = imageAt(0, 0), second = imageAt(0, 0), third = imageAt(0, 0);
    for (const auto& image : {first, second, third}) propeller->setImage(image);
    frames(1);
    propeller->pause();
    frames(5);
    for (const auto& image : {first, second, third}) EXPECT_DOUBLE_EQ(image->rotation(), 5);
    propeller->unpause();
    frames(1);
    EXPECT_DOUBLE_EQ(first->rotation(), 10);
    propeller->dispose();
}

TEST_F(AnimFunctions, AnOrbitCirclesTheCentreAtTheDistanceItWasBoundAtStartingWhereTheImageStood) {
    // The Majestic time stone's second gear: bound at (160, 320), circling (160, 285), at device scale 2.
    auto orbit = std::make_shared<AnimSubtextFunctionRotatePoint>("gear_1", 160, 285, 0.025, "2");
    // The image stands in device pixels and the centre is given in scale-1 pixels. At scale 2,
    // (80, 160) is the (160, 320) named above, and the centre (160, 285) lies at (80, 142.5).
    auto gear = imageAt(80, 160);
    orbit->setImage(gear, &AssetScale::Large);
    ASSERT_EQ(orbit->rgdata().size(), 1u);
    EXPECT_NEAR(orbit->rgdata()[0]._dist, 17.5, 1e-9);  // 35 scale-1 pixels
    for (int frame = 1; frame <= 40; ++frame) {
        frames(1);
        const double dx = gear->x() - 80, dy = gear->y() - 142.5;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 17.5, 1e-9) << frame;
    }
    const double angle = std::atan2(gear->y() - 142.5, gear->x() - 80);
    // The image starts straight below the centre, at pi/2 with y pointing down, and 40 frames of
    // 0.025 add 1 radian, giving about 2.571. std::remainder folds the sum into the range atan2
    // returns, so the check still works if the frame count is raised.
    EXPECT_NEAR(angle, std::remainder(std::numbers::pi / 2 + 40 * 0.025, 2 * std::numbers::pi), 1e-9);
    orbit->dispose();
}

TEST_F(AnimFunctions, TheMultiplierDoublesSpinAndOrbitButNotTheBob) {
    auto spin = std::make_shared<AnimSubtextFunctionRotate>("gear", 0.04);
    auto orbit = std::make_shared<AnimSubtextFunctionRotatePoint>("gear", 0, 0, 0.1);
    auto bob = std::make_shared<AnimSubtextFunctionSine>("gear", 0, 60, 1);
    auto spun = imageAt(0, 0), circling = imageAt(10, 0), bobbing = imageAt(0, 100);
    spin->setImage(spun);
    orbit->setImage(circling, &AssetScale::Large);
    bob->setImage(bobbing);
    // The casts give the list a single element type. Without them the three different shared_ptr
    // types could not be deduced as one list.
    for (const auto& f : {std::static_pointer_cast<AnimSubtextFunction>(spin), std::static_pointer_cast<AnimSubtextFunction>(orbit),
                          std::static_pointer_cast<AnimSubtextFunction>(bob)})
        f->setSpeed(2);
    // A single frame of half a second separates the two kinds. The spin gives 0.04 * 2 = 0.08 and
    // the orbit 0.1 * 2 = 0.2, whatever the length, while the bob follows the seconds: sin(0.5) *
    // 30. With the multiplier applied it would be sin(1) * 30.
    frames(1, 0.5);
    EXPECT_NEAR(spun->rotation(), 0.08, 1e-12);
    EXPECT_NEAR(std::atan2(circling->y(), circling->x()), 0.2, 1e-9);
    EXPECT_NEAR(bobbing->y(), 100 + std::sin(0.5) * 30, 1e-9);
    for (const auto& f : {std::static_pointer_cast<AnimSubtextFunction>(spin), std::static_pointer_cast<AnimSubtextFunction>(orbit),
                          std::static_pointer_cast<AnimSubtextFunction>(bob)})
        f->dispose();
}

TEST_F(AnimFunctions, TheBobRangeIsDividedByTheDeviceScaleAndCutToAWholeNumber) {
    struct Case {
        int range;
        double deviceWidth, deviceHeight;
        int expected;
    };
    // Widths 1200, 800 and 500 give scales 1, 2 and 4. 30 / 4 = 7.5 is cut to 7 and 3 / 2 to 1,
    // and 3 / 4 becomes 0, so such a small bob stands still.
    const Case cases[] = {
        {60, 1200, 1920, 60}, {60, 800, 1280, 30}, {60, 500, 900, 15},
        {30, 500, 900, 7},    {3, 800, 1280, 1},   {3, 500, 900, 0},
    };
    for (const Case& c : cases) {
        // The scale has to be set before the bob is made, as the range is read straight after
        // construction.
        AssetScale::init(true, c.deviceWidth, c.deviceHeight);
        AnimSubtextFunctionSine bob("crystal1", 0, c.range);
        EXPECT_EQ(bob.dyRange(), c.expected) << c.range << " at width " << c.deviceWidth;
    }
}

TEST_F(AnimFunctions, ABobPlacesEveryImageAtTheBaseOfTheImageBoundLastPlusTheSharedOffset) {
    auto bob = std::make_shared<AnimSubtextFunctionSine>("star", 0.3, 40, 2);
    auto high = imageAt(0, 50), low = imageAt(0, 200);
    bob->setImage(high);
    bob->setImage(low);
    frames(1, 0.25);
    // Base 200 comes from low, which was bound last. The phase is 0.3 plus speed 2 * 0.25 s, and
    // the range 40 is halved by scale 2, so both images land at about 214.35 and high leaves its
    // own base of 50.
    const double expected = 200 + std::sin(0.3 + 0.5) * 20;
    EXPECT_NEAR(high->y(), expected, 1e-9);
    EXPECT_NEAR(low->y(), expected, 1e-9);
    bob->dispose();
}

TEST_F(AnimFunctions, AFlickerKeepsAlphaBetweenItsLowAndFullAndASecondImageTakesOver) {
    auto light = std::make_shared<AnimSubtextFunctionFlicker>("Light1", 0.4, 0.4);
    auto first = imageAt(0, 0), second = imageAt(0, 0);
    light->setImage(first);
    // Both start outside the range alpha can have, so the first frame replaces them.
    double lowest = 2, highest = -1;
    for (int i = 0; i < 400; ++i) {
        frames(1);
        lowest = std::min(lowest, first->alpha());
        highest = std::max(highest, first->alpha());
    }
    EXPECT_GE(lowest, 0.4);
    EXPECT_LE(highest, 1.0);
    EXPECT_GT(highest - lowest, 0.1) << "the light should visibly flicker";
    light->setImage(second);
    // Unlike a spin, a flicker serves one image at a time. The first keeps the alpha it had at the
    // moment of the change and is no longer touched.
    const double kept = first->alpha();
    frames(30);
    EXPECT_EQ(first->alpha(), kept);
    EXPECT_EQ(light->rgimage().size(), 1u);
    light->dispose();
}

TEST_F(AnimFunctions, AnOrbitingImageThatLeavesTheStageIsDroppedWhileTheOthersKeepCircling) {
    auto orbit = std::make_shared<AnimSubtextFunctionRotatePoint>("gear_3", 0, 0, 0.1);
    auto sprite = std::make_shared<plat::Sprite>();
    // The images must hang below the stage, since it is leaving the stage that disposes them and
    // drops their record. The test still holds leaving, so the drop does not depend on the image
    // being destroyed.
    _stage.addChild(sprite);
    auto leaving = imageAt(10, 0), staying = imageAt(20, 0);
    sprite->addChild(leaving);
    sprite->addChild(staying);
    orbit->setImage(leaving, &AssetScale::Large);
    orbit->setImage(staying, &AssetScale::Large);
    leaving->removeFromParent();
    EXPECT_TRUE(leaving->isDisposed());
    ASSERT_EQ(orbit->rgdata().size(), 1u);
    EXPECT_EQ(orbit->rgdata()[0].image, staying.get());
    frames(3);
    // The record left behind keeps its own angle: three frames of 0.1 from a start at 0.
    EXPECT_NEAR(std::atan2(staying->y(), staying->x()), 0.3, 1e-9);
    orbit->dispose();
}

TEST_F(AnimFunctions, TheRecordsOfASetBecomeTheirKindsWithTheirIds) {
    const AnimSubtextSpec spin{.kind = AnimSubtextSpec::Kind::Rotate, .name = "gear_1", .turn = 0.04, .idAnim = "2"};
    const AnimSubtextSpec light{.kind = AnimSubtextSpec::Kind::Flicker, .name = "light", .low = 0, .idAnim = "9"};
    auto fromSpin = AnimSubtextFunction::fromSpec(spin);
    auto fromLight = AnimSubtextFunction::fromSpec(light);
    // An ASSERT, because the cast is dereferenced two lines further on.
    ASSERT_NE(dynamic_cast<AnimSubtextFunctionRotate*>(fromSpin.get()), nullptr);
    EXPECT_EQ(fromSpin->idAnim(), "2");
    EXPECT_DOUBLE_EQ(dynamic_cast<AnimSubtextFunctionRotate*>(fromSpin.get())->dwRotate(), 0.04);
    // Lights and bobs serve only parts without an id.
    ASSERT_NE(dynamic_cast<AnimSubtextFunctionFlicker*>(fromLight.get()), nullptr);
    EXPECT_EQ(fromLight->idAnim(), "");
}

}  // namespace
