/*
 * Drives a number display made of digit wheels, or of one stepper, and checks the value its arrows
 * leave behind. The parameterised test sets a start value, fires one arrow and compares both the
 * result and the number of change events. The remaining tests cover setting values from code,
 * which is silent, the layout of the wheels, and a real touch passed through the engine to a
 * flipper on the stage.
 */
#include "view/effects/SpriteNumberFlipper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "view/WidgetWorld.h"
#include "platform/display/Button.h"

namespace {

// Raises the triggered event on the button itself, so the flipper needs neither a stage nor a
// touch position.
void tapButton(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

enum class Arrow { Up, Down };

// One arrow tap: wheel counts from the ones, so wheel 1 is the tens, and expected is the value
// after the tap.
struct ArrowCase {
    const char* name;
    int digit;
    double valueMax, valueMin;
    bool fVertical;
    int iDigitChoice;
    double start;
    Arrow arrow;
    int wheel;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArrowCase.
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class SpriteNumberFlipperArrowTest : public WidgetTest, public testing::WithParamInterface<ArrowCase> {};

TEST_P(SpriteNumberFlipperArrowTest, AnArrowMovesTheValueAndKeepsItWithinTheBounds) {
    const ArrowCase& c = GetParam();
    // The minimum is the last constructor argument, although it stands beside the maximum in
    // ArrowCase.
    SpriteNumberFlipper flipper(c.digit, c.valueMax, 0, c.fVertical, c.iDigitChoice, true, c.valueMin);
    flipper.setValue(c.start);
    ASSERT_EQ(flipper.getValue(), c.start);
    int cChange = 0;
    // Listening starts after setValue, so the count below belongs to the tap alone.
    flipper.addEventListener(plat::events::kChange, [&](plat::Event&) { ++cChange; });
    tapButton(c.arrow == Arrow::Up ? *flipper.buttonUp(c.wheel) : *flipper.buttonDown(c.wheel));
    EXPECT_EQ(flipper.getValue(), c.expected);
    // One change is expected even where the bound holds the value still, as in 150 to 150.
    EXPECT_EQ(cChange, 1);
}

// A step is worth its wheel: 95 up on the tens gives 105, and 12 down on the tens gives 2, which
// is lifted to the minimum 5. Down on a wheel showing zero takes off one instead: 100 down on the
// tens gives 99, not 90. The upper bound is the rounded-down maximum or what the wheels can show,
// whichever is smaller, so two wheels with maximum 500 stop at 99.
INSTANTIATE_TEST_SUITE_P(
    Edges, SpriteNumberFlipperArrowTest,
    testing::Values(ArrowCase{"UpOnes", 3, 150, 0, true, 1, 95, Arrow::Up, 0, 96},
                    ArrowCase{"UpTensCarries", 3, 150, 0, true, 1, 95, Arrow::Up, 1, 105},
                    ArrowCase{"UpTensStopsAtTheMaximum", 3, 150, 0, true, 1, 145, Arrow::Up, 1, 150},
                    ArrowCase{"UpAtTheMaximum", 3, 150, 0, true, 1, 150, Arrow::Up, 0, 150},
                    ArrowCase{"CarryIntoANewWheel", 4, 1000, 0, true, 1, 999, Arrow::Up, 0, 1000},
                    ArrowCase{"CarryPastAllWheelsStopsAtTheMaximum", 4, 9999, 0, true, 1, 9999, Arrow::Up, 0, 9999},
                    ArrowCase{"MaximumBeyondTheWheelsIsCut", 2, 500, 0, true, 1, 99, Arrow::Up, 0, 99},
                    ArrowCase{"MaximumRoundedDown", 1, 7.9, 0, true, 1, 7, Arrow::Up, 0, 7},
                    ArrowCase{"DownOnAZeroOnes", 3, 999, 0, true, 1, 100, Arrow::Down, 0, 99},
                    ArrowCase{"DownOnAZeroTens", 3, 999, 0, true, 1, 100, Arrow::Down, 1, 99},
                    ArrowCase{"DownOnTheHundreds", 3, 999, 0, true, 1, 100, Arrow::Down, 2, 0},
                    ArrowCase{"DownAtZero", 3, 999, 0, true, 1, 0, Arrow::Down, 0, 0},
                    ArrowCase{"DownBelowTheMinimum", 2, 99, 5, true, 1, 12, Arrow::Down, 1, 5},
                    ArrowCase{"DownOnAZeroBelowTheMinimum", 2, 99, 10, true, 1, 10, Arrow::Down, 0, 10},
                    ArrowCase{"DownToTheMinimum", 2, 99, 5, true, 1, 6, Arrow::Down, 0, 5},
                    ArrowCase{"StepperUpToTheMaximum", 2, 60, 0, false, 2, 59, Arrow::Up, 0, 60},
                    ArrowCase{"StepperUpAtTheMaximum", 2, 60, 0, false, 2, 60, Arrow::Up, 0, 60},
                    ArrowCase{"StepperDownAtZero", 2, 60, 0, false, 2, 0, Arrow::Down, 0, 0},
                    ArrowCase{"StepperDown", 3, 500, 0, false, 3, 120, Arrow::Down, 0, 119}),
    [](const testing::TestParamInfo<ArrowCase>& param) { return std::string(param.param.name); });

class SpriteNumberFlipperTest : public WidgetTest {};

TEST_F(SpriteNumberFlipperTest, WheelsStartAtZeroAndShowValuesWithoutRaisingChange) {
    SpriteNumberFlipper flipper(5, 99999);
    EXPECT_EQ(flipper.cWheels(), 5);
    EXPECT_EQ(flipper.getValue(), 0);
    int cChange = 0;
    flipper.addEventListener(plat::events::kChange, [&](plat::Event&) { ++cChange; });
    flipper.setValue(4321.6);
    EXPECT_EQ(flipper.getValue(), 4322);
    // 123456 is above the maximum and has more digits than the five wheels; neither this failure
    // nor the rounded value before it may raise a change.
    EXPECT_THROW(flipper.setValue(123456), std::out_of_range);
    EXPECT_EQ(cChange, 0);
    EXPECT_GE(flipper.getBounds(&flipper).x, -1e-9) << "the row starts at x = 0";
    // An arrow's x is relative to its own parent, so the parent's x is added before two wheels are
    // compared.
    EXPECT_GT(flipper.buttonUp(0)->x() + flipper.buttonUp(0)->parent()->x(),
              flipper.buttonUp(4)->x() + flipper.buttonUp(4)->parent()->x())
        << "the ones wheel on the right";
}

TEST_F(SpriteNumberFlipperTest, AStepperShowsItsWholeNumberInOneWheel) {
    SpriteNumberFlipper stepper(3, 5000, 0, false, 3);
    EXPECT_EQ(stepper.cWheels(), 1);
    // Four digits fit although the first argument is 3; separate wheels would cut the maximum to
    // their digit count.
    stepper.setValue(1234);
    EXPECT_EQ(stepper.getValue(), 1234) << "a single stepper shows numbers longer than its characters";
}

TEST_F(SpriteNumberFlipperTest, ATapOnTheArrowsWidenedAreaCounts) {
    auto flipper = std::make_shared<SpriteNumberFlipper>(2, 99);
    flipper->setPosition(100, 200);
    stage().addChild(flipper);
    const plat::Rect up = flipper->buttonUp(0)->getGlobalBounds();
    // Aims one unit above the arrow's visible top edge, in the global coordinates the engine's tap
    // takes.
    hud.world.engine->tap({up.x + up.width / 2, up.y - 1});
    EXPECT_EQ(flipper->getValue(), 1) << "just above the arrow";
    flipper->removeFromParent();
    // The test's own pointer keeps the flipper alive after removal, so its state can still be
    // read.
    EXPECT_TRUE(flipper->isDisposed()) << "it disposes itself when it leaves the stage";
}

}  // namespace
