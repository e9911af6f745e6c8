// The Demon's fight with its ball-and-paddle game: the game hangs on the Demon, a finger moving
// anywhere steers the paddle within the play column, the broken flask bursts and, 1.5 s later,
// gives way to the gun meter whose bonus multiplies every tap until it drains; a new game follows.
// A bonus runs on while the player is elsewhere and shows again, for the time left, on return.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BossFightWorld.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "special/halloween/ClickModifierDemon.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ClickModifierDemonView.h"
#include "view/special/halloween/SpritePong.h"

namespace demontest {
namespace {

class DemonFightTest : public BossFightTest {
protected:
    void SetUp() override {
        // gtest runs this override alone, so the base class's SetUp has to be called from here.
        BossFightTest::SetUp();
        pictures.addTexture("gun", plat::Texture::fromSource(plat::TextureSource::blank(400, 200)));
        demon().fSeen = true;
    }
    static KmonsterSolo& demon() { return KmonsterSolo::Demon(); }
    // Relies on the ball-and-paddle game being the first of the Demon's modifiers.
    static ClickModifierDemon& game() { return *dynamic_cast<ClickModifierDemon*>(demon().getRgClickMod().at(0)); }
    // Finds the Demon's view by its type, wherever it stands among the screen's modifier views.
    // The result is null while there is none, which the waits below use as their sign to go on
    // waiting.
    static ClickModifierDemonView* view(const SpriteBackgroundMonster& screen) {
        for (const auto& shown : screen.rgclickmodView())
            if (auto* demonView = dynamic_cast<ClickModifierDemonView*>(shown.get())) return demonView;
        return nullptr;
    }

    // The fight with its game in play.
    std::shared_ptr<SpriteBackgroundMonster> showGame() {
        auto screen = showFight(demon());
        // The game appears some time after the fight, so this waits for both the view and its
        // sprite. A wait that runs out gives null, as gtest's ASSERT macros cannot be used in a
        // function that returns a value; callers assert on the screen instead.
        if (!until([&] { return view(*screen) && view(*screen)->spritePong(); })) return nullptr;
        return screen;
    }
    double paidByTap(SpriteBackgroundMonster& screen) {
        // The pay is the change in the Demon's resource over one tap, so earlier taps in the same
        // test don't disturb it.
        const double before = demon().kresource()->getValue();
        screen.doAction(false);
        return demon().kresource()->getValue() - before;
    }
    // The game's flask broken by a ball placed on it, the need first lowered to one hit.
    void breakFlask() {
        // Buys until buyFree refuses, which leaves the upgrade at its last level and the flask at
        // a need of one hit.
        while (game().getRgUpgradeItem().at(0)->buyFree()) {
        }
        DemonPong& pong = *game().game();
        pong.placeBall(pong.flask().centreX(), pong.flask().centreY(), 0, 1);
        // One frame lets the game notice the ball inside the flask.
        hud.world.advance(1.0 / 60);
    }
};

TEST_F(DemonFightTest, TheGameHangsOnTheDemonInALayerThatLetsTapsThrough) {
    auto screen = showGame();
    ASSERT_TRUE(screen) << "a game once the flask pictures are in";
    ClickModifierDemonView& demonView = *view(*screen);
    const plat::DisplayObject* layer = screen->getChildByName("demonGame").get();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->touchable());
    ASSERT_TRUE(ClickModifierDemonView::assetmanUI());
    const DemonPong& pong = *game().game();
    const plat::Rect area = screen->touchArea()->getBounds(screen.get());
    // One unit of the full-size pictures in stage units. At an asset scale of 4, for example, the
    // ball's 92 would come to 23 and the speed's 900 to 225.
    const double u = 1.0 / AssetScale::scale();
    EXPECT_NEAR(pong.paddle().top(), area.y + area.height, 1e-6);
    EXPECT_NEAR(pong.flask().bottom(), area.y + 32 * u, 1e-6);
    EXPECT_NEAR(pong.ball().width, 92 * u, 1e-9);
    EXPECT_NEAR(pong.speed(), 900 * u, 1e-6);
    // The column is as wide as a dialog, but no wider than the stage on a narrow one.
    EXPECT_NEAR(pong.layout().widthColumn, std::min(StageHelper::getWidthDlg(), stage().stageWidth()), 1e-9);

    // The pieces follow the game frame by frame.
    const double yBefore = pong.ball().y;
    hud.world.advance(0.1);
    EXPECT_NE(pong.ball().y, yBefore);
    const SpritePong& sprite = *demonView.spritePong();
    EXPECT_NEAR(sprite.ball()->x(), pong.ball().x, 1e-9);
    EXPECT_NEAR(sprite.ball()->y(), pong.ball().y, 1e-9);
    EXPECT_NEAR(sprite.paddle()->width(), 320 * u, 1e-9);
    EXPECT_NEAR(sprite.flask()->y(), pong.flask().y, 1e-9);

    // A tap on the Demon still reaches it through the game.
    EXPECT_GT(paidByTap(*screen), 0);
}

TEST_F(DemonFightTest, AFingerMovingAnywhereSteersThePaddleUpToTheColumnsWalls) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    const DemonPong& pong = *game().game();
    const double xBefore = pong.paddle().x;
    // A tenth of the way down the stage, far from the paddle, to show that the finger need not
    // touch it.
    const double y = stage().stageHeight() * 0.1;
    drag(100, y, 30);
    // A finger steers by the distance it moves: starting at 100 doesn't pull the paddle there, it
    // only adds the 30.
    EXPECT_NEAR(pong.paddle().x, xBefore + 30, 1e-6);
    // Sweeps nearly the whole stage: on one 400 wide, from 390 by -380 to 10. That is more than
    // the paddle can travel, so the wall has to stop its left edge.
    drag(stage().stageWidth() - 10, y, -stage().stageWidth() + 20);
    EXPECT_NEAR(pong.paddle().left(), pong.layout().xColumnLeft(), 1e-6);
    drag(10, y, stage().stageWidth() - 20);
    EXPECT_NEAR(pong.paddle().right(), pong.layout().xColumnRight(), 1e-6);
}

TEST_F(DemonFightTest, WithAMouseThePaddlesLeftEdgeFollowsThePointerWithOrWithoutAButton) {
    // With mobile off the pointer's position counts, not its movement: the paddle's left edge goes
    // to the pointer itself.
    PlatHelper::setMobile(false);
    auto screen = showGame();
    ASSERT_TRUE(screen);
    const DemonPong& pong = *game().game();
    const double y = stage().stageHeight() * 0.1;
    const double xMiddle = stage().stageWidth() / 2;
    hover(xMiddle, y);
    EXPECT_NEAR(pong.paddle().left(), xMiddle, 1e-6) << "the mouse moved, no button down";
    drag(xMiddle, y, -40);
    EXPECT_NEAR(pong.paddle().left(), xMiddle - 40, 1e-6) << "the button down, where it was let go";
    hover(0, y);
    EXPECT_NEAR(pong.paddle().left(), pong.layout().xColumnLeft(), 1e-6);
    // The limits apply to the left edge here, so the paddle may stand beyond the right wall,
    // whereas a finger stops it with its right edge there.
    hover(stage().stageWidth(), y);
    EXPECT_NEAR(pong.paddle().left(), pong.layout().xColumnRight(), 1e-6) << "its left edge at the column's right side";
}

TEST_F(DemonFightTest, TheBrokenFlaskBurstsAndTheBonusMultipliesTapsUntilTheGunDrains) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    ClickModifierDemonView& demonView = *view(*screen);
    // Measured before the break, as the pay to compare with during the burst and after the bonus.
    const double paidPlain = paidByTap(*screen);
    breakFlask();
    ASSERT_TRUE(game().fBreaking());
    EXPECT_FALSE(demonView.spritePong()->flask()->visible()) << "the flask burst";
    const auto layer = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(screen->getChildByName("demonGame"));
    ASSERT_TRUE(layer);
    bool fPieces = false;
    for (int i = 0; i < layer->numChildren(); ++i) fPieces |= layer->getChildAt(i)->typeName() == "ImageExplode";
    EXPECT_TRUE(fPieces) << "the flask flies apart in pieces";
    EXPECT_EQ(paidByTap(*screen), paidPlain) << "no bonus while the flask bursts";

    hud.world.advance(1.5);
    ASSERT_TRUE(game().fBonus());
    EXPECT_FALSE(demonView.spritePong()) << "the game gave way";
    ASSERT_TRUE(demonView.spriteGun());
    ASSERT_TRUE(demonView.labelGun());
    EXPECT_EQ(demonView.labelGun()->text(), "3x!");
    const double power = demon().multiplierClick();
    // Armour comes off once, after the multiplication: a power of 10 against an armour of 2 pays 3
    // * 10 - 2 = 28, not three times 8.
    EXPECT_DOUBLE_EQ(paidByTap(*screen), 3 * power - demon().valueArmor());
    const plat::Rect gun = demonView.spriteGun()->getChildByName("gunBack")->getBounds(&stage());
    const double u = 1.0 / AssetScale::scale();
    EXPECT_NEAR(gun.x + gun.width, stage().stageWidth() - 40 * u, 1) << "40 from the right edge";
    EXPECT_LE(gun.y + gun.height, stage().stageHeight() - 230 * u + 1) << "230 above the bottom";

    const double widthFull = demonView.gunFull()->width();
    hud.world.advance(2);
    // Half the gun after 2 s means a bonus of 4 s. The tolerance of 3 per cent allows for about
    // 0.12 s of frame timing.
    EXPECT_NEAR(demonView.gunFull()->width(), widthFull / 2, widthFull * 0.03) << "half the bonus time, half the gun";
    EXPECT_EQ(layoutFaults(*screen, "fight"), "") << "the meter reads on the fight";

    // Together with the 2 s above this makes 4.1 s, just past the bonus's end.
    hud.world.advance(2.1);
    EXPECT_FALSE(game().fBonus());
    EXPECT_FALSE(demonView.spriteGun());
    ASSERT_TRUE(demonView.spritePong()) << "a new game";
    EXPECT_EQ(game().game()->cHit(), 0);
    EXPECT_EQ(paidByTap(*screen), paidPlain);
}

TEST_F(DemonFightTest, ABonusRunsOnWhileThePlayerIsAwayAndShowsForTheTimeLeftOnReturn) {
    auto screen = showGame();
    ASSERT_TRUE(screen);
    breakFlask();
    screen->removeFromParent();
    screen->cleanup(false, false);
    EXPECT_EQ(game().game(), nullptr) << "leaving ends the game";
    // The break takes 1.5 s of this and the bonus 1 s of its 4, which leaves 0.75. Both run on in
    // the modifier, with no screen to drive them.
    hud.world.advance(2.5);
    ASSERT_TRUE(game().fBonus()) << "the break's wait ended away";
    const double fractionLeft = game().fractionBonusLeft();
    EXPECT_NEAR(fractionLeft, 0.75, 0.03);

    auto back = showFight(demon());
    ASSERT_TRUE(until([&] { return view(*back) && view(*back)->spriteGun(); }));
    ClickModifierDemonView& demonView = *view(*back);
    EXPECT_FALSE(demonView.spritePong()) << "no game while the bonus runs";
    // Compared with the fraction left now, not with the one read earlier, since waiting for the
    // new screen used up more of the bonus.
    EXPECT_NEAR(demonView.gunFull()->width() / (demonView.spriteGun()->getChildByName("gunBack")->width()), game().fractionBonusLeft(), 0.02);
    ASSERT_TRUE(until([] { return !game().fBonus(); }));
    EXPECT_TRUE(demonView.spritePong()) << "the game starts when the bonus ends";
}

}  // namespace
}  // namespace demontest
