/*
 * Drives the coin, stamina and gem bars through the global resources and the player, then reads
 * the fill fraction and label text that result. The coin and stamina bars follow changes made to
 * their pools, while the gem bar follows the game's seconds, which the tests advance by hand.
 * Pools and player outlive a single bar, so each test sets the amounts it needs before it builds
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "WidgetWorld.h"
#include "support/ShippedLanguage.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Gconst.h"
#include "data/KresourceConfined.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "view/SpriteCoinbar.h"
#include "view/SpriteGembar.h"
#include "view/SpriteStaminabar.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"

namespace {

// The bars on a headless HUD stage with the shipped texts; the bar pictures are not in the store,
// so the bars draw the placeholder picture.
class HudBarsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(_language.load(), "");
        DlgPopupBottom::resetForTests();
    }
    // The Inn pool is a global, so its refill rate is put back here; otherwise the 0.5 set by
    // fillInn would carry over into later tests.
    void TearDown() override {
        DlgPopupBottom::resetForTests();
        KresourceConfined::InnCoin.setRegen(_dRegenInn);
        WidgetTest::TearDown();
    }
    // An Inn pool of 5,000 that refills 0.5 a second.
    void fillInn(double value) {
        KresourceConfined::InnCoin.setRegen(0.5);
        KresourceConfined::InnCoin.setValueCanHarvestTotal(5000);
        KresourceConfined::InnCoin.setValueCanHarvest(value);
    }

    AssetStore assetman;

private:
    // Read while the fixture is being constructed, before a test body can call fillInn, so it
    // holds the rate from before the test.
    double _dRegenInn = KresourceConfined::InnCoin.dRegen();
    ShippedLanguage _language;
};

}  // namespace

TEST_F(HudBarsTest, TheInnCoinBarTellsAmountMaximumAndTimeUntilFull) {
    fillInn(1200);
    auto bar = SpriteCoinbar::create(assetman);
    stage().addChild(bar);
    ASSERT_TRUE(bar->labelInfo()) << "the icon arrived at once";
    // The time is what is missing divided by the refill rate: (5,000 - 1,200) / 0.5 = 7,600
    // seconds, which is 2 hours, 6 minutes and 40 seconds.
    EXPECT_EQ(bar->labelInfo()->text(), "1,200 / 5,000 \nFull In: 02:06:40");
    EXPECT_NEAR(bar->fraction(), 1200.0 / 5000, 1e-12);
    EXPECT_FALSE(bar->touchable());

    KresourceConfined::InnCoin.setValueCanHarvest(5000);
    KresourceConfined::InnCoin.setValueCanHarvestTotal(5000);
    EXPECT_EQ(bar->labelInfo()->text(), "5,000 / 5,000 \nInns are Full!");
    EXPECT_NEAR(bar->fraction(), 1, 1e-12);

    KresourceConfined::InnCoin.harvestValue(100);
    // 100 missing at 0.5 a second take 200 seconds, or 03:20; below one hour the text has no hour
    // part.
    EXPECT_EQ(bar->labelInfo()->text(), "4,900 / 5,000 \nFull In: 03:20");
    EXPECT_NEAR(bar->fraction(), 0.98, 1e-12);

    // Once its box has left the stage the bar follows the pool no more.
    bar->removeFromParent(false);
    KresourceConfined::InnCoin.harvestValue(100);
    EXPECT_NEAR(bar->fraction(), 0.98, 1e-12);
    EXPECT_EQ(bar->labelInfo()->text(), "4,900 / 5,000 \nFull In: 03:20");
}

TEST_F(HudBarsTest, TheInnCoinBarWaitsForItsIconBeforeItsBox) {
    // Must be set before the bar is created, because the icon otherwise arrives at once and the
    // box is built with it.
    holdIcons = true;
    fillInn(0);
    auto bar = SpriteCoinbar::create(assetman);
    stage().addChild(bar);
    EXPECT_EQ(bar->labelInfo(), nullptr);
    const double xBefore = bar->x();
    deliverIcon();
    ASSERT_TRUE(bar->labelInfo());
    EXPECT_NEAR(bar->x(), xBefore + 100, 1e-9) << "moved right by the icon's width";
    const plat::DisplayObject* info = bar->labelInfo()->parent();
    // The box sits above the bar, hence the negative y: the height of the bar's picture plus 140
    // asset pixels converted to stage units.
    EXPECT_NEAR(info->y(), -bar->imageMain()->height() - 140 / AssetScale::scale(), 1e-6);
}

TEST_F(HudBarsTest, TheStaminaBoxRewritesOnlyOnRefills) {
    KresourceConfined& stamina = KresourceConfined::CasinoStamina;
    stamina.setValueCanHarvestTotal(100);
    stamina.setValueCanHarvest(40);
    auto bar = std::make_shared<SpriteStaminabar>(assetman);
    EXPECT_TRUE(bar->touchable());
    EXPECT_NEAR(bar->fraction(), 0.4, 1e-12);
    auto info = bar->buildSpriteInfo();
    stage().addChild(info);
    // The text is found by position, as the last child but one of the box. Another child added
    // after it would make the cast give null and stop the test at the next line.
    auto* label = dynamic_cast<plat::TextField*>(info->getChildAt(info->numChildren() - 2).get());
    ASSERT_TRUE(label);
    const std::string stBefore = label->text();

    // 40 - 10 leaves 30 of 100, so the fill drops to 0.3.
    stamina.harvestValue(10);
    EXPECT_NEAR(bar->fraction(), 0.3, 1e-12) << "the fill follows every change";
    EXPECT_EQ(label->text(), stBefore) << "a spend leaves the box as it was";
    stamina.regenerateResourceSeconds(1);
    // The refill rate is not set by this test, so the expected text comes from the pool itself
    // instead of fixed numbers.
    EXPECT_EQ(label->text(), stamina.getStringLeft() + " / " + stamina.getStringTotal());
    EXPECT_NE(label->text(), stBefore);
}

struct GemStartCase {
    const char* name;
    double dtickGem;
};
std::ostream& operator<<(std::ostream& os, const GemStartCase& c) { return os << c.name; }

TEST_F(HudBarsTest, AGemBarWithoutASavedTimeCountsDownTheFullPeriod) {
    // Zero and NaN both stand for no saved time. NaN is unequal to every number, itself included,
    // so comparing with 0 does not catch it.
    const GemStartCase cases[] = {{"a saved 0", 0}, {"none", std::numeric_limits<double>::quiet_NaN()}};
    for (const GemStartCase& c : cases) {
        SCOPED_TRACE(c);
        auto bar = std::make_shared<SpriteGembar>(assetman, std::make_shared<plat::Quad>(50, 50));
        EXPECT_FALSE(bar->visible()) << "the player has had no gem stone yet";
        bar->show(c.dtickGem);
        EXPECT_TRUE(bar->visible());
        EXPECT_EQ(bar->labelTime()->text(), "25:00");
        EXPECT_EQ(Player::inst().dtickGem, Gconst::dtickGemFull);
        EXPECT_NEAR(bar->fraction(), 0, 1e-12);
    }
}

TEST_F(HudBarsTest, AGemCountdownGrantsOneGemStoneAndStartsAgain) {
    auto bottom = std::make_shared<plat::Sprite>();
    stage().addChild(bottom);
    DlgPopupBottom::setParent(bottom);
    // Having had a gem stone is what makes the bar visible from its construction. The stone is
    // added before cGems is read, so the later checks count only what the countdown grants.
    Player::inst().addStone(KstoneOther::Gem, 1, true, false);
    // Set before the bar is built, which takes its start from here: 2,000 ms show as 00:02.
    Player::inst().dtickGem = 2000;
    const int cGems = Player::inst().getStoneValue(KstoneOther::Gem);
    auto bar = std::make_shared<SpriteGembar>(assetman, std::make_shared<plat::Quad>(50, 50));
    EXPECT_TRUE(bar->visible()) << "a player who has had a gem stone sees it at once";
    EXPECT_EQ(bar->labelTime()->text(), "00:02");

    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(Player::inst().dtickGem, 1000);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), cGems);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), cGems + 1);
    ASSERT_EQ(DlgPopupBottom::rgdlg().size(), 1U);
    const auto* toast = dynamic_cast<const DlgLabel*>(DlgPopupBottom::rgdlg().front().get());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->stlabel(), "You got a Gem Stone!");
    // The second that grants the stone leaves the bar full at 00:00; the new period starts with
    // the next one.
    EXPECT_EQ(bar->labelTime()->text(), "00:00");
    EXPECT_NEAR(bar->fraction(), 1, 1e-12);

    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(bar->labelTime()->text(), "24:59");
    // The fraction is the share of the period already elapsed, here one second of 25 minutes, or 1
    // / 1,500.
    EXPECT_NEAR(bar->fraction(), 1000 / Gconst::dtickGemFull, 1e-12);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), cGems + 1) << "exactly one";
}
