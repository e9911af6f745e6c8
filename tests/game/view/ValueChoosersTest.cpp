/*
 * Works the time chooser and the amount dialog through their own buttons and checks the limits
 * they keep. The chooser bounds the total of its day, hour and minute steppers; the dialog turns
 * its wheels and an optional unit into an amount, hands it to a callback and closes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "WidgetWorld.h"
#include "data/Kfont.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgChooseValue.h"
#include "view/effects/SpriteNumberFlipper.h"
#include "view/effects/SpriteTimeChooser.h"

namespace {

// Raises the button's event directly, so its place on the stage and what covers it play no part.
void tapButton(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

constexpr double kDay = SpriteTimeChooser::kDay, kHour = SpriteTimeChooser::kHour, kMinute = SpriteTimeChooser::kMinute;

// Index 0 is days, 1 is hours and 2 is minutes.
double dhm(const SpriteTimeChooser& chooser, int i) {
    const SpriteNumberFlipper* flippers[] = {chooser.flipperDay().get(), chooser.flipperHour().get(),
                                              chooser.flipperMinutes().get()};
    return flippers[i]->getValue();
}

class SpriteTimeChooserTest : public WidgetTest {};

TEST_F(SpriteTimeChooserTest, TheTotalStaysBetweenTheMinimumAndTheMaximum) {
    SpriteTimeChooser chooser(kDay + 2 * kHour, 7 * kMinute);
    int cChange = 0;
    chooser.addEventListener(plat::events::kChange, [&](plat::Event&) { ++cChange; });
    // Setting the steppers from code raises no change event; only the taps below count.
    chooser.setFlippers(8 * kMinute);
    EXPECT_EQ(cChange, 0);
    EXPECT_EQ(chooser.getDtick(), 8 * kMinute);
    tapButton(*chooser.flipperMinutes()->buttonDown(0));
    EXPECT_EQ(chooser.getDtick(), 7 * kMinute);
    // Already at the minimum, the tap is taken back by the clamp but still raises its event, hence
    // two in all.
    tapButton(*chooser.flipperMinutes()->buttonDown(0));
    EXPECT_EQ(chooser.getDtick(), 7 * kMinute) << "0 days, 0 hours, 7 minutes";
    EXPECT_EQ(cChange, 2) << "each tap raises change once, after the clamp";

    // The three cases pass the maximum from different steppers and must end at 1 day, 2 hours, 0
    // minutes. For the last, 5 hours plus a day is 1 day 5 hours, which is cut back.
    const struct {
        const char* name;
        double start;
        SpriteNumberFlipper& flipper;
    } raises[] = {
        {"minutes past the maximum", kDay + 2 * kHour, *chooser.flipperMinutes()},
        {"hours past the maximum", kDay + 2 * kHour, *chooser.flipperHour()},
        {"a day more", 5 * kHour, *chooser.flipperDay()},
    };
    for (const auto& r : raises) {
        chooser.setFlippers(r.start);
        tapButton(*r.flipper.buttonUp(0));
        EXPECT_EQ(dhm(chooser, 0), 1) << r.name;
        EXPECT_EQ(dhm(chooser, 1), 2) << r.name;
        EXPECT_EQ(dhm(chooser, 2), 0) << r.name;
    }
}

TEST_F(SpriteTimeChooserTest, SteppersAllowAFullDayOfHoursAndAnHourOfMinutesOnlyTheTotalIsBounded) {
    SpriteTimeChooser chooser(10 * kDay);
    chooser.setFlippers(23 * kHour + 59 * kMinute);
    tapButton(*chooser.flipperHour()->buttonUp(0));
    tapButton(*chooser.flipperMinutes()->buttonUp(0));
    EXPECT_EQ(dhm(chooser, 1), 24);
    EXPECT_EQ(dhm(chooser, 2), 60);
    // Nothing is carried over: 24 hours and 60 minutes stay as they are and add up to 25 hours.
    EXPECT_EQ(chooser.getDtick(), 25 * kHour);
    tapButton(*chooser.flipperMinutes()->buttonUp(0));
    EXPECT_EQ(dhm(chooser, 2), 60) << "the minutes stepper stops at 60";

    SpriteTimeChooser shortMax(5 * kHour + 30 * kMinute);
    shortMax.setFlippers(5 * kHour);
    tapButton(*shortMax.flipperHour()->buttonUp(0));
    // A sixth hour would pass the maximum of 5 hours 30 minutes.
    EXPECT_EQ(dhm(shortMax, 1), 5) << "under a day the hours stepper stops at the maximum's hours";
    chooser.setFlippers(3 * kDay + 4 * kHour + 5 * kMinute, true);
    EXPECT_EQ(chooser.getDtick(), 3 * kDay + 4 * kHour + 5 * kMinute);

    SpriteTimeChooser years(4e9 * kDay);
    years.setFlippers(3e9 * kDay);
    // An int with 32 bits ends at 2,147,483,647, so a day count of 3,000,000,000 must stay a
    // double throughout.
    EXPECT_EQ(years.getDtick(), 3e9 * kDay) << "more days than an int holds";
    tapButton(*years.flipperMinutes()->buttonUp(0));
    EXPECT_EQ(years.getDtick(), 3e9 * kDay + kMinute);
}

class DlgChooseValueTest : public WidgetTest {
protected:
    void TearDown() override {
        // The number style is static; a test here changes it, and later tests expect the default.
        Kfont::style = NumberStyle{};
        WidgetTest::TearDown();
    }
};

TEST_F(DlgChooseValueTest, SetMaxAndOkHandTheChosenAmountToTheCallbackThenClose) {
    double chosen = -1;
    auto dlg = DlgChooseValue::show("How many?", 150, [&](double value) { chosen = value; });
    // One wheel for each digit of 150.
    EXPECT_EQ(dlg->flipper()->cWheels(), 3);
    EXPECT_TRUE(dlg->stUnit().empty());
    tapButton(*dlg->buttonSetMax());
    EXPECT_EQ(dlg->flipper()->getValue(), 150);
    // Whichever place this wheel stands for, one step up from 150 would pass the maximum.
    tapButton(*dlg->flipper()->buttonUp(1));
    EXPECT_EQ(dlg->flipper()->getValue(), 150) << "never above the maximum";
    tapButton(*dlg->buttonSubmit());
    EXPECT_EQ(chosen, 150);
    // The pointer held here keeps the dialog readable after it has closed.
    EXPECT_TRUE(dlg->isDisposed()) << "closed after the callback";
}

TEST_F(DlgChooseValueTest, AMaximumWithAFractionGivesOneWheelUpToItsWholePart) {
    // The fraction is dropped, not rounded: 7.9 gives 7.
    auto dlg = DlgChooseValue::show("How many?", 7.9, {});
    EXPECT_EQ(dlg->flipper()->cWheels(), 1);
    tapButton(*dlg->buttonSetMax());
    EXPECT_EQ(dlg->valueChosen(), 7);
    dlg->close();
}

TEST_F(DlgChooseValueTest, LargeMaximaAreChosenInTheirLeadingDigitsAndNeverExceeded) {
    Kfont::style.fEventRunning = true;
    const double max = 123456789012;
    // The rest of the test builds on this form: four leading digits and a unit of 1e8.
    ASSERT_EQ(Kfont::formatInteger(max), "1,234 +e8");
    double chosen = -1;
    auto dlg = DlgChooseValue::show("How many?", max, [&](double value) { chosen = value; });
    EXPECT_EQ(dlg->flipper()->cWheels(), 4);
    EXPECT_EQ(dlg->flipper()->valueMax(), 1234);
    EXPECT_EQ(dlg->stUnit(), "+e8");
    dlg->flipper()->setValue(1000);
    // The wheels hold 1000 and the unit multiplies it by 1e8.
    EXPECT_EQ(dlg->valueChosen(), 100000000000);
    tapButton(*dlg->buttonSetMax());
    // 1234 times 1e8; the digits below the unit cannot be chosen.
    EXPECT_EQ(dlg->valueChosen(), 123400000000);
    tapButton(*dlg->buttonSubmit());
    EXPECT_EQ(chosen, 123400000000);

    // Whatever the formatter makes of the leading digits, the amount handed on stays within the maximum.
    const double rounded = 99999999999;
    auto again = DlgChooseValue::show("How many?", rounded, {});
    tapButton(*again->buttonSetMax());
    // Leading digits rounded up to 1,000 with a unit of 1e8 would make 100,000,000,000, one more
    // than the maximum.
    EXPECT_LE(again->valueChosen(), rounded) << Kfont::formatInteger(rounded);
    again->close();
}

}  // namespace
