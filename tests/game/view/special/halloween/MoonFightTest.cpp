// The Werewolf's fight under the full moon: the gauge stands on the screen while it shows, taps
// pay thirty times over during the full moon, and the first end of one seen by a player without
// the Moon Generator has the mascot offer it, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MonsterViewWorld.h"
#include "view/OpenDialogs.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/TextField.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/OctoberClock.h"
#include "support/RecordedNotices.h"
#include "view/helpers/PopupManMine.h"
#include "view/dialog/Dlg.h"
#include "view/special/halloween/ClickModifierTimeView.h"
#include "view/special/halloween/DlgUpsellKbuybag.h"

namespace {

double clockWerewolfAt(int minute, int second) { return localMsOctober(21, 20, minute, second); }

class MoonFightTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        told = RecordedNotices::install();
        pictures.addTexture("moon", plat::Texture::fromSource(plat::TextureSource::blank(200, 240)));
        ClickModifierTime::setFunctionOfferGenerator(&ClickModifierTimeView::offerMoonGenerator);
        hplayer().setMultiplierBuilding(werewolf().valueArmor() + 100);
    }
    void TearDown() override {
        hplayer().setMultiplierBuilding(SpecialPlayerHalloween::multiplierBuildingBase);
        ClickModifierTime::setFunctionOfferGenerator({});
        RecordedNotices::uninstall();
        MonsterViewTest::TearDown();
    }
    static Kmonster& werewolf() { return Kmonster::Werewolf(); }
    static DlgUpsellKbuybag* upsell() {
        auto& root = PopupManMine::inst()->root();
        return root.numChildren() ? dynamic_cast<DlgUpsellKbuybag*>(root.getChildAt(root.numChildren() - 1).get()) : nullptr;
    }
    static plat::DisplayObject* gauge(plat::DisplayObjectContainer& screen) { return screen.getChildByName("moonGauge").get(); }
    bool fTold(const std::string& text) const {
        for (const auto& bottom : told->bottoms)
            if (bottom.text == text) return true;
        return false;
    }
    // What one manual tap on the fight pays in the Werewolf's resource.
    double paidByTap(SpriteBackgroundMonster& screen) {
        const double before = werewolf().kresource()->getValue();
        screen.doAction(false);
        return werewolf().kresource()->getValue() - before;
    }

    std::shared_ptr<RecordedNotices> told;
};

TEST_F(MoonFightTest, TheGaugeStandsOnTheFightAndTapsPayThirtyTimesOverUntilTheFullMoonEnds) {
    TimeHelper::setDateServer(clockWerewolfAt(0, 58));
    auto screen = showFight(werewolf());
    ASSERT_TRUE(screen->touchArea());
    hud.world.advance(0.1);
    ASSERT_TRUE(gauge(*screen)) << "the gauge is on the fight screen";
    EXPECT_FALSE(gauge(*screen)->touchable());
    // A tap's power, beyond the armor, pays.
    const double power = werewolf().valueArmor() + 100;
    EXPECT_DOUBLE_EQ(paidByTap(*screen), power * 30 - werewolf().valueArmor()) << "thirty times the power";
    EXPECT_FALSE(upsell());

    TimerGlobalSeconds::advanceTime(1);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_TRUE(fTold(ClickModifierTime::stEnd));
    EXPECT_DOUBLE_EQ(paidByTap(*screen), 100) << "the power alone after";
    auto* dlg = upsell();
    ASSERT_TRUE(dlg) << "the mascot offers the Moon Generator";
    hud.world.advance(3);
    for (const char* line : {ClickModifierTimeView::stLineWait, ClickModifierTimeView::stLineUnless})
        EXPECT_TRUE(std::ranges::count(openDialogTexts(), std::string(line)) >= 1) << line;
    EXPECT_TRUE(hplayer().fUpsellMoonSeen);
    dlg->close();
    hud.world.advance(1);

    // The next hour's full moon comes and goes on another screen: announced, and not offered again.
    screen->removeFromParent();
    screen->cleanup(false, false);
    EXPECT_FALSE(gauge(*screen)) << "gone with the fight screen";
    told->bottoms.clear();
    for (int i = 0; i < 3600; ++i) TimerGlobalSeconds::advanceTime(1);
    EXPECT_TRUE(fTold(ClickModifierTime::stStart));
    EXPECT_TRUE(fTold(ClickModifierTime::stEnd));
    EXPECT_FALSE(upsell()) << "once per save";
}

}  // namespace
