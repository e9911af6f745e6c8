/*
 * Tests the ship menu, whose grid shows ship kinds in rows, with one slot for each ship the player
 * may own of a kind. Picking a slot hides the grid and shows a panel for that ship or free place;
 * Back or a new opening brings the grid back. The menu, its grid and the panel are made once and
 * reused, so most checks are about what gets refreshed or cleared between openings. Ships, limits
 * and locks are set up before opening, because that is when the grid reads them.
 */
#include "view/menu/SpriteMenuShip2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShipMenuFixture.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ToggleGroup.h"
#include "view/TutorialArrow.h"
#include "view/menu/ListShip.h"
#include "view/menu/ListShip2.h"
#include "view/menu/SpriteBuildingDescription.h"
#include "view/menu/SpriteShipDataSingle.h"
#include "view/menu/SpriteShipMenuSmall.h"

namespace {

class SpriteMenuShip2Test : public ShipMenuTest {
protected:
    void TearDown() override {
        if (menu) menu->removeFromParent(true);
        menu.reset();
        TutorialArrow::resetForTests();
        ShipMenuTest::TearDown();
    }
    // The menu is built on the first call and put back on the stage by later ones. It is the same
    // list each time, so a reference from an earlier call remains usable after reopening.
    ListShip2& open() {
        if (!menu) menu = std::make_shared<SpriteMenuShip2>(assetman, hud.context);
        hud.world.stage().addChild(menu);
        return *menu->listShips();
    }
    // Takes the menu off the stage but keeps it alive for the next open(); only TearDown gives it
    // up.
    void closeMenu() { menu->removeFromParent(false); }
    // The row of the grid showing the kind; rows are drawn by scrolling them into view.
    ItemRendererShipRow& rowOf(ListShip2& list, const Kship& kship) {
        // Searches the data first, since a row that is out of view may have no renderer yet.
        // Looking up a row scrolls the grid to it, so a test that checks the scroll position must
        // do so before calling this.
        const auto& items = list.listcollection()->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& item = static_cast<const ItemShipRow&>(*items[i]);
            if (std::find(item.rgkship.begin(), item.rgkship.end(), &kship) == item.rgkship.end()) continue;
            list.scrollToDisplayIndex(i, 0);
            list.validate();
            for (const auto& shown : list.rowsInView())
                if (shown->index() == static_cast<int>(i)) return static_cast<ItemRendererShipRow&>(*shown);
        }
        throw std::logic_error("no row shows " + kship.getName());
    }
    SpriteShipMenuSmall& slotOf(ListShip2& list, const Kship& kship, std::size_t i) {
        // at() throws if the kind has fewer slots than asked for, so a missing slot fails the test
        // instead of reading past the end.
        return *rowOf(list, kship).slots(kship).at(i);
    }
    void pick(SpriteShipMenuSmall& slot) { tapOn(*slot.radio(), 0.1); }

    std::shared_ptr<SpriteMenuShip2> menu;
};

TEST_F(SpriteMenuShip2Test, TheGridHoldsTheFirstKindAloneThenPairsAndALastKindOfItsOwn) {
    ListShip2& list = open();
    std::vector<std::vector<std::string>> rows;
    for (const auto& item : list.listcollection()->items()) {
        rows.emplace_back();
        for (const Kship* kship : static_cast<const ItemShipRow&>(*item).rgkship) rows.back().push_back(kship->getName());
    }
    // Seven kinds fill four rows: the first alone, then three pairs.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"Knarr"}, {"Galley", "Clipper"}, {"Carrack", "Steamship"}, {"Airship", "Battleship"}}));
    EXPECT_EQ(rowOf(list, *Kship::Knarr).slots(*Kship::Knarr).size(), 2u);
    ASSERT_NE(menu->tabbar(), nullptr);
    EXPECT_EQ(menu->tabbar()->tabCount(), 1);
    EXPECT_EQ(list.verticalScrollPolicy(), plat::ScrollPolicy::On);
}

TEST_F(SpriteMenuShip2Test, SlotsFollowThePlayersShipsAndTitlesHideLockedKinds) {
    // One ship for a kind with two places: the first slot gets the ship and the second stays free.
    Ship& first = makeShip(*Kship::Knarr, State::Exploring);
    // Two separate reasons to conceal a name are covered, a hidden kind and a locked blueprint.
    // Clipper shares its row with the locked Galley and must keep its title, so the decision is
    // made per kind and not per row.
    Kship::Battleship->setHidden(true);
    Kship::Galley->getBuildPhaseAt(0)->setBlueprintLockedNow(true);
    ListShip2& list = open();
    EXPECT_EQ(slotOf(list, *Kship::Knarr, 0).ship(), &first);
    EXPECT_EQ(slotOf(list, *Kship::Knarr, 1).ship(), nullptr);
    EXPECT_NE(slotOf(list, *Kship::Knarr, 0).fillbar(), nullptr);
    EXPECT_EQ(text(rowOf(list, *Kship::Knarr).label(*Kship::Knarr)), Kship::Knarr->nameDisplay());
    EXPECT_EQ(text(rowOf(list, *Kship::Galley).label(*Kship::Galley)), "????");
    EXPECT_EQ(text(rowOf(list, *Kship::Clipper).label(*Kship::Clipper)), Kship::Clipper->nameDisplay());
    EXPECT_EQ(text(rowOf(list, *Kship::Battleship).label(*Kship::Battleship)), "????");

    closeMenu();
    // The changes are made while the menu is off the stage, so they can only show if opening it
    // refreshes both slots and titles.
    Ship& second = makeShip(*Kship::Knarr, State::Resting);
    Kship::Clipper->maxCanBuild = 2;
    Kship::Galley->getBuildPhaseAt(0)->setBlueprintLockedNow(false);
    open();
    EXPECT_EQ(slotOf(list, *Kship::Knarr, 1).ship(), &second) << "the next opening shows the new ship";
    EXPECT_EQ(rowOf(list, *Kship::Clipper).slots(*Kship::Clipper).size(), 2u) << "a raised limit adds a slot";
    EXPECT_EQ(text(rowOf(list, *Kship::Galley).label(*Kship::Galley)), Kship::Galley->nameDisplay());
}

TEST_F(SpriteMenuShip2Test, APickedSlotOpensItsShipsPanelAndBothWaysBackShowTheGrid) {
    Ship& ship = makeShip(*Kship::Knarr, State::Resting);
    ListShip2& list = open();
    pick(slotOf(list, *Kship::Knarr, 0));
    // Held as a shared pointer so that the later comparison can show the second pick reusing this
    // very panel.
    auto panel = list.spriteMenu();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(list.visible());
    EXPECT_EQ(panel->ship(), &ship);
    ASSERT_NE(panel->description(), nullptr) << "shown without a tap";
    EXPECT_TRUE(panel->description()->visible());

    panel->buttonBack()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_TRUE(list.visible());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(list.toggleGroup()->selectedItem(), nullptr) << "nothing stays picked";
    EXPECT_TRUE(menu->isOnStage()) << "Back does not close the menu";

    // No Clipper has been built, so the panel must switch to the new kind and also drop the Knarr
    // it showed before.
    pick(slotOf(list, *Kship::Clipper, 0));
    EXPECT_EQ(list.spriteMenu(), panel) << "made once";
    EXPECT_EQ(&panel->kship(), Kship::Clipper);
    EXPECT_EQ(panel->ship(), nullptr) << "a free place";
    EXPECT_EQ(panel->listShip()->listcollection()->length(), 1u);
    EXPECT_TRUE(panel->visible());
}

TEST_F(SpriteMenuShip2Test, ReopeningAfterLeavingOnAPanelShowsTheGridAtTheTopWithNothingPicked) {
    ListShip2& list = open();
    // Airship sits in the last row, so finding its slot scrolls the grid down. That gives the
    // reset to the top something to undo.
    pick(slotOf(list, *Kship::Airship, 0));
    ASSERT_NE(list.spriteMenu(), nullptr);
    ASSERT_TRUE(list.spriteMenu()->visible());
    // Leaves without pressing Back, so the panel is still the visible part when the menu goes.
    closeMenu();
    open();
    EXPECT_TRUE(list.visible());
    EXPECT_FALSE(list.spriteMenu()->visible());
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
    EXPECT_EQ(list.toggleGroup()->selectedItem(), nullptr);
    // The group's selection and each radio button's own state are separate, so the buttons of the
    // drawn rows are checked as well.
    for (const auto& shown : list.rowsInView())
        for (const Kship* kship : static_cast<ItemRendererShipRow&>(*shown).rgkship())
            for (const auto& slot : static_cast<ItemRendererShipRow&>(*shown).slots(*kship))
                EXPECT_FALSE(slot->radio()->isSelected());
}

TEST_F(SpriteMenuShip2Test, AFreshUnlockScrollsTheGridToItsRow) {
    Kship& kind = *Kship::Clipper;
    // Marks the unlock as not yet seen. This has to happen before opening for the grid to have
    // something to point out.
    kind.getBuildPhaseAt(0)->fBuildingUnlockedSeen = false;
    ListShip2& list = open();
    ASSERT_DOUBLE_EQ(list.verticalScrollPosition(), 0);
    // Without room to scroll, the movement expected below could not take place.
    ASSERT_GT(list.maxVerticalScrollPosition(), 0);
    // The position is still 0 right after opening; the scrolling happens as time passes.
    hud.world.advance(2);
    EXPECT_GT(list.verticalScrollPosition(), 0) << "the kind's row came up";
    EXPECT_TRUE(kind.getBuildPhaseAt(0)->fBuildingUnlockedSeen);
}

TEST_F(SpriteMenuShip2Test, TheTutorialPointsAtTheFirstKnarrSlotOnly) {
    Tutorial::fEnabled = true;
    Tutorial::setTutStep(TutStep::KnarrClick);
    ListShip2& list = open();
    ASSERT_TRUE(TutorialArrow::shown());
    // The arrow holds its target weakly, so it is locked for the comparison. Looking up the Knarr
    // slot scrolls to the top row, where the grid already stands.
    EXPECT_EQ(TutorialArrow::shown()->dob.lock().get(), &slotOf(list, *Kship::Knarr, 0));
    EXPECT_EQ(TutorialArrow::shown()->tutstep, TutStep::KnarrClick);
}

}  // namespace
