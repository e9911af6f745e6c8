/*
 * Opens the upsell dialogs as a player would see them and presses their buttons, with no store
 * behind them. A buy therefore ends in the "unavailable" message and leaves the offer open, while
 * a refusal closes it. The dialogs are mostly reached through the popup root as their common
 * DlgOffer type, and the "seen" flags on Player and the Tutorial state carry over between tests
 * unless the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PayHelper.h"
#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/Player.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgApprenticeUpsell.h"
#include "view/dialog/DlgBattleshipUpsell.h"
#include "view/dialog/DlgFlashSale.h"
#include "view/dialog/DlgSupportUpsell.h"
#include "view/dialog/DlgUpsellAutoClick.h"
#include "view/dialog/DlgUpsellStarter.h"
#include "view/dialog/Offers.h"

namespace {

// Taken from PayHelper itself, so the expected message follows any change of its wording.
constexpr const char* kNoStore = PayHelper::stUnavailable;

class DlgOfferTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A fatal failure here keeps the test body from running without the shipped texts.
        ASSERT_EQ(language.load(), "");
    }
    // Dialogs close first, while the player and the world they were opened in still stand; the
    // flags are reset after that.
    void TearDown() override {
        closeOpenDialogs();
        Player& player = Player::inst();
        player.fUpsellBattleSeen = false;
        player.fSeenApprenticeUpsell = false;
        Tutorial::resetForTests();
        WidgetTest::TearDown();
    }
    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // Gives null both when nothing is open and when the front dialog isn't a DlgOffer, so a null
    // result means "no offer in front", not "empty screen".
    static DlgOffer* topOffer() {
        auto& root = PopupManMine::inst()->root();
        return root.numChildren() ? dynamic_cast<DlgOffer*>(root.getChildAt(root.numChildren() - 1).get()) : nullptr;
    }
    ShippedLanguage language;
};

TEST_F(DlgOfferTest, EachOfferBuysThroughTheStoreAndNoThanksClosesIt) {
    // Lambdas bring the different show() functions to one signature; the dialog itself is fetched
    // through topOffer().
    const std::vector<std::pair<const char*, std::function<void()>>> offers = {
        {"DlgSupportUpsell", [] { DlgSupportUpsell::show(); }},
        {"DlgUpsellAutoClick", [] { DlgUpsellAutoClick::show(); }},
        {"DlgBattleshipUpsell", [] { DlgBattleshipUpsell::show(); }},
        {"DlgUpsellStarter", [] { DlgUpsellStarter::show(); }},
    };
    for (const auto& [name, open] : offers) {
        told->messages.clear();
        open();
        DlgOffer* dlg = topOffer();
        ASSERT_NE(dlg, nullptr) << name;
        EXPECT_EQ(dlg->typeName(), name);
        ASSERT_NE(dlg->buttonBuy(), nullptr) << name;
        // The failed purchase must leave the dialog open, because the same pointer is used for the
        // No button next. After that tap only topOffer() is consulted, since the pointer doesn't
        // own the dialog.
        tap(*dlg->buttonBuy());
        EXPECT_EQ(told->messages, std::vector<std::string>{kNoStore}) << name << ": no store answers here";
        EXPECT_TRUE(dlg->fShowingModal()) << name << ": nothing was bought, so the offer stays";
        tap(*dlg->buttonNo());
        EXPECT_EQ(topOffer(), nullptr) << name;
    }
}

TEST_F(DlgOfferTest, TheBattleshipOfferIsRememberedAsSeenOnceShown) {
    ASSERT_FALSE(Player::inst().fUpsellBattleSeen);
    DlgBattleshipUpsell::show();
    EXPECT_TRUE(Player::inst().fUpsellBattleSeen);
}

TEST_F(DlgOfferTest, EitherAnswerToTheApprenticeOfferEndsIt) {
    for (const bool fBuy : {true, false}) {
        // Reset on each pass, otherwise the flag set by the first answer would make the second
        // pass succeed by itself.
        Player::inst().fSeenApprenticeUpsell = false;
        auto dlg = DlgApprenticeUpsell::show();
        tap(fBuy ? *dlg->buttonBuy() : *dlg->buttonNo());
        EXPECT_TRUE(Player::inst().fSeenApprenticeUpsell) << (fBuy ? "Buy Now!" : "No Thanks");
        EXPECT_EQ(dlg->fShowingModal(), fBuy) << "only a purchase granted closes it after Buy Now!";
        closeOpenDialogs();
    }
}

TEST_F(DlgOfferTest, TheFlashSaleLeadsToTheShop) {
    DlgFlashSale::show();
    DlgOffer* dlg = topOffer();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->buttonYes(), nullptr);
    tap(*dlg->buttonYes());
    EXPECT_EQ(topOffer(), nullptr);
}

TEST_F(DlgOfferTest, AnOfferWaitsForTheTutorialToEnd) {
    int cOpened = 0;
    // An offer made during the tutorial is held back: the count stays 0 until completion is
    // dispatched, then becomes 1. The second offer raises it to 2 with no further dispatch.
    Tutorial::fEnabled = true;
    Offers::openWhenFree([&] { ++cOpened; });
    EXPECT_EQ(cOpened, 0);
    Tutorial::dispatchCompleteOnStart();
    EXPECT_EQ(cOpened, 1);
    Offers::openWhenFree([&] { ++cOpened; });
    EXPECT_EQ(cOpened, 2) << "with the tutorial over, at once";
}

}  // namespace
