#include "view/dialog/DlgDailyReward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../OpenDialogs.h"
#include "../WidgetWorld.h"
#include "data/KgenStat.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/daily/DailyReward.h"
#include "helpers/PopupManMine.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/PowerStoneHold.h"

namespace {

// Noon, so a whole day later is the next calendar day in any time zone within twelve hours of UTC.
constexpr double kNoon = 1'709'640'000'000.0;

class DlgDailyRewardTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        setDay(0);
    }
    void TearDown() override {
        closeOpenDialogs();
        Player::inst().rgdailyreward.clear();
        TimeHelper::resetForTests();
        WidgetTest::TearDown();
    }
    static void setDay(int days) { TimeHelper::setDateServer(kNoon + days * TimeHelper::dtickDay); }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    static std::shared_ptr<DlgAttrBCollect> collectScreen() {
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<DlgAttrBCollect>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    DailyReward& stone(int level, bool fPermanent = false) {
        Player::inst().addDailyRewardLevel(level, fPermanent, false);
        return *Player::inst().rgdailyreward.back();
    }
    // Every amount and capacity a daily reward can raise.
    static std::vector<double> holdings() {
        std::vector<double> rg;
        for (Kresource* kresource : Kresource::rgTotal()) rg.push_back(kresource->getValue());
        rg.push_back(KresourceSupply::Lumber.valueMaxSupply());
        rg.push_back(KresourceConfined::Wool.getValueCanHarvestTotal());
        rg.push_back(KgenStat::Population.getValueTotal());
        rg.push_back(static_cast<double>(Player::inst().rgmap.size() + Player::inst().rgtreasure.size()));
        return rg;
    }
    void finishCollect() {
        auto screen = collectScreen();
        ASSERT_TRUE(screen);
        hud.world.advance(0.4);
        press(*screen->buttonOk());
        hud.world.advance(3);
    }
};

}  // namespace

TEST_F(DlgDailyRewardTest, CollectingPaysOnceThroughTheCollectScreenAndUsesTheStoneUp) {
    DailyReward& daily = stone(2);
    auto dlg = DlgDailyReward::show(daily);
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(dlg->buttonPowerUp());
    press(*dlg->buttonCollect());
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(Player::inst().rgdailyreward.size(), 1u) << "nothing is spent before the collect screen calls back";
    finishCollect();
    EXPECT_TRUE(Player::inst().rgdailyreward.empty());
    EXPECT_FALSE(collectScreen());
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
}

TEST_F(DlgDailyRewardTest, ThePermanentStoneGoesBackToLevelOneAndWaitsForTomorrow) {
    DailyReward& daily = stone(4, true);
    press(*DlgDailyReward::show(daily)->buttonCollect());
    finishCollect();
    ASSERT_EQ(Player::inst().rgdailyreward.size(), 1u);
    EXPECT_EQ(daily.levelCurrent(), 1);
    EXPECT_FALSE(DlgDailyReward::show(daily)) << "collected today";
    setDay(1);
    EXPECT_TRUE(DlgDailyReward::show(daily));
}

TEST_F(DlgDailyRewardTest, PoweringUpRaisesTheLevelForTomorrowUpToTheTop) {
    DailyReward& daily = stone(6);
    auto dlg = DlgDailyReward::show(daily);
    press(*dlg->buttonPowerUp());
    EXPECT_EQ(daily.levelCurrent(), 7);
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_FALSE(DlgDailyReward::show(daily)) << "powered up today";

    setDay(1);
    auto top = DlgDailyReward::show(daily);
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->buttonPowerUp()) << "a top-level stone can only be collected";
}

TEST_F(DlgDailyRewardTest, ClosingLeavesTheStoneOfferedAndAStaleScreenPaysNothing) {
    DailyReward& daily = stone(3);
    auto dlg = DlgDailyReward::show(daily);
    press(*dlg->buttonClose());
    EXPECT_EQ(daily.levelCurrent(), 3);
    ASSERT_TRUE(DlgDailyReward::show(daily));

    // Two screens open on the same stone: the second one to call back finds it spent.
    auto first = DlgDailyReward::show(daily);
    auto second = DlgDailyReward::show(daily);
    press(*first->buttonCollect());
    auto screenFirst = collectScreen();
    press(*second->buttonCollect());
    auto screenSecond = collectScreen();
    ASSERT_TRUE(screenFirst && screenSecond && screenFirst != screenSecond);
    hud.world.advance(0.4);
    press(*screenFirst->buttonOk());
    hud.world.advance(3);
    EXPECT_TRUE(Player::inst().rgdailyreward.empty());
    const std::vector<double> afterFirst = holdings();
    press(*screenSecond->buttonOk());
    hud.world.advance(3);
    EXPECT_EQ(holdings(), afterFirst) << "the stone paid once";
}

TEST_F(DlgDailyRewardTest, TheTutorialFadesInPieceByPieceWithTheButtonLast) {
    auto dlg = DlgDailyRewardTutorial::show();
    ASSERT_TRUE(dlg->fShowingModal());
    EXPECT_GT(PowerStoneHold::cHeld(), 0) << "the power stone waits while the tutorial is open";
    std::vector<plat::DisplayObject*> rgfading;
    for (int i = 0; i < dlg->numChildren(); ++i)
        if (dlg->getChildAt(i)->alpha() == 0) rgfading.push_back(dlg->getChildAt(i).get());
    ASSERT_EQ(rgfading.size(), 5U) << "the stone, three lines and the button";
    const auto cVisible = [&] {
        return std::count_if(rgfading.begin(), rgfading.end(), [](auto* dob) { return dob->alpha() > 0; });
    };
    // Each piece starts half a second after the one before.
    hud.world.advance(0.25);
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(cVisible(), step) << "at " << (step - 1) * 0.5 + 0.25 << " s";
        if (step == 4) {
            EXPECT_EQ(dlg->buttonOkay()->alpha(), 0) << "the button comes last";
        }
        hud.world.advance(0.5);
    }
    hud.world.advance(1);
    for (auto* dob : rgfading) EXPECT_NEAR(dob->alpha(), 1, 1e-9);
    press(*dlg->buttonOkay());
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
}
