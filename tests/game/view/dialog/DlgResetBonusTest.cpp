/*
 * Exercises the dialog that offers three reset bonuses: which tiles a seed produces, how they are
 * laid out, and what Choose does to the player. The offer follows from Player's seedResetBonus,
 * which must be set before the dialog is constructed. Choose spends one pending bonus, applies the
 * picked one and stores a new seed from the server time, which the fixture fixes so that the seed
 * can be predicted.
 */
#include "view/dialog/DlgResetBonus.h"

#include <gtest/gtest.h>

#include <memory>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "TapTile.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBStone.h"
#include "data/daily/LevelBonus.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/DlgAttrBCollect.h"

namespace {

constexpr double kNow = 1'709'640'000'000.0;

class DlgResetBonusTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        TimeHelper::setDateServer(kNow);
    }
    void TearDown() override {
        closeOpenDialogs();
        Player::inst().cResetBonus = 0;
        Player::inst().seedResetBonus = 0;
        Player::inst().rglevelbonus.clear();
        TimeHelper::resetForTests();
        WidgetTest::TearDown();
    }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // Looks through all open popups rather than only the front one, so the order in which the
    // dialogs stack doesn't matter.
    static bool fCollectShown() {
        auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (std::dynamic_pointer_cast<DlgAttrBCollect>(root.getChildAt(i))) return true;
        return false;
    }
};

}  // namespace

TEST_F(DlgResetBonusTest, ChooseSpendsOneBonusAndAppliesThePickBeforeOk) {
    Player& player = Player::inst();
    player.cResetBonus = 2;
    // A seed whose offer holds the three bonus levels, whose effect is plain to count.
    std::shared_ptr<DlgResetBonus> dlg;
    std::size_t iLevelUp = 0;
    // Tries seeds from 1 until an offer contains the level-up bonus and keeps that dialog with the
    // tile's index. The candidates are only built, not shown, and the player's seed stays at the
    // matching value when the loop ends.
    for (double seed = 1; !dlg && seed < 100; ++seed) {
        player.seedResetBonus = seed;
        auto candidate = std::make_shared<DlgResetBonus>();
        for (std::size_t i = 0; i < candidate->rgattrb().size(); ++i)
            if (dynamic_cast<AttrBLevelUp*>(candidate->rgattrb()[i].get())) {
                dlg = candidate;
                iLevelUp = i;
            }
    }
    ASSERT_TRUE(dlg);
    dlg->showModal();
    const auto& tiles = dlg->choicetiles().tiles();
    ASSERT_EQ(tiles.size(), 3u);
    tapTile(hud.world, *tiles[iLevelUp]);
    // Exactly the tapped tile may be selected, so the tile selected before must have lost its
    // mark.
    for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->radio()->isSelected(), i == iLevelUp);
    press(*dlg->buttonChoose());
    EXPECT_EQ(player.cResetBonus, 1);
    // Within 1000 of the fixed time instead of equal to it, as the clock may run on a little
    // during the test.
    EXPECT_NEAR(player.seedResetBonus, kNow, 1e3) << "the next bonus offers tiles of the time of this choice";
    EXPECT_EQ(player.rglevelbonus.size(), 3u) << "applied at once, before the collect screen's OK";
    EXPECT_TRUE(fCollectShown());
    EXPECT_FALSE(dlg->fShowingModal());
}

TEST_F(DlgResetBonusTest, WithNoBonusPendingChooseChangesNothing) {
    // An arbitrary seed that would be overwritten if Choose went through with a count of zero.
    Player::inst().seedResetBonus = 42;
    auto dlg = DlgResetBonus::show();
    press(*dlg->buttonChoose());
    EXPECT_TRUE(dlg->fShowingModal());
    EXPECT_FALSE(fCollectShown());
    EXPECT_DOUBLE_EQ(Player::inst().seedResetBonus, 42);
}

TEST_F(DlgResetBonusTest, OneRowOfThreeStartingOnTheFirstWithOnlyTheStonePictured) {
    Player& player = Player::inst();
    player.cResetBonus = 1;
    // Enough seeds that the stone tile turns up in some offers and not in others.
    int cWithStone = 0;
    for (double seed = 1; seed <= 12; ++seed) {
        player.seedResetBonus = seed;
        auto dlg = DlgResetBonus::show();
        const auto& tiles = dlg->choicetiles().tiles();
        ASSERT_EQ(tiles.size(), 3u) << "seed " << seed;
        EXPECT_TRUE(tiles[0]->radio()->isSelected()) << "seed " << seed;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_NEAR(tiles[i]->getBounds(nullptr).y, tiles[0]->getBounds(nullptr).y, 1e-6) << "one line";
            const bool fStone = dynamic_cast<AttrBStone*>(dlg->rgattrb()[i].get()) != nullptr;
            // Adds 1 for a stone tile and 0 for another.
            cWithStone += fStone;
            // A caption without a picture sits in the upper part of its tile: on a tile 100 high,
            // a label at y below 30 counts as standing alone.
            const bool fCaptionAlone = tiles[i]->label()->y() < 0.3 * tiles[i]->dyTile();
            EXPECT_EQ(fCaptionAlone, !fStone) << dlg->rgattrb()[i]->getStDescriptor();
        }
        // Closed before the next seed, so the offers don't pile up on the popup root.
        dlg->close();
    }
    // A total from 1 to 11 over twelve offers proves that at least one offer had a stone and at
    // least one had none, so both layouts were really tested.
    EXPECT_GT(cWithStone, 0);
    EXPECT_LT(cWithStone, 12);
}
