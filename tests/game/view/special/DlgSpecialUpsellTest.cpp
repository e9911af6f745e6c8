// The event mascot's half-price offer of its offer bag, whose "Buy Now!" asks the store and
// closes only on its confirmation.
#include "view/special/DlgSpecialUpsell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventViewWorld.h"
#include "app/PayHelper.h"
#include "data/commands/SpecialEventCommands.h"
#include "platform/display/Button.h"

namespace {

// The same two lines are handed to the dialog and looked for on screen, so the input and the
// expected text cannot drift apart.
constexpr const char* kLines[] = {"Hey there, I found some extra Sparks for you!", "I'll give them to you half off!"};

class DlgSpecialUpsellTest : public EventViewTest {
protected:
    void SetUp() override {
        EventViewTest::SetUp();
        installPictures({"mascot"});
        ASSERT_TRUE(loadUI());
    }
    // Five seconds let the lines and the button come in before a test reads or presses them.
    std::shared_ptr<DlgSpecialUpsell> openUpsell() {
        auto dlg = DlgSpecialUpsell::show(data(), {kLines[0], kLines[1]});
        hud.world.advance(5);
        return dlg;
    }
    static bool fShows(const std::string& text) { return std::ranges::count(openDialogTexts(), text) == 1; }
};

TEST_F(DlgSpecialUpsellTest, TheOfferShowsItsLinesItsPriceAndBuyNowBesideTheMascot) {
    auto dlg = openUpsell();
    ASSERT_TRUE(dlg->fShowingModal());
    for (const std::string text : {kLines[0], kLines[1], "$4.99! (50% Off!)", "Buy Now!"}) EXPECT_TRUE(fShows(text)) << text;
    EXPECT_EQ(layoutFaults(*dlg, "event-upsell"), "");
}

TEST_F(DlgSpecialUpsellTest, BuyNowAsksTheStoreAndTheOfferStaysUntilItConfirms) {
    auto dlg = openUpsell();
    // Emptied before each press, so the comparison below demands that this one press told the
    // player exactly one thing.
    told->messages.clear();
    dlg->buttonOkay()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(told->messages, std::vector<std::string>{PayHelper::stUnavailable});
    EXPECT_TRUE(dlg->fShowingModal()) << "not bought, so still offered";
    // A refused purchase must not hand out the currency either.
    EXPECT_EQ(sparks().value(), 0);

    // The event ends while its offer is still open. The pointer held here keeps the dialog and its
    // button alive, and the press must now be turned down for the missing event, before the store
    // is asked.
    event->row.leave();
    told->messages.clear();
    dlg->buttonOkay()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(told->messages, std::vector<std::string>{SpecialEventCommands::stNoEvent}) << "an ended event's offer reaches no store";
}

}  // namespace
