/*
 * Bursts a picture into a grid of cut-out pieces and checks their flight, their fade and the
 * removal at the end. The flight test moves the engine by exactly one frame through frame(), so
 * single steps can be compared, while the fade test advances by time. The seed test needs no
 * stage, because the velocities are already set on creation.
 */
#include "view/effects/ImageExplode.h"

#include <gtest/gtest.h>

#include "view/WidgetWorld.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

class ImageExplodeTest : public WidgetTest {
protected:
    // A 100 x 50 picture shown twice as large, tinted.
    static std::shared_ptr<plat::Image> picture() {
        auto image = std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 50)));
        image->setScale(2);
        image->setColor(0x123456);
        return image;
    }
    void frame() { hud.world.engine->step(1.0 / 60); }
};

TEST_F(ImageExplodeTest, CutsTheShownPictureIntoCellsThatFlyOutwardAndSlowDown) {
    auto explode = ImageExplode::create(*picture(), 4, 2);
    stage().addChild(explode);
    ASSERT_EQ(explode->numChildren(), 8);
    // Column by column, and row by row within a column.
    const auto& second = static_cast<plat::Image&>(*explode->getChildAt(1));
    // The picture is shown 200 x 100, so 4 x 2 cells are 50 x 50 each, and child 1 is column 0,
    // row 1. At scale 2 its shown y of 50 is y 25 in the texture.
    EXPECT_DOUBLE_EQ(second.x(), 0);
    EXPECT_DOUBLE_EQ(second.y(), 50);
    EXPECT_NEAR(second.width(), 50, 1e-9);
    EXPECT_NEAR(second.height(), 50, 1e-9);
    EXPECT_EQ(second.color(), 0x123456u);
    EXPECT_NEAR(second.texture()->region().x, 0, 1e-9);
    EXPECT_NEAR(second.texture()->region().y, 25, 1e-9) << "cut from the picture's own pixels";

    const auto velocities = explode->velocities();
    for (int i = 0; i < 8; ++i) {
        const auto& piece = *explode->getChildAt(i);
        // Adding 25 gives the middle of the piece, and (100, 50) is the middle of the picture.
        // Even cell counts keep every piece off both middle lines; an odd count would make a
        // product 0 and fail the strict comparison.
        const double dxCentre = piece.x() + 25 - 100, dyCentre = piece.y() + 25 - 50;
        EXPECT_GT(velocities[i].dx * dxCentre, 0) << "piece " << i << " flies away from the centre";
        EXPECT_GT(velocities[i].dy * dyCentre, 0) << "piece " << i;
    }
    // The piece is held by reference and moves with the frame, so its place is copied first.
    const double x0 = second.x(), y0 = second.y();
    frame();
    EXPECT_NEAR(second.x(), x0 + velocities[1].dx, 1e-9) << "a step per frame";
    EXPECT_NEAR(second.y(), y0 + velocities[1].dy, 1e-9);
    EXPECT_NEAR(explode->velocities()[1].dx, velocities[1].dx * 0.97, 1e-9);
}

TEST_F(ImageExplodeTest, FadesOutThenTakesItselfAwayAndCallsBackOnce) {
    int cCalled = 0;
    auto explode = ImageExplode::create(*picture(), 5, 5, 0.5, [&] { ++cCalled; });
    stage().addChild(explode);
    hud.world.advance(0.25);
    EXPECT_NEAR(explode->alpha(), 0.5, 0.05);
    EXPECT_EQ(cCalled, 0);
    hud.world.advance(0.3);
    EXPECT_EQ(cCalled, 1);
    EXPECT_FALSE(explode->parent());
    EXPECT_TRUE(explode->isDisposed());
    hud.world.advance(1);
    EXPECT_EQ(cCalled, 1);
}

TEST_F(ImageExplodeTest, TheSameSeedGivesTheSameFlight) {
    plat::CosmeticRandom::seed(99);
    const auto first = ImageExplode::create(*picture(), 3, 3)->velocities();
    // Seeded again because the first explosion has already drawn from the shared random sequence.
    plat::CosmeticRandom::seed(99);
    const auto again = ImageExplode::create(*picture(), 3, 3)->velocities();
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(first[i].dx, again[i].dx);
        EXPECT_DOUBLE_EQ(first[i].dy, again[i].dy);
    }
}

}  // namespace
