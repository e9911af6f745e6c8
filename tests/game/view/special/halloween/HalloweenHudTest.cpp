// The Halloween HUD as a player meets it: the fight button opens the monster chooser, which
// pauses the fight under it; a bottom menu pauses the fight too, shrinks a chooser that is open
// and takes it away when the menu closes; a new game or world makes a new chooser.
#include "HalloweenHudWorld.h"

#include <memory>

#include "assets/AssetScale.h"

#include "platform/display/Button.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/SpriteWorkerRotator.h"
#include "view/helpers/StageHelper.h"
#include "view/menu/SpriteMenuBackground.h"
#include "view/special/halloween/ItemRendererMonster.h"
#include "view/special/halloween/ListMonster.h"
#include "view/special/halloween/SpriteMenuMonster.h"

namespace {

// Drives the HUD by taps and menus and checks which of the fight, the chooser and the bottom menu
// is shown, paused or gone. The chooser and a menu each pause the fight while open, and removing
// them from the display resumes it. The HUD keeps its chooser between openings until a reset drops
// it, so the tests compare pointers as well as parents. Menus come either from a helper that hands
// one straight to the HUD or from taps on the bar's options.
class HalloweenHudFightTest : public HalloweenHudTest {
protected:
    ItemRendererMonster* row(const SpriteMenuMonster& chooser, const Kmonster& kmonster) {
        // The rows are laid out first, as the search goes through those in view. A monster
        // scrolled out of view gives null just like one not listed, and the pointer returned
        // belongs to the list.
        chooser.list()->validate();
        for (const auto& shown : chooser.list()->rowsInView())
            if (auto* rendered = dynamic_cast<ItemRendererMonster*>(shown.get()); rendered && rendered->kmonster() == &kmonster)
                return rendered;
        return nullptr;
    }
    std::shared_ptr<SpriteMenuBackground> openMenu() {
        auto menu = std::make_shared<SpriteMenuBackground>(hudEvent->assetmanUI(), context);
        // Goes round the bar's options, so the menu is a plain one without content of its own. The
        // short advance lets a frame pass before the test looks.
        hudEvent->setupMenu(menu);
        hud.world.advance(0.05);
        return menu;
    }
};

TEST_F(HalloweenHudFightTest, TheFightButtonOpensTheChooserWhichPausesTheFightUntilItCloses) {
    ASSERT_TRUE(startHud());
    const auto& button = hudEvent->buttonMonster();
    ASSERT_TRUE(button && button->parent() == hudEvent->spriteTop().get());
    // 50 units divided by the asset scale of 2 give 25; the same division gives the other places
    // checked below.
    EXPECT_NEAR(button->x(), 25, 1e-6) << "50 units from the left at asset scale 2";
    EXPECT_NEAR(button->y(), 25, 1e-6);
    ASSERT_TRUE(fight(Kmonster::Skeleton()));
    const auto& rotator = hudEvent->spriteRotater();
    ASSERT_TRUE(rotator);

    tap(*button);
    const auto chooser = hudEvent->spriteMenuMonster();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->parent(), hudEvent->spriteTop().get());
    EXPECT_EQ(hudEvent->spriteTop()->getChildAt(hudEvent->spriteTop()->numChildren() - 1), chooser) << "over everything";
    EXPECT_TRUE(fightShown()->fPaused());
    // Pausing has two parts: the fight's own flag and the rotator taken off the juggler. Both have
    // to be undone on closing, or the fight would resume with its rotator standing still.
    EXPECT_FALSE(rotator->fOnJuggler());

    tap(*chooser->buttonClose());
    EXPECT_EQ(chooser->parent(), nullptr);
    EXPECT_FALSE(fightShown()->fPaused());
    EXPECT_TRUE(rotator->fOnJuggler());

    tap(*button);
    EXPECT_EQ(hudEvent->spriteMenuMonster(), chooser) << "made once and kept";
    const auto& home = hudEvent->buttonHome();
    EXPECT_NEAR(home->scaleX(), 1.3, 1e-9) << "the home button, larger";
    EXPECT_NEAR(home->x() + home->width(), StageHelper::stageWidth() - 25, 1e-6) << "50 units from the right";
    EXPECT_NEAR(home->y(), 40, 1e-6);
    const auto& autoClick = hudEvent->spriteAutoClick();
    // 560 / 2 = 280 is the gap from the foot of the stage to the box's lower edge, so its height
    // is subtracted too to get the top.
    EXPECT_NEAR(autoClick->y(), StageHelper::stageHeight() - 280 - autoClick->height(), 1e-6) << "the auto-click box, 560 units up";
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-chooser"), "");
}

TEST_F(HalloweenHudFightTest, AMonsterChosenFromTheHomeOpensItsFight) {
    ASSERT_TRUE(startHud());
    screens().gotoHomeScreen();
    // Waits for both signs, the home's job sprite and no fight on show, so that the fight found
    // later can only come from the choice.
    ASSERT_TRUE(until([&] { return hudEvent->spriteJob() != nullptr && !fightShown(); }));
    tap(*hudEvent->buttonMonster());
    ItemRendererMonster* skeleton = row(*hudEvent->spriteMenuMonster(), Kmonster::Skeleton());
    ASSERT_NE(skeleton, nullptr);
    tap(*skeleton->button());
    ASSERT_TRUE(until([&] { return fightShown() && &fightShown()->kmonster() == &Kmonster::Skeleton(); }));
    EXPECT_EQ(hudEvent->spriteMenuMonster()->parent(), nullptr);
    EXPECT_EQ(hudEvent->kmonsterCurrent(), &Kmonster::Skeleton());
    // Opening the chooser pauses a fight, so one chosen from it must not begin paused.
    EXPECT_FALSE(fightShown()->fPaused());
}

TEST_F(HalloweenHudFightTest, ABottomMenuPausesTheFightShrinksAnOpenChooserAndTakesItAwayWhenItCloses) {
    ASSERT_TRUE(startHud());
    ASSERT_TRUE(fight(Kmonster::Skeleton()));
    auto menu = openMenu();
    EXPECT_TRUE(fightShown()->fPaused()) << "an open menu pauses the fight";
    menu->removeFromParent();
    EXPECT_FALSE(fightShown()->fPaused()) << "and closing it resumes the fight";

    menu = openMenu();
    // The order matters: the menu is open already, so the chooser has to be fitted to it as it
    // opens.
    tap(*hudEvent->buttonMonster());
    const auto chooser = hudEvent->spriteMenuMonster();
    EXPECT_FALSE(chooser->buttonClose()->visible()) << "the chooser ends at the menu's top";
    const auto& inner = static_cast<plat::DisplayObjectContainer&>(*chooser->getChildAt(0));
    // The two have different parents, so their bounds are taken in the common outer space before
    // the edges are compared.
    EXPECT_NEAR(inner.getChildByName("chooserBackground")->getBounds(nullptr).bottom(), menu->getBounds(nullptr).y, 1);
    menu->removeFromParent();
    EXPECT_EQ(chooser->parent(), nullptr) << "closing the menu takes the chooser away";
    // The chooser is kept for the next opening. If its close button stayed hidden, a later chooser
    // without a menu could not be closed by it.
    EXPECT_TRUE(chooser->buttonClose()->visible()) << "restored before it went";
    EXPECT_FALSE(fightShown()->fPaused());
    EXPECT_TRUE(hudEvent->spriteRotater()->fOnJuggler());
}

// A menu that builds its tabs once on the stage still stands on the bar: its panel's foot goes
// behind the bar's top edge by the panel's rim, and never over the bar's buttons.
TEST_F(HalloweenHudFightTest, EachBottomMenuStandsOnTheBarWithItsTabsCounted) {
    ASSERT_TRUE(startHud());
    for (const char* option : {"Upgrades", "Stones", "Updates"}) {
        SCOPED_TRACE(option);
        tap(hudEvent->spriteBottomBar()->getButtonBottomByName(option));
        hud.world.advance(1.1);
        const auto& menu = hudEvent->spriteMenuCurrent();
        ASSERT_TRUE(menu);
        const double yBar = hudEvent->spriteBottomBar()->getBounds(nullptr).y;
        // The rim allowed is 20 units of the asset, so 10 on the stage at scale 2, either way from
        // the bar's top edge.
        EXPECT_NEAR(menu->getBounds(nullptr).bottom(), yBar, 20 / AssetScale::scale());
        hudEvent->closeMenus();
        hud.world.advance(1.1);
    }
}

TEST_F(HalloweenHudFightTest, AResetTakesTheChooserAndTheOpenMenuAwayAndTheNextTapMakesANewChooser) {
    ASSERT_TRUE(startHud());
    const auto menu = openMenu();
    tap(*hudEvent->buttonMonster());
    // A copy of the pointer keeps the old chooser alive through the reset, so its parent can still
    // be read and the new one cannot take its address.
    const auto first = hudEvent->spriteMenuMonster();
    hudEvent->reset();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(hudEvent->spriteMenuCurrent(), nullptr);
    EXPECT_EQ(hudEvent->spriteMenuMonster(), nullptr);
    tap(*hudEvent->buttonMonster());
    ASSERT_TRUE(hudEvent->spriteMenuMonster());
    EXPECT_NE(hudEvent->spriteMenuMonster(), first);
}

}  // namespace
