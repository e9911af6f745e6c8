// The T-Rex's fight with its meteor: the controls at the left edge follow the charge, the button
// sends a meteor down in a straight line over 2.5 s with its trail behind it, and its landing is
// one tap of the screen multiplied by the charge; a meteor that leaves with its screen strikes
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "MonsterViewWorld.h"
#include "assets/AssetScale.h"
#include "assets/Kparticle.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"
#include "special/halloween/ClickModifierRex.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/SpriteFillbar.h"
#include "view/special/halloween/ClickModifierRexView.h"
#include "view/special/halloween/SpriteMeteor.h"

namespace {

class ClickModifierRexViewTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        // The particle settings are static and stay loaded between tests, so they are read just
        // once per process.
        if (!Kparticle::Meteor.fLoaded()) { ASSERT_TRUE(Kparticle::loadAll(GAME_APP_DIR)); }
        // The view class keeps fetched pictures beyond the life of one view; without forgetting
        // them here the fetch count would depend on which tests ran earlier.
        ClickModifierRexView::forgetPictures();
        // The function captures this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        ClickModifierRexView::picturesSource = [this](AssetStore& store, std::function<void()> done) {
            ++cFetch;
            if (!fPicturesLost) {
                store.addTexture("asteroid1", plat::Texture::fromSource(plat::TextureSource::blank(200, 200)));
                store.addTexture("asteroid2", plat::Texture::fromSource(plat::TextureSource::blank(200, 200)));
            }
            // Completion is reported even when the pictures are lost. When held, the textures are
            // already in the store, but the view isn't told until the test calls doneHeld.
            if (fHoldPictures) doneHeld = std::move(done);
            else done();
        };
        trex().fSeen = true;
    }
    void TearDown() override {
        ClickModifierRexView::picturesSource = nullptr;
        ClickModifierRexView::forgetPictures();
        MonsterViewTest::TearDown();
    }

    static Kmonster& trex() { return KmonsterSolo::Trex(); }
    // Both at() and the cast to a reference throw if the monster has no modifier or another kind,
    // so a wrong set-up fails here and not at a later check.
    static ClickModifierRex& rex() { return dynamic_cast<ClickModifierRex&>(*trex().getRgClickMod().at(0)); }
    static ClickModifierRexView& viewOf(const SpriteBackgroundMonster& screen) {
        return dynamic_cast<ClickModifierRexView&>(*screen.rgclickmodView().at(0));
    }
    // A running total, so the tests compare differences between two readings.
    double jawbone() const { return trex().kresource()->getValue(); }
    // Taps the centre of the object's bounds under a fresh touch id, then advances 0.01 s. A
    // meteor launched this way has therefore been falling for 0.01 s when the test first sees it.
    void tapOn(const plat::DisplayObject& dob) {
        const plat::Rect bounds = dob.getBounds(nullptr);
        hud.world.engine->touches().tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, ++idTouch);
        hud.world.advance(0.01);
    }
    // Charges by ordinary taps, one power each until the maximum is reached, so the jawbone total
    // has already grown when this returns.
    std::shared_ptr<SpriteBackgroundMonster> showCharged(int cTap) {
        auto screen = showFight(trex());
        for (int i = 0; i < cTap; ++i) screen->doAction(false);
        return screen;
    }

    int cFetch = 0;
    bool fHoldPictures = false;
    bool fPicturesLost = false;
    std::function<void()> doneHeld;
    int idTouch = 0;
};

TEST_F(ClickModifierRexViewTest, TheControlsStandAtTheLeftEdgeOnTheMiddleAndFollowTheCharge) {
    auto screen = showFight(trex());
    ClickModifierRexView& view = viewOf(*screen);
    ASSERT_NE(view.groupControls(), nullptr);
    const plat::DisplayObject& group = *view.groupControls();
    EXPECT_EQ(group.parent(), screen.get()) << "on the fight screen itself, where it takes touches";
    EXPECT_EQ(group.x(), 0);
    EXPECT_NEAR(group.y() + group.height(), stage().stageHeight() / 2, 1e-6);
    const SpriteFillbar& bar = *view.barPower();
    EXPECT_NEAR(bar.getWidth(), view.buttonSummon()->width(), 1e-6);
    EXPECT_NEAR(bar.getHeight(), 80.0 / AssetScale::scale(), 1e-9);
    EXPECT_EQ(bar.color(), 0x92825Au);
    EXPECT_NEAR(view.labelPower()->y(), bar.y(), 1e-6) << "the power written over the bar";
    EXPECT_NEAR(view.labelPower()->width(), bar.getWidth(), 1e-6);
    EXPECT_EQ(view.labelPower()->format().color, 0xFFFFFFu);
    EXPECT_NEAR(view.buttonSummon()->y() - (bar.y() + bar.getHeight()), 12.0 / AssetScale::scale(), 1e-6);
    EXPECT_LE(view.labelMultiplier()->y() + view.labelMultiplier()->height(), bar.y() + 1e-6) << "the label above the bar";

    struct RexControlsCase {
        int cTap;
        std::string stBar;
        std::string stMultiplier;
    };
    // The taps add up from row to row: 0, 1, 10 and then 15, where the last five show that the
    // charge stops at 10. Each power is worth 0.5, so 1 gives 0.50x and 10 gives 5x. The text
    // changes width, which is why the centring is checked in each row.
    const RexControlsCase cases[] = {{0, "0 / 10 Power", "0x"}, {1, "1 / 10 Power", "0.50x"},
                                     {9, "10 / 10 Power", "5x"}, {5, "10 / 10 Power", "5x"}};
    for (const RexControlsCase& row : cases) {
        for (int i = 0; i < row.cTap; ++i) screen->doAction(false);
        EXPECT_EQ(view.labelPower()->text(), row.stBar);
        EXPECT_EQ(view.labelMultiplier()->text(), row.stMultiplier);
        const plat::TextField& label = *view.labelMultiplier();
        EXPECT_NEAR(label.x() + label.width() / 2, group.width() / 2, 1e-6) << "centred again";
    }
    ASSERT_TRUE(rex().getRgUpgradeItem()[1]->buyFree());
    EXPECT_EQ(view.labelPower()->text(), "10 / 11 Power") << "a higher maximum shows at once";
    // The higher maximum shrinks the filled part although the charge is unchanged: 10 of 11 parts
    // of the bar's width.
    EXPECT_NEAR(bar.imageFill()->width(), bar.getWidth() * 10 / 11, 1e-6);
}

TEST_F(ClickModifierRexViewTest, TheButtonDropsTheMeteorInAStraightLineAndItsLandingIsOneTapTimesTheCharge) {
    auto screen = showCharged(10);
    ClickModifierRexView& view = viewOf(*screen);
    const double jawBefore = jawbone();
    tapOn(*view.buttonSummon());
    ASSERT_NE(view.spriteMeteor(), nullptr);
    const SpriteMeteor& meteor = *view.spriteMeteor();
    EXPECT_FALSE(view.buttonSummon()->enabled());
    EXPECT_NEAR(meteor.scaleMeteor(), 0.2, 1e-9);
    const plat::Point start{meteor.x(), meteor.y()};
    EXPECT_NEAR(start.y, -meteor.height(), meteor.height() * 0.15) << "one meteor height above the top, a frame into its fall";
    EXPECT_GE(start.x, 0);
    EXPECT_LE(start.x, stage().stageWidth());
    EXPECT_EQ(meteor.parent(), screen.get());

    ASSERT_EQ(meteor.rgsystemTrail().size(), 2u);
    // The trail shrinks with the meteor's 0.2 and is converted from asset scale 4 to the one in
    // use; at scale 4 the factor is simply 0.2.
    const double k = 0.2 * 4 / AssetScale::scale();
    for (std::size_t i = 0; i < 2; ++i) {
        // The smoke comes first in the trail, the fire second, and the index has to follow that
        // order.
        const Kparticle& kparticle = i == 0 ? Kparticle::MeteorSmoke : Kparticle::Meteor;
        SCOPED_TRACE(kparticle.name());
        const plat::ParticleSettings& shipped = *kparticle.settings();
        const plat::ParticleSettings& trail = meteor.rgsystemTrail()[i]->settings();
        EXPECT_EQ(trail.maxParticles, shipped.maxParticles / 2);
        EXPECT_NEAR(trail.startSize, shipped.startSize * k, 1e-9);
        EXPECT_NEAR(trail.finishSize, shipped.finishSize * k, 1e-9);
        EXPECT_NEAR(trail.sourcePositionVariance.x, shipped.sourcePositionVariance.x * k, 1e-9);
        EXPECT_LT(screen->getChildIndex(meteor.rgsystemTrail()[i].get()), screen->getChildIndex(&meteor)) << "under the meteor";
    }

    // Half of the 2.5 s fall, less the 0.01 s that tapOn has already used. At constant speed both
    // coordinates must be midway between start and landing.
    hud.world.advance(1.25 - 0.01);
    const plat::Point landing = view.pointLanding();
    EXPECT_NEAR(meteor.x(), (start.x + landing.x) / 2, 2) << "halfway in half the time";
    EXPECT_NEAR(meteor.y(), (start.y + landing.y) / 2, 2);
    hud.world.advance(0.1);
    // Within the frame's step of the fall.
    for (const auto& system : meteor.rgsystemTrail()) {
        EXPECT_NEAR(system->settings().sourcePosition.x, meteor.x(), 6) << "the trail follows";
        EXPECT_NEAR(system->settings().sourcePosition.y, meteor.y(), 6);
    }
    screen->doAction(false);
    EXPECT_EQ(rex().power(), 10) << "already full";
    const double jawFall = jawbone();
    // The armour is taken off once per tap, after the multiplier. The charge plays no part in a
    // plain tap, even at full power.
    EXPECT_DOUBLE_EQ(jawFall - jawBefore, trex().multiplierClick() - trex().valueArmor()) << "a plain tap while it falls";

    // The systems outlive the meteor while their last particles fade, so shared pointers are
    // copied now; the reference to the meteor must not be used after the landing.
    const std::vector<std::shared_ptr<plat::ParticleSystem>> rgsystem = meteor.rgsystemTrail();
    // Brings the fall to about 2.55 s, just past the landing.
    hud.world.advance(1.2);
    ASSERT_EQ(view.spriteMeteor(), nullptr) << "landed after 2.5 s";
    // Ten power makes the multiplier 5. It scales the click before the armour comes off, so the
    // armour counts once and not five times.
    EXPECT_DOUBLE_EQ(jawbone() - jawFall, trex().multiplierClick() * 5 - trex().valueArmor());
    EXPECT_EQ(rex().power(), 0);
    EXPECT_TRUE(view.buttonSummon()->enabled());
    EXPECT_EQ(view.labelPower()->text(), "0 / 10 Power");
    // Landing ends the emission at once, but the systems leave the stage later, when their
    // remaining particles have died.
    for (const auto& system : rgsystem) EXPECT_FALSE(system->isPlaying());
    hud.world.advance(5);
    for (const auto& system : rgsystem) EXPECT_EQ(system->parent(), nullptr) << "gone once its particles ran out";
}

TEST_F(ClickModifierRexViewTest, WithoutChargeTheButtonDoesNothingAndAMeteorLeavingWithItsScreenStrikesNothing) {
    auto screen = showFight(trex());
    ClickModifierRexView& view = viewOf(*screen);
    tapOn(*view.buttonSummon());
    EXPECT_EQ(view.spriteMeteor(), nullptr);
    EXPECT_TRUE(view.buttonSummon()->enabled());

    for (int i = 0; i < 6; ++i) screen->doAction(false);
    tapOn(*view.buttonSummon());
    ASSERT_NE(view.spriteMeteor(), nullptr);
    const std::vector<std::shared_ptr<plat::ParticleSystem>> rgsystem = view.spriteMeteor()->rgsystemTrail();
    const double jaw = jawbone();
    // Taking the view down in mid-fall must cancel the pending landing as well as remove the
    // sprites; the 3 s that follow would otherwise include it.
    view.destroy();
    EXPECT_EQ(view.spriteMeteor(), nullptr);
    EXPECT_EQ(view.groupControls(), nullptr);
    hud.world.advance(3);
    EXPECT_DOUBLE_EQ(jawbone(), jaw) << "no landing";
    // The charge is spent by the landing, not by the launch, so a meteor that never lands leaves
    // all six in place for the next set-up.
    EXPECT_EQ(rex().power(), 6);
    EXPECT_FALSE(rex().fFalling());
    for (const auto& system : rgsystem) EXPECT_FALSE(system->isPlaying());

    view.setup(*screen, screen->touchArea());
    ASSERT_NE(view.buttonSummon(), nullptr);
    EXPECT_TRUE(view.buttonSummon()->enabled());
    EXPECT_EQ(view.labelPower()->text(), "6 / 10 Power");
}

TEST_F(ClickModifierRexViewTest, UntilThePicturesArriveNoControlsShowThoughTapsChargeAndTheyAreFetchedOnceARun) {
    fHoldPictures = true;
    auto screen = showCharged(3);
    ClickModifierRexView& view = viewOf(*screen);
    EXPECT_EQ(view.groupControls(), nullptr);
    EXPECT_EQ(rex().power(), 3);
    ASSERT_TRUE(doneHeld);
    // The controls are built from this callback and show the 3 power gathered in the meantime, so
    // charging doesn't depend on them.
    doneHeld();
    ASSERT_NE(view.groupControls(), nullptr);
    EXPECT_EQ(view.labelPower()->text(), "3 / 10 Power");

    screen->cleanup(false, false);
    // Completion is still being held back, so a second fetch would leave this fight without
    // controls; their presence shows that the kept pictures were used.
    auto again = showFight(trex());
    EXPECT_NE(viewOf(*again).groupControls(), nullptr) << "at once on a later set-up";
    EXPECT_EQ(cFetch, 1);
}

TEST_F(ClickModifierRexViewTest, AMeteorWhosePicturesWereLostStillFallsAsItsTrailAndStrikes) {
    // Has to be set before the fight is shown, since the set-up is what starts the fetch.
    fPicturesLost = true;
    auto screen = showCharged(10);
    ClickModifierRexView& view = viewOf(*screen);
    ASSERT_NE(view.buttonSummon(), nullptr) << "the controls stand all the same";
    tapOn(*view.buttonSummon());
    ASSERT_NE(view.spriteMeteor(), nullptr);
    EXPECT_EQ(view.spriteMeteor()->numChildren(), 0) << "no picture";
    EXPECT_EQ(view.spriteMeteor()->rgsystemTrail().size(), 2u);
    const double jaw = jawbone();
    // Past the 2.5 s fall: the strike and the reset of the charge follow the same timing and the
    // same sum as with pictures.
    hud.world.advance(2.6);
    EXPECT_EQ(view.spriteMeteor(), nullptr);
    EXPECT_DOUBLE_EQ(jawbone() - jaw, trex().multiplierClick() * 5 - trex().valueArmor());
    EXPECT_EQ(rex().power(), 0);
}

}  // namespace
