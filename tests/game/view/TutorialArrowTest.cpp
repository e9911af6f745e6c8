/*
 * Checks that the tutorial's arrow lets taps through only to the control it points at, that
 * certain steps lift this block, and that a button holding an override delays a later
 * registration. Taps are sent through the engine as points on the stage, so they meet the blocking
 * layer as a player's would, and the buttons record what reached them. After a change the tests
 * advance the world a little before they look.
 */
#include "view/TutorialArrow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "view/support/StageWorld.h"

namespace {

// Two buttons on a stage of their own: the tutorial's arrow and hole go to one of them.
class TutorialArrowTest : public testing::Test {
protected:
    // The arrow and the tutorial are reached through static calls and outlive a test, so the arrow
    // is reset before it is connected.
    void SetUp() override {
        TutorialArrow::resetForTests();
        TutorialArrow::connect();
        Tutorial::start();
        for (auto* button : {&left, &right}) {
            *button = std::make_shared<plat::Button>(std::make_shared<plat::Quad>(80, 40));
            (*button)->addEventListener(plat::events::kTriggered, [this, button](plat::Event&) {
                // The loop variable points at the fixture's member, so comparing addresses tells
                // which button was tapped.
                tapped += button == &left ? "L" : "R";
            });
            world.stage().addChild(*button);
        }
        left->setPosition(20, 100);
        right->setPosition(200, 100);
    }
    void TearDown() override {
        // The hooks are static as well and would otherwise carry over into the next test.
        Tutorial::setHooks({});
        TutorialArrow::resetForTests();
    }
    void tap(const plat::DisplayObject& dob) {
        // Aims at the centre of the bounds on the stage: the left button at (20, 100), 80 x 40, is
        // tapped at (60, 120).
        const plat::Rect r = dob.getGlobalBounds();
        world.engine->tap({r.x + r.width / 2, r.y + r.height / 2});
        world.advance(0.1);
    }

    StageWorld world;
    std::shared_ptr<plat::Button> left, right;
    std::string tapped;
};

TEST_F(TutorialArrowTest, OnlyTheArrowsTargetTakesTapsAndTheHoleFollowsItWhenItMoves) {
    TutorialArrow::point(left, "right", TutStep::FirstHarvestResourceClick);
    world.advance(0.1);
    ASSERT_TRUE(TutorialArrow::fBlocking());
    EXPECT_EQ(TutorialArrow::arrowTarget(), left);
    tap(*right);
    // This point lies outside both buttons, which end at y = 140.
    world.engine->tap({300, 500});
    world.advance(0.1);
    tap(*left);
    EXPECT_EQ(tapped, "L") << "the other button and the empty stage reach nothing";
    // The target is moved without pointing at it again, so the hole must follow by itself.
    left->setPosition(220, 300);
    world.advance(0.1);
    tap(*left);
    EXPECT_EQ(tapped, "LL") << "the hole moved with its control";
}

TEST_F(TutorialArrowTest, TheMineScreensStepLiftsTheLayerAndTheEndTakesTheArrow) {
    // This step shows the arrow on its target without blocking the rest of the stage.
    TutorialArrow::point(left, "left", TutStep::MineClick);
    world.advance(0.1);
    EXPECT_FALSE(TutorialArrow::fBlocking());
    EXPECT_EQ(TutorialArrow::arrowTarget(), left);
    tap(*right);
    EXPECT_EQ(tapped, "R") << "after the mine's tap the player may tap anywhere";
    TutorialArrow::point(right, "bottom", TutStep::ClickStoneButton2);
    world.advance(0.1);
    EXPECT_TRUE(TutorialArrow::fBlocking()) << "the stones button blocks again";
    Tutorial::setTutStep(TutStep::UseCommonPower);
    Tutorial::dispatchEventStepDone(TutStep::UseCommonPower);
    EXPECT_FALSE(TutorialArrow::fBlocking());
    EXPECT_EQ(TutorialArrow::arrowTarget(), nullptr);
}

// A dialog's button holds the arrow: a registration made meanwhile waits for that button, then
// runs with its own arguments, including its choice not to move the step.
TEST_F(TutorialArrowTest, ARegistrationWhileAnOverrideHoldsAButtonWaitsForItsPress) {
    TutorialArrow::point(left, "right", TutStep::FirstHarvestResourceClick);
    world.advance(0.1);
    auto ok = std::make_shared<plat::Button>(std::make_shared<plat::Quad>(60, 30));
    ok->setPosition(150, 400);
    world.stage().addChild(ok);
    TutorialArrow::overrideStep(ok, "bottom");
    world.advance(0.3);
    EXPECT_EQ(TutorialArrow::arrowTarget(), ok) << "lent to the dialog's button";
    // Read before the registration, to show later that the step was left alone.
    const std::optional<TutStep> before = Tutorial::getTutStep();
    TutorialArrow::point(right, "top", TutStep::SailButton, {.fDispatchComplete = false, .fNextStep = false});
    world.advance(0.1);
    EXPECT_EQ(TutorialArrow::arrowTarget(), ok) << "the registration waits";
    tap(*ok);
    world.advance(0.1);
    EXPECT_EQ(TutorialArrow::arrowTarget(), right) << "made on the press";
    EXPECT_EQ(Tutorial::getTutStep(), before) << "with its own choice not to move the step";
    EXPECT_FALSE(Tutorial::fComplete(TutStep::SailButton));
    tap(*left);
    tap(*right);
    // Left is blocked now that right is the target. The dialog's button records nothing, so its
    // press leaves no letter.
    EXPECT_EQ(tapped, "R");
}

}  // namespace
