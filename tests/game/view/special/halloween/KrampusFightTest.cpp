// Krampus's fight with its catching game: a basket low on the screen that a finger moving anywhere
// steers within the play column, kids falling from the top, a catch that floats its multiplier
// and taps Krampus, and the candy cane that fills with the catches and drains over the bonus. A
// bonus runs on while the player is away and shows again, for the time left, on return.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BossFightWorld.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ClickModifierKrampusView.h"

namespace krampustest {
namespace {

// Adds to the boss fight world a way to show Krampus's game and to measure what a tap or a catch
// pays. Payments are read as differences of Krampus's resource, so tests can pay repeatedly
// without resetting it.
class KrampusFightTest : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        // Marked as met, so no first-sight lines stand over the game.
        krampus().fSeen = true;
    }
    static KmonsterSolo& krampus() { return KmonsterSolo::Krampus(); }
    // Relies on the catching game being the first of Krampus's click modifiers. The state lives
    // there, with the monster, and not in the screen.
    static ClickModifierKrampus& game() { return *dynamic_cast<ClickModifierKrampus*>(krampus().getRgClickMod().at(0)); }
    // Looks through the screen's modifier views for the Krampus one; null when there is none,
    // which the waits use as "not yet".
    static ClickModifierKrampusView* view(const SpriteBackgroundMonster& screen) {
        for (const auto& shown : screen.rgclickmodView())
            if (auto* krampusView = dynamic_cast<ClickModifierKrampusView*>(shown.get())) return krampusView;
        return nullptr;
    }

    // The fight with its basket standing.
    std::shared_ptr<SpriteBackgroundMonster> showGame() {
        // The view can exist before its game does, so both are waited for. When the wait fails the
        // result is null, and the tests assert on it.
        auto screen = showFight(krampus());
        if (!until([&] { return view(*screen) && view(*screen)->game(); })) return nullptr;
        return screen;
    }
    // What a tap multiplied so pays: Krampus's click power times it, less its armor.
    static double paidAt(double multiplier) { return multiplier * krampus().multiplierClick() - krampus().valueArmor(); }
    double paidByTap(SpriteBackgroundMonster& screen) {
        const double before = krampus().kresource()->getValue();
        screen.doAction(false);
        return krampus().kresource()->getValue() - before;
    }
    // A small kid just below the basket's rim and the frame that drops it in; what the catch paid.
    double catchKid(ClickModifierKrampusView& shown) {
        KrampusCatch& catching = *shown.game();
        // Screen y grows downwards, so the rim is the basket's middle less half its height. With a
        // middle at 800 and a height of 100 the rim is at 750 and the kid starts at 750.5, just
        // past it.
        catching.placeKid(catching.xBasket(), catching.yBasket() - catching.layout().heightBasket / 2 + 0.5, 1, 1);
        const double before = krampus().kresource()->getValue();
        // A very short frame, enough for the catch but hardly moving the timers: nineteen catches
        // in a row take about 0.03 seconds.
        hud.world.advance(1.0 / 600);
        return krampus().kresource()->getValue() - before;
    }
};

TEST_F(KrampusFightTest, TheBasketStandsLowInALayerThatLetsTapsThroughBesideTheEmptyCane) {
    auto screen = showGame();
    ASSERT_TRUE(screen) << "a basket once the kid pictures are in";
    ClickModifierKrampusView& shown = *view(*screen);
    const plat::DisplayObject* layer = screen->getChildByName("krampusGame").get();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->touchable());
    ASSERT_TRUE(ClickModifierKrampusView::assetmanUI());
    const KrampusCatch& catching = *shown.game();
    const double u = 1.0 / AssetScale::scale();
    const plat::Rect basket = shown.basket()->getBounds(&stage());
    // The basket's middle starts half a basket's width left of the stage's middle, so its right
    // edge lies on the centre line.
    EXPECT_NEAR(basket.x + basket.width / 2, stage().stageWidth() / 2 - basket.width / 2, 1e-6);
    EXPECT_NEAR(basket.y + basket.height / 2, stage().stageHeight() - basket.height - 230 * u, 1e-6);
    // The column is as wide as a dialog, but never wider than the stage.
    EXPECT_NEAR(catching.layout().widthColumn, std::min(StageHelper::getWidthDlg(), stage().stageWidth()), 1e-9);
    ASSERT_TRUE(shown.labelCount());
    EXPECT_EQ(shown.labelCount()->text(), "0 / 20");
    EXPECT_FALSE(shown.caneFull()->visible()) << "nothing caught yet";
    EXPECT_GT(paidByTap(*screen), 0) << "a tap on Krampus still reaches it through the game";
}

// A finger steers by the distance it moves: it goes down at 100, away from the basket, and the
// basket shifts by the same 30 without jumping to it.
TEST_F(KrampusFightTest, AFingerMovingAnywhereSteersTheBasketUpToTheColumnsSides) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    ClickModifierKrampusView& shown = *view(*screen);
    const KrampusCatch& catching = *shown.game();
    const double xBefore = catching.xBasket();
    const double y = stage().stageHeight() * 0.1;
    drag(100, y, 30);
    EXPECT_NEAR(catching.xBasket(), xBefore + 30, 1e-6);
    EXPECT_NEAR(shown.basket()->x(), catching.xBasket(), 1e-9);
    // Almost the whole stage width to the left, far more than the basket can follow, so it has to
    // stop at its lower limit.
    drag(stage().stageWidth() - 10, y, -stage().stageWidth() + 20);
    EXPECT_NEAR(catching.xBasket(), catching.xBasketMin(), 1e-6);
    // The second drag presses on against the upper limit, which must hold.
    for (int i = 0; i < 2; ++i) drag(10, y, stage().stageWidth() - 20);
    EXPECT_NEAR(catching.xBasket(), catching.xBasketMax(), 1e-6);
}

TEST_F(KrampusFightTest, WithAMouseTheBasketsCentreFollowsThePointerWithOrWithoutAButton) {
    // Set before the fight is shown, so the game starts with a mouse. From here on the basket
    // takes the pointer's position itself, not the distance moved.
    PlatHelper::setMobile(false);
    auto screen = showGame();
    ASSERT_TRUE(screen);
    ClickModifierKrampusView& shown = *view(*screen);
    const KrampusCatch& catching = *shown.game();
    const double y = stage().stageHeight() * 0.1;
    const double xLeft = stage().stageWidth() / 2 - catching.layout().widthColumn / 2;
    hover(xLeft + 100, y);
    EXPECT_NEAR(catching.xBasket(), xLeft + 100, 1e-6) << "the mouse moved, no button down";
    EXPECT_NEAR(shown.basket()->x(), catching.xBasket(), 1e-9);
    drag(xLeft + 100, y, 60);
    // Starting at 100 from the column's left edge and moving by 60 ends at 160.
    EXPECT_NEAR(catching.xBasket(), xLeft + 160, 1e-6) << "the button down, where it was let go";
    // The pointer goes to the stage's edge, but the basket's middle stops at the column's.
    hover(0, y);
    EXPECT_NEAR(catching.xBasket(), xLeft, 1e-6) << "half the basket may stand outside the column";
    hover(stage().stageWidth(), y);
    EXPECT_NEAR(catching.xBasket(), xLeft + catching.layout().widthColumn, 1e-6);
}

TEST_F(KrampusFightTest, KidsFallOnTheKidTimerAndACatchFloatsItsMultiplierAndTapsAtFiveTimes) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    ClickModifierKrampusView& shown = *view(*screen);
    ASSERT_TRUE(until([&] { return shown.cKidShown() > 0; })) << "kids fall in time";
    // Kids that are only falling change nothing: a tap still pays once.
    EXPECT_NEAR(paidByTap(*screen), paidAt(1), 1e-6);
    // Empties the game of kids that fell by themselves, so that the one placed next is the only
    // one that can be caught. The view drops their pictures on the following frame.
    shown.game()->clear();
    hud.world.advance(1.0 / 600);
    EXPECT_EQ(shown.cKidShown(), 0u) << "a kid gone from the game leaves the screen";

    EXPECT_NEAR(catchKid(shown), paidAt(5), 1e-6);
    EXPECT_EQ(game().kidCount(), 1);
    EXPECT_EQ(shown.labelCount()->text(), "1 / 20");
    EXPECT_TRUE(shown.caneFull()->visible());
    const auto back = screen->getChildByName("krampusGame");
    const plat::Rect cane = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(back)->getChildByName("caneBack")->getBounds(&stage());
    const plat::Rect fill = shown.caneFull()->getBounds(&stage());
    // One catch of the 20 needed, so one twentieth of the cane's height.
    EXPECT_NEAR(fill.height, cane.height / 20, 1e-6) << "a twentieth of the cane";
    EXPECT_NEAR(fill.y + fill.height, cane.y + cane.height, 1e-6) << "filled from the bottom";
    EXPECT_NEAR(cane.y, screen->touchArea()->getBounds(&stage()).y, 1e-6) << "the cane's top at the touch area's";
    EXPECT_EQ(cane.x, 0);

    int cLabel = 0;
    const auto layer = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(back);
    // Goes through all children, since a lookup by name would not reveal a second label. The text
    // 10x is the kid's 5 times a click factor of 2.
    for (int i = 0; i < layer->numChildren(); ++i) {
        const auto* label = dynamic_cast<const plat::TextField*>(layer->getChildAt(i).get());
        if (label && label->name() == "labelCatch") {
            ++cLabel;
            EXPECT_EQ(label->text(), "10x") << "the kid multiplier times Krampus's click factor";
        }
    }
    EXPECT_EQ(cLabel, 1);
    hud.world.advance(1.6);
    EXPECT_EQ(layer->getChildByName("labelCatch"), nullptr) << "the label rose, faded and went";
}

// Catches up to one short of the full cane, then checks the single catch that starts the bonus.
TEST_F(KrampusFightTest, TheTwentiethCatchHidesTheBasketAndTheCaneDrainsOverTheBonusAsTapsPayThreeTimes) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    ClickModifierKrampusView& shown = *view(*screen);
    for (int i = 0; i < 19; ++i) catchKid(shown);
    ASSERT_EQ(game().kidCount(), 19);
    // The bonus begins before this catch's own tap is paid, so it pays 3 times and not the usual
    // 5.
    EXPECT_NEAR(catchKid(shown), paidAt(3), 1e-6) << "the filling catch taps at the bonus";
    ASSERT_TRUE(game().fBonus());
    EXPECT_FALSE(shown.basket()->visible());
    EXPECT_EQ(shown.cKidShown(), 0u);
    EXPECT_EQ(shown.labelCount()->text(), "3x!");
    EXPECT_NEAR(paidByTap(*screen), paidAt(3), 1e-6);
    const double heightFull = shown.caneFull()->height();
    // Half the cane after 3.5 seconds means a bonus of about 7 seconds; the tolerance of 3 percent
    // allows for the length of the frames.
    hud.world.advance(3.5);
    EXPECT_NEAR(shown.caneFull()->height(), heightFull / 2, heightFull * 0.03) << "half the bonus time, half the cane";
    EXPECT_EQ(shown.cKidShown(), 0u) << "no kid falls in the bonus";
    ASSERT_TRUE(until([] { return !game().fBonus(); }));
    EXPECT_TRUE(shown.basket()->visible());
    EXPECT_EQ(shown.labelCount()->text(), "0 / 20");
    EXPECT_FALSE(shown.caneFull()->visible());
    // The twentieth catch was paid at the bonus rate, so its own 5 times is still held when the
    // bonus ends.
    EXPECT_NEAR(paidByTap(*screen), paidAt(5), 1e-6) << "the last catch's kid waited for this tap";
}

TEST_F(KrampusFightTest, ABonusRunsOnWhileThePlayerIsAwayAndShowsForTheTimeLeftOnReturn) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 20; ++i) catchKid(*view(*screen));
    ASSERT_TRUE(game().fBonus());
    // Takes the fight off the stage and cleans it up, as when the player leaves. The bonus goes on
    // because it belongs to the monster's click modifier.
    screen->removeFromParent();
    screen->cleanup(false, false);
    hud.world.advance(3.5);
    EXPECT_NEAR(game().fractionFill(), 0.5, 0.03);

    // A new screen with a new view, which has to take its whole look from the running game: no
    // basket, the bonus text and a cane already half drained.
    auto back = showFight(krampus());
    ASSERT_TRUE(until([&] { return view(*back) && view(*back)->game(); }));
    ClickModifierKrampusView& shown = *view(*back);
    EXPECT_FALSE(shown.basket()->visible());
    EXPECT_EQ(shown.labelCount()->text(), "3x!");
    const auto layer = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(back->getChildByName("krampusGame"));
    // Compares the drawn part of the cane with the fraction the game reports, so it holds however
    // long the fight took to come up.
    EXPECT_NEAR(shown.caneFull()->height() / layer->getChildByName("caneBack")->height(), game().fractionFill(), 0.02);
    // The new view must also notice the end of a bonus whose start it never saw.
    ASSERT_TRUE(until([] { return !game().fBonus(); }));
    EXPECT_TRUE(shown.basket()->visible());
}

}  // namespace
}  // namespace krampustest
