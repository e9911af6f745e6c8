/*
 * Drives the ship-goods dialog through its getters and taps, and checks the ship, the stock and
 * the dialog's texts after each step. Cargo is only planned while the dialog is open: picking a
 * resource and an amount fills the ship's hold but leaves the stock as it was, and sailing is what
 * takes the goods. So the stock can change between plan and departure, and several tests change it
 * there on purpose. A city has to be chosen before anything can be added. The stock and the
 * player's cities are reached through shared objects, so each test sets the amounts it relies on.
 */
#include "view/dialog/DlgShipGoods.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/ShipPanelFixture.h"
#include "app/DialogNotices.h"
#include "app/LangH.h"
#include "data/KresourceConfined.h"
#include "helpers/TimeLeft.h"
#include "platform/display/TextField.h"
#include "view/SpriteFillbar.h"
#include "view/dialog/DlgChooseValue.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"

namespace {

class DlgShipGoodsTest : public KnarrPanelTest {
protected:
    std::shared_ptr<DlgShipGoods> open() {
        // The callback captures the fixture and counts departures, so a test can tell one sailing
        // from none or two.
        auto dlg = std::make_shared<DlgShipGoods>(*knarr, [this] { ++cSailed; });
        hud.world.stage().addChild(dlg);
        return dlg;
    }
    // Picks the resource from the menu and answers the amount chooser with its maximum.
    static void addMost(DlgShipGoods& dlg, Kresource& kresource) {
        // The assertion below ends only this helper when no chooser opens; the calling test runs
        // on and fails at its own checks.
        dlg.onKresourcePicked(kresource);
        auto* chooser = topDialog<DlgChooseValue>();
        ASSERT_TRUE(chooser);
        tap(*chooser->buttonSetMax());
        tap(*chooser->buttonSubmit());
    }

    int cSailed = 0;
};

// One row of the table of amounts. The held amount is set after the city is chosen, and the amount
// loaded before goes straight into the hold, past the dialog.
struct Amount {
    const char* name;
    double held;
    double loadedBefore;
    double offered;  // the chooser's maximum
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Amount.
// Failures then show the case name instead of raw bytes.
void PrintTo(const Amount& amount, std::ostream* os) { *os << amount.name; }

class DlgShipGoodsAmounts : public DlgShipGoodsTest, public testing::WithParamInterface<Amount> {};

}  // namespace

// Never more than held, nor than the hold has room for.
TEST_P(DlgShipGoodsAmounts, TheChooserOffersAtMostWhatIsHeldAndWhatTheHoldTakes) {
    const Amount& c = GetParam();
    auto dlg = open();
    dlg->chooseCity(cityAt(500));
    lumber().setValue(c.held);
    if (c.loadedBefore > 0) knarr->addCargo(lumber(), c.loadedBefore);
    dlg->onKresourcePicked(lumber());
    auto* chooser = topDialog<DlgChooseValue>();
    ASSERT_TRUE(chooser);
    tap(*chooser->buttonSetMax());
    EXPECT_DOUBLE_EQ(chooser->valueChosen(), c.offered);
    tap(*chooser->buttonSubmit());
    EXPECT_DOUBLE_EQ(knarr->getCargoTotal(), c.loadedBefore + c.offered);
    // PartlyLoaded is the case that matters here: 2500 already aboard and 500 more must merge into
    // one entry of 3000, not stand as two.
    EXPECT_EQ(knarr->getRgCargo().size(), 1u) << "one entry a kind";
    EXPECT_DOUBLE_EQ(dlg->barCargo()->valueCurrent(), knarr->getCargoTotal());
    EXPECT_DOUBLE_EQ(lumber().getValue(), c.held) << "nothing is taken before sailing";
}

// The empty hold takes 3000 here. 1200 held fits whole, 5000 is cut to 3000, and with 2500 aboard
// only 3000 - 2500 = 500 is offered. Goods load in whole units, so 10.5 held offers 10 and the
// half stays in stock.
INSTANTIATE_TEST_SUITE_P(Cases, DlgShipGoodsAmounts,
                         testing::Values(Amount{"LessHeldThanRoom", 1200, 0, 1200}, Amount{"MoreHeldThanRoom", 5000, 0, 3000},
                                         Amount{"PartlyLoaded", 5000, 2500, 500}, Amount{"FractionsHeldAreLeft", 10.5, 0, 10}),
                         [](const testing::TestParamInfo<Amount>& param) { return std::string(param.param.name); });

TEST_F(DlgShipGoodsTest, NothingHeldIsToldAndNothingIsLoaded) {
    auto dlg = open();
    dlg->chooseCity(cityAt(500));
    lumber().setValue(0);
    dlg->onKresourcePicked(lumber());
    auto* message = topDialog<DlgOkay>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->typeName(), "DlgOkay");
    EXPECT_TRUE(knarr->getRgCargo().empty());
}

TEST_F(DlgShipGoodsTest, AnAmountNoLongerHeldAsksToSendAllThatIsHeld) {
    for (const bool fYes : {false, true}) {
        SCOPED_TRACE(fYes ? "yes" : "no");
        // Both answers run on the same ship, so the plan of the earlier pass is cleared first;
        // otherwise its cargo would count in the next total.
        knarr->resetShipGoodsData();
        auto dlg = open();
        dlg->chooseCity(cityAt(500));
        lumber().setValue(2000);
        dlg->onKresourcePicked(lumber());
        auto* chooser = topDialog<DlgChooseValue>();
        ASSERT_TRUE(chooser);
        tap(*chooser->buttonSetMax());
        // The chooser took its maximum of 2000 when it opened. Lowering the stock to 700 before
        // the submit makes the chosen amount stale, which brings up the question: yes loads the
        // 700, no loads nothing.
        lumber().setValue(700);
        tap(*chooser->buttonSubmit());
        auto* question = topDialog<DlgYesNo>();
        ASSERT_TRUE(question);
        tap(fYes ? *question->buttonYes() : *question->buttonNo());
        EXPECT_DOUBLE_EQ(knarr->getCargoTotal(), fYes ? 700 : 0);
        dlg->removeFromParent(true);
    }
}

TEST_F(DlgShipGoodsTest, AddAndSailShowOnlyWhenTheyCanDoSomething) {
    auto dlg = open();
    EXPECT_FALSE(dlg->buttonAdd()) << "no city yet";
    EXPECT_FALSE(dlg->buttonSail());
    EXPECT_EQ(dlg->stTimeArrive(), LS("ship_goods.time") + " ---");
    ASSERT_TRUE(dlg->buttonChoose());
    tap(*dlg->buttonChoose());
    ASSERT_EQ(dlg->rgbuttonCity().size(), Player::inst().rgcity.size()) << "one button a city";
    City& city = cityAt(500);
    // The city is set directly instead of through one of the buttons just counted, so the distance
    // is known to be 500.
    dlg->chooseCity(city);
    EXPECT_FALSE(dlg->buttonChoose()) << "the city is chosen for good";
    ASSERT_TRUE(dlg->buttonAdd());
    EXPECT_FALSE(dlg->buttonSail()) << "an empty hold pays nothing";
    EXPECT_EQ(dlg->stTimeArrive(), LS("ship_goods.time") + " " + TimeLeft(500'000).getString()) << "500 m at 1 m/s";
    lumber().setValue(100);
    addMost(*dlg, lumber());
    EXPECT_EQ(dlg->cargoTexts(), (std::vector<std::string>{"Lumber 100"}));
    // 100 Lumber at 9 apiece pays 900.
    EXPECT_EQ(dlg->stPay(), LS("ship_goods.pay") + " 900");
    ASSERT_TRUE(dlg->buttonSail());
    EXPECT_FALSE(dlg->buttonAdd()) << "the city buys one kind, and it is loaded";
}

TEST_F(DlgShipGoodsTest, AFullHoldOffersNoMore) {
    auto dlg = open();
    // Editing a saved record and loading it back fixes exactly which kinds the city buys. Two
    // kinds are needed: with one, the add button would vanish because that kind is loaded, and the
    // full hold would prove nothing.
    SaveObject record = City(Kcity::Basic, 500).getObjectSave();
    record["id"] = City::idCurrent;
    record["rgresval"] = SaveObject::array({{{"kresource", "Lumber"}, {"value", 9}}, {{"kresource", "Stone"}, {"value", 2}}});
    Player::inst().rgcity.push_back(City::createFromObject(record));
    dlg->chooseCity(*Player::inst().rgcity.back());
    lumber().setValue(5000);
    addMost(*dlg, lumber());
    EXPECT_DOUBLE_EQ(knarr->getCargoTotal(), knarr->getMaxCargo());
    EXPECT_FALSE(dlg->buttonAdd()) << "the hold is full, though the city buys Stone too";
}

TEST_F(DlgShipGoodsTest, SailTakesTheCargoStartsTheTripAndCallsBackOnce) {
    // The recorder has to exist before the departure to hear its event.
    HubRecorder recorder({"start_ship_goods"});
    auto dlg = open();
    City& city = cityAt(500);
    dlg->chooseCity(city);
    lumber().setValue(300);
    addMost(*dlg, lumber());
    ASSERT_TRUE(dlg->buttonSail());
    tap(*dlg->buttonSail());
    EXPECT_EQ(cSailed, 1);
    EXPECT_TRUE(knarr->fShipping());
    EXPECT_EQ(knarr->getCityTravel(), &city);
    EXPECT_DOUBLE_EQ(knarr->getCargoTotal(), 300) << "the cargo sails with the ship";
    EXPECT_DOUBLE_EQ(lumber().getValue(), 0);
    EXPECT_EQ(dlg->parent(), nullptr) << "the dialog has gone";
    EXPECT_EQ(recorder.heard.size(), 1u);
    // The test's own pointer keeps the dialog alive after it has left the stage, so its button can
    // still be tapped.
    tap(*dlg->buttonSail());
    EXPECT_EQ(cSailed, 1) << "a second tap sails nothing";
}

TEST_F(DlgShipGoodsTest, SailingWithNothingLeftInStockKeepsTheDialogOpenAndEmpty) {
    auto dlg = open();
    dlg->chooseCity(cityAt(500));
    lumber().setValue(300);
    addMost(*dlg, lumber());
    // The plan of 300 still stands in the hold, but the stock behind it is gone when the ship is
    // told to sail. The planned entry must be dropped, not shipped.
    lumber().setValue(0);
    tap(*dlg->buttonSail());
    closeOpenDialogs();
    EXPECT_EQ(cSailed, 0);
    EXPECT_TRUE(knarr->fResting());
    EXPECT_TRUE(dlg->cargoTexts().empty());
    EXPECT_NE(dlg->parent(), nullptr);
}

// A near city's stone re-rolls it to buying Lumber alone; Wool already planned for it could never
// be sold there, so the trip is refused, in the game's own message, and nothing is taken.
TEST_F(DlgShipGoodsTest, ACityThatNoLongerBuysTheCargoIsRefusedAndTheDialogSaysSo) {
    // Refusals have to appear as a real dialog here, so that its text can be read. The last line
    // of the test puts the recording notices back.
    PlayerNotices::install(std::make_shared<DialogNotices>());
    SaveObject record = City(Kcity::Basic, 500).getObjectSave();
    record["id"] = City::idCurrent;
    record["rgresval"] = SaveObject::array({{{"kresource", "Lumber"}, {"value", 9}}, {{"kresource", "Wool"}, {"value", 4}}});
    Player::inst().rgcity.push_back(City::createFromObject(record));
    City& city = *Player::inst().rgcity.back();
    Kresource& wool = KresourceConfined::Wool;
    wool.setValue(50);
    auto dlg = open();
    dlg->chooseCity(city);
    addMost(*dlg, wool);
    ASSERT_DOUBLE_EQ(knarr->getCargoTotal(), 50);
    // The re-roll must follow the loading, since Wool could be planned only while the city still
    // bought it.
    city.changeSellValues();
    ASSERT_FALSE(city.fBuys(wool));
    ASSERT_TRUE(dlg->buttonSail());
    tap(*dlg->buttonSail());
    auto* message = topDialog<DlgOkay>();
    ASSERT_TRUE(message);
    // The message text is expected as the second child. The cast gives null if another kind of
    // object stands there, and the assertion then stops the test before it is read.
    auto* text = dynamic_cast<plat::TextField*>(message->getChildAt(1).get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), LS("ship.city_not_buying", wool.getNameDisplay()));
    EXPECT_EQ(cSailed, 0);
    EXPECT_TRUE(knarr->fResting());
    EXPECT_DOUBLE_EQ(wool.getValue(), 50) << "nothing was taken";
    EXPECT_NE(dlg->parent(), nullptr) << "the dialog stays open";
    tapOkay(*message);
    told = RecordedNotices::install();
}

TEST_F(DlgShipGoodsTest, ClosingDropsThePlannedCargoAndTheCity) {
    auto dlg = open();
    dlg->chooseCity(cityAt(500));
    lumber().setValue(300);
    addMost(*dlg, lumber());
    ASSERT_TRUE(dlg->buttonClose());
    tap(*dlg->buttonClose());
    EXPECT_TRUE(knarr->getRgCargo().empty());
    EXPECT_TRUE(knarr->fResting());
    // Planning never took the 300 from stock, so closing has nothing to give back.
    EXPECT_DOUBLE_EQ(lumber().getValue(), 300);
    EXPECT_EQ(cSailed, 0);
}
