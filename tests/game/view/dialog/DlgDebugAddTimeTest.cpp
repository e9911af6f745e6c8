/*
 * Checks that the debug dialog for adding time moves the whole game forward by the span set in its
 * chooser, or by one second through its second button. Each case builds a new game, reads the
 * waited time and the Lumber stock, presses one button and compares both again. The new game has
 * to come first, because the values read before the press belong to it.
 */
#include "view/dialog/DlgDebugAddTime.h"

#include <gtest/gtest.h>

#include <string>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "app/CatchUpOwners.h"
#include "data/KresourceSupply.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "support/TempDir.h"
#include "view/effects/SpriteTimeChooser.h"

namespace {

// 2024-03-05 10:20:30 UTC.
constexpr double kNow = 1'709'634'030'000.0;

// A game saved a moment ago on the virtual clock, with a worker on Lumber, catching up as the game
// wires it.
class DlgDebugAddTimeTest : public WidgetTest {
protected:
    void TearDown() override {
        closeOpenDialogs();
        SaveHelper::clearForTests();
        TimeHelper::resetForTests();
        WidgetTest::TearDown();
    }

    // Called once per case rather than from SetUp. The growing cGame gives each call its own store
    // file, so a case does not open the store of the one before it.
    void startGame() {
        fresh();
        newGame();
        SaveHelper::setStoreFile(dir.path() / ("store" + std::to_string(++cGame) + ".sqlite"));
        SaveHooks hooks;
        hooks.fInit = [] { return true; };
        SaveHelper::setHooks(hooks);
        SaveHelper::initNormal(false, {});
        TimeHelperHooks timeHooks;
        connectCatchUpOwners(timeHooks);
        TimeHelper::setHooks(timeHooks);
        fund(50'000, 10);
        ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
        // The clock is set before saving, so the save is made while server time reads kNow.
        TimeHelper::setDateServer(kNow);
        SaveHelper::save();
    }

    testsupport::TempDir dir;
    int cGame = 0;
};

}  // namespace

TEST_F(DlgDebugAddTimeTest, TheGameRunsForwardByTheChosenSpan) {
    struct Case {
        const char* name;
        double dtickChosen;
        bool fSecond;  // "Add Second" instead of "Okay"
        double dtickExpected;
    };
    const Case cases[] = {
        {"two hours and five minutes", 2 * SpriteTimeChooser::kHour + 5 * SpriteTimeChooser::kMinute, false,
         2 * SpriteTimeChooser::kHour + 5 * SpriteTimeChooser::kMinute},
        {"one second, whatever is chosen", SpriteTimeChooser::kDay, true, 1000},
        {"nothing chosen", 0, false, 0},
    };
    // Spans are in milliseconds: the first case expects 7,500,000, while the second sets a whole
    // day and still expects 1000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        const double waitedBefore = Player::inst().dtickWaited;
        const double lumberBefore = KresourceSupply::Lumber.getValue();
        auto dlg = DlgDebugAddTime::show();
        dlg->chooser()->setFlippers(c.dtickChosen);
        EXPECT_DOUBLE_EQ(dlg->chooser()->getDtick(), c.dtickChosen);
        (c.fSecond ? dlg->buttonSecond() : dlg->buttonOkay())->dispatchEventWith(plat::events::kTriggered, true);
        EXPECT_NEAR(Player::inst().dtickWaited - waitedBefore, c.dtickExpected, 1e-6);
        // Compares two truth values, so the case with nothing chosen also requires that the Lumber
        // stock did not grow.
        EXPECT_EQ(KresourceSupply::Lumber.getValue() > lumberBefore, c.dtickExpected > 0) << "the worker worked the span";
        EXPECT_FALSE(dlg->fShowingModal());
    }
}
