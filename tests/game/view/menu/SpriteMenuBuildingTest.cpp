/*
 * Drives the building menu the way a player reaches it, through the HUD's bottom bar or a link to
 * one kind, and checks which content hangs under the menu's main sprite. The fixture puts the HUD
 * on the stage, and the tests then switch between the category list and the page of a single kind.
 * Tab positions and expected rows are computed from the same category tables the menu is compared
 * with, so changed game data does not break them. The back screen is shared between tests and is
 * therefore reset on both sides of each one.
 */
#include "view/menu/SpriteMenuBuilding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BuildListWorld.h"
#include "data/building/Kbuildcat.h"
#include "platform/ui/TabBar.h"
#include "view/SpriteUI.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/menu/SpriteBuildingData.h"
#include "view/menu/SpriteMenuBuildingSingle.h"
#include "view/menu/SpriteMenuResources.h"

namespace {

class SpriteMenuBuildingTest : public BuildListTest {
protected:
    void SetUp() override {
        BuildListTest::SetUp();
        SpriteScreenBack::inst()->reset();
        stage().addChild(hud.hud);
    }
    void TearDown() override {
        // Menus are closed while the HUD and its world still exist; the base teardown comes last.
        hud.hud->closeMenus();
        SpriteScreenBack::inst()->reset();
        BuildListTest::TearDown();
    }
    // The cast is unchecked, so it relies on the Build click having just made the building menu
    // the HUD's bottom menu.
    SpriteMenuBuilding& open() {
        hud.hud->onButtonBottomClick(Koptionbottom::Build);
        return static_cast<SpriteMenuBuilding&>(*hud.hud->spriteMenuBottom());
    }
    // Content counts as shown only as a direct child of the main sprite. A page that exists but is
    // detached, or a null one, gives false.
    static bool fShows(const SpriteMenuBuilding& menu, const plat::DisplayObject* content) {
        return content && content->parent() == menu.spriteMain().get();
    }
    // The first kind of a category's page.
    static Kbuildable& firstOf(const Kbuildcat& kbuildcat) {
        // The category must hold at least one kind, because front() is taken from the sorted list
        // without a check.
        return *ListKbuildableCat::rgkbuildableSorted(kbuildcat, 0).front();
    }
    // The position in the menu's category order doubles as the tab index. A category missing from
    // that order yields the size, one past the last tab.
    static int indexOf(const Kbuildcat& kbuildcat) {
        const auto& rg = Kbuildcat::rgMenuBuild();
        return static_cast<int>(std::find(rg.begin(), rg.end(), &kbuildcat) - rg.begin());
    }
};

TEST_F(SpriteMenuBuildingTest, TabsListTheirCategoryAndAChosenKindOpensItsPageWithTheResources) {
    SpriteMenuBuilding& menu = open();
    ASSERT_TRUE(menu.tabbar());
    EXPECT_EQ(menu.tabbar()->tabCount(), Kbuildcat::rgMenuBuild().size());
    const auto& list = menu.listKbuildableCat();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->kbuildcat(), Kbuildcat::rgMenuBuild().front());
    EXPECT_TRUE(fShows(menu, list.get()));

    menu.tabbar()->setSelectedIndex(indexOf(Kbuildcat::Guilds));
    EXPECT_EQ(list->kbuildcat(), &Kbuildcat::Guilds);
    EXPECT_EQ(list->rgkbuildable(), ListKbuildableCat::rgkbuildableSorted(Kbuildcat::Guilds, 0));

    // The Guilds tab is selected at this point, so the link has to move the tab as well as swap
    // the list for the page.
    menu.linkToBuild(&firstOf(Kbuildcat::Basic), 2);
    EXPECT_EQ(menu.tabbar()->selectedIndex(), indexOf(Kbuildcat::Basic));
    const auto& data = menu.spriteBuildingData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(fShows(menu, data.get()));
    EXPECT_FALSE(fShows(menu, list.get()));
    EXPECT_EQ(data->kbuildable(), &firstOf(Kbuildcat::Basic));
    EXPECT_EQ(data->level(), 2);
    ASSERT_TRUE(hud.hud->spriteMenuTop());
    EXPECT_EQ(hud.hud->spriteMenuTop()->parent(), hud.hud.get()) << "the resources menu opens above it";
}

TEST_F(SpriteMenuBuildingTest, LinkToBuildSelectsTheKindsTabAndReopeningShowsTheListAgain) {
    Kbuildable& guild = firstOf(Kbuildcat::Guilds);
    hud.hud->linkToMenuBuilding(&guild, 1);
    auto& menu = static_cast<SpriteMenuBuilding&>(*hud.hud->spriteMenuBottom());
    EXPECT_EQ(menu.tabbar()->selectedIndex(), indexOf(Kbuildcat::Guilds));
    EXPECT_EQ(menu.listKbuildableCat()->kbuildcat(), &Kbuildcat::Guilds) << "its list was shown first";
    EXPECT_EQ(menu.spriteBuildingData()->kbuildable(), &guild);
    EXPECT_EQ(menu.spriteBuildingData()->level(), 1);

    hud.hud->closeMenus();
    SpriteMenuBuilding& again = open();
    // Comparing addresses shows that the HUD reuses one menu object, which is why state such as
    // the chosen tab can outlive a closing.
    EXPECT_EQ(&again, &menu);
    EXPECT_TRUE(fShows(menu, menu.listKbuildableCat().get()));
    EXPECT_FALSE(fShows(menu, menu.spriteBuildingData().get()));
    EXPECT_EQ(menu.tabbar()->selectedIndex(), indexOf(Kbuildcat::Guilds)) << "the tab stays";
}

TEST_F(SpriteMenuBuildingTest, AtTheRefiningTabStepReopeningPointsAtTheTabAndKeepsThePage) {
    SpriteMenuBuilding& menu = open();
    menu.linkToBuild(&firstOf(Kbuildcat::Basic));
    hud.hud->closeMenus();
    // The tutorial is switched on only between the two openings, so the arrow checked below comes
    // from the reopening.
    Tutorial::fEnabled = true;
    Tutorial::setTutStep(TutStep::RefineryTab);
    open();
    ASSERT_TRUE(TutorialArrow::shown());
    EXPECT_EQ(TutorialArrow::shown()->tutstep, TutStep::RefineryTab);
    EXPECT_EQ(TutorialArrow::shown()->dob.lock(), menu.tabbar()->tab(indexOf(Kbuildcat::Refining)));
    EXPECT_EQ(TutorialArrow::shown()->stDirection, "top");
    EXPECT_TRUE(fShows(menu, menu.spriteBuildingData().get())) << "the content stays as it was";
}

TEST_F(SpriteMenuBuildingTest, TheSingleKindMenuShowsThatKindsPageWithoutTabs) {
    // Built by hand instead of through the HUD, so nothing else has had a reason to open the
    // resources menu.
    auto menu = std::make_shared<SpriteMenuBuildingSingle>(*Kbuilding::FarmBasic, assetman, hud.context);
    stage().addChild(menu);
    ASSERT_TRUE(menu->spriteBuildingData());
    EXPECT_EQ(menu->spriteBuildingData()->kbuildable(), Kbuilding::FarmBasic);
    EXPECT_EQ(menu->spriteBuildingData()->level(), 0);
    EXPECT_FALSE(menu->tabbar());
    EXPECT_EQ(hud.hud->spriteMenuTop(), nullptr) << "its owner opens the resources menu";
}

}  // namespace

// From new game plus 1 the level selector stands above the rows, below the tabs: every point of a
// tab that takes a tap without the selector takes it with the selector shown too.
TEST_F(SpriteMenuBuildingTest, WithTheLevelSelectorShownEveryTabTakesTapsOverItsWholeFace) {
    struct Point {
        std::size_t tab;
        plat::Point at;
    };
    // Declared outside the loop because the first pass fills it and the second reads it; the order
    // 0, then 1 matters.
    std::vector<Point> points;
    for (const int iNewGamePlus : {0, 1}) {
        SCOPED_TRACE(iNewGamePlus);
        reachNewGamePlus(iNewGamePlus);
        SpriteMenuBuilding& menu = open();
        hud.world.advance(0.05);
        ASSERT_TRUE(menu.tabbar());
        EXPECT_EQ(menu.listKbuildableCat()->spriteSelector()->parent() != nullptr, iNewGamePlus > 0);
        // A hit usually lands on something inside the tab, so the test asks for an ancestor and
        // not for the tab itself. Hitting nothing counts as not taken.
        auto fTakes = [&](const Point& p) {
            const plat::DisplayObject* hit = stage().hitTest(p.at);
            return hit && menu.tabbar()->tab(p.tab)->isAncestorOf(hit);
        };
        if (iNewGamePlus == 0) {
            for (std::size_t i = 0; i < menu.tabbar()->tabCount(); ++i) {
                const plat::Rect b = menu.tabbar()->tab(i)->getBounds(nullptr);
                // Samples 3 by 4 points as fractions of the tab's bounds: a tab at x 100 with
                // width 50 is probed at x 110, 125 and 140. Points that miss even without the
                // selector are left out of the comparison.
                for (const double fx : {0.2, 0.5, 0.8})
                    for (const double fy : {0.05, 0.3, 0.6, 0.9})
                        if (Point p{i, {b.x + fx * b.width, b.y + fy * b.height}}; fTakes(p)) points.push_back(p);
            }
            // Twelve equals the full grid of one tab. Without this floor an empty list would let
            // the second pass succeed without checking anything.
            ASSERT_GE(points.size(), 12u) << "the tabs take taps";
        } else {
            for (const Point& p : points)
                EXPECT_TRUE(fTakes(p)) << "tab " << p.tab << " at " << p.at.x << ", " << p.at.y;
        }
        hud.hud->closeMenus();
    }
}
