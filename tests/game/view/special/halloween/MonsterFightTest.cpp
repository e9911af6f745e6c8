// The fight screen and the job panel of the Halloween monsters, in-process with the event
// started headless: taps through the tap command, the fighters' check boxes, the panel following
// the model, the figure's life on the figures' clock and the layout at the catalogue's sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MonsterViewWorld.h"
#include "platform/display/TextField.h"
#include "platform/input/TouchProcessor.h"
#include "platform/ui/CheckBox.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "view/SpriteFillbar.h"
#include "view/special/halloween/ClickModifierView.h"

namespace {

// Read through the Skeleton on each call, so a test sees the live stock. The reference's address
// also serves as the resource's identity when floated gains are compared.
Kresource& bones() { return *Kmonster::Skeleton().kresource(); }

// Manual and auto taps must pay alike: each pass measures its own gain of 1 bone, while experience
// is measured over both passes, so 2 in all means 1 per tap. The floated gains are cleared before
// each tap, or the second pass would find the first tap's entry beside its own.
TEST_F(MonsterViewTest, ATapOnTheSkeletonPaysBonesAndExperienceFloatsTheDamageAndTheHitPlaysOnTheFigure) {
    auto screen = showFight(Kmonster::Skeleton());
    ASSERT_TRUE(screen->touchArea()) << "the figure has arrived";
    const Kresource& experience = data().resources.kresourceExperience;
    const double xpBefore = experience.getValue();
    for (const bool fAuto : {false, true}) {
        SCOPED_TRACE(fAuto ? "auto" : "manual");
        const double before = bones().getValue();
        popups.clear();
        screen->doAction(fAuto);
        EXPECT_DOUBLE_EQ(bones().getValue() - before, 1);
        EXPECT_EQ(popups, (std::vector<Popup>{{&bones(), 1}}));
        EXPECT_FALSE(screen->labelHint()->visible());
    }
    EXPECT_DOUBLE_EQ(experience.getValue() - xpBefore, 2);

    ASSERT_TRUE(screen->figure());
    EXPECT_EQ(screen->figure()->currentAnimation(0), "idle");
    screen->playHit();
    EXPECT_EQ(screen->figure()->currentAnimation(0), "hit");
    // The hit lasts 0.2 s, so 0.3 s of stage time carries the figure past its end and back to
    // idle.
    hud.world.advance(0.3);
    EXPECT_EQ(screen->figure()->currentAnimation(0), "idle") << "back to idle 0.2 s later";
}

// Goes through the touch processor instead of calling doAction, so this covers the way from a
// finger on the stage to the tap. The world advances after each touch, before the stock is read.
TEST_F(MonsterViewTest, ATouchThatEndsOnTheMonsterIsAManualTap) {
    // Seen before: no mascot over the scene.
    Kmonster::Skeleton().fSeen = true;
    auto screen = showFight(Kmonster::Skeleton());
    ASSERT_TRUE(screen->touchArea());
    const plat::Rect area = screen->touchArea()->getBounds(nullptr);
    const double before = bones().getValue();
    hud.world.engine->touches().tap({area.x + area.width / 2, area.y + area.height / 2}, 1);
    hud.world.advance(0.1);
    EXPECT_DOUBLE_EQ(bones().getValue() - before, 1);
    // This point lies 20 beyond the right edge and 20 above the top, outside the area on both
    // axes. The gain is still measured from the first stock, so it has to stay at 1 and not reach
    // 2.
    hud.world.engine->touches().tap({area.x + area.width + 20, area.y - 20}, 2);
    hud.world.advance(0.1);
    EXPECT_DOUBLE_EQ(bones().getValue() - before, 1) << "a touch beside the monster is no tap";
}

// With armor at five times its value the tap's power of 2 falls short, and the hint names the
// missing factor: 2 x 2.5 = 5. The power floats under Kresource::None because nothing was earned.
// A blocked auto tap floats nothing, so the grey number belongs to manual taps.
TEST_F(MonsterViewTest, ABlockedTapShowsTheHintAndTheGreyPowerAndEarnsNothingUntilATapGetsThrough) {
    auto screen = showFight(Kmonster::Skeleton());
    Kmonster::Skeleton().multiplyArmor(5);
    const double before = bones().getValue();
    screen->doAction(false);
    EXPECT_DOUBLE_EQ(bones().getValue(), before);
    EXPECT_EQ(popups, (std::vector<Popup>{{&Kresource::None, 2}})) << "the power before armor, without an icon";
    ASSERT_TRUE(screen->labelHint()->visible());
    EXPECT_EQ(screen->labelHint()->text(), "Need 2.5x More Damage");
    popups.clear();
    screen->doAction(true);
    EXPECT_TRUE(popups.empty()) << "a blocked auto tap shows nothing";

    // 5 x 0.2 = 1 takes the armor back to its starting value. The hint goes with the next tap that
    // gets through, not with the change of armor, so the test taps before it looks.
    Kmonster::Skeleton().multiplyArmor(0.2);
    screen->doAction(false);
    EXPECT_FALSE(screen->labelHint()->visible());
    EXPECT_DOUBLE_EQ(bones().getValue() - before, 1);
}

TEST_F(MonsterViewTest, TheHintRoundsTheRatioAsTheNumberFormatterWritesIt) {
    struct Case {
        double ratio;
        std::string text;
    };
    // The cases sit on the edges of the format. Below 1 the text is empty, while exactly 1 already
    // gives a hint. Small ratios keep one decimal, dropped when it is zero, so 3.333 reads 3.3.
    // Large ones lose the decimals, gain a thousands separator and round up: 1234.2 becomes 1,235,
    // where rounding to the nearest would give 1,234.
    const std::vector<Case> cases = {
        {0.99, ""}, {1, "Need 1x More Damage"}, {3.333, "Need 3.3x More Damage"}, {62.5, "Need 62.5x More Damage"},
        {1234.2, "Need 1,235x More Damage"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpriteBackgroundMonster::stHint(c.ratio), c.text) << c.ratio;
}

// Taps until the stock of the rare resource moves, so the test doesn't depend on which tap of the
// stream finds it. At one in 300 a find is due after some 300 taps on average; the cap of 20,000
// ends the loop if none comes, and the check on the stock then fails instead of the test hanging.
TEST_F(MonsterViewTest, ARareFindFloatsOneOfTheRareResourceOnTheTapTheSeededStreamPicks) {
    Kmonster& skeleton = Kmonster::Skeleton();
    skeleton.setOneinRareRes(300);
    auto screen = showFight(skeleton);
    Kresource& skulls = *skeleton.kresourceSpecial();
    const double before = skulls.getValue();
    int cTap = 0;
    while (skulls.getValue() == before && cTap < 20'000) {
        // Cleared before each tap, so that after the loop the list holds the finding tap's gains
        // alone: the rare one first, then the usual bone.
        popups.clear();
        screen->doAction(true);
        ++cTap;
    }
    // Put back before the ASSERT below, which leaves the test body when it fails and would skip
    // the reset.
    skeleton.setOneinRareRes(Kmonster::BASE_RARE_RES);
    ASSERT_DOUBLE_EQ(skulls.getValue(), before + 1);
    EXPECT_EQ(popups, (std::vector<Popup>{{&skulls, 1}, {&bones(), 1}}));
    // The find is also counted in the player's save data; the 0.0 stands in while the key is
    // absent.
    EXPECT_DOUBLE_EQ(hplayer().getObjectSave().value("cSpecialFound", 0.0), 1.0);
}

// Pausing touches the display and not the earnings. The figure leaves the armature clock, which is
// what makes it stand still, and gains stop floating while the stock still grows by 1 a tap.
// Unpausing puts the same figure back on the clock, and the next tap floats one gain again.
TEST_F(MonsterViewTest, WhilePausedAutoTapsStillEarnButNothingFloatsAndTheFigureStandsStill) {
    auto screen = showFight(Kmonster::Skeleton());
    screen->pauseMonster();
    EXPECT_FALSE(AssetBlock::armatureClock().contains(screen->figure().get()));
    const double before = bones().getValue();
    screen->doAction(true);
    EXPECT_DOUBLE_EQ(bones().getValue() - before, 1);
    EXPECT_TRUE(popups.empty());
    screen->unpauseMonster();
    EXPECT_TRUE(AssetBlock::armatureClock().contains(screen->figure().get()));
    screen->doAction(true);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(MonsterViewTest, TheFigureLeavesTheFiguresClockWhenTheSceneCloses) {
    auto screen = showFight(Kmonster::Skeleton());
    // This copy of the pointer keeps the armature alive after the screen has let go of its own, so
    // the clock can still be asked about the same object once the scene is closed.
    const std::shared_ptr<plat::Armature> figure = screen->figure();
    ASSERT_TRUE(figure);
    ASSERT_TRUE(AssetBlock::armatureClock().contains(figure.get()));
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(screen->rgclickmodView().size(), 1u) << "the Skeleton's critical hit";
    EXPECT_TRUE(screen->rgclickmodView()[0]->fSetUp());
    screen->cleanup(true, true);
    EXPECT_TRUE(screen->rgclickmodView().empty()) << "its mini game goes with the scene";
    hud.world.advance(0.1);
    EXPECT_FALSE(AssetBlock::armatureClock().contains(figure.get()));
    EXPECT_FALSE(screen->figure());
    const double before = bones().getValue();
    screen->doAction(false);
    EXPECT_DOUBLE_EQ(bones().getValue(), before) << "a closed scene takes no taps";
}

// Follows one assignment both ways: ticking the box assigns the fighter, and assigning the fighter
// elsewhere unticks the box. Box 0 stands for worker type 0, which is why the sizes of both lists
// are compared first.
TEST_F(MonsterViewTest, AFightersBoxSendsItAgainstTheMonsterWhichItThenFightsEachSecond) {
    auto screen = showFight(Kmonster::Skeleton());
    auto panel = showPanel(Kmonster::Skeleton());
    ASSERT_EQ(panel->rgcheckbox().size(), hplayer().getRgWorkertype().size());
    WorkerTypeHalloween& fighter = *hplayer().getRgWorkertype()[0];
    ASSERT_FALSE(panel->rgcheckbox()[0]->isSelected());
    panel->rgcheckbox()[0]->setSelected(true);
    EXPECT_EQ(fighter.kmonsterAssigned(), &Kmonster::Skeleton());
    EXPECT_TRUE(panel->rgcheckbox()[0]->isSelected()) << "the box stays ticked as its monster tells of the change";
    EXPECT_FALSE(panel->rgcheckbox()[0]->enabled()) << "the box rests after a change";

    const double before = bones().getValue();
    popups.clear();
    // The fighters' seconds come from TimerGlobalSeconds, while the box's rest runs on the stage's
    // time, so the two are advanced separately. The gains are checked for being there and for
    // their resource, not for an exact amount.
    TimerGlobalSeconds::advanceTime(1);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_GT(bones().getValue(), before) << "the fighter fights each second";
    ASSERT_FALSE(popups.empty()) << "the fighters' second floats its gains";
    EXPECT_EQ(popups.front().kresource, &bones());
    EXPECT_EQ(panel->rglabelValue()[0]->text(), Kfont::formatInteger(bones().getValue())) << "the row follows";

    // Sent to the Zombie, it leaves the Skeleton and the Skeleton's box unticks.
    ASSERT_TRUE(fighter.assignToMonster(Kmonster::Zombie()).fDone);
    EXPECT_FALSE(panel->rgcheckbox()[0]->isSelected());
    // The box's rest is over within 1.1 s of stage time.
    hud.world.advance(1.1);
    EXPECT_TRUE(panel->rgcheckbox()[0]->enabled());
}

TEST_F(MonsterViewTest, ARefusedFighterGoesBackToUntickedAndACthulhuTakesNone) {
    auto panel = showPanel(Kmonster::Ghost());
    // The refusal comes back inside this call: the box is already unticked on the next line, with
    // no time passed and no fighter assigned. The Cthulhu's box is disabled from the start
    // instead, so there is nothing to refuse.
    panel->rgcheckbox()[0]->setSelected(true);
    EXPECT_FALSE(panel->rgcheckbox()[0]->isSelected()) << "the Ghost outside its window refuses";
    EXPECT_EQ(hplayer().getRgWorkertype()[0]->kmonsterAssigned(), nullptr);

    auto cthulhu = showPanel(Kmonster::Cthulhu());
    EXPECT_FALSE(cthulhu->rgcheckbox()[0]->enabled());
}

TEST_F(MonsterViewTest, TheHitPointBarFollowsTheMonstersHitPoints) {
    Kmonster& cthulhu = Kmonster::Cthulhu();
    auto panel = showPanel(cthulhu);
    ASSERT_TRUE(panel->bar());
    EXPECT_DOUBLE_EQ(panel->bar()->valueMax(), cthulhu.getHpTotal());
    EXPECT_DOUBLE_EQ(panel->bar()->valueCurrent(), cthulhu.getHpCurrent());
    // The bar and its label change with the call itself, without a frame in between. The label is
    // the formatted hit points followed by the unit.
    cthulhu.removeHp(1e10);
    EXPECT_DOUBLE_EQ(panel->bar()->valueCurrent(), cthulhu.getHpTotal() - 1e10);
    EXPECT_EQ(panel->bar()->textfieldLabel()->text(), Kfont::formatInteger(cthulhu.getHpCurrent()) + " hp");
    EXPECT_EQ(panel->labelTitle()->text(), cthulhu.name());
    EXPECT_FALSE(showPanel(Kmonster::Skeleton())->bar()) << "no bar without hit points";
    // The Cthulhu is one shared object that outlives this test, so its hit points are filled up
    // again.
    cthulhu.setHpCurrent(cthulhu.getHpTotal());
}

// The first fight marks the monster as seen and opens the dialog; the second fight of the same
// monster must leave the popup count at 0. That count proves something only if the first dialog is
// really gone, hence the two waits around closing it and the ASSERT before the second fight.
TEST_F(MonsterViewTest, TheMascotSpeaksOfAMonsterOnlyTheFirstTimeItIsSeen) {
    ASSERT_FALSE(Kmonster::Skeleton().fSeen);
    showFight(Kmonster::Skeleton());
    hud.world.advance(4);
    EXPECT_TRUE(fOpenDialogSays("The dead are rising from their graves all over town!"));
    EXPECT_TRUE(Kmonster::Skeleton().fSeen);
    // The close button is held back a second per line once the lines are in.
    hud.world.advance(4);
    closeOpenDialogs();
    hud.world.advance(1);
    ASSERT_EQ(PopupManMine::inst()->popUpCount(), 0);
    showFight(Kmonster::Skeleton());
    hud.world.advance(4);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0);
}

// Opening the Ghost's fight too early must leave no trace: no figure, no touch area, no dialog,
// and the Ghost still unseen, so that its introduction isn't used up. The player's event then
// brings all of it into the same open screen.
TEST_F(MonsterViewTest, TheGhostWhoseTrapIsNotDueShowsNothingUntilItIsTriggered) {
    ASSERT_FALSE(hplayer().fShowGhost());
    auto screen = showFight(Kmonster::Ghost());
    hud.world.advance(1);
    EXPECT_FALSE(screen->spriteFigure());
    EXPECT_FALSE(screen->touchArea());
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0);
    EXPECT_FALSE(Kmonster::Ghost().fSeen);
    const double before = Kmonster::Ghost().kresource()->getValue();
    screen->doAction(false);
    EXPECT_DOUBLE_EQ(Kmonster::Ghost().kresource()->getValue(), before) << "no touch area, no tap";

    hplayer().events().dispatchEventWith("ghost_triggered");
    hud.world.advance(0.1);
    EXPECT_TRUE(screen->spriteFigure());
    EXPECT_TRUE(screen->touchArea());
    EXPECT_TRUE(Kmonster::Ghost().fSeen);
}

// The chooser draws a locked monster black; its fight shows the monster as it is, and a Ghost
// caught in a new game was never unlocked.
TEST_F(MonsterViewTest, AFoughtMonsterShowsItsOwnColourLockedOrNot) {
    struct Case {
        Kmonster* kmonster;
        plat::Color rgb;
        double alpha;
    };
    const std::vector<Case> cases = {
        {&Kmonster::Ghost(), 0xFFFFFF, 1},
        {&Kmonster::Skeleton(), 0xFFFFFF, 1},
        {&Kmonster::CthulhuPrime(), 0xFF0000, 1},
        {&Kmonster::ShadowCthulhu(), 0x000000, 1},
        {&Kmonster::GhostCthulhu(), 0xFFFFFF, 0x60 / 255.0},
        {&Kmonster::CthulhuForever(), 0x00FF00, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmonster->name());
        // Marked as seen beforehand, so the mascot's dialog stays out of the scene.
        c.kmonster->fSeen = true;
        auto screen = showFight(*c.kmonster);
        // The Ghost's figure waits for this event; without it the ASSERT on the figure below would
        // fail for that case.
        if (c.kmonster == &Kmonster::Ghost()) hplayer().events().dispatchEventWith("ghost_triggered");
        hud.world.advance(0.1);
        ASSERT_TRUE(screen->figure());
        // Shows that the lock plays no part in the colours: all but the Skeleton are locked here,
        // yet most keep a colour other than black. Shadow Cthulhu's black is its own colour. Ghost
        // Cthulhu is white at an alpha of 96 / 255, about 0.376.
        EXPECT_EQ(c.kmonster->fLocked(), c.kmonster != &Kmonster::Skeleton()) << "a new game's lock";
        EXPECT_EQ(screen->figure()->color(), c.rgb);
        EXPECT_NEAR(screen->figure()->alpha(), c.alpha, 1e-9);
        screen->removeFromParent(true);
    }
}

TEST_F(MonsterViewTest, ABeatenCthulhuIsCollectedFiveSecondsAfterItsFigureIsIn) {
    int cStory = 0;
    MonsterHooks monsterhooks;
    // Empty hooks for the steps of the collection this test doesn't look at; the story hook counts
    // its calls.
    monsterhooks.releaseFigure = [](const Kmonster&) {};
    monsterhooks.closeMenus = [] {};
    monsterhooks.showStory = [&cStory](const Kmonster&) { ++cStory; };
    Kmonster::setHooks(std::move(monsterhooks));
    Kmonster& cthulhu = Kmonster::Cthulhu();
    cthulhu.fSeen = true;
    auto screen = showFight(cthulhu);
    cthulhu.removeHp(cthulhu.getHpTotal());
    EXPECT_TRUE(screen->fCollecting());
    // The five seconds fall between the two checks: no story at 4.5 s, one at 5.5 s.
    hud.world.advance(4.5);
    EXPECT_EQ(cStory, 0);
    hud.world.advance(1);
    EXPECT_EQ(cStory, 1) << "the first kill tells the story";
    // The story hook holds a reference to the local counter, so the hooks are replaced before the
    // counter goes out of scope. The checks above are EXPECTs, which let a failing test still get
    // here.
    Kmonster::setHooks({});
    cthulhu.setHpCurrent(cthulhu.getHpTotal());
}

// Takes its whole fixture from the type parameter, so one test body runs on three stage sizes. The
// base depends on that parameter, which is why its members are reached through this->.
template <class World>
class MonsterLayoutTest : public World {};

using Sizes = testing::Types<MonsterViewAt<400, 640>, MonsterViewAt<500, 800>, MonsterViewAt<800, 1280>>;
TYPED_TEST_SUITE(MonsterLayoutTest, Sizes);

// Checks the fuller layout, with the hint on show. The tap is blocked by the raised armor, and the
// armor is put back at once; the hint stays, since no tap has got through since. An empty string
// from layoutFaults means that no fault was found.
TYPED_TEST(MonsterLayoutTest, TheFightScreenAndItsPanelReadWell) {
    Kmonster& skeleton = Kmonster::Skeleton();
    skeleton.multiplyArmor(5);
    auto screen = this->showFight(skeleton);
    screen->doAction(false);
    skeleton.multiplyArmor(0.2);
    auto panel = this->showPanel(skeleton);
    this->hud.world.advance(1);
    EXPECT_EQ(this->layoutFaults(*screen, "monster-fight"), "");
    EXPECT_EQ(this->layoutFaults(*panel, "monster-panel"), "");
}

}  // namespace
