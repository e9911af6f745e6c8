/*
 * Checks that the register question is built by joining the caller's opening to a language text,
 * that Yes closes the dialog without opening another popup here, and that only a player with no
 * account is asked. The fixture swaps in its own language text and puts the old table back.
 */
#include "view/dialog/DlgRegisterUpsell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "view/WidgetWorld.h"
#include "app/LangH.h"
#include "data/Account.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace {

class DlgRegisterUpsellTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The whole table is copied, so TearDown restores the entry whether or not it existed
        // before.
        saved = LangH::mpkey_st;
        LangH::mpkey_st["register_upsell.question"] =
            ", it's recommended that you register your Save Game. You'll be able to play from any device and will "
            "never lose your game.  Do you want to Register?";
    }
    void TearDown() override {
        LangH::mpkey_st = saved;
        // Account data is static; left set, it would make the next test's player no longer a
        // guest.
        Account::email.reset();
        Account::platformid.reset();
        WidgetTest::TearDown();
    }
    std::map<std::string, std::string, std::less<>> saved;
};

}  // namespace

TEST_F(DlgRegisterUpsellTest, TheQuestionFollowsItsOpeningAndYesOnlyClosesItWithoutNativeAlerts) {
    auto dlg = DlgRegisterUpsell::show("Now that you're a high level");
    ASSERT_TRUE(dlg->fShowingModal());
    // The question is found by position, so adding a child before it in the dialog breaks this
    // line.
    auto* text = dynamic_cast<plat::TextField*>(dlg->getChildAt(1).get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(),
              "Now that you're a high level, it's recommended that you register your Save Game. You'll be able to play "
              "from any device and will never lose your game.  Do you want to Register?");
    dlg->buttonYes()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u) << "no registration screen where the device shows none";
}

TEST_F(DlgRegisterUpsellTest, OnlyAGuestIsAsked) {
    EXPECT_TRUE(DlgRegisterUpsell::fShouldAsk());
    Account::email = "ann@example.com";
    EXPECT_FALSE(DlgRegisterUpsell::fShouldAsk());
}
