/*
 * Checks the common menu frame: its tab bar, locked tabs, close button, parchment panel and the
 * slot that holds the content. The fixture puts one menu on the stage of a test world, and most
 * tests rebuild its tab bar with the tabs they need and then compare positions, sizes or the
 * selected tab. Label pictures arrive through the frame loop, so a test that looks at them must
 * advance the world first. Abilities, the current event and the asset juggler are global state,
 * which the fixture puts back after each test.
 */
#include "view/menu/SpriteMenuBackground.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "view/HudWorld.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/KlabelTabbar.h"
#include "data/Kability.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/helpers/StageHelper.h"
#include "platform/ui/TabBar.h"
#include "special/Kspecialevent.h"

namespace {

class SpriteMenuBackgroundTest : public ::testing::Test {
protected:
    SpriteMenuBackgroundTest() {
        // The label pictures load through the frame loop, as in the game.
        AssetHost::setJuggler(&hud.world.engine->juggler());
        menu = std::make_shared<SpriteMenuBackground>(assetman, hud.context);
        hud.world.stage().addChild(menu);
    }
    // Undoes the global changes even when a test stops early. The juggler belongs to this
    // fixture's engine, so the pointer has to be cleared before the engine goes away with the
    // members.
    ~SpriteMenuBackgroundTest() override {
        Kspecialevent::current = nullptr;
        Kability::TimeStones.lock();
        AssetHost::setJuggler(nullptr);
    }
    // Layout sizes given in texture pixels are divided by this scale before they are compared with
    // display sizes.
    static double s() { return AssetScale::scale(); }
    // Taps the middle of the tab by its position through the engine, instead of selecting the tab
    // directly, so a tab that refuses touches really ignores it.
    void tapTab(std::size_t i) {
        const plat::Rect r = menu->tabbar()->tab(i)->getBounds(nullptr);
        hud.world.engine->tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    HudWorld hud;
    AssetStore assetman;
    std::shared_ptr<SpriteMenuBackground> menu;
};

struct WidthCase {
    const char* name;
    std::vector<MenuTab> tabs;
    // Whether the bar has to give up some of its width to the close button; a single tab does not.
    bool fCloseShare;
};

TEST_F(SpriteMenuBackgroundTest, SeveralTabsLeaveTheCloseButtonItsShareAndOneSpansTheWidth) {
    const WidthCase cases[] = {
        {"one tab", {{&KlabelTabbar::Basic}}, false},
        {"two tabs", {{&KlabelTabbar::Basic}, {&KlabelTabbar::Refinery}}, true},
        {"five tabs", {{&KlabelTabbar::Basic}, {&KlabelTabbar::Refinery}, {&KlabelTabbar::Power},
                       {&KlabelTabbar::Ships}, {&KlabelTabbar::Cities}}, true},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same menu is rebuilt for each case, so every build has to replace the bar and the
        // layout of the one before.
        menu->buildTabbar(c.tabs);
        ASSERT_TRUE(menu->tabbar());
        const double dxTotal = SpriteMenuBackground::widthTotal();
        // For a total width of 1000 and a button 100 wide the share is 103. The bar then starts at
        // 10, is 980 - 103 = 877 wide and ends at 887, just left of the button at 1000 - 110 =
        // 890.
        const double dxClose = c.fCloseShare ? 1.03 * menu->buttonClose()->width() : 0;
        const plat::Rect bar = menu->tabbar()->getBounds(menu.get());
        if (c.tabs.size() == 1) {
            EXPECT_NEAR(bar.x + bar.width / 2, dxTotal / 2, 1e-6) << "centred on the whole width";
        } else {
            EXPECT_NEAR(bar.x, 0.01 * dxTotal, 1e-6);
            EXPECT_NEAR(bar.width, 0.98 * dxTotal - dxClose, 1e-6);
        }
        // With one tab the share is zero, so this only demands that the bar stays within the whole
        // width.
        EXPECT_LE(bar.right(), dxTotal - dxClose + 1e-6) << "the close button's share stays free";
        EXPECT_NEAR(menu->buttonClose()->x(), dxTotal - 1.1 * menu->buttonClose()->width(), 1e-6);
        EXPECT_NEAR(menu->buttonClose()->height(), menu->tabbar()->tab(0)->height(), 1e-6);
        // The panel starts at 95% of the bar's height, so the bar's lowest twentieth overlaps it.
        EXPECT_NEAR(menu->spriteMain()->y(), 0.95 * menu->tabbar()->height(), 1e-6);
        EXPECT_NEAR(menu->getHeightDisplay(), menu->spriteMain()->height() + menu->tabbar()->height() - 16 / s(), 1e-6);
    }
}

TEST_F(SpriteMenuBackgroundTest, BuildingTellsNothingAndAChangeByCodeCallsTheHandler) {
    int cChange = 0;
    menu->buildTabbar({{&KlabelTabbar::Basic}, {&KlabelTabbar::Refinery}}, [&] { ++cChange; });
    // The first tab is selected by the build itself, yet the handler stays silent. A caller that
    // needs its first content shown has to do that on its own.
    EXPECT_EQ(cChange, 0);
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 0);
    menu->tabbar()->setSelectedIndex(1);
    EXPECT_EQ(cChange, 1);
    // The lookup goes by label and returns the address of the menu's own entry, not a copy; a
    // label without a tab gives null.
    EXPECT_EQ(menu->getDataFromTabbar(&KlabelTabbar::Refinery), &menu->rgobject()[1]);
    EXPECT_EQ(menu->getDataFromTabbar(&KlabelTabbar::Gems), nullptr);
}

TEST_F(SpriteMenuBackgroundTest, ALockedTabIgnoresTapsUntilItsAbilityUnlocksEvenWhileClosed) {
    // The ability is shared by all tests, so the test first makes sure that it starts out locked.
    ASSERT_FALSE(Kability::TimeStones.fUnlocked());
    int cChange = 0;
    menu->buildTabbar({{&KlabelTabbar::Stones}, {&KlabelTabbar::Time}}, [&] { ++cChange; });
    // Of the two tabs only the one tied to the locked ability carries a lock.
    ASSERT_EQ(menu->rgimageLock().size(), 1u);
    // Taken out of the list now, because the list is empty by the time the lock's parent is
    // checked again.
    const auto lock = menu->rgimageLock()[0];
    EXPECT_EQ(lock->parent()->parent(), menu->tabbar()->tab(1).get()) << "the lock shows on the tab";
    tapTab(1);
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 0);
    EXPECT_EQ(cChange, 0);

    // The unlock comes while the menu is off the stage, so the menu has to react to it without
    // being shown.
    menu->close();
    EXPECT_EQ(menu->parent(), nullptr);
    Kability::TimeStones.unlock();
    EXPECT_TRUE(menu->rgimageLock().empty());
    EXPECT_EQ(lock->parent(), nullptr) << "the lock is gone";
    // Back on the stage, since a tap by position reaches only what is shown there.
    hud.world.stage().addChild(menu);
    tapTab(1);
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 1);
    EXPECT_EQ(cChange, 1);
}

TEST_F(SpriteMenuBackgroundTest, DuringAnEventNoTabIsLocked) {
    // Set before the bar is built, with the same two tabs as in the lock test, so the event alone
    // accounts for the missing lock.
    Kspecialevent::current = &Kspecialevent::Bake;
    menu->buildTabbar({{&KlabelTabbar::Stones}, {&KlabelTabbar::Time}});
    EXPECT_TRUE(menu->rgimageLock().empty());
    tapTab(1);
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 1);
}

TEST_F(SpriteMenuBackgroundTest, AFirstTabWithoutALabelMeansNoTabBar) {
    menu->buildTabbar({MenuTab{}});
    EXPECT_FALSE(menu->tabbar());
    // Without a bar its height drops out of the sum, leaving the panel less the same 16 pixels.
    EXPECT_NEAR(menu->getHeightDisplay(), menu->spriteMain()->height() - 16 / s(), 1e-6);
}

TEST_F(SpriteMenuBackgroundTest, TheContentSlotReplacesTheContentDirectlyAboveThePanel) {
    auto first = std::make_shared<plat::Quad>(10, 10), second = std::make_shared<plat::Quad>(10, 10),
         third = std::make_shared<plat::Quad>(10, 10);
    const double dxMain = menu->spriteMain()->width(), dyMain = menu->spriteMain()->height();
    menu->addSpriteToMain(first);
    EXPECT_NEAR(first->y(), 0.055 * dyMain, 1e-6);
    EXPECT_NEAR(first->x(), 0.037 * dxMain, 1e-6);
    // Nothing is removed here, so the order from the bottom is panel, first, second.
    menu->addSpriteToMain(second, 5, false);
    EXPECT_EQ(first->parent(), menu->spriteMain().get()) << "fRemove off keeps the earlier content";
    // Removes the child right above the panel, which is the first one, and adds the new one on
    // top: panel, second, third.
    menu->addSpriteToMain(third);
    EXPECT_EQ(first->parent(), nullptr) << "the content above the panel goes, not the latest";
    // Replaced content is only detached, so whoever holds it can show it again.
    EXPECT_FALSE(first->isDisposed());
    EXPECT_EQ(second->parent(), menu->spriteMain().get());
    EXPECT_EQ(third->parent(), menu->spriteMain().get());
}

// The parchment, solid but for its rounded corners, is drawn in nine pieces over the panel's place:
// the corners at their own size, the edges and the middle stretched, the middle without blending.
TEST_F(SpriteMenuBackgroundTest, TheParchmentKeepsItsCornersWholeAndStretchesItsSolidMiddle) {
    auto source = plat::TextureSource::blank(static_cast<int>(1536 / s()), static_cast<int>(1400 / s()));
    SDL_FillRect(source->surface(), nullptr, 0xFFE8D8B0);
    const SDL_Rect cornerCut{0, 0, 4, 4};
    // Only the top left corner gets empty pixels. That makes the first piece see-through while the
    // middle stays solid, which the last two checks rely on.
    SDL_FillRect(source->surface(), &cornerCut, 0x00000000);
    assetman.addTexture("Bg_Menu", plat::Texture::fromSource(source));
    // The fixture's menu was built before the texture was added, so a second one is made that
    // finds it.
    const auto withParchment = std::make_shared<SpriteMenuBackground>(assetman, hud.context);
    const auto* panel = dynamic_cast<const plat::DisplayObjectContainer*>(withParchment->spriteMain()->getChildAt(0).get());
    ASSERT_NE(panel, nullptr);
    const plat::Rect bounds = panel->getBounds(withParchment->spriteMain().get());
    EXPECT_NEAR(bounds.width, SpriteMenuBackground::widthMax(), 1e-6);
    EXPECT_NEAR(bounds.height, 0.55 * StageHelper::stageHeight(), 1e-6);
    EXPECT_NEAR(bounds.x, (StageHelper::stageWidth() - SpriteMenuBackground::widthMax()) / 2, 1e-6);
    // The pieces count in threes, which puts the corners at 0, 2, 6 and 8 and the middle at 4.
    ASSERT_EQ(panel->numChildren(), 9);
    for (int corner : {0, 2, 6, 8}) {
        const auto& image = *panel->getChildAt(corner);
        // The corners keep 80 texture pixels on each side whatever size the panel has; stretching
        // them would distort the rounding.
        EXPECT_NEAR(image.width(), 80 / s(), 1e-6) << corner;
        EXPECT_NEAR(image.height(), 80 / s(), 1e-6) << corner;
    }
    const auto* middle = dynamic_cast<const plat::Image*>(panel->getChildAt(4).get());
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(middle->texture()->opaque());
    EXPECT_FALSE(dynamic_cast<const plat::Image&>(*panel->getChildAt(0)).texture()->opaque());
}

// Closing detaches the menu but leaves it usable, so the same object can go back on the stage
// later.
TEST_F(SpriteMenuBackgroundTest, TheCloseButtonOnlyTakesTheMenuOffTheStage) {
    menu->buttonClose()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_FALSE(menu->isDisposed());
}

// The scale depends on the number of tabs: 1 for three, 0.87 for four and 0.77 for five. The gems
// label stays at 0.67 in both bars that have it, so the two reductions do not multiply.
TEST_F(SpriteMenuBackgroundTest, LabelsShrinkInCrowdedBarsAndTheGemsLabelAlways) {
    const struct Case {
        const char* name;
        std::vector<MenuTab> tabs;
        std::vector<double> scales;
    } cases[] = {
        {"three tabs", {{&KlabelTabbar::Basic}, {&KlabelTabbar::Refinery}, {&KlabelTabbar::Gems}}, {1, 1, 0.67}},
        {"four tabs", {{&KlabelTabbar::Basic}, {&KlabelTabbar::Refinery}, {&KlabelTabbar::Power}, {&KlabelTabbar::Ships}},
         {0.87, 0.87, 0.87, 0.87}},
        {"five tabs", {{&KlabelTabbar::Basic}, {&KlabelTabbar::Refinery}, {&KlabelTabbar::Power}, {&KlabelTabbar::Ships},
                       {&KlabelTabbar::Gems}}, {0.77, 0.77, 0.77, 0.77, 0.67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->buildTabbar(c.tabs);
        // Gives the frame loop time to deliver the label pictures; the icons are read only after
        // that.
        hud.world.advance(1);
        for (std::size_t i = 0; i < c.scales.size(); ++i) {
            const auto& icon = menu->tabbar()->tab(i)->defaultIcon();
            ASSERT_TRUE(icon) << "tab " << i;
            EXPECT_NEAR(icon->scaleX(), c.scales[i], 1e-9) << "tab " << i;
            // The icon's width already includes its scale, so a shrunken label has to be placed
            // anew to stay in the middle.
            EXPECT_NEAR(icon->x() + icon->width() / 2, menu->tabbar()->tab(i)->skinDefault()->width() / 2, 1e-6)
                << "centred in its tab";
        }
    }
}

}  // namespace
