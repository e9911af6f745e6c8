/*
 * Runs the burning effect frame by frame and reads the picture it computes, both from the surface
 * in memory and from the rendered screen. Creating the effect swaps an object for a picture of it,
 * and each frame moves a ring of radii outwards from an origin, clearing the pixels it has passed.
 * The tests cover the normal end, a view removed midway and an object without a parent, which
 * differ in whether the callback runs and whether the object is disposed.
 */
#include "view/effects/BurningEffect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "view/WidgetWorld.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace {

// The object lies between two siblings, at index 1 of 3, so a picture put at the wrong depth would
// be noticed. They are small and lie at the holder's corner, clear of the object's area.
class BurningEffectTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        holder = std::make_shared<plat::Sprite>();
        stage().addChild(holder);
        holder->addChild(std::make_shared<plat::Quad>(10, 10, 0x0000FF));
        object = std::make_shared<plat::Quad>(200, 100, 0xFF0000);
        object->setPosition(30, 40);
        holder->addChild(object);
        holder->addChild(std::make_shared<plat::Quad>(10, 10, 0x00FF00));
    }
    void frame() { hud.world.engine->step(1.0 / 60); }
    static std::uint32_t pixel(const BurningEffect& burn, int x, int y) {
        SDL_Surface* surface = burn.imageBurning()->texture()->source().surface();
        // The pitch is in bytes, so the row offset is added to a byte pointer before the cast to
        // 32-bit pixels. The top byte is alpha.
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
    }
    static std::vector<std::uint32_t> pixels(const BurningEffect& burn) {
        SDL_Surface* surface = burn.imageBurning()->texture()->source().surface();
        std::vector<std::uint32_t> all;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) all.push_back(pixel(burn, x, y));
        return all;
    }
    // Gives the smallest radius without its fraction, so 100.9 still counts as 100. The list of
    // radii must not be empty.
    static double nearest(const BurningEffect& burn) {
        return std::trunc(*std::min_element(burn.radii().begin(), burn.radii().end()));
    }

    std::shared_ptr<plat::Sprite> holder;
    std::shared_ptr<plat::Quad> object;
};

TEST_F(BurningEffectTest, TheObjectsPictureTakesItsPlaceAndBurnsAwayFromTheOrigin) {
    // The origin is in the object's own coordinates; (100, 50) is the middle of its 200 by 100.
    auto burn = BurningEffect::create(object, 100, 50);
    EXPECT_FALSE(object->parent()) << "the object is only drawn into the picture now";
    const auto& picture = burn->imageBurning();
    ASSERT_TRUE(picture);
    EXPECT_EQ(holder->getChildIndex(picture.get()), 1) << "in the object's place among its siblings";
    EXPECT_DOUBLE_EQ(picture->x(), 30);
    EXPECT_DOUBLE_EQ(picture->y(), 40);
    EXPECT_FALSE(picture->touchable());
    EXPECT_EQ(pixel(*burn, 100, 50), 0xFFFF0000u) << "the object as it was";
    EXPECT_EQ(pixel(*burn, 2, 2), 0xFFFF0000u);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(pixel(*burn, 100, 50) >> 24, 0u) << "burnt at the origin";
    // The point (2, 2) is about 109 units from the origin, too far for the fire to arrive in ten
    // frames.
    EXPECT_EQ(pixel(*burn, 2, 2), 0xFFFF0000u) << "the corner still stands";
}

TEST_F(BurningEffectTest, PointsOffTheNoiseMapTakeTheSmallestStep) {
    // With the origin 500 units left of the object, the points lie outside the noise map and
    // advance by stepMin a frame. The radii are therefore equal, at one step after the first frame
    // and two after the second.
    auto burn = BurningEffect::create(object, -500, 50);
    frame();
    for (double radius : burn->radii()) EXPECT_NEAR(radius, burn->stepMin(), 1e-9);
    frame();
    for (double radius : burn->radii()) EXPECT_NEAR(radius, 2 * burn->stepMin(), 1e-9);
}

TEST_F(BurningEffectTest, EndsOnceTheNearestPointPassesHalfTheLargerSideThenCleansUp) {
    int cCalled = 0;
    // From the left edge: the far side has not burnt when the effect ends.
    auto burn = BurningEffect::create(object, 0, 50, 15, [&] { ++cCalled; });
    // Copies the shared pointer, so the picture can still be examined after the effect has
    // finished with it.
    auto picture = burn->imageBurning();
    int cFrames = 0;
    // Half the larger side is 200 / 2 = 100. The state is checked before each frame, so the effect
    // may finish only on a frame that takes the nearest point past 100. The frame limit keeps a
    // burn that never ends from hanging the test.
    while (!burn->isFinished() && cFrames < 100000) {
        EXPECT_LE(nearest(*burn), 100) << "still burning while a point is within half the larger side";
        frame();
        ++cFrames;
    }
    ASSERT_TRUE(burn->isFinished());
    EXPECT_GT(nearest(*burn), 100);
    EXPECT_EQ(cCalled, 1);
    EXPECT_FALSE(picture->parent());
    EXPECT_TRUE(object->isDisposed());
    EXPECT_EQ(holder->numChildren(), 2) << "only the siblings are left";
    // Further frames after the end must not run the callback a second time.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(cCalled, 1);
}

TEST_F(BurningEffectTest, TheSameSeedBurnsTheSamePicture) {
    auto run = [&](std::uint64_t seed) {
        // The seed is set before the effect is created, so that creation and the frames after it
        // draw the same random numbers.
        plat::CosmeticRandom::seed(seed);
        auto quad = std::make_shared<plat::Quad>(120, 80, 0x336699);
        holder->addChild(quad);
        auto burn = BurningEffect::create(quad, 60, 40);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_FALSE(burn->isFinished());
        // A finished burn has cleaned up its picture, so its pixels are not read.
        return burn->isFinished() ? std::vector<std::uint32_t>{} : pixels(*burn);
    };
    // The declarators are evaluated from left to right, so the three runs follow one another and
    // each sets its own seed.
    const auto first = run(5), again = run(5), other = run(6);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other) << "the noise follows the seed";
}

TEST_F(BurningEffectTest, TheStageShowsTheBurntPictureAsComputedOnTheCpu) {
    auto burn = BurningEffect::create(object, 100, 50);
    for (int i = 0; i < 6; ++i) frame();
    ASSERT_FALSE(burn->isFinished());
    auto& engine = *hud.world.engine;
    engine.render();
    const auto viewport = engine.viewport();
    auto onScreen = [&](double x, double y) {
        // Converts stage units to screen pixels by scaling and then adding the viewport's offset.
        return engine.pixelAt(static_cast<int>(viewport.offsetX + x * viewport.scaleX),
                              static_cast<int>(viewport.offsetY + y * viewport.scaleY));
    };
    // Sampled near the stage's far corner, away from the object. It is what should show through
    // where the picture has burnt away.
    const std::uint32_t background = onScreen(stage().stageWidth() - 2, stage().stageHeight() - 2);
    ASSERT_NE(background, 0xFFFF0000u);
    const struct {
        int x, y;
    } spots[] = {{100, 50}, {2, 2}, {197, 97}, {100, 5}, {30, 50}};
    for (const auto& spot : spots) {
        const std::uint32_t computed = pixel(*burn, spot.x, spot.y);
        ASSERT_TRUE(computed >> 24 == 0 || computed >> 24 == 0xFF) << "the front's edge is hard";
        // The object stands at (30, 40), and the half unit aims at the middle of a pixel: spot (2,
        // 2) is read at (32.5, 42.5). An opaque pixel must appear red and a cleared one as the
        // background. Alpha is either 0 or 255, so the colours can be compared exactly.
        EXPECT_EQ(onScreen(30 + spot.x + 0.5, 40 + spot.y + 0.5), computed >> 24 ? 0xFFFF0000u : background)
            << spot.x << "," << spot.y;
    }
}

TEST_F(BurningEffectTest, AViewTakenDownMeanwhileEndsTheBurnQuietly) {
    int cCalled = 0;
    auto burn = BurningEffect::create(object, 100, 50, 15, [&] { ++cCalled; });
    // The object already left the holder when the burn began, so disposing the holder doesn't
    // reach it. The effect has to dispose it on its next frame, and the callback stays silent.
    holder->removeFromParent(true);
    frame();
    EXPECT_TRUE(burn->isFinished());
    EXPECT_TRUE(object->isDisposed());
    EXPECT_EQ(cCalled, 0);
}

TEST_F(BurningEffectTest, AnObjectWithoutAParentIsLeftAloneAndTheCallbackRuns) {
    auto loose = std::make_shared<plat::Quad>(20, 20);
    int cCalled = 0;
    auto burn = BurningEffect::create(loose, 10, 10, 15, [&] { ++cCalled; });
    // No frame is stepped here: without a parent to put a picture in, the effect is finished when
    // create() returns, and the object remains the caller's to use.
    EXPECT_TRUE(burn->isFinished());
    EXPECT_EQ(cCalled, 1);
    EXPECT_FALSE(loose->isDisposed());
}

}  // namespace
