// "Sorry": the event's mascot says which currency is short, and however the dialog is closed the
// event's shop opens.
#include "view/special/DlgNoCurrency.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EventViewWorld.h"
#include "platform/display/Button.h"

namespace {

class DlgNoCurrencyTest : public EventViewTest {
protected:
    void SetUp() override {
        EventViewTest::SetUp();
        installPictures({"mascot"});
        ASSERT_TRUE(loadUI());
    }
    // Exactly one match: a text shown twice fails just as a missing one does.
    static bool fShows(const std::string& text) { return std::ranges::count(openDialogTexts(), text) == 1; }
};

// Both ways of closing run through the same steps, so the shop must open for the button that
// agrees and for the one that dismisses.
TEST_F(DlgNoCurrencyTest, SorrySaysWhichCurrencyIsShortAndEitherCloseOpensTheShopOnce) {
    for (const bool fOkay : {true, false}) {
        SCOPED_TRACE(fOkay ? "Okay" : "the close button");
        // Zeroed in each round, so the 1 expected at the end belongs to this close alone; a shop
        // opened twice by one close would read 2.
        hudEvent->cShop = 0;
        auto dlg = DlgNoCurrency::show(data(), context);
        hud.world.advance(3);
        ASSERT_TRUE(dlg->fShowingModal());
        EXPECT_TRUE(fShows("Sorry"));
        EXPECT_TRUE(fShows("You don't have enough Sparks to do this, let's get you some more!"));
        EXPECT_EQ(layoutFaults(*dlg, "event-no-currency"), "");
        if (fOkay) dlg->buttonOkay()->dispatchEventWith(plat::events::kTriggered, true);
        else dlg->buttonClose()->dispatchEventWith(plat::events::kTriggered, true);
        hud.world.advance(1);
        EXPECT_FALSE(dlg->fShowingModal());
        EXPECT_EQ(hudEvent->cShop, 1);
    }
}

}  // namespace
