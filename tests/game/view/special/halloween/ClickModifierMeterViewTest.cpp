/*
 * Checks that the meter's arrows, their pictures and the bonus for a tap agree over time. Setting
 * up a view creates the running meter inside the modifier and a sprite that draws it; the frame
 * clock then moves the arrows, and a tap is scored by where they stand. Destroying the view takes
 * both away, and taps are plain again. The modifier can be shared by two views, so a view that
 * leaves must not remove the meter its successor has set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "special/halloween/ClickModifierMeter.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierMeterView.h"
#include "view/special/halloween/SpriteMeter.h"
#include "view/support/StageWorld.h"

namespace {

// The meter on a fight screen of a stage at asset scale 4, with the HUD's "meter" and "arrowH"
// pictures; the frame clock moves it.
class ClickModifierMeterViewTest : public testing::Test {
protected:
    // The upgrades are generated here because a test later buys one, and both textures are
    // registered before a view is made that draws with them.
    void SetUp() override {
        AssetHost::setJuggler(&world.engine->juggler());
        meter.generateRgUpgradeItem(ladder, ladder.resources().kresourceHand);
        assetman.addTexture("meter", plat::Texture::fromSource(plat::TextureSource::blank(240, 240)));
        assetman.addTexture("arrowH", plat::Texture::fromSource(plat::TextureSource::blank(160, 160)));
        screen = std::make_shared<plat::Sprite>();
        world.stage().addChild(screen);
        view = std::make_unique<ClickModifierMeterView>(meter, ClickModifierScene{world.engine->juggler(), assetman, random});
    }
    // The view goes first, while the screen and the juggler it uses are still there.
    void TearDown() override {
        view.reset();
        screen->removeFromParent(true);
        AssetHost::setJuggler(nullptr);
    }

    // Runs both halves of a tap in order, since before() yields the multiplier and after()
    // completes the tap. The meter is the only modifier, so 1 means no bonus.
    double tap() {
        const std::vector<ClickModifier*> rgclickmod{&meter};
        const double multiplier = ClickModifierTap::before(rgclickmod, false).multiplier;
        ClickModifierTap::after(rgclickmod);
        return multiplier;
    }
    // Where the arrow image's centre stands on the bar, as a share of its height.
    double yShown(const SpriteMeter& sprite, std::size_t i) const {
        // An image's y is its top edge, so half its height is added to reach the centre. The
        // result is 0 at the top of the bar and 1 at the bottom: with the bar starting at 27 and
        // 225 high, a centre at 139.5 gives 0.5.
        const plat::Image& image = *sprite.rgimageArrow().at(i);
        return (image.y() + image.height() / 2 - sprite.pointBar().y) / sprite.unitHeightBar();
    }

    StageWorld world;
    CostIncreaserLadderFake ladder;
    ClickModifierMeter meter;
    AssetStore assetman;
    MonsterRandom random{20271031};
    std::shared_ptr<plat::Sprite> screen;
    std::unique_ptr<ClickModifierMeterView> view;
};

TEST_F(ClickModifierMeterViewTest, TheMeterStandsAtTheLeftEdgeAndItsArrowsClimbWithTheFrameClock) {
    view->setup(*screen, std::make_shared<plat::Sprite>());
    ASSERT_TRUE(view->fSetUp());
    const std::shared_ptr<SpriteMeter>& sprite = view->spriteMeter();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->parent(), screen.get());
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_NEAR(sprite->y(), 880 / 4.0, 1e-9);
    EXPECT_NEAR(sprite->unitHeightBar(), 900 / 4.0, 1e-9);
    EXPECT_NEAR(sprite->pointBar().x, 56 / 4.0, 1e-9);
    EXPECT_NEAR(sprite->pointBar().y, 108 / 4.0, 1e-9);
    EXPECT_FALSE(sprite->touchable()) << "taps pass through to the fight";
    ASSERT_EQ(sprite->rgimageArrow().size(), 1u);
    EXPECT_NEAR(yShown(*sprite, 0), 1, 1e-9) << "it starts at the bottom";
    // The bar's left edge at 14 plus 14.5 puts the arrow at 28.5 or further right; the tiny
    // allowance is for rounding.
    EXPECT_GE(sprite->rgimageArrow()[0]->x(), sprite->pointBar().x + 58 / 4.0 - 1e-9) << "just right of the bar";

    // An arrow climbs 0.05 of the bar a second, so ten seconds take it from 1 to 0.5. The
    // modifier's value and the picture are checked separately because the sprite has to follow the
    // modifier.
    world.advance(10);
    ASSERT_NE(meter.meter(), nullptr);
    EXPECT_NEAR(meter.meter()->rgarrow()[0].y, 0.5, 1e-6);
    EXPECT_NEAR(yShown(*sprite, 0), 0.5, 1e-6);
}

TEST_F(ClickModifierMeterViewTest, AScoringTapDarkensItsArrowForHalfASecondAndDrawsARedLineForASecond) {
    view->setup(*screen, std::make_shared<plat::Sprite>());
    const std::shared_ptr<SpriteMeter> sprite = view->spriteMeter();
    // 13.8 s at 0.05 a second is 0.69, which leaves the arrow at 0.31, where a tap pays 40.
    world.advance(13.8);
    EXPECT_EQ(tap(), 40);
    // The tap changes the modifier at once, but the sprite shows it only at the next frame.
    world.advance(1.0 / 60);
    const plat::Image& arrow = *sprite->rgimageArrow()[0];
    EXPECT_EQ(arrow.color(), plat::colors::kBlack);
    EXPECT_DOUBLE_EQ(arrow.alpha(), 0.5);
    ASSERT_EQ(sprite->rgquadMark().size(), 1u);
    const plat::Quad& mark = *sprite->rgquadMark()[0];
    EXPECT_EQ(mark.color(), 0xFF0000u);
    // The line marks where the arrow stood when tapped. The arrow itself moves on by less than
    // 0.001 in a frame.
    EXPECT_NEAR((mark.y() + mark.height() / 2 - sprite->pointBar().y) / sprite->unitHeightBar(), 0.31, 1e-3);
    // The arrow has just scored and is still darkened, so a second tap on it pays nothing extra
    // and adds no second line.
    EXPECT_EQ(tap(), 1);

    // Just over half a second after the tap the arrow is restored, while the line has nearly as
    // long again to stay.
    world.advance(0.5);
    EXPECT_EQ(arrow.color(), plat::colors::kWhite);
    EXPECT_DOUBLE_EQ(arrow.alpha(), 1);
    EXPECT_EQ(sprite->rgquadMark().size(), 1u);
    world.advance(0.5);
    EXPECT_TRUE(sprite->rgquadMark().empty());
}

TEST_F(ClickModifierMeterViewTest, TheShownMeterFollowsTheUpgradesAndIsGoneWithTheView) {
    view->setup(*screen, std::make_shared<plat::Sprite>());
    const std::shared_ptr<SpriteMeter> sprite = view->spriteMeter();
    // Brings the arrow up to 0.75, so that a restart from the bottom can be told from a mere
    // continuation.
    world.advance(5);
    ASSERT_TRUE(meter.getRgUpgradeItem()[0]->buyFree());
    world.advance(1.0 / 60);
    ASSERT_EQ(sprite->rgimageArrow().size(), 2u) << "Lengthen Scope adds an arrow";
    // One frame after the restart the first arrow has climbed 0.05 / 60, while the new one still
    // waits at the bottom.
    EXPECT_NEAR(yShown(*sprite, 0), 1 - 0.05 / 60, 1e-6) << "and starts the arrows again";
    EXPECT_NEAR(yShown(*sprite, 1), 1, 1e-9);

    // Counted while the meter runs, to compare with the count once its clock has stopped.
    const std::size_t cRunning = world.engine->juggler().size();
    view->destroy();
    EXPECT_FALSE(view->fSetUp());
    // The local pointer keeps the sprite alive, so its missing parent can be checked after the
    // view has let it go.
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(meter.meter(), nullptr);
    EXPECT_EQ(tap(), 1) << "no meter, no bonus";
    // The juggler's count is read only after another frame has run.
    world.advance(1.0 / 60);
    EXPECT_LT(world.engine->juggler().size(), cRunning) << "its frame clock stopped";

    view->setup(*screen, std::make_shared<plat::Sprite>());
    ASSERT_NE(view->spriteMeter(), nullptr);
    EXPECT_EQ(view->spriteMeter()->rgimageArrow().size(), 2u) << "set up again from the upgraded values";
}

TEST_F(ClickModifierMeterViewTest, TheLeavingScreenLeavesTheMeterThatTheNextScreenOfTheSharedModifierSetUp) {
    auto screenNext = std::make_shared<plat::Sprite>();
    world.stage().addChild(screenNext);
    ClickModifierMeterView viewNext(meter, ClickModifierScene{world.engine->juggler(), assetman, random});
    view->setup(*screen, std::make_shared<plat::Sprite>());
    // The next screen is set up before the old one is destroyed, so the shared modifier now holds
    // the meter of the second view.
    viewNext.setup(*screenNext, std::make_shared<plat::Sprite>());
    view->destroy();
    ASSERT_NE(meter.meter(), nullptr) << "the next screen's meter stays";
    // The arrow must reach 0.31 and pay 40 again, which shows that the surviving meter still runs
    // and scores, not merely that it exists.
    world.advance(13.8);
    EXPECT_NEAR(yShown(*viewNext.spriteMeter(), 0), 0.31, 1e-6) << "and climbs";
    EXPECT_EQ(tap(), 40);
    // The view that owns the current meter does remove it.
    viewNext.destroy();
    EXPECT_EQ(meter.meter(), nullptr);
    screenNext->removeFromParent(true);
}

}  // namespace
