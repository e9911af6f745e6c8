/*
 * Drives pop-ups and callouts on a stage with simulated taps and clock steps. A callout opened
 * through CalloutH also goes through PopupManMine, so it adds to the pop-up count, and a modal one
 * has an overlay there, looked up by the callout that is the parent of the content. The manager,
 * the overlay alpha of PopupH, the open callouts and the tutorial flag are shared by the whole
 * run, so the fixture puts them back after each of its tests. Taps only take effect through
 * world.engine, and fades and timed closing only through world.advance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "view/helpers/CalloutH.h"
#include "view/helpers/PopupH.h"
#include "view/helpers/PopupManMine.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "view/support/StageWorld.h"

namespace {

class PopupAndCalloutTest : public testing::Test {
protected:
    // Runs while the world still exists, so the callouts can leave a live stage. The overlay alpha
    // returns to its default, and the tutorial flag is cleared because it would keep callouts from
    // opening in later tests.
    void TearDown() override {
        CalloutH::destroyCallouts();
        PopupH::init();
        Tutorial::fEnabled = false;
    }

    // A 40 by 40 square placed on the stage, so an origin at (100, 100) covers the tap at (120,
    // 120) used below.
    std::shared_ptr<plat::Quad> origin(double x, double y) {
        auto quad = std::make_shared<plat::Quad>(40, 40);
        quad->setPosition(x, y);
        world.stage().addChild(quad);
        return quad;
    }

    StageWorld world;
};

}  // namespace

TEST_F(PopupAndCalloutTest, ShowingAPopUpStripsTheListenersItCarriedButNotTheOnesAddedAfter) {
    PopupManMine& manager = *PopupManMine::inst();
    auto dialog = std::make_shared<plat::Sprite>();
    dialog->addChild(std::make_shared<plat::Quad>(100, 60));
    int cbefore = 0, cafter = 0;
    dialog->addEventListener("close", [&](plat::Event&) { ++cbefore; });
    manager.addPopUp(dialog);
    // A dialog has to add its listeners after it is shown, as showing it strips those it had. The
    // counts of 0 and 1 prove both halves.
    dialog->addEventListener("close", [&](plat::Event&) { ++cafter; });
    dialog->dispatchEventWith("close");
    EXPECT_EQ(cbefore, 0);
    EXPECT_EQ(cafter, 1);

    // The kit's size listener went too: centred when shown, not when its size changes...
    const double x = dialog->x();
    // Growing from 100 to 300 wide would move the dialog to the left if a resize still centred it.
    dialog->addChild(std::make_shared<plat::Quad>(300, 60));
    dialog->dispatchEventWith(plat::events::kResize);
    EXPECT_DOUBLE_EQ(dialog->x(), x);
    // ...but the manager's own removal handler still takes the overlay along.
    dialog->removeFromParent();
    EXPECT_EQ(manager.popUpCount(), 0u);
    // An empty stage proves that the overlay left together with the dialog.
    EXPECT_EQ(world.stage().numChildren(), 0);
}

TEST_F(PopupAndCalloutTest, EachModalPopUpKeepsTheOverlayAlphaItWasShownWith) {
    PopupManMine& manager = *PopupManMine::inst();
    PopupH::init();
    auto normal = std::make_shared<plat::Quad>(50, 50);
    manager.addPopUp(normal);
    // The alpha is read when a pop-up is shown, so this has to come before the second addPopUp and
    // must not touch the first overlay.
    PopupH::setPopupAlpha(0.9);
    auto presentation = std::make_shared<plat::Quad>(50, 50);
    manager.addPopUp(presentation);
    // A later change must reach neither of the overlays that are already up.
    PopupH::setPopupAlpha(0);
    ASSERT_NE(manager.overlayOf(normal.get()), nullptr);
    EXPECT_DOUBLE_EQ(manager.overlayOf(normal.get())->alpha(), 0.4);
    EXPECT_DOUBLE_EQ(manager.overlayOf(presentation.get())->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(manager.overlayOf(presentation.get())->width(), StageHelper::stageWidth());

    // Removing the top one leaves the one below with its overlay, still modal.
    manager.removePopUp(presentation.get(), true);
    EXPECT_TRUE(manager.isTopLevelPopUp(normal.get()));
    EXPECT_NE(manager.overlayOf(normal.get()), nullptr);
}

// On a screen narrower than the pictures' shape the logical stage reaches below the screen; the
// dimming behind a modal pop-up or callout covers the screen, and no more.
TEST(PopupOverlayTest, TheDimmingCoversTheScreenAndNoMore) {
    // This test makes its own world, because the case needs a view of 540 by 960, where the
    // logical stage is taller than the screen.
    StageWorld world(540, 960);
    ASSERT_GT(StageHelper::stageHeight(), world.stage().stageHeight() + 1) << "the logical stage reaches past it";
    PopupH::init();
    const auto expectScreen = [&world](const char* name, const plat::DisplayObject* overlay) {
        SCOPED_TRACE(name);
        ASSERT_NE(overlay, nullptr);
        const plat::Rect bounds = overlay->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(bounds.x, 0);
        EXPECT_DOUBLE_EQ(bounds.y, 0);
        EXPECT_DOUBLE_EQ(bounds.width, world.stage().stageWidth());
        EXPECT_DOUBLE_EQ(bounds.height, world.stage().stageHeight());
    };
    auto dialog = std::make_shared<plat::Quad>(50, 50);
    PopupManMine::inst()->addPopUp(dialog);
    expectScreen("a dialog's", PopupManMine::inst()->overlayOf(dialog.get()));
    PopupManMine::inst()->removePopUp(dialog.get(), true);

    auto origin = std::make_shared<plat::Quad>(40, 40);
    origin->setPosition(100, 300);
    world.stage().addChild(origin);
    auto content = std::make_shared<plat::Quad>(50, 20);
    CalloutH::showDob(content, origin, true, false, "top");
    // The content sits directly inside the callout, so its parent is the object the manager knows
    // the overlay by.
    expectScreen("a modal callout's", PopupManMine::inst()->overlayOf(content->parent()));
    CalloutH::destroyCallouts();
}

TEST_F(PopupAndCalloutTest, AnAtOnceCalloutFadesInAndClosesItselfAfterThreeSeconds) {
    auto target = origin(100, 100);
    auto content = std::make_shared<plat::Quad>(80, 30);
    // The third argument makes the callout modal and the fourth makes it wait for a touch; with
    // both false it opens at once and closes by itself.
    CalloutH::showDob(content, target, false, false);
    ASSERT_EQ(CalloutH::cOpen(), 1u);
    // In the middle of the fade the alpha must lie strictly between its ends, so wide limits are
    // enough.
    world.advance(0.15);
    auto* callout = content->parent();
    ASSERT_NE(callout, nullptr);
    EXPECT_GT(callout->alpha(), 0.2);
    EXPECT_LT(callout->alpha(), 0.8);
    // This brings the clock to 2.95 seconds, just before the close, and the next step to 3.05,
    // just after it.
    world.advance(2.8);
    EXPECT_EQ(CalloutH::cOpen(), 1u);
    world.advance(0.1);
    EXPECT_EQ(CalloutH::cOpen(), 0u);
    // Content handed to an at-once callout is disposed with it, so the caller cannot show it
    // again.
    EXPECT_TRUE(content->isDisposed());
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u);
}

TEST_F(PopupAndCalloutTest, AnOnTouchCalloutOpensOncePerOriginAndClosesOnATouchOutside) {
    auto target = origin(100, 100);
    CalloutH::showString("Lumber", 100, 30, target);
    EXPECT_EQ(CalloutH::cOpen(), 0u) << "waits for a touch";
    world.engine->tap({120, 120});
    ASSERT_EQ(CalloutH::cOpen(), 1u);
    world.engine->tap({120, 120});
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u) << "a second tap on the origin closes it";
    world.engine->tap({120, 120});
    EXPECT_EQ(CalloutH::cOpen(), 1u) << "a closed callout opens again";
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 1u);
    world.engine->tap({300, 500});
    EXPECT_EQ(CalloutH::cOpen(), 0u);

    // Its text survives the close to be shown again, also after the 3 s close.
    world.engine->tap({120, 120});
    world.advance(3.1);
    EXPECT_EQ(CalloutH::cOpen(), 0u);
    world.engine->tap({120, 120});
    ASSERT_EQ(CalloutH::cOpen(), 1u);
    bool fShowsText = false;
    // showString hands back no callout, so the open one is looked up among the stage's children by
    // its type name.
    for (const auto& child : world.stage().children())
        if (child->typeName() == "Callout") fShowsText = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(child)
                                                             ->getChildAt(1)->textContent() == "Lumber";
    EXPECT_TRUE(fShowsText);
}

TEST_F(PopupAndCalloutTest, AnOriginLeavingTheStageClosesItsCalloutAndIsDisposed) {
    auto target = origin(100, 100);
    CalloutH::showString("Stone", 100, 30, target);
    world.engine->tap({120, 120});
    ASSERT_EQ(CalloutH::cOpen(), 1u);
    // The callout closes during the removal itself, while the origin is only checked for disposal
    // after a short clock step.
    target->removeFromParent();
    EXPECT_EQ(CalloutH::cOpen(), 0u);
    world.advance(0.05);
    EXPECT_TRUE(target->isDisposed());
}

TEST_F(PopupAndCalloutTest, ModalCalloutsStayOnAnOutsideTouchAndDestroyClosesAll) {
    auto first = origin(100, 100);
    auto second = origin(200, 300);
    auto content = std::make_shared<plat::Quad>(50, 20);
    CalloutH::showDob(content, first, true, false, "top");
    CalloutH::showDob(std::make_shared<plat::Quad>(50, 20), second, false, false, "left", 40);
    EXPECT_EQ(CalloutH::cOpen(), 2u);
    ASSERT_NE(PopupManMine::inst()->overlayOf(content->parent()), nullptr);
    // The origin's top edge is at 100; half a pixel is allowed for the callout's placing.
    EXPECT_LT(content->getGlobalBounds().bottom(), 100.5) << "above its origin";
    // The tap lies outside both callouts and both origins, so only the one that is not modal
    // closes.
    world.engine->tap({5, 5});
    EXPECT_EQ(CalloutH::cOpen(), 1u) << "only the modal one is left";
    CalloutH::destroyCallouts();
    EXPECT_EQ(CalloutH::cOpen(), 0u);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u);
}

TEST_F(PopupAndCalloutTest, NoCalloutWhileTheTutorialRuns) {
    // The flag is set before either call. The tap then shows that a callout meant to wait for a
    // touch is held back as well as the one meant to open at once.
    Tutorial::fEnabled = true;
    auto target = origin(100, 100);
    CalloutH::showDob(std::make_shared<plat::Quad>(50, 20), target, false, false);
    CalloutH::showString("Clay", 100, 30, target);
    world.engine->tap({120, 120});
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u);
}
