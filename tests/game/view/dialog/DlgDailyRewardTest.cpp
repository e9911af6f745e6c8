/*
 * Checks the daily reward dialog from its tiles through to the payout, and the tutorial that
 * introduces it. A stone is added to the player, DlgDailyReward::show() opens its dialog or
 * returns null if the stone was already used that day, and Collect leads to a separate collect
 * screen that pays when it calls back. Time matters twice: the calendar day comes from a server
 * date the fixture sets, and animations move on when the tests advance the widget world. The
 * player's stones, the ability lock and the popup root are shared state.
 */
#include "view/dialog/DlgDailyReward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/DragStone.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/building/AttrB.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/daily/DailyReward.h"
#include "data/daily/DictDailyReward.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/TouchProcessor.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/PowerStoneHold.h"
#include "view/dialog/SpriteSelector.h"

namespace {

// Noon, so a whole day later is the next calendar day in any time zone within twelve hours of UTC.
constexpr double kNoon = 1'709'640'000'000.0;

// Every test starts on day 0 at noon, and the helpers stand in for the player's actions: granting
// a stone, pressing a button, finishing the collect screen.
class DlgDailyRewardTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        setDay(0);
    }
    void TearDown() override {
        // Dialogs go first, because they were opened on the stones that the next line removes.
        closeOpenDialogs();
        Player::inst().rgdailyreward.clear();
        TimeHelper::resetForTests();
        WidgetTest::TearDown();
    }
    static void setDay(int days) { TimeHelper::setDateServer(kNoon + days * TimeHelper::dtickDay); }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    static std::shared_ptr<DlgAttrBCollect> collectScreen() {
        auto& root = PopupManMine::inst()->root();
        // Searches from the top down, so with several collect screens open it returns the latest;
        // other dialogs lying above are passed over.
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<DlgAttrBCollect>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    DailyReward& stone(int level, bool fPermanent = false) {
        Player::inst().addDailyRewardLevel(level, fPermanent, false);
        // Refers to the stone itself and not to its slot in the list, but collecting an ordinary
        // stone removes it, so the reference must not be used after that.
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
    static std::vector<std::string> captions(const std::vector<std::shared_ptr<SpriteSelector>>& tiles) {
        std::vector<std::string> rgst;
        for (const auto& tile : tiles) rgst.push_back(tile->label()->text());
        return rgst;
    }
    // The expected captions come from the reward table in table order, so comparing them with
    // captions() checks the order of the tiles too.
    static std::vector<std::string> descriptors(int level) {
        std::vector<std::string> rgst;
        for (const auto& attrb : DictDailyReward::getRgAttrb(level)) rgst.push_back(attrb->getStDescriptor());
        return rgst;
    }
    static bool fLocked(const SpriteSelector& tile) {
        for (const auto& child : tile.children())
            if (child->name() == "lock") return true;
        return false;
    }
    // Takes the topmost collect screen through to its callback. The 0.4 s before the press let it
    // appear, and the 3 s after it let it finish; the payout is to be read after this returns.
    void finishCollect() {
        auto screen = collectScreen();
        // Returns from this helper alone; the calling test goes on and fails at its own checks.
        ASSERT_TRUE(screen);
        hud.world.advance(0.4);
        press(*screen->buttonOk());
        hud.world.advance(3);
    }
};

// A reward tile of a level and whether it shows its text alone.
struct TextAloneCase {
    const char* name;
    int level;
    // Zero-based place in today's row.
    std::size_t index;
    bool fTextAlone;
};

void PrintTo(const TextAloneCase& c, std::ostream* os) { *os << c.name; }

class DlgDailyRewardTextAlone : public DlgDailyRewardTest, public testing::WithParamInterface<TextAloneCase> {};

}  // namespace

TEST_F(DlgDailyRewardTest, TodaysRewardsAndTomorrowsAreTilesThreeToARowThatOnlyShow) {
    DailyReward& daily = stone(2);
    auto dlg = DlgDailyReward::show(daily);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(captions(dlg->tilesNow()), descriptors(2));
    EXPECT_EQ(captions(dlg->tilesNext()), descriptors(3));
    for (const auto* tiles : {&dlg->tilesNow(), &dlg->tilesNext()}) {
        ASSERT_EQ(tiles->size(), 3u);
        for (std::size_t i = 0; i < tiles->size(); ++i) {
            SCOPED_TRACE(i);
            const SpriteSelector& tile = *(*tiles)[i];
            // Not touchable, so taps cannot reach the selector's radio button.
            EXPECT_FALSE(tile.touchable()) << "display only";
            EXPECT_NEAR(tile.y(), (*tiles)[0]->y(), 1e-9) << "one row";
            // The first tile has no left neighbour to compare with.
            if (i > 0) {
                EXPECT_GT(tile.getBounds(dlg.get()).x, (*tiles)[i - 1]->getBounds(dlg.get()).x);
            }
            EXPECT_NEAR(tile.alpha(), tiles == &dlg->tilesNext() ? DlgDailyReward::alphaNext : 1, 1e-9);
            EXPECT_LE(tile.getBounds(dlg.get()).x + tile.getBounds(dlg.get()).width, dlg->dxPanel() + 1e-6)
                << "within the panel";
        }
    }
    EXPECT_LT(dlg->tilesNow()[0]->getBounds(dlg.get()).y, dlg->buttonCollect()->y()) << "above Collect";

    // A tap on a tile picks nothing.
    const plat::Point middle = middleOf(*dlg->tilesNow()[1]);
    // Goes through the touch processor instead of dispatching an event, so the hit test and the
    // touchable flag really take part.
    hud.world.engine->touches().began(1, middle, 0);
    hud.world.engine->touches().ended(1, middle, 0.1);
    for (const auto& tile : dlg->tilesNow()) EXPECT_FALSE(tile->radio()->isSelected());
    EXPECT_TRUE(dlg->fShowingModal());
}

TEST_F(DlgDailyRewardTest, AStoneAtTheTopLevelShowsTodaysTilesAlone) {
    // Level 7 is the highest, so there is no next level to show tiles for.
    auto dlg = DlgDailyReward::show(stone(7));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(captions(dlg->tilesNow()), descriptors(7));
    EXPECT_TRUE(dlg->tilesNext().empty());
}

TEST_P(DlgDailyRewardTextAlone, SomeRewardsShowTheirTextAloneInTheMiddleOfTheTile) {
    const TextAloneCase& c = GetParam();
    auto dlg = DlgDailyReward::show(stone(c.level));
    ASSERT_TRUE(dlg);
    ASSERT_LT(c.index, dlg->tilesNow().size());
    const SpriteSelector& tile = *dlg->tilesNow()[c.index];
    // Text alone fills the middle three fifths: on a tile 100 high the label starts at 20 and is
    // 60 high, which centres it at 50. Both values must match.
    const bool fMiddle = std::abs(tile.label()->y() - 0.2 * tile.dyTile()) < 1e-6 &&
                         std::abs(tile.label()->height() - 0.6 * tile.dyTile()) < 1e-6;
    // Compared in both directions, so tiles with an icon must keep their caption out of this
    // place.
    EXPECT_EQ(fMiddle, c.fTextAlone) << "caption at " << tile.label()->y() << " of " << tile.dyTile();
    if (c.fTextAlone) {
        EXPECT_FALSE(tile.icon());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, DlgDailyRewardTextAlone,
    testing::Values(TextAloneCase{"ExploreTime", 1, 0, true}, TextAloneCase{"WorkerLevelUp", 2, 0, true},
                    TextAloneCase{"XpMultiplier", 4, 1, true}, TextAloneCase{"LevelUp", 7, 2, true},
                    TextAloneCase{"GemStone", 1, 1, false}, TextAloneCase{"BuildMultiplier", 2, 1, false},
                    TextAloneCase{"Map", 3, 1, false}),
    [](const testing::TestParamInfo<TextAloneCase>& param) { return std::string(param.param.name); });

TEST_F(DlgDailyRewardTest, WhileTreasureMapsAreLockedMapAndChestTilesCarryALockAndStillPay) {
    // The ability is shared by the whole game; the unlock further down returns it to the open
    // state.
    Kability::TreasureMap.lock();
    auto map = DlgDailyReward::show(stone(3));
    ASSERT_TRUE(map);
    // Comparing all three tiles at once shows that the lock sits on the middle one and on no
    // other.
    EXPECT_EQ((std::vector<bool>{fLocked(*map->tilesNow()[0]), fLocked(*map->tilesNow()[1]), fLocked(*map->tilesNow()[2])}),
              (std::vector<bool>{false, true, false}))
        << "the map today";
    EXPECT_EQ((std::vector<bool>{fLocked(*map->tilesNext()[0]), fLocked(*map->tilesNext()[1]), fLocked(*map->tilesNext()[2])}),
              (std::vector<bool>{false, false, false}))
        << "no chest or map tomorrow";
    // Taken before collecting, so the gain of one map proves that the locked tile still pays.
    const std::size_t cMaps = Player::inst().rgmap.size();
    press(*map->buttonCollect());
    finishCollect();
    EXPECT_EQ(Player::inst().rgmap.size(), cMaps + 1) << "the lock only marks the tile";

    auto chest = DlgDailyReward::show(stone(4));
    ASSERT_TRUE(chest);
    // A level 4 stone previews level 5, whose middle tile is the chest; the level 5 stone below
    // shows the same tile as today's reward, without the lock.
    EXPECT_TRUE(fLocked(*chest->tilesNext()[1])) << "the chest tomorrow";
    chest->close();

    Kability::TreasureMap.unlock();
    auto open = DlgDailyReward::show(stone(5));
    ASSERT_TRUE(open);
    EXPECT_FALSE(fLocked(*open->tilesNow()[1]));
}

TEST_F(DlgDailyRewardTest, CollectingPaysOnceThroughTheCollectScreenAndUsesTheStoneUp) {
    DailyReward& daily = stone(2);
    auto dlg = DlgDailyReward::show(daily);
    ASSERT_TRUE(dlg);
    // Offered because level 2 is below the top.
    ASSERT_TRUE(dlg->buttonPowerUp());
    press(*dlg->buttonCollect());
    EXPECT_FALSE(dlg->fShowingModal());
    // Pressing Collect closes the dialog but leaves the stone in place; the collect screen's
    // callback uses it up.
    EXPECT_EQ(Player::inst().rgdailyreward.size(), 1u) << "nothing is spent before the collect screen calls back";
    finishCollect();
    EXPECT_TRUE(Player::inst().rgdailyreward.empty());
    EXPECT_FALSE(collectScreen());
    // Each hold must be released by the end, or the power stone would go on waiting.
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
}

TEST_F(DlgDailyRewardTest, ThePermanentStoneGoesBackToLevelOneAndWaitsForTomorrow) {
    DailyReward& daily = stone(4, true);
    press(*DlgDailyReward::show(daily)->buttonCollect());
    finishCollect();
    // An ordinary stone would be gone here; the permanent one stays in the list, so the reference
    // remains valid.
    ASSERT_EQ(Player::inst().rgdailyreward.size(), 1u);
    EXPECT_EQ(daily.levelCurrent(), 1);
    EXPECT_FALSE(DlgDailyReward::show(daily)) << "collected today";
    setDay(1);
    // Moving the server date by one day is enough to have it offered again.
    EXPECT_TRUE(DlgDailyReward::show(daily));
}

TEST_F(DlgDailyRewardTest, PoweringUpRaisesTheLevelForTomorrowUpToTheTop) {
    DailyReward& daily = stone(6);
    auto dlg = DlgDailyReward::show(daily);
    press(*dlg->buttonPowerUp());
    EXPECT_EQ(daily.levelCurrent(), 7);
    EXPECT_FALSE(dlg->fShowingModal());
    // Powering up uses the day just as collecting does, so the stone gives either a higher level
    // or its rewards on one day.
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
    // Closing does not count as using the stone, so it can be shown again on the same day.
    ASSERT_TRUE(DlgDailyReward::show(daily));

    // Two screens open on the same stone: the second one to call back finds it spent.
    auto first = DlgDailyReward::show(daily);
    auto second = DlgDailyReward::show(daily);
    press(*first->buttonCollect());
    // Fetched before the second Collect, while the first screen is still the topmost one.
    auto screenFirst = collectScreen();
    press(*second->buttonCollect());
    auto screenSecond = collectScreen();
    // If both lookups gave the same screen, the second payout would not be tested at all.
    ASSERT_TRUE(screenFirst && screenSecond && screenFirst != screenSecond);
    hud.world.advance(0.4);
    press(*screenFirst->buttonOk());
    hud.world.advance(3);
    EXPECT_TRUE(Player::inst().rgdailyreward.empty());
    // Taken after the first payout, so any change from here on would be a second payment for the
    // same stone.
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
    // Read before a frame has passed, when the pieces waiting to fade in are still at exactly
    // zero; the panel's other parts are visible already and are left out.
    for (int i = 0; i < dlg->numChildren(); ++i)
        if (dlg->getChildAt(i)->alpha() == 0) rgfading.push_back(dlg->getChildAt(i).get());
    ASSERT_EQ(rgfading.size(), 5U) << "the stone, three lines and the button";
    const auto cVisible = [&] {
        return std::count_if(rgfading.begin(), rgfading.end(), [](auto* dob) { return dob->alpha() > 0; });
    };
    // Each piece starts half a second after the one before.
    hud.world.advance(0.25);
    // The quarter second puts each sample between two starts. Pieces start at 0, 0.5, 1, 1.5 and 2
    // s and are counted at 0.25, 0.75, 1.25, 1.75 and 2.25 s, so step n finds n of them visible.
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(cVisible(), step) << "at " << (step - 1) * 0.5 + 0.25 << " s";
        // Four pieces are visible at 1.75 s, and a button still at zero must therefore be the
        // fifth.
        if (step == 4) {
            EXPECT_EQ(dlg->buttonOkay()->alpha(), 0) << "the button comes last";
        }
        hud.world.advance(0.5);
    }
    // Brings the clock to 3.75 s, which leaves the last piece 1.75 s from its start to become
    // fully opaque.
    hud.world.advance(1);
    for (auto* dob : rgfading) EXPECT_NEAR(dob->alpha(), 1, 1e-9);
    press(*dlg->buttonOkay());
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
}
