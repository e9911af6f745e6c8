// The Ghost's fight with its trap: the first tap on the due ghost shows the window's bar with the
// time left, fighters may join while it counts, and when it closes the bar goes, the fighters
// leave and the ghost fades away until its next return; a trap upgrade drops the open window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MonsterViewWorld.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/TextField.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/MonsterEvent.h"
#include "view/SpriteFillbar.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ClickModifierGhostView.h"
#include "platform/ui/CheckBox.h"

namespace {

// The Ghost's fight is played on two clocks moved by hand: TimerGlobalSeconds ticks the trap's
// countdown, and hud.world.advance runs the screen, such as the fade. ClickModifierGhost holds the
// window's state and ClickModifierGhostView shows it as a bar, so the tests read both. A tap with
// doAction(false) opens the window, and tickToEnd() runs it out. The taps rely on SetUp having
// made the ghost due.
class GhostFightTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        TimeHelper::setDateServer(kNow);
        // Seen before, so no mascot's words stand over the fight.
        ghost().fSeen = true;
        // Puts the last collection exactly one return period back, so last collection plus period
        // equals kNow and the ghost is just due.
        hplayer().dtickGhostLastCollect = kNow - hplayer().dtickGhostReturn();
    }
    static Kmonster& ghost() { return Kmonster::Ghost(); }
    static ClickModifierGhost& trap() { return *ClickModifierGhost::of(ghost()); }
    std::shared_ptr<SpriteBackgroundMonster> showGhost() {
        auto screen = showFight(ghost());
        hud.world.advance(1.1);
        return screen;
    }
    // Null when the screen has no view of this type. The pointer is borrowed from the screen's
    // list and must not outlive its entry there.
    static ClickModifierGhostView* view(const SpriteBackgroundMonster& screen) {
        for (const auto& each : screen.rgclickmodView())
            if (auto* ghostView = dynamic_cast<ClickModifierGhostView*>(each.get())) return ghostView;
        return nullptr;
    }
    // Ticks of the shared timer until the window's countdown has stopped; how many it took.
    static int tickToEnd() {
        int c = 0;
        // The limit of 100 turns a countdown that never stops into a wrong count instead of an
        // endless loop.
        while (trap().fCounting() && c < 100) {
            TimerGlobalSeconds::advanceTime(1);
            ++c;
        }
        return c;
    }
};

TEST_F(GhostFightTest, TheFirstTapShowsTheWindowsBarCountingDownWhileFightersMayJoinThenTheGhostEscapes) {
    auto screen = showGhost();
    ASSERT_TRUE(screen->touchArea());
    ClickModifierGhostView* ghostView = view(*screen);
    ASSERT_TRUE(ghostView);
    ASSERT_TRUE(ghostView->fSetUp());
    EXPECT_FALSE(ghostView->bar()) << "no window before the first tap";
    auto panel = showPanel(ghost());
    // A refusal shows in the box itself: setSelected(true) is asked for, and isSelected() still
    // reads false afterwards.
    panel->rgcheckbox()[0]->setSelected(true);
    EXPECT_FALSE(panel->rgcheckbox()[0]->isSelected()) << "no fighter before the window";

    const double before = ghost().kresource()->getValue();
    screen->doAction(false);
    EXPECT_GT(ghost().kresource()->getValue(), before) << "the tap pays Ectoplasm";
    // Holds its own share of the bar, so the bar can still be asked for its parent after the view
    // has let it go.
    const std::shared_ptr<SpriteFillbar> bar = ghostView->bar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->stage()) << "the bar is on the fight";
    EXPECT_FALSE(bar->touchable());
    // The bar counts milliseconds passed and the label seconds left: 10,000 and 00:10 at the
    // start, then one tick moves the value to 1,000 and the label to 00:09.
    EXPECT_DOUBLE_EQ(bar->valueMax(), 10'000);
    EXPECT_DOUBLE_EQ(bar->valueCurrent(), 0);
    EXPECT_EQ(bar->textfieldLabel()->text(), "00:10");
    EXPECT_NEAR(bar->getWidth(), StageHelper::getWidthDlg() / 2, 1e-9);
    EXPECT_EQ(layoutFaults(*screen, "fight"), "");

    panel->rgcheckbox()[0]->setSelected(true);
    EXPECT_TRUE(panel->rgcheckbox()[0]->isSelected()) << "a fighter joins in the window";
    EXPECT_EQ(hplayer().getRgWorkertype()[0]->kmonsterAssigned(), &ghost());
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(bar->textfieldLabel()->text(), "00:09");
    EXPECT_DOUBLE_EQ(bar->valueCurrent(), 1'000);

    // One of the ten seconds was ticked above, so 10 - 1 = 9 are left.
    EXPECT_EQ(tickToEnd(), 9);
    EXPECT_FALSE(ghostView->bar());
    EXPECT_FALSE(bar->parent()) << "the bar goes with the window";
    EXPECT_EQ(hplayer().getRgWorkertype()[0]->kmonsterAssigned(), nullptr);
    hud.world.advance(0.1);
    EXPECT_FALSE(panel->rgcheckbox()[0]->isSelected());
    ASSERT_TRUE(screen->touchArea());
    EXPECT_FALSE(screen->touchArea()->touchable()) << "no taps while it fades";
    // Together with the 0.1 s above, the fade has had 1.2 s to finish.
    hud.world.advance(1.1);
    EXPECT_FALSE(screen->spriteFigure()) << "the ghost is gone";
    EXPECT_FALSE(screen->touchArea());

    // Its next return brings it back on the same screen.
    hplayer().dtickGhostLastCollect = kNow - hplayer().dtickGhostReturn() - 60'000;
    // The last collection now lies one period and 60,000 ms back, so the ghost is a minute overdue
    // when this tick comes.
    TimerGlobalSeconds::advanceTime(1);
    hud.world.advance(1.1);
    EXPECT_TRUE(screen->spriteFigure());
    ASSERT_TRUE(screen->touchArea());
    EXPECT_TRUE(screen->touchArea()->touchable());
}

TEST_F(GhostFightTest, AStrongerTrapBoughtInTheWindowDropsItsBarAndItsFightersYetTheCountdownStillEndsIt) {
    auto screen = showGhost();
    auto panel = showPanel(ghost());
    screen->doAction(false);
    ASSERT_TRUE(trap().fActive());
    ASSERT_TRUE(ghost().event().fGhostTrapOpen());
    panel->rgcheckbox()[0]->setSelected(true);
    EXPECT_EQ(hplayer().getRgWorkertype()[0]->kmonsterAssigned(), &ghost());
    ASSERT_TRUE(panel->rgcheckbox()[0]->isSelected());
    TimerGlobalSeconds::advanceTime(1);
    ASSERT_TRUE(trap().getRgUpgradeItem().at(0)->buyFree());
    // Fetched after the upgrade and not before, because the upgrade sets the view up again.
    ClickModifierGhostView* ghostView = view(*screen);
    ASSERT_TRUE(ghostView);
    EXPECT_TRUE(ghostView->fSetUp()) << "set up again";
    EXPECT_FALSE(ghostView->bar());
    EXPECT_FALSE(trap().fActive());
    // The first fighter is already placed, so a second one is needed to try the dropped window,
    // and a panel shown anew to have a box for it.
    hplayer().addPermanentWorker();
    hud.world.advance(0.1);
    auto panelAgain = showPanel(ghost());
    panelAgain->rgcheckbox()[1]->setSelected(true);
    EXPECT_FALSE(panelAgain->rgcheckbox()[1]->isSelected()) << "no fighter joins a dropped window";
    // One tick passed before the upgrade, so nine remain of ten. A countdown begun afresh by the
    // upgrade would take ten.
    EXPECT_EQ(tickToEnd(), 9) << "the countdown of the window opened goes on";
    EXPECT_EQ(hplayer().getRgWorkertype()[0]->kmonsterAssigned(), nullptr);
    hud.world.advance(1.2);
    EXPECT_FALSE(screen->spriteFigure());
}

TEST_F(GhostFightTest, LeavingTheFightInTheWindowTakesTheBarAndTheNextTapsOpenNothing) {
    auto screen = showGhost();
    screen->doAction(false);
    ASSERT_TRUE(trap().fActive());
    screen->removeFromParent();
    screen->cleanup(false, false);
    EXPECT_FALSE(trap().fActive());
    EXPECT_FALSE(trap().fOnScreen());
    // The countdown belongs to the trap and not to the screen, so it runs on after the screen is
    // gone. A count of zero would mean that leaving had stopped it.
    EXPECT_GT(tickToEnd(), 0);
    EXPECT_FALSE(hplayer().fShowGhost()) << "the ghost stays away till its next return";
}

}  // namespace
