/*
 * Opens and closes the HUD's menus through bar options, buttons and links, and checks which menu
 * stands where and whether the scene is paused. A menu stays with the HUD after it closes, so the
 * tests hold on to pointers and compare them to tell a reused menu from a new one. The paused
 * state is read from two shared singletons, the scene layer and the player, and the fixture resets
 * the layer around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/PlayerFixture.h"
#include "HudWorld.h"
#include "assets/AssetHost.h"
#include "data/Player.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/treasure/MapTreasure.h"
#include "view/helpers/StageHelper.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/menu/ListBuy.h"
#include "view/menu/ListStones.h"
#include "view/menu/SpriteBuildingData.h"
#include "view/menu/SpriteMenuBuilding.h"
#include "view/menu/SpriteMenuCities.h"
#include "view/menu/SpriteMenuResources.h"
#include "view/menu/SpriteMenuStones.h"
#include "view/menu/SpriteMenuTreasure.h"

namespace {

// A menu that counts its showings.
class CountingMenu : public SpriteMenuBackground {
public:
    CountingMenu(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
        : SpriteMenuBackground(assetman, context) {
        ++cBuilt;
    }
    // Only counts; the base version is not called.
    void reinit() override { ++cReinit; }
    // Static because the HUD builds the menu from its class and the test never holds the object.
    // SetUp sets both back to zero.
    static inline int cBuilt = 0, cReinit = 0;
};

class MenuHostTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Pictures the menus ask for (the resource icons) load through the frame loop, as in the game.
        AssetHost::setJuggler(&hud.world.engine->juggler());
        SpriteScreenBack::inst()->reset();
        hud.world.stage().addChild(hud.hud);
        CountingMenu::cBuilt = CountingMenu::cReinit = 0;
        // Gives the player a power stone, so that there is a countdown to pause.
        Player::inst().setKstonePower(KstonePower::RarePower);
    }
    void TearDown() override {
        // Menus close first, while the layer and the juggler they may use are still in place. The
        // city callback is static and would otherwise reach the next test, and the juggler is let
        // go before its engine is destroyed with the fixture.
        hud.hud->closeMenus();
        SpriteMenuCities::callbackCity = nullptr;
        SpriteScreenBack::inst()->reset();
        AssetHost::setJuggler(nullptr);
        PlayerTest::TearDown();
    }
    SpriteUI& ui() { return *hud.hud; }
    // The scene takes no taps and the power stone's countdown stands still.
    bool fPaused() { return !SpriteScreenBack::inst()->touchable() && Player::inst().fPowerStonePaused(); }
    // Not the plain opposite of fPaused(): if only one of the two parts has changed, both
    // functions are false, so a half-paused scene fails either check.
    bool fRunning() { return SpriteScreenBack::inst()->touchable() && !Player::inst().fPowerStonePaused(); }

    HudWorld hud;
};

TEST_F(MenuHostTest, EachMenuIsBuiltOnceStandsOnTheBarAndPausesTheSceneWhileOpen) {
    ui().onButtonBottomClick(Koptionbottom::Build);
    const auto build = ui().spriteMenuBottom();
    ASSERT_TRUE(build);
    EXPECT_EQ(build->typeName(), "SpriteMenuBuilding");
    EXPECT_EQ(build->parent(), &ui());
    // The menu reaches slightly past the bottom edge: with a stage 1000 high and a menu of 500, y
    // is 501 and the menu ends at 1001.
    EXPECT_NEAR(build->y(), StageHelper::stageHeight() - 0.998 * build->getHeightDisplay(), 1e-6);
    EXPECT_TRUE(fPaused());

    ui().onButtonBottomClick(Koptionbottom::Ships);
    EXPECT_EQ(build->parent(), nullptr) << "another option replaces it";
    // Taken off the stage but not disposed, since the same object is shown again further down.
    EXPECT_FALSE(build->isDisposed());
    EXPECT_EQ(ui().spriteMenuBottom()->typeName(), "SpriteMenuShip2");
    EXPECT_TRUE(fPaused());

    const auto ships = ui().spriteMenuBottom();
    ui().onButtonBottomClick(Koptionbottom::Ships);
    EXPECT_EQ(ui().spriteMenuBottom(), ships) << "the open menu's option shows it again";
    EXPECT_TRUE(fPaused());
    ui().closeMenus();
    EXPECT_FALSE(ui().spriteMenuBottom());
    EXPECT_TRUE(fRunning());

    ui().onButtonBottomClick(Koptionbottom::Build);
    EXPECT_EQ(ui().spriteMenuBottom(), build) << "the kept menu, shown again";
    // Closed through the menu itself instead of closeMenus(); both ways must resume the scene.
    ui().spriteMenuBottom()->close();
    EXPECT_TRUE(fRunning()) << "its own close resumes the scene";
}

TEST_F(MenuHostTest, AKeptMenuIsRefreshedEachTimeItShowsAgain) {
    Koptionbottom option("Oven", "Button_Build", MenuClass::of<CountingMenu>());
    ui().onButtonBottomClick(option);
    EXPECT_EQ(CountingMenu::cBuilt, 1);
    EXPECT_EQ(CountingMenu::cReinit, 0);
    ui().closeMenus();
    // The first click built the menu without a refresh. This one follows a close and the last one
    // follows another menu, so there are two refreshes and still one build.
    ui().onButtonBottomClick(option);
    ui().onButtonBottomClick(Koptionbottom::Build);
    ui().onButtonBottomClick(option);
    EXPECT_EQ(CountingMenu::cBuilt, 1);
    EXPECT_EQ(CountingMenu::cReinit, 2);
}

TEST_F(MenuHostTest, TheStonesMenuIsOneInstanceForTheStonesButtonAndTheShopLink) {
    ui().onStoneClick();
    const auto stones = std::dynamic_pointer_cast<SpriteMenuStones>(ui().spriteMenuBottom());
    ASSERT_TRUE(stones);
    // Centred: a dialog 700 wide on a stage of 800 stands at x 50.
    EXPECT_NEAR(stones->x(), (StageHelper::stageWidth() - StageHelper::getWidthDlg()) / 2, 1e-6);
    ui().linkToMenuStones({&KstoneOther::Gem});
    EXPECT_EQ(ui().spriteMenuBottom(), stones);
    ASSERT_TRUE(stones->listStones());
    EXPECT_EQ(stones->listStones()->rgkstone(), std::vector<Kstone*>{&KstoneOther::Gem});
    // The same instance stays open and only switches from its stones to its shop list.
    ui().linkToMenuBuy();
    EXPECT_EQ(ui().spriteMenuBottom(), stones);
    EXPECT_EQ(stones->listShown(), stones->listBuy()) << "the gem shop list";
    EXPECT_TRUE(fPaused());
}

TEST_F(MenuHostTest, LinksOpenTheirMenusAndHandThemTheirArguments) {
    // FarmBasic is an entry of the catalogue, so that must be filled before the entry is used.
    Kbuilding::ensureCatalogue();
    ui().linkToMenuBuilding(Kbuilding::FarmBasic, 3);
    auto* build = dynamic_cast<SpriteMenuBuilding*>(ui().spriteMenuBottom().get());
    ASSERT_TRUE(build && build->spriteBuildingData());
    EXPECT_EQ(build->spriteBuildingData()->kbuildable(), Kbuilding::FarmBasic);
    EXPECT_EQ(build->spriteBuildingData()->level(), 3);

    int cChosen = 0;
    ui().linkToMenuMaps([&](MapTreasure&) { ++cChosen; });
    auto* treasure = dynamic_cast<SpriteMenuTreasure*>(ui().spriteMenuBottom().get());
    ASSERT_TRUE(treasure && treasure->callbackChooseMap);
    MapTreasure map(500);
    // Calls the stored callback as a choice in the menu would, to show that it is the one passed
    // in.
    treasure->callbackChooseMap(map);
    EXPECT_EQ(cChosen, 1);

    // The picker is kept in a static, so it outlasts this opening and the next one has to clear
    // it.
    ui().linkToMenuCity([](City&) {});
    EXPECT_TRUE(SpriteMenuCities::callbackCity);
    EXPECT_EQ(ui().spriteMenuBottom()->typeName(), "SpriteMenuCities");
    ui().linkToMenuCity();
    EXPECT_FALSE(SpriteMenuCities::callbackCity) << "a plain opening clears the picker left from before";

    ui().linkToMenuUpdates();
    EXPECT_EQ(ui().spriteMenuBottom()->typeName(), "SpriteMenuUpdates");
}

TEST_F(MenuHostTest, TheResourcesMenuEndsAboveABottomMenuAndGoesOneTickAfterItCloses) {
    ui().openMenuResource();
    const auto top = ui().spriteMenuTop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->parent(), &ui());
    // Taken before the bottom menu opens, to compare with the shortened height.
    const double dyFull = top->height();
    ui().onButtonBottomClick(Koptionbottom::Mines);
    const auto& bottom = ui().spriteMenuBottom();
    EXPECT_LE(top->y() + top->height(), bottom->y() + 1e-6) << "shortened to end above the bottom menu";
    EXPECT_LT(top->height(), dyFull);
    // A higher child index is drawn later, so the resources menu lies over the bottom one.
    EXPECT_GT(ui().getChildIndex(top.get()), ui().getChildIndex(bottom.get()));
    ui().closeMenus();
    EXPECT_EQ(top->parent(), &ui()) << "still there until the close has finished";
    hud.world.advance(0.05);
    EXPECT_EQ(top->parent(), nullptr);
}

TEST_F(MenuHostTest, AJobSwitchClosesBothMenus) {
    ui().openMenuResource();
    ui().onButtonBottomClick(Koptionbottom::Workers);
    ui().switchToWorkable(nullptr);
    EXPECT_FALSE(ui().spriteMenuBottom());
    // No frame is advanced here: unlike after closeMenus(), the top menu is off the stage at once,
    // though the HUD still keeps it.
    EXPECT_EQ(ui().spriteMenuTop()->parent(), nullptr);
    EXPECT_TRUE(fRunning());
}

}  // namespace
