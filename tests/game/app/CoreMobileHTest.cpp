/*
 * Checks the popup and the yes/no question of CoreMobileH on scripted dialogs: which buttons they
 * offer, which callback an answer runs, and that nothing opens once the dialog service is removed.
 */
#include "app/CoreMobileH.h"

#include <gtest/gtest.h>

#include "view/support/ScriptedDialogs.h"

namespace {

class CoreMobileHTest : public testing::Test {
protected:
    void SetUp() override { dialogs = ScriptedDialogs::install(); }
    void TearDown() override { ScriptedDialogs::uninstall(); }
    std::shared_ptr<ScriptedDialogs> dialogs;
};

}  // namespace

TEST_F(CoreMobileHTest, PopupShowsItsTextAndCallsBackOnOk) {
    int calls = 0;
    CoreMobileH::showPopup("Error", "Something broke", [&] { ++calls; });
    ASSERT_EQ(dialogs->open.size(), 1u);
    EXPECT_EQ(dialogs->open.front().desc.title, "Error");
    EXPECT_EQ(dialogs->open.front().desc.message, "Something broke");
    EXPECT_EQ(dialogs->open.front().desc.buttons, std::vector<std::string>{"OK"});
    dialogs->answer(1);
    EXPECT_EQ(calls, 1);
    CoreMobileH::showPopup("Error", "No callback");
    dialogs->answer(1);
}

// The three rounds answer Yes, No and a dismissal in turn, so yn means that each button ran its
// own action once and the dismissal added nothing.
TEST_F(CoreMobileHTest, YesNoRunsTheChosenActionAndADismissalRunsNeither) {
    std::string chosen;
    auto ask = [&] { CoreMobileH::showYesNo("Error", "Again?", [&] { chosen += "y"; }, [&] { chosen += "n"; }); };
    ask();
    EXPECT_EQ(dialogs->open.front().desc.buttons, (std::vector<std::string>{"Yes", "No"}));
    dialogs->answer(1);
    ask();
    dialogs->answer(2);
    ask();
    dialogs->answer(0);
    EXPECT_EQ(chosen, "yn");
}

TEST_F(CoreMobileHTest, WithoutADialogServiceNothingShows) {
    // The fixture's own pointer keeps the recorder alive after this, so its list can still be
    // checked. TearDown then uninstalls a second time.
    ScriptedDialogs::uninstall();
    EXPECT_FALSE(CoreMobileH::fSupported());
    CoreMobileH::showPopup("Error", "unseen", [] { FAIL() << "nothing should call back"; });
    EXPECT_TRUE(dialogs->open.empty());
}
