/*
 * Builds the bottom bar on a test stage and checks its layout, its badges, its handling of taps
 * and its part in the tutorial. The fixture records the name of each tapped option and counts the
 * built callbacks. Taps go through the engine at stage coordinates, so touchability and hit areas
 * take part as they do in play. Time passes only when a test advances it, which is how the tap
 * lock, the fades and the delayed steps are checked. Tutorial, notification and event state is
 * shared, so tests set it before building the bar or announce the change by an event.
 */
#include "view/bottombar/SpriteBottomBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "view/HudWorld.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/DispatcherHooks.h"
#include "view/helpers/StageHelper.h"
#include "helpers/StartupState.h"
#include "helpers/TimeHelper.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"
#include "special/Kspecialevent.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/bottombar/SpriteNotify.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

class SpriteBottomBarTest : public PlayerTest {
protected:
    void TearDown() override {
        bar.reset();
        PlayerTest::TearDown();
    }
    // Without options the bar shows its standard row of eight buttons. The built callback has run
    // by the time this returns, as the row test relies on. A second call replaces the fixture's
    // pointer but does not take the earlier bar off the stage.
    std::shared_ptr<SpriteBottomBar> build(const std::vector<Koptionbottom*>* options = nullptr, double squeeze = 1,
                                           double offset = 0) {
        bar = SpriteBottomBar::create(
            hud.context, assetman, [this](Koptionbottom& option) { tapped.push_back(option.stname); }, [this] { ++cBuilt; },
            options, offset, squeeze);
        hud.world.stage().addChild(bar);
        return bar;
    }
    // Aims at the centre of the object's bounds on the stage, so the position and scale of its
    // parents are already counted in.
    void tap(const plat::DisplayObject& dob) {
        const plat::Rect r = dob.getBounds(nullptr);
        hud.world.engine->tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    HudWorld hud;
    AssetStore assetman;
    std::shared_ptr<SpriteBottomBar> bar;
    std::vector<std::string> tapped;
    int cBuilt = 0;
};

struct RowCase {
    const char* name;
    int cOption;
    double squeeze;
    double offset;
};

TEST_F(SpriteBottomBarTest, TheRowSpacesEvenlyByOneRuleAndIsSqueezedOnlyWhenTooWide) {
    Koptionbottom a("A", "Button_Build"), b("B", "Button_Build"), c("C", "Button_Build"), d("D", "Button_Build");
    const std::vector<Koptionbottom*> four{&a, &b, &c, &d};
    const RowCase cases[] = {
        {"the base bar of eight", 8, 1, 0},
        {"an event bar of four", 4, 1, -150.0 / AssetScale::scale()},
        {"an event bar of four, squeezed", 4, 0.6, 0},
    };
    for (const RowCase& rc : cases) {
        SCOPED_TRACE(rc.name);
        build(rc.cOption == 8 ? nullptr : &four, rc.squeeze, rc.offset);
        ASSERT_EQ(cBuilt, 1);
        // The next case asserts a count of one again, so each bar must be seen to report exactly
        // once.
        cBuilt = 0;
        const auto& buttons = bar->rgbuttonbottom();
        ASSERT_EQ(buttons.size(), static_cast<std::size_t>(rc.cOption));
        const double dxStage = StageHelper::stageWidth(), dxButton = buttons[0]->width();
        // Divided by 6 whatever the number of options.
        const double dxSpacing = rc.squeeze * (dxStage - dxButton * rc.cOption) / 6;
        EXPECT_NEAR(buttons[1]->x() - buttons[0]->x() - dxButton, dxSpacing, 1e-6);
        // A button's own share is a third of the gap. It widens the area that answers a tap, as
        // the test of the gaps shows.
        EXPECT_NEAR(buttons[1]->dxSpacing(), dxSpacing / 3, 1e-6);
        const double dxRow = rc.cOption * dxButton + (rc.cOption - 1) * dxSpacing;
        const double dxBar = dxStage;  // the bar's picture is stretched to the stage
        // Without a badge in the list there is nothing to discount, and the row is centred
        // plainly.
        const double dxBadge = bar->rgspriteNotify().empty() ? 0 : bar->rgspriteNotify().back()->width() / 2;
        if (dxRow > 0.98 * dxBar) {
            EXPECT_NEAR(bar->getWidthButtons(), 0.98 * dxBar, 1e-6) << "squeezed to exactly 98 %";
        } else {
            EXPECT_NEAR(bar->spriteButtons()->scaleX(), 1, 1e-12) << "a narrow row keeps its size";
        }
        // Centred discounting half the badge, unless that would cut the row (the Cart's badge) at the
        // right edge: then it ends there.
        const double xCentred = (dxBar - (bar->getWidthButtons() - dxBadge)) / 2 + rc.offset;
        // Take a bar of 1200 and a row of 1176. With half a badge of 20 the centred place is (1200
        // - 1156) / 2 = 22, below the limit of 24, and is used. With half a badge of 30 it would
        // be 27, so the row starts at 24 and ends at the edge.
        EXPECT_NEAR(bar->getXButtons(), std::min(xCentred, dxBar - bar->getWidthButtons()), 1e-6);
        for (const auto& button : buttons) {
            if (!button->spriteNotify()) {
                EXPECT_NEAR(button->y() + button->height() / 2, bar->dyHeight() / 2, 1e-6) << "centred on the bar";
            }
        }
        // The stage holds its own reference, so without this the old row would still be on it when
        // the next bar is added.
        bar->removeFromParent();
    }
}

TEST_F(SpriteBottomBarTest, BeforeItIsBuiltItIs412High) {
    // Made by the constructor instead of create(), which leaves the bar without its contents, so
    // its height cannot come from them.
    SpriteBottomBar unbuilt(hud.context, assetman, {}, Koptionbottom::rgoption(), 0, 1, NotMan::Game);
    EXPECT_NEAR(unbuilt.dyHeight(), 412 / AssetScale::scale(), 1e-9);
    build();
    // An unknown name throws instead of giving back an empty result, so callers may use the
    // returned reference without a check.
    EXPECT_THROW(bar->getButtonBottomByName("Oven"), std::runtime_error);
    // Compares addresses: the button refers to the shared option itself, not to a copy.
    EXPECT_EQ(&bar->getButtonBottomByName("Ships").koptionBottom(), &Koptionbottom::Ships);
}

// The badge exists from the start and is merely shown or hidden, so the reference taken here
// serves for the whole test. A changed count reaches it when the notification manager is reset,
// and a count of zero hides it.
TEST_F(SpriteBottomBarTest, TheUpdateCountFollowsTheNotificationManager) {
    StartupState::fInit = true;
    build();
    ASSERT_EQ(bar->rgspriteNotify().size(), 1u);
    const auto& badge = *bar->rgspriteNotify()[0];
    const auto& updates = bar->getButtonBottomByName("Updates");
    EXPECT_FALSE(badge.visible());
    EXPECT_NEAR(badge.x(), updates.x() + badge.width() / 2, 1e-6);
    EXPECT_NEAR(badge.y(), updates.y() - 0.9 * badge.height(), 1e-6);
    Player::inst().cResetBonus = 1;
    NotMan::Game.reset();
    EXPECT_TRUE(badge.visible());
    EXPECT_EQ(badge.labelNotify()->text(), "1");
    tap(updates);
    EXPECT_EQ(tapped, std::vector<std::string>{"Updates"});
    EXPECT_TRUE(badge.visible()) << "a tap leaves the count";
    Player::inst().cResetBonus = 0;
    NotMan::Game.reset();
    EXPECT_FALSE(badge.visible());
}

// Two conditions govern the badge: the event must say show, and the gem must be collectable at
// that moment. A hide event removes the badge even though the gem still waits.
TEST_F(SpriteBottomBarTest, TheCartsExclamationFollowsTheFreeGemAndOutlivesTaps) {
    ASSERT_TRUE(Player::inst().fCanCollectFreeGem());
    build();
    auto& cart = bar->getButtonBottomByName("Cart");
    ASSERT_TRUE(cart.spriteNotify()) << "a free gem waits";
    EXPECT_LE(cart.spriteNotify()->getBounds(nullptr).right(), StageHelper::stageWidth() + 1e-6) << "not cut at the edge";
    tap(cart);
    EXPECT_TRUE(cart.spriteNotify()) << "the Cart keeps its badge until the gem is collected";
    Dispatcher::dispatch(hub::freeGem, {.fShow = false});
    EXPECT_FALSE(cart.spriteNotify());
    Dispatcher::dispatch(hub::freeGem, {.fShow = true});
    EXPECT_TRUE(cart.spriteNotify());
    // Removes the badge first, so that its absence at the end proves the last show event added
    // none.
    Dispatcher::dispatch(hub::freeGem, {.fShow = false});
    // Gives the clock a fixed server time before the gem is marked as taken now. The waiting time
    // has then just begun, which the assertion below confirms.
    TimeHelper::setDateServer(1.7e12);
    Player::inst().dateFreeGem = TimeHelper::getDateNow();
    ASSERT_FALSE(Player::inst().fCanCollectFreeGem());
    Dispatcher::dispatch(hub::freeGem, {.fShow = true});
    EXPECT_FALSE(cart.spriteNotify()) << "shown only while the gem can be collected";
}

// Unlike the Cart's, this badge has done its work once the button is tapped. The tap must still
// reach the option's handler.
TEST_F(SpriteBottomBarTest, AnEventButtonsExclamationGoesWithTheTap) {
    Koptionbottom oven("Oven", "Button_Build"), ship("Ship", "Button_Build");
    const std::vector<Koptionbottom*> options{&oven, &ship};
    build(&options);
    auto& button = bar->getButtonBottomByName("Oven");
    button.showNotify();
    ASSERT_TRUE(button.spriteNotify());
    EXPECT_NEAR(button.spriteNotify()->scaleX(), 0.6, 1e-12);
    tap(button);
    EXPECT_FALSE(button.spriteNotify());
    EXPECT_EQ(tapped, std::vector<std::string>{"Oven"});
}

TEST_F(SpriteBottomBarTest, AnExclamationIsAsLargeOnAButtonOfASmallOrALargePicture) {
    // These options name no picture. Their textures are set directly, which gives the sizes 60 and
    // 360 without loading anything.
    Koptionbottom small("Small", std::nullopt), large("Large", std::nullopt);
    small.texture = plat::Texture::fromSource(plat::TextureSource::blank(60, 60));
    large.texture = plat::Texture::fromSource(plat::TextureSource::blank(360, 360));
    const std::vector<Koptionbottom*> options{&small, &large};
    build(&options);
    std::vector<double> heights;
    for (const char* name : {"Small", "Large"}) {
        auto& button = bar->getButtonBottomByName(name);
        button.showNotify();
        ASSERT_TRUE(button.spriteNotify());
        // Measured on the stage, so whatever scale the button has is included and the two heights
        // can be compared directly.
        heights.push_back(button.spriteNotify()->getBounds(nullptr).height);
    }
    EXPECT_NEAR(heights[0], heights[1], 1e-6);
    // Two badges of no height would also be equal, so the size itself is checked.
    EXPECT_GT(heights[0], 0);
}

TEST_F(SpriteBottomBarTest, ASecondTapWithinASecondIsIgnoredAndTheGapsStillCount) {
    build();
    const auto& build = bar->getButtonBottomByName("Build");
    tap(build);
    tap(build);
    EXPECT_EQ(tapped, std::vector<std::string>{"Build"});
    // Just past the one second for which a tap blocks the next.
    hud.world.advance(1.1);
    tap(build);
    EXPECT_EQ(tapped, (std::vector<std::string>{"Build", "Build"}));
    hud.world.advance(1.1);
    // Just right of the button, within its share of the gap.
    const plat::Rect r = build.getBounds(nullptr);
    // dxSpacing is in the row's own units while the bounds are in stage units, so it is multiplied
    // by the row's scale. Half of the share lands clearly inside the area that belongs to this
    // button.
    hud.world.engine->tap({r.right() + 0.5 * build.dxSpacing() * bar->spriteButtons()->scaleX(), r.y + r.height / 2});
    EXPECT_EQ(tapped.size(), 3u);
}

TEST_F(SpriteBottomBarTest, DuringTheTutorialButtonsStartDisabledAndATapFreesOnlyTheirTouch) {
    // Set before the bar is built, because the buttons take their disabled state while it is being
    // made.
    Tutorial::fEnabled = true;
    build();
    for (const auto& button : bar->rgbuttonbottom()) {
        EXPECT_FALSE(button->touchable()) << button->name();
        EXPECT_NEAR(button->alpha(), 0.2, 1e-9);
    }
    auto& ships = bar->getButtonBottomByName("Ships");
    ships.enable();
    // Enabling fades the button in, and 0.6 s is enough for it to become fully opaque.
    hud.world.advance(0.6);
    EXPECT_NEAR(ships.alpha(), 1, 1e-9);
    tap(ships);
    // A tap locks the whole row for a second, and the unlocking makes all of it touchable,
    // including buttons the tutorial has not enabled yet. Alpha is left alone, so the dimming
    // still tells the two states apart.
    hud.world.advance(1.1);
    const auto& mines = bar->getButtonBottomByName("Mines");
    EXPECT_TRUE(mines.touchable()) << "touchable again a second after another tap";
    EXPECT_NEAR(mines.alpha(), 0.2, 1e-9) << "still dimmed until the tutorial enables it";
}

TEST_F(SpriteBottomBarTest, TheTutorialHandsTheButtonsOverStepByStep) {
    Tutorial::start();
    build();
    auto fOn = [this](const char* name) { return bar->getButtonBottomByName(name).touchable(); };
    // The arrow holds its target weakly, so the target is locked and compared by address. With no
    // arrow shown the answer is false.
    auto pointedAt = [this](const char* name) {
        return TutorialArrow::shown() && TutorialArrow::shown()->dob.lock().get() == &bar->getButtonBottomByName(name);
    };
    Tutorial::dispatchEventStepDone(TutStep::CollectClick3);
    EXPECT_TRUE(fOn("Build"));
    EXPECT_TRUE(pointedAt("Build")) << "the arrow at Build";
    EXPECT_FALSE(fOn("Ships"));
    Tutorial::dispatchEventStepDone(TutStep::ClothHarvested);
    EXPECT_TRUE(fOn("Ships"));
    EXPECT_TRUE(pointedAt("Ships"));
    Tutorial::dispatchEventStepDone(TutStep::SailButton);
    // The two advances bracket the delay: nothing at 3.4 s, done at 3.6 s.
    hud.world.advance(3.4);
    EXPECT_FALSE(fOn("Mines"));
    hud.world.advance(0.2);
    EXPECT_TRUE(fOn("Mines")) << "3.5 s after the sail step";
    EXPECT_TRUE(pointedAt("Mines"));
    EXPECT_FALSE(fOn("Treasure"));
    // Frees the buttons that no earlier step handed over, such as Treasure, which was still
    // disabled just before.
    Tutorial::dispatchEventStepDone(TutStep::TutFinished);
    for (const auto& button : bar->rgbuttonbottom()) EXPECT_TRUE(button->touchable()) << button->name();
    // The arrow is reached through static functions and would otherwise still be there for the
    // next test.
    TutorialArrow::resetForTests();
}

TEST_F(SpriteBottomBarTest, EnablingEveryButtonRemindsOfAnOpenEventTenSecondsLater) {
    build();
    const auto cOpen = [] { return PopupManMine::inst()->popUpCount(); };
    // The popup manager is shared, so the test counts from whatever is open already instead of
    // from zero.
    const auto cBefore = cOpen();
    bar->enableButtonsBottom();
    hud.world.advance(11);
    EXPECT_EQ(cOpen(), cBefore) << "no event open, no reminder";

    // Marks an event as open before the buttons are enabled again. The wait starts anew with that
    // call: no reminder at 9.5 s, one at 10.5 s.
    Kspecialevent::eligible = &Kspecialevent::Bake;
    bar->enableButtonsBottom();
    hud.world.advance(9.5);
    EXPECT_EQ(cOpen(), cBefore);
    hud.world.advance(1);
    EXPECT_EQ(cOpen(), cBefore + 1);
    // Shared state again: left set, it would make later tests see an open event.
    Kspecialevent::eligible = nullptr;
    // Closes popups from the topmost down until the earlier count is back. If the top child is not
    // a dialog the loop ends, since it could not close that one and would never finish.
    while (PopupManMine::inst()->popUpCount() > cBefore) {
        auto top = PopupManMine::inst()->root().getChildAt(PopupManMine::inst()->root().numChildren() - 1);
        if (auto* dlg = dynamic_cast<Dlg*>(top.get())) dlg->close();
        else break;
    }
}

}  // namespace
