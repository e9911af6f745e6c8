/*
 * Drives the view that shows one picked chest through taps, stone drops, the back button and the
 * auto clicker. Each test gives the player a chest, picks its row in the list, acts on the view
 * and then reads the locks, the shown picture and the player's totals. Chests that surely break or
 * never break take chance out of the tests, except for the one that measures the break rate.
 * Opening runs in two stages: the chest leaves the player at once, and the menu closes when the
 * fade ends, so tests advance the world's time to reach the second.
 */
#include "view/menu/SpriteClickTreasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TreasureMenuFixture.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/display/Inspection.h"
#include "view/menu/ItemRendererListTreasure.h"
#include "view/menu/ListTreasure.h"

namespace {

class SpriteClickTreasureTest : public TreasureMenuTest {
protected:
    // Opens the menu and picks the chest's row.
    void pick(const Treasure& treasure) {
        // Opens only when needed, so a test that has already opened the menu with its pictures
        // held back keeps that state, and a loop over several chests gets a new menu after each
        // reveal.
        if (!fMenuShown()) open();
        ListTreasure& list = *menu->listTreasure();
        list.validate();
        for (const auto& row : list.rowsInView()) {
            auto* chest = dynamic_cast<ItemRendererListTreasure*>(row.get());
            // Compared by address, so two chests of the same kind are still told apart.
            if (chest && chest->treasure() == &treasure) {
                press(*chest->button());
                hud.world.advance(0.1);
                return;
            }
        }
        // FAIL leaves only this helper, not the test that called it, and it needs a function
        // returning void.
        FAIL() << "no row for the chest";
    }
    // Gives the name of the picture on display, which ends in the number of locks left, as in
    // "chest0_3", or an empty string while there is no view or no picture.
    std::string chestShown() const {
        const auto* treasureView = view();
        return treasureView && treasureView->spriteTreasure() ? treasureView->spriteTreasure()->name() : "";
    }
    // Counts the floating misses among the view's direct children by name. Each comparison adds 0
    // or 1, and without a view the result is 0.
    int cMiss() const {
        int count = 0;
        if (view())
            for (const auto& child : shown().children()) count += child->name() == "treasureMiss";
        return count;
    }
    int treasureStones() const { return Player::inst().getStoneValue(KstoneOther::Treasure); }
};

TEST_F(SpriteClickTreasureTest, EachCountedTapBreaksALockAndTheLastOpensTheChestOnceAfterTheFade) {
    Treasure& chest = give(ktreasureSure());
    // Taken as a starting value because the player is a shared instance; the checks below compare
    // against it rather than against a fixed total.
    const double cOpenedBefore = Player::inst().cTreasureOpened();
    pick(chest);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(chestShown(), "chest0_3");

    tapChest();
    EXPECT_EQ(chest.getcLockCurrent(), 2);
    EXPECT_EQ(chestShown(), "chest0_2") << "the picture follows the locks";
    tapChest();
    EXPECT_EQ(chestShown(), "chest0_1");
    tapChest();
    EXPECT_TRUE(shown().fOpening());
    ASSERT_NE(shown().spriteOpen(), nullptr);
    EXPECT_EQ(shown().spriteOpen()->name(), "chest0_open");
    EXPECT_EQ(Player::inst().cTreasureOpened(), cOpenedBefore + 1);
    EXPECT_FALSE(fHeld(chest)) << "the chest leaves the player as it opens, with its loot granted and saved";

    // The chest has already left the player here, so this tap must neither count a second opening
    // nor disturb the running fade.
    tapChestSameSecond();
    hud.world.advance(SpriteClickTreasure::secondsFade / 2);
    EXPECT_TRUE(fMenuShown());
    // With the half before it, one and a half fades have now passed, which is safely beyond the
    // end.
    hud.world.advance(SpriteClickTreasure::secondsFade);
    EXPECT_TRUE(Player::inst().rgtreasure.empty());
    EXPECT_FALSE(fMenuShown()) << "the menu closes for the reveal";
    EXPECT_EQ(Player::inst().cTreasureOpened(), cOpenedBefore + 1) << "a tap during the fade opens nothing more";
}

// A refused tap differs from a miss: it changes no lock and also shows nothing. The chest surely
// breaks on a counted tap, so unchanged locks prove that the taps were not counted.
TEST_F(SpriteClickTreasureTest, TapsTheClickRulesRefuseBreakNothingAndFloatNoMiss) {
    Treasure& chest = give(ktreasureSure());
    pick(chest);
    TimerGlobalSeconds::advanceTime(1);
    // Uses up the whole allowance of clicks for the current second, so both taps that follow in
    // that second are over the limit.
    for (int i = 0; i < ClickHelper::cClickSecondMax(PlatHelper::fMobile()); ++i) ClickHelper::Game->onDoAction();
    tapChestSameSecond();
    tapChestSameSecond();
    EXPECT_EQ(chest.getcLockCurrent(), Ktreasure::cLock);
    EXPECT_EQ(cMiss(), 0);

    tapChest();
    EXPECT_EQ(chest.getcLockCurrent(), Ktreasure::cLock - 1) << "a new second counts again";
}

TEST_F(SpriteClickTreasureTest, AChestThatNeverBreaksMissesOnEveryCountedTap) {
    Treasure& chest = give(ktreasureNever());
    pick(chest);
    for (int i = 0; i < 5; ++i) tapChest();
    EXPECT_EQ(chest.getcLockCurrent(), Ktreasure::cLock);
    // The five misses exist side by side; a new one does not replace the one before it.
    EXPECT_EQ(cMiss(), 5);
    std::vector<std::string> texts;
    for (const auto& text : plat::inspect::visibleTexts(shown())) texts.push_back(text.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), SpriteClickTreasure::stMiss), texts.end());
    // Misses go away with the world's time, so after 1.5 seconds without taps none is left.
    hud.world.advance(1.5);
    EXPECT_EQ(cMiss(), 0) << "each miss floats away";
}

TEST_F(SpriteClickTreasureTest, SeededTapsOnACommonChestBreakLocksAboutAsOftenAsItsChance) {
    // Thirty chests of three locks each at 0.008 a tap: about 11,000 counted taps in all.
    constexpr int cChest = 30;
    int cTap = 0;
    for (int n = 0; n < cChest; ++n) {
        Treasure& chest = give(Ktreasure::Bronze);
        pick(chest);
        // The count runs on over all chests, so 40000 caps the whole test. If the cap is reached
        // the chest is still held, and the assertion below ends the test instead of looping
        // forever.
        while (fHeld(chest) && cTap < 40000) {
            tapChest();
            ++cTap;
            // Runs in the same pass as the last tap, because the chest is no longer held once it
            // opens and the loop then ends. Passing the fade closes this menu before the next
            // chest is picked.
            if (const auto* treasureView = view(); treasureView && treasureView->fOpening()) hud.world.advance(SpriteClickTreasure::secondsFade + 0.1);
        }
        ASSERT_FALSE(fHeld(chest));
    }
    // Ninety locks over the taps used: 11,250 taps give 0.008. The tolerance of 0.003 accepts
    // roughly 8,200 to 18,000 taps.
    const double rate = 3.0 * cChest / cTap;
    EXPECT_NEAR(rate, Ktreasure::Bronze.getPercentBreakLock(), 0.003) << cTap << " taps";
}

TEST_F(SpriteClickTreasureTest, TapsWhileThePictureWithOneLockFewerLoadsAreMisses) {
    Treasure& chest = give(ktreasureSure());
    // Must be set before the menu opens, so that the list's pictures wait too. The first release
    // serves the list and the second serves the picture the view asks for; pictures requested
    // later wait again.
    holdChests = true;
    open();
    releaseChests();
    pick(chest);
    EXPECT_TRUE(shown().fLoading());
    releaseChests();
    EXPECT_FALSE(shown().fLoading());

    tapChest();
    // The lock count drops at once, while the picture for two locks is still on its way.
    EXPECT_EQ(chest.getcLockCurrent(), 2);
    EXPECT_TRUE(shown().fLoading());
    tapChest();
    tapChest();
    EXPECT_EQ(chest.getcLockCurrent(), 2) << "no lock breaks while the next picture loads";
    EXPECT_EQ(cMiss(), 2);
    releaseChests();
    EXPECT_EQ(chestShown(), "chest0_2");
    tapChest();
    EXPECT_EQ(chest.getcLockCurrent(), 1);
}

// The chest never breaks by tapping, so only the stone can have opened it.
TEST_F(SpriteClickTreasureTest, ATreasureStoneDroppedOnTheChestOpensItAtOnceForOneStone) {
    Player::inst().addStone(KstoneOther::Treasure, 2, false, false);
    Treasure& chest = give(ktreasureNever());
    const double cOpenedBefore = Player::inst().cTreasureOpened();
    pick(chest);
    auto& stone = *shown().spriteStone();
    ASSERT_TRUE(stone.visible());
    EXPECT_EQ(stone.countText(), "2");

    dragStone(stone, {10, 10});
    EXPECT_FALSE(shown().fOpening()) << "a stone let go beside the chest does nothing";
    EXPECT_EQ(treasureStones(), 2);

    dragStone(stone, middleOf(*shown().spriteTreasure()));
    EXPECT_TRUE(shown().fOpening());
    EXPECT_EQ(treasureStones(), 1);
    EXPECT_EQ(stone.countText(), "1");
    EXPECT_EQ(Player::inst().cTreasureOpened(), cOpenedBefore + 1);
    EXPECT_FALSE(shown().buttonBack()->touchable()) << "a paid opening cannot be walked away from";
    // The opening is already running, so this drop must not take the last stone: the count stays
    // at 1.
    dragStone(stone, middleOf(*shown().spriteTreasure()));
    EXPECT_EQ(treasureStones(), 1) << "a second drop is ignored";

    hud.world.advance(SpriteClickTreasure::secondsFade + 0.1);
    EXPECT_FALSE(fHeld(chest));
    EXPECT_FALSE(fMenuShown());
    EXPECT_EQ(Player::inst().cTreasureOpened(), cOpenedBefore + 1);
}

TEST_F(SpriteClickTreasureTest, WithoutTreasureStonesThereIsNoStoneToDrag) {
    Treasure& chest = give(ktreasureNever());
    pick(chest);
    // With a count of zero the stone is both hidden and closed to touch, so no drag can start.
    EXPECT_FALSE(shown().spriteStone()->visible());
    EXPECT_FALSE(shown().spriteStone()->touchable());
}

TEST_F(SpriteClickTreasureTest, BackKeepsTheLocksLeftAndTheRowShowsThem) {
    Treasure& chest = give(ktreasureSure());
    give(ktreasureNever());
    pick(chest);
    tapChest();
    press(*shown().buttonBack());
    hud.world.advance(0.1);
    EXPECT_EQ(view(), nullptr);
    ListTreasure& list = *menu->listTreasure();
    EXPECT_TRUE(list.parent() && list.stage()) << "the chest list shows again";
    list.validate();
    // The chest was given first, so its row is the first one in view.
    auto* row = dynamic_cast<ItemRendererListTreasure*>(list.rowsInView().at(0).get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->treasure(), &chest);
    EXPECT_EQ(row->labelLocks()->text(), "Locks: 2 / 3");
    ASSERT_NE(row->dobIcon(), nullptr);
    EXPECT_EQ(row->dobIcon()->name(), "chest0_2");
}

TEST_F(SpriteClickTreasureTest, BackDuringTheFadeStillEndsInTheRevealAndTheRowIsGone) {
    // Given with a single lock, so one tap is enough to start the opening.
    Treasure& chest = give(ktreasureSure(), 1);
    give(ktreasureNever());
    pick(chest);
    tapChest();
    ASSERT_TRUE(shown().fOpening());
    // An opening won by taps leaves the back button usable, unlike one paid for with a stone.
    ASSERT_TRUE(shown().buttonBack()->touchable());
    press(*shown().buttonBack());
    hud.world.advance(0.1);
    EXPECT_EQ(menu->listTreasure()->listcollection()->length(), 1u) << "the opened chest has left the list";
    // The fade goes on after the view is left, and its end still closes the menu.
    hud.world.advance(SpriteClickTreasure::secondsFade);
    EXPECT_FALSE(fHeld(chest));
    EXPECT_FALSE(fMenuShown());
}

TEST_F(SpriteClickTreasureTest, ReopeningAfterLeavingFromTheViewShowsTheListWithTheLocksKept) {
    Treasure& chest = give(ktreasureSure());
    pick(chest);
    tapChest();
    // Closes the whole menu while the chest view is up, without going back first. This must also
    // stop the auto clicker and must not bring the view back on the next opening.
    menu->close();
    EXPECT_FALSE(AutoClicker::fActivated());
    open();
    EXPECT_EQ(view(), nullptr);
    ListTreasure& list = *menu->listTreasure();
    ASSERT_EQ(list.listcollection()->length(), 1u);
    list.validate();
    auto* row = dynamic_cast<ItemRendererListTreasure*>(list.rowsInView().at(0).get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labelLocks()->text(), "Locks: 2 / 3");
}

TEST_F(SpriteClickTreasureTest, TheAutoClickerTapsTheChestUntilTheViewIsLeft) {
    AutoClicker::init(1);
    int cSceneClicks = 0;
    // Stands in for the scene, which should receive automatic clicks only while no chest view
    // takes them.
    AutoClicker::addListener([&](bool) { ++cSceneClicks; });
    Treasure& chest = give(ktreasureSure());
    pick(chest);
    EXPECT_TRUE(AutoClicker::fActivated());
    // The delay is in milliseconds and the clock advances in seconds, so this is exactly one
    // click: three locks become two.
    AutoClicker::advanceTime(AutoClicker::delay() / 1000);
    EXPECT_EQ(chest.getcLockCurrent(), 2);
    EXPECT_EQ(cSceneClicks, 0);

    press(*shown().buttonBack());
    EXPECT_FALSE(AutoClicker::fActivated());
    // Leaving the view switched the clicker off, so it has to be activated again before the next
    // click can show who receives it.
    AutoClicker::activate();
    AutoClicker::advanceTime(AutoClicker::delay() / 1000);
    EXPECT_EQ(cSceneClicks, 1) << "the clicks go back to the scene";
    EXPECT_EQ(chest.getcLockCurrent(), 2);
}

}  // namespace
