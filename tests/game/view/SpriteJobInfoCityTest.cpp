/*
 * Opens a city's screen on a fresh screen manager and checks the panel that the HUD then holds:
 * price texts, the deal and its dialog, and plundering. Buttons are pressed by sending their event
 * directly, and dialogs are looked up among the children of the popup root. Fades are driven by
 * advancing the test world's clock, so no test waits in real time. A panel reads part of its state
 * while it is being built, so deals and abilities it should show are mostly set up before the city
 * is opened. Tests that need a second panel go back to the home screen first.
 */
#include "view/jobinfo/SpriteJobInfoCity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CityWorld.h"
#include "data/KresourceSupply.h"
#include "data/building/Kbuildable.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "platform/display/Button.h"
#include "view/SpriteCityValues.h"
#include "view/SpriteUI.h"
#include "data/city/CityDeal.h"
#include "view/dialog/DlgCityDeal.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgSecretMap.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/SpriteValueChange.h"
#include "view/helpers/PictureBox.h"
#include "data/Kfont.h"
#include "platform/display/TextField.h"

namespace {

class SpriteJobInfoCityTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Needs the HUD that the base SetUp prepares, so it comes second. A new manager replaces
        // the one of the previous test, and with it whatever screen that one was showing.
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    }
    // The city's scene with its panel, as the cities menu opens them.
    std::shared_ptr<SpriteJobInfoCity> open(City& city) {
        // The switch has to come first, because the panel is read back from the HUD and not
        // returned by the switch. The check below is an EXPECT since gtest's ASSERT macros cannot
        // be used in a function that returns a value.
        ScreenMan::current->switchToCity(city, false);
        auto panel = std::dynamic_pointer_cast<SpriteJobInfoCity>(hud.hud->spriteJob());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    template <class D>
    static std::shared_ptr<D> topDialog() {
        // Searches from the last child down, as later children are drawn above earlier ones.
        // Dialogs of other types are skipped, so the result is the topmost D even when something
        // else lies over it, and null when none is open.
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<D>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    static std::vector<std::string> priceTexts(const City& city) {
        // Formats the city's current prices with the same function the card offers, so a
        // comparison with it proves values and order but not the notation. The literal strings in
        // the first test cover the notation.
        std::vector<std::string> texts;
        for (const CityPrice& price : city.rgresval()) texts.push_back(SpriteCityValues::textOf(price.value));
        return texts;
    }
};

}  // namespace

TEST_F(SpriteJobInfoCityTest, ThePanelShowsTheKindTheDistanceAndThePricesAsTheyStandAfterSales) {
    City& city = cityAt(9500, {{"Stone", 9}, {"Coal", 1.5}, {"Clay", 0.1}}, Kcity::Stone);
    auto panel = open(city);
    EXPECT_EQ(panel->labelName()->text(), Kcity::Stone.nameDisplay());
    EXPECT_EQ(panel->labelDistance()->text(), "Distance:  9,500");
    // Prices are written as a ratio of whole numbers: 9 becomes "1 : 9", 1.5 becomes "2 : 3" and
    // 0.1 becomes "10 : 1".
    EXPECT_EQ(panel->spriteValues()->texts(), (std::vector<std::string>{"1 : 9", "2 : 3", "10 : 1"}));
    EXPECT_EQ(panel->workable(), nullptr) << "a city is nothing the workers work";

    // The sales happen while the first panel is open, but the lowered prices are read from a
    // second panel, opened after a visit to the home screen.
    city.downgradeSellValues({&KresourceRefined::Stone});
    city.downgradeSellValues({&KresourceRefined::Coal});
    // The flag is raised by hand ahead of each return home in these tests. In the plunder test
    // below, the callback given to the logo background raises it instead.
    SpriteScreenBack::inst()->fCallbackCalled = true;
    ScreenMan::current->gotoHomeScreen();
    auto again = open(city);
    EXPECT_EQ(again->spriteValues()->texts(), priceTexts(city));
    // One sale takes Stone from 9 to 5 and Coal from 1.5 to 1.25, written "4 : 5"; both numbers
    // fit halving the part above 1. Clay was not sold and keeps its 0.1.
    EXPECT_EQ(again->spriteValues()->texts(), (std::vector<std::string>{"1 : 5", "4 : 5", "10 : 1"}));
}

TEST_F(SpriteJobInfoCityTest, ReRolledPricesCrossFadeIntoTheCard) {
    City& city = cityAt(5000, {{"Stone", 9}, {"Coal", 4}}, Kcity::Stone);
    auto panel = open(city);
    auto old = panel->spriteValues();
    city.changeSellValues();
    auto fresh = panel->spriteValues();
    // From here on the panel already answers with the new card, while the old one is still on
    // display and fading. The old pointer is kept so that its removal can be observed.
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->texts(), priceTexts(city));
    for (const auto& entry : fresh->entries()) EXPECT_DOUBLE_EQ(entry->alpha(), 0);
    EXPECT_NE(old->parent(), nullptr) << "the old prices fade out first";

    // The old prices get two steps and one fade to leave. The new pair then needs one step, for
    // the second entry to start after the first, and one more fade. The extra 0.1 carries the
    // clock past the end, so that alpha can be compared with exactly 1.
    const double secondsOut = 2 * SpriteCityValues::secondsStep + SpriteCityValues::secondsFade;
    hud.world.advance(secondsOut + 0.1);
    EXPECT_EQ(old->parent(), nullptr);
    hud.world.advance(SpriteCityValues::secondsStep + SpriteCityValues::secondsFade + 0.1);
    for (const auto& entry : fresh->entries()) EXPECT_DOUBLE_EQ(entry->alpha(), 1);
    EXPECT_FALSE(panel->buttonTrade()->visible()) << "a re-roll makes no deal yet";
}

TEST_F(SpriteJobInfoCityTest, TradeShowsOnlyWithADealAndWaitsForItsDialog) {
    const struct Case {
        const char* name;
        bool fDeal;
    } cases[] = {{"no deal", false}, {"a deal", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        City& city = cityAt(5000, {{"Lumber", 9}}, Kcity::Basic, c.fDeal);
        // Each case gets a city and a panel of its own; the return home at the end of the round
        // makes room for the next.
        auto panel = open(city);
        EXPECT_EQ(panel->buttonTrade()->visible(), c.fDeal);
        SpriteScreenBack::inst()->fCallbackCalled = true;
        ScreenMan::current->gotoHomeScreen();
    }
    City& city = cityAt(6000, {{"Lumber", 9}}, Kcity::Basic, true);
    auto panel = open(city);
    press(*panel->buttonTrade());
    // Trade is switched off while its dialog is open and comes back when the dialog closes,
    // whether or not a deal was made. The gem map test below checks the same after a purchase.
    EXPECT_FALSE(panel->buttonTrade()->enabled()) << "one deal dialog at a time";
    auto dlg = topDialog<DlgCityDeal>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->buttonClose());
    press(*dlg->buttonClose());
    EXPECT_TRUE(panel->buttonTrade()->enabled());
    EXPECT_TRUE(city.fHasDeal()) << "closed, the deal stays";
}

TEST_F(SpriteJobInfoCityTest, TheDealDialogSellsAGemMapOnlyForItsPriceAndATradeOnlyForTheWholeAmount) {
    City& city = cityAt(6000, {{"Lumber", 9}});
    auto dealWhere = [&](bool fTrade) {
        // Counts seeds up from 1 until one yields a deal of the wanted kind. The loop has no other
        // end, so the city must be able to offer both kinds.
        for (double seed = 1;; ++seed)
            if (auto deal = CityDeal::createFromSeed(seed, 1, city); deal->fResourceTrade() == fTrade) return deal;
    };
    Player& player = Player::inst();
    auto panel = open(city);
    for (const bool fEnough : {false, true}) {
        SCOPED_TRACE(fEnough ? "gems enough" : "gems short");
        city.addCityDeal(dealWhere(false));
        // Read before paying, because the city no longer has the deal afterwards.
        const int price = city.citydeal()->costGems();
        // Emptying the purse first makes the count exact. With a price of 10 the rounds would
        // start with 9 and 10 gems, one on either side of the limit, and the paid round ends at 0.
        player.removeStone(KstoneOther::Gem, player.cGem(), false);
        player.addStone(KstoneOther::Gem, fEnough ? price : price - 1, false, false);
        // The panel was opened before the city had a deal, so the button is shown by hand. That it
        // is hidden again after the payment is therefore the panel's own doing.
        panel->buttonTrade()->setVisible(true);
        press(*panel->buttonTrade());
        auto dlg = topDialog<DlgCityDeal>();
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->buttonPay());
        EXPECT_EQ(dlg->buttonPay()->enabled(), fEnough);
        EXPECT_FALSE(dlg->buttonFree()) << "no Love Rose";
        if (!fEnough) {
            press(*dlg->buttonClose());
            continue;
        }
        press(*dlg->buttonPay());
        EXPECT_FALSE(city.fHasDeal());
        EXPECT_EQ(player.cGem(), 0);
        // Both rounds share one player, so a single map also proves that the round short of gems
        // delivered nothing.
        EXPECT_EQ(player.rgmap.size(), 1u);
        EXPECT_NE(topDialog<DlgSecretMap>(), nullptr) << "the map bought shows";
        EXPECT_FALSE(panel->buttonTrade()->visible()) << "the deal is gone from the panel";
        EXPECT_TRUE(panel->buttonTrade()->enabled());
        closeOpenDialogs();
    }
    city.addCityDeal(dealWhere(true));
    // A reference to the shared resource that the deal asks for, whichever one the seed picked.
    // Setting it to 0 leaves the player short, and its display name is needed for the message
    // below.
    Kresource& given = *Kresource::fromName(city.citydeal()->resvalCost()->stkresource);
    given.setValue(0);
    panel->buttonTrade()->setVisible(true);
    press(*panel->buttonTrade());
    auto dlg = topDialog<DlgCityDeal>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->buttonPay()->enabled());
    const std::vector<std::string> texts = textsOf(*dlg);
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Sorry, you don't have enough " + given.getNameDisplay() + " to trade right now..."),
              texts.end())
        << testing::PrintToString(texts);
    closeOpenDialogs();
}

TEST_F(SpriteJobInfoCityTest, PlunderNeedsItsAbilityAndTheAnswerYes) {
    City& city = cityAt(5000);
    auto before = open(city);
    EXPECT_EQ(before->buttonPlunder(), nullptr);
    Kability::CityPlunder.unlock();
    // Whether the plunder button exists is settled when the panel is built. The unlock reaches the
    // player only through a newly opened panel, hence the trip home.
    EXPECT_EQ(before->buttonPlunder(), nullptr) << "a panel built before the unlock keeps without it";
    SpriteScreenBack::inst()->fCallbackCalled = true;
    ScreenMan::current->gotoHomeScreen();
    auto panel = open(city);
    ASSERT_NE(panel->buttonPlunder(), nullptr);
    const int cGem = Player::inst().getStoneValue(KstoneOther::Gem);

    press(*panel->buttonPlunder());
    auto question = topDialog<DlgYesNo>();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(fShows(textsOf(*question), "Are you sure you want to plunder this City?"));
    press(*question->buttonNo());
    EXPECT_TRUE(fOwned(&city)) << "declined, nothing happens";
    EXPECT_EQ(panel->city(), &city);

    // Asks a second time, since the first question was used up by the No. The gem count was taken
    // before either answer, so the final +1 also rules out a gem for declining.
    press(*panel->buttonPlunder());
    press(*topDialog<DlgYesNo>()->buttonYes());
    EXPECT_FALSE(fOwned(&city));
    // The panel outlives its city: it lets go of the pointer, and both buttons stop taking touches
    // so that nothing can act on a city that is gone.
    EXPECT_EQ(panel->city(), nullptr);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), cGem + 1);
    EXPECT_FALSE(panel->buttonPlunder()->touchable());
    EXPECT_FALSE(panel->buttonTrade()->touchable());
}

TEST_F(SpriteJobInfoCityTest, APlunderGrantsItsGemAndTurnsTheShipsBackWhateverScreenShows) {
    struct Case {
        const char* name;
        bool fLeaveTheScreen;
    };
    for (const Case& c : {Case{"on the city's screen", false}, Case{"after the screen beneath was replaced", true}}) {
        SCOPED_TRACE(c.name);
        // The ability has to be there before the panel is opened, or there would be no button to
        // press.
        Kability::CityPlunder.unlock();
        City& city = cityAt(5000);
        Kbuildable::rg();
        Ship ship(*Kship::Knarr, 0);
        ship.autoComplete(1, true);
        // Stock is set to 50 so that 10 can be loaded. The ship must carry cargo and be under way
        // to this city before the plunder, as its return is what the test observes.
        KresourceSupply::Lumber.setValue(50);
        ship.addCargo(KresourceSupply::Lumber, 10);
        ASSERT_TRUE(ship.setSail(city).fDone);
        auto panel = open(city);
        // Replaces the screen beneath while the test still holds the panel. The plunder is then
        // confirmed from a panel whose screen is gone, and gem, ship and message must come out the
        // same.
        if (c.fLeaveTheScreen) SpriteScreenBack::inst()->addSpriteBackgroundLogo(hud.context, [] { SpriteScreenBack::inst()->fCallbackCalled = true; });
        const int cGem = Player::inst().getStoneValue(KstoneOther::Gem);

        press(*panel->buttonPlunder());
        press(*topDialog<DlgYesNo>()->buttonYes());
        EXPECT_FALSE(fOwned(&city));
        EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), cGem + 1);
        EXPECT_TRUE(ship.fResting()) << "the ship bound there turned back";
        auto told = topDialog<DlgOkay>();
        ASSERT_NE(told, nullptr);
        EXPECT_TRUE(fShows(textsOf(*told), "Your " + ship.getNameFull() +
                                                " has cancelled its trip to this City and all Resources have been returned."));
        closeOpenDialogs();
        SpriteScreenBack::inst()->fCallbackCalled = true;
        ScreenMan::current->gotoHomeScreen();
    }
}

TEST_F(SpriteJobInfoCityTest, AReplacedPanelNoLongerFollowsItsCity) {
    City& city = cityAt(5000, {{"Stone", 9}}, Kcity::Stone);
    auto panel = open(city);
    auto shown = panel->spriteValues();
    SpriteScreenBack::inst()->fCallbackCalled = true;
    ScreenMan::current->gotoHomeScreen();
    ASSERT_NE(hud.hud->spriteJob(), panel);
    // Gives the change of screens two seconds to run out before the prices change. The test's own
    // pointer keeps the old panel alive, so it could still react if it were listening.
    hud.world.advance(2);
    city.changeSellValues();
    // Compares pointers, not texts: a panel that still followed the city would have built a new
    // card, as in the cross-fade test.
    EXPECT_EQ(panel->spriteValues(), shown);
}

namespace {

// How many pictures (icons in their rooms) the object holds, itself included.
int cPictureBoxes(const plat::DisplayObject& dob) {
    // A box counts itself and is then searched like any other container, so boxes inside boxes
    // count too. A plain sprite holding two boxes gives 0 + 1 + 1 = 2.
    int count = dynamic_cast<const PictureBox*>(&dob) ? 1 : 0;
    if (const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&dob))
        for (const auto& child : container->children()) count += cPictureBoxes(*child);
    return count;
}

std::shared_ptr<CityDeal> dealWhere(const City& city, bool fTrade) {
    for (double seed = 1;; ++seed)
        if (auto deal = CityDeal::createFromSeed(seed, 1, city); deal->fResourceTrade() == fTrade) return deal;
}

}  // namespace

TEST_F(SpriteJobInfoCityTest, TheDealShowsUnderTradeGoesWhenTakenAndFadesIntoTheNextOne) {
    City& bare = cityAt(5000, {{"Lumber", 9}});
    EXPECT_EQ(open(bare)->spriteTrade(), nullptr) << "no deal, no picture";
    SpriteScreenBack::inst()->fCallbackCalled = true;
    ScreenMan::current->gotoHomeScreen();

    City& city = cityAt(6000, {{"Lumber", 9}});
    // Added before the panel opens, so the picture is there from the start and does not need a
    // fade.
    city.addCityDeal(dealWhere(city, true));
    auto panel = open(city);
    auto first = panel->spriteTrade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cPictureBoxes(*first), 2) << "the resource given and the one received";
    EXPECT_GE(first->y(), panel->buttonTrade()->y() + panel->buttonTrade()->height()) << "below Trade";

    // A City stone brings new prices and a new deal: the old picture fades out, the new one in.
    city.addCityDeal(dealWhere(city, false));
    // The new deal is already in place when the prices change, so the picture fetched next belongs
    // to it. It starts at alpha 0 while the old one leaves.
    city.changeSellValues();
    auto next = panel->spriteTrade();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, first);
    EXPECT_DOUBLE_EQ(next->alpha(), 0);
    // The fades run one after the other: the first stretch removes the old picture, the second
    // brings the new one to full alpha.
    hud.world.advance(SpriteJobInfoCity::secondsDealFade + 0.1);
    EXPECT_EQ(first->parent(), nullptr) << "the old picture has faded away";
    hud.world.advance(SpriteJobInfoCity::secondsDealFade + 0.1);
    EXPECT_DOUBLE_EQ(next->alpha(), 1);

    // Bought, the deal leaves the panel with its button.
    Player& player = Player::inst();
    // Adds the full price on top of whatever the player holds, which is enough for Pay to be
    // enabled.
    player.addStone(KstoneOther::Gem, city.citydeal()->costGems(), false, false);
    press(*panel->buttonTrade());
    auto dlg = topDialog<DlgCityDeal>();
    ASSERT_NE(dlg, nullptr);
    press(*dlg->buttonPay());
    EXPECT_FALSE(city.fHasDeal());
    EXPECT_FALSE(next->visible());
    EXPECT_FALSE(panel->buttonTrade()->visible());
    closeOpenDialogs();
}

TEST_F(SpriteJobInfoCityTest, TheDealDialogDrawsItsPricesWithPicturesAndFadesItsDescriptionIn) {
    City& city = cityAt(6000, {{"Lumber", 9}});
    const struct Case {
        const char* name;
        bool fTrade;
    } cases[] = {{"a gem map", false}, {"a trade", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city.addCityDeal(dealWhere(city, c.fTrade));
        const CityDeal& deal = *city.citydeal();
        // Shown directly with two empty arguments, without a panel. The deal is not paid for in
        // either round, so the reference to it stays good until the next round adds another.
        auto dlg = DlgCityDeal::show(city, {}, {});
        ASSERT_TRUE(dlg->fShowingModal());
        // The parts are found by the names the dialog gives its children; renaming one there makes
        // the lookup here fail.
        const auto description = dlg->getChildByName("dealDescription");
        ASSERT_TRUE(description);
        EXPECT_DOUBLE_EQ(description->alpha(), 0) << "the description comes after a moment";
        if (c.fTrade) {
            const auto exchange = std::dynamic_pointer_cast<SpriteValueChange>(dlg->getChildByName("dealExchange"));
            ASSERT_TRUE(exchange);
            EXPECT_EQ(cPictureBoxes(*exchange), 2);
            EXPECT_EQ(exchange->textfieldLeft()->text(), Kfont::formatInteger(deal.resvalCost()->value, nullptr, false, true));
            EXPECT_EQ(exchange->textfieldRight()->text(), Kfont::formatInteger(deal.resvalDeal()->value, nullptr, false, true));
        } else {
            const auto block = std::dynamic_pointer_cast<plat::Sprite>(dlg->getChildByName("dealGemBlock"));
            ASSERT_TRUE(block);
            const auto price = std::dynamic_pointer_cast<plat::TextField>(block->getChildByName("dealGems"));
            ASSERT_TRUE(price);
            EXPECT_EQ(price->text(), std::to_string(deal.costGems()));
            // Counts over the whole dialog and not just the gem block, so a stray picture
            // elsewhere would show up as well.
            EXPECT_EQ(cPictureBoxes(*dlg), 1) << "the gem stone's picture";
        }
        hud.world.advance(DlgCityDeal::secondsDescriptionDelay + DlgCityDeal::secondsDescriptionFade + 0.1);
        EXPECT_DOUBLE_EQ(description->alpha(), 1);
        closeOpenDialogs();
    }
}
