// The event HUD's base: its pictures loaded behind a waiting dialog and lent to the running event,
// its bottom bar of the event's options, its one open menu, its job panel and its home button.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventViewWorld.h"
#include "assets/AssetStore.h"
#include "platform/display/Button.h"
#include "platform/display/Texture.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/helpers/StageHelper.h"
#include "view/jobinfo/SpriteJobInfo.h"
#include "view/menu/SpriteMenuBackground.h"

namespace {

// The tests drive the event's HUD on a headless stage, where time moves only when a test or a wait
// advances the world. All but the job panel test load the pictures first, then change the bar,
// menu or panel and read positions and parents, a null parent meaning that the sprite has left the
// stage. Distances given in design units are divided by the asset scale from s() to get stage
// units, so at a scale of 2 a distance of 50 becomes 25.
double s() { return AssetScale::scale(); }

using SpriteUISpecialTest = EventViewTest;

TEST_F(SpriteUISpecialTest, ItsPicturesGoToTheRunningEventWhileItLivesAndTheWaitIsOverOnceTheyAreIn) {
    installPictures({"mascot", "currency", "home"});
    ASSERT_TRUE(loadUI());
    hud.world.advance(1);
    EXPECT_TRUE(openDialogTexts().empty()) << "the wait is over";
    // The addresses are compared: the event borrows the HUD's own asset manager, so the pointer
    // must be cleared when the HUD goes.
    ASSERT_EQ(event->row.assetmanUI, &hudEvent->assetmanUI());
    for (const char* name : {"mascot", "currency", "home"}) {
        const auto texture = hudEvent->assetmanUI().getTexture(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_GT(texture->width(), 12) << name << " is the picture, not the stand-in";
    }
    // A picture the device has not and cannot fetch stands in red, and the HUD still loads.
    ASSERT_TRUE(hudEvent->assetmanUI().getTexture("buttonPlus"));
    EXPECT_EQ(hudEvent->cCheevoTab, 0) << "an event without achievements has no side tab";

    // Left before its HUD goes, the event keeps no picture of a HUD that has gone.
    event->row.leave();
    // The fixture's shared pointer still holds the HUD after this, so its asset manager can be
    // asked below. TearDown makes the same call again.
    hudEvent->removeFromParent(true);
    EXPECT_EQ(event->row.assetmanUI, nullptr) << "a HUD that has gone lends nothing";
    EXPECT_FALSE(hudEvent->assetmanUI().getTexture("mascot")) << "its pictures are let go";
}

TEST_F(SpriteUISpecialTest, TheBottomBarStandsAtTheFootAndItsOptionsOpenTheEventsMenus) {
    ASSERT_TRUE(loadUI());
    // The bar is given the addresses of these options, so they must outlive the tap below, which
    // reads the name through them.
    Koptionbottom shop("Shop", std::string("Button_Cart")), updates("Updates", std::string("Button_Updates"));
    bool fReady = false;
    hudEvent->setupBottombar([&fReady] { fReady = true; }, {&shop, &updates}, 0, 1);
    // Small steps end the wait soon after the bar gets its parent. A coarse step could run past
    // the half second and make fReady true before it is checked.
    ASSERT_TRUE(testsupport::waitUntil([&] { return hudEvent->spriteBottomBar() && hudEvent->spriteBottomBar()->parent(); },
                                       [this] { hud.world.advance(1.0 / 60); }));
    const auto& bar = hudEvent->spriteBottomBar();
    EXPECT_NEAR(bar->y() + bar->dyHeight(), StageHelper::stageHeight(), 1e-6);
    EXPECT_EQ(hudEvent->cNotify, 1) << "the event's badges follow the bar";
    EXPECT_FALSE(fReady) << "ready half a second after the bar stands";
    hud.world.advance(0.55);
    EXPECT_TRUE(fReady);
    ASSERT_EQ(bar->rgbuttonbottom().size(), 2u);
    // Index 1 is the second option passed in. TestEventHud only records its name, so no menu
    // opens.
    bar->rgbuttonbottom()[1]->dispatchEventWith(plat::events::kTriggered);
    EXPECT_EQ(hudEvent->opened, std::vector<std::string>{"Updates"});
    EXPECT_EQ(layoutFaults(*hudEvent, "event-hud-bar"), "");
}

TEST_F(SpriteUISpecialTest, OneMenuIsOpenAtATimeOnTheBarAndAJobClosesIt) {
    ASSERT_TRUE(loadUI());
    auto first = std::make_shared<SpriteMenuBackground>(hudEvent->assetmanUI(), context);
    auto second = std::make_shared<SpriteMenuBackground>(hudEvent->assetmanUI(), context);
    hudEvent->setupMenu(first);
    EXPECT_EQ(first->parent(), hudEvent->spriteTop().get());
    hudEvent->setupMenu(second);
    hud.world.advance(1);
    EXPECT_EQ(first->parent(), nullptr) << "the menu open before closes";
    EXPECT_EQ(hudEvent->spriteMenuCurrent(), second);
    // Even a null job closes the menu: the call itself does it.
    hudEvent->setWorkable(nullptr);
    hud.world.advance(1);
    EXPECT_EQ(second->parent(), nullptr) << "a job on show closes the menu";
    EXPECT_EQ(hudEvent->spriteMenuCurrent(), nullptr);
}

TEST_F(SpriteUISpecialTest, AJobPanelStandsBelowTheTopAndReplacesTheOneBeforeFadingItOut) {
    auto first = std::make_shared<SpriteJobInfo>(context, nullptr, 400);
    auto second = std::make_shared<SpriteJobInfo>(context, nullptr, 400);
    hudEvent->addSpriteJob(first);
    EXPECT_NEAR(first->y(), 52 / s(), 1e-9);
    EXPECT_EQ(first->parent(), hudEvent->spriteBottom().get());
    // The true flag asks for the fade. The new panel is current at once, while the old one keeps
    // its parent until the second is over: still there at 0.5, gone at 1.1.
    hudEvent->addSpriteJob(second, true);
    EXPECT_EQ(hudEvent->spriteJob(), second);
    EXPECT_FALSE(first->touchable()) << "the panel going takes no taps";
    hud.world.advance(0.5);
    EXPECT_NE(first->parent(), nullptr) << "fading out over a second";
    hud.world.advance(0.6);
    EXPECT_EQ(first->parent(), nullptr);
    // Null takes the panel away with no successor. The parent is checked without advancing time,
    // since no fade was asked for.
    hudEvent->addSpriteJob(nullptr);
    EXPECT_EQ(second->parent(), nullptr) << "without fading the panel goes at once";
}

TEST_F(SpriteUISpecialTest, TheHomeButtonTakesTheBaseEditionBackToTheCity) {
    ASSERT_TRUE(loadUI());
    hudEvent->addButtonHome();
    const auto& home = hudEvent->buttonHome();
    ASSERT_TRUE(home);
    // The button's right edge is measured, so the check holds whatever the picture's width.
    EXPECT_NEAR(home->x() + home->width(), StageHelper::stageWidth() - 50 / s(), 1e-6) << "top right";
    home->dispatchEventWith(plat::events::kTriggered);
    EXPECT_EQ(cGoneHome, 1);
    EXPECT_EQ(layoutFaults(*hudEvent, "event-hud-home"), "");

    // The fixture sets goHomeFromEvent on its own context only, so this fresh one lacks it and the
    // constructor throws.
    auto lost = std::make_shared<ScreenContext>();
    EXPECT_THROW(TestEventHud(lost, data(), *event->player()), std::logic_error) << "a context with no way back is refused";
}

TEST_F(SpriteUISpecialTest, TheAutoClickBoxWaitsHidden760UnitsAboveTheFoot) {
    ASSERT_TRUE(loadUI());
    const auto& box = hudEvent->spriteAutoClick();
    EXPECT_FALSE(box->visible());
    // The 760 units run from the stage's foot to the box's lower edge, hence the height is taken
    // off as well.
    EXPECT_NEAR(box->y(), StageHelper::stageHeight() - 760 / s() - box->height(), 1e-6);
}

}  // namespace
