/*
 * Checks a mine's info panel by changing the mine and reading the panel back. Each test makes its
 * own Mine and hands it to show, which puts a panel for it on the fixture's stage. Harvests and
 * kind switches go into the mine and never into the panel, so new texts and bar values must have
 * reached the panel through its own listening.
 */
#include "view/jobinfo/SpriteJobInfoMine.h"

#include <gtest/gtest.h>

#include <memory>

#include "view/WidgetWorld.h"
#include "PanelTokens.h"
#include "data/Kresource.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "platform/display/TextField.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"

namespace {

class SpriteJobInfoMineTest : public WidgetTest {
protected:
    void TearDown() override {
        // Null if a test never called show; otherwise the panel leaves the stage before the base
        // fixture takes its world down.
        if (panel) panel->removeFromParent(true);
        WidgetTest::TearDown();
    }
    SpriteJobInfoMine& show(Mine& mine) {
        panel = std::make_shared<SpriteJobInfoMine>(hud.context, mine, 900);
        stage().addChild(panel);
        return *panel;
    }
    std::shared_ptr<SpriteJobInfoMine> panel;
};

}  // namespace

TEST_F(SpriteJobInfoMineTest, TheMineShowsItsKindWhatIsLeftAndThePlayersStockAndFollowsHarvests) {
    Kresource::Stone.setValue(40);
    Mine mine(Kmine::Normal, 150, true);
    SpriteJobInfoMine& shown = show(mine);
    EXPECT_EQ(shown.labelName()->text(), Kmine::Normal.nameDisplay());
    EXPECT_EQ(shown.labelValue()->text(), "150");
    EXPECT_DOUBLE_EQ(shown.bar()->valueMax(), 150);
    EXPECT_DOUBLE_EQ(shown.bar()->valueCurrent(), 150);
    EXPECT_EQ(shown.bar()->color(), Kresource::Stone.getColor());
    EXPECT_EQ(tokenOf(*shown.labelResource()), (std::pair<std::string, std::string>("Stone", "40")));
    EXPECT_LT(shown.labelName()->y(), shown.labelValue()->y());
    EXPECT_LT(shown.labelValue()->y(), shown.bar()->y());

    mine.harvest(30);
    EXPECT_EQ(shown.labelValue()->text(), "120");
    EXPECT_DOUBLE_EQ(shown.bar()->valueCurrent(), 120);
    // The harvest credits the player: 40 + 30 = 70.
    EXPECT_EQ(tokenOf(*shown.labelResource()).second, "70") << "the stock follows";
}

TEST_F(SpriteJobInfoMineTest, ASwitchedKindChangesNameColourAndResourceButNotTheCount) {
    Kresource::Gold.setValue(9);
    Mine mine(Kmine::Normal, 150, true);
    SpriteJobInfoMine& shown = show(mine);
    mine.harvest(50);
    // This shared pointer keeps the old label alive, so its disposal can still be asked about once
    // the panel has replaced it.
    const auto labelBefore = shown.labelResource();
    mine.switchKmine(Kmine::GoldMine);
    EXPECT_EQ(shown.labelName()->text(), Kmine::GoldMine.nameDisplay());
    hud.world.advance(1.5);
    EXPECT_EQ(shown.bar()->color(), Kresource::Gold.getColor()) << "after its one-second glide";
    EXPECT_NE(shown.labelResource(), labelBefore);
    EXPECT_TRUE(labelBefore->isDisposed());
    EXPECT_EQ(tokenOf(*shown.labelResource()), (std::pair<std::string, std::string>("Gold", "9")));
    // The 50 harvested before the switch stay harvested: 150 - 50 = 100, against a maximum still
    // at 150.
    EXPECT_EQ(shown.labelValue()->text(), "100");
    EXPECT_DOUBLE_EQ(shown.bar()->valueMax(), 150);
    EXPECT_DOUBLE_EQ(shown.bar()->valueCurrent(), 100);
}

TEST_F(SpriteJobInfoMineTest, ARemovedPanelNoLongerFollowsTheMine) {
    Mine mine(Kmine::Normal, 150, true);
    // Counted before the panel exists, so listeners the mine has for other reasons do not disturb
    // the comparison at the end.
    const std::size_t cChange = mine.events().listenerCount("change"), cKind = mine.events().listenerCount("kmine_change");
    SpriteJobInfoMine& shown = show(mine);
    // The fixture still owns the panel, so its labels can be read off the stage.
    panel->removeFromParent();
    mine.harvest(30);
    mine.switchKmine(Kmine::GoldMine);
    EXPECT_EQ(shown.labelValue()->text(), "150");
    EXPECT_DOUBLE_EQ(shown.bar()->valueCurrent(), 150);
    EXPECT_EQ(shown.labelName()->text(), Kmine::Normal.nameDisplay());
    EXPECT_EQ(mine.events().listenerCount("change"), cChange);
    EXPECT_EQ(mine.events().listenerCount("kmine_change"), cKind);
}
