/*
 * Follows the panel of a finished building or ship through its states: a plain name, a resting
 * ship with its buttons, a trip under way, and the handover once the trip arrives. Most tests put
 * a ship into a state, let ScreenMan switch to it, fetch the panel that comes up and then tap
 * buttons or tick the clock. Ships move one metre a second, so a distance in metres is also the
 * number of ticks to arrival. A switch or an arrival can replace the panel, which is why tests
 * fetch it again afterwards instead of relying on the earlier pointer.
 */
#include "view/jobinfo/SpriteJobInfoBuildFinished.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "data/building/TestKinds.h"
#include "ShipPanelFixture.h"
#include "app/LangH.h"
#include "data/ship/BuildPhaseShip.h"
#include "platform/app/Engine.h"
#include "platform/display/Inspection.h"
#include "platform/display/TextField.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgChooseValue.h"
#include "view/dialog/DlgExplore.h"
#include "view/dialog/DlgShipGoods.h"
#include "view/dialog/DlgYesNo.h"
#include "view/topbar/SpriteTopbar.h"
#include "view/SpriteCoinbar.h"
#include "assets/AssetStore.h"
#include "data/building/Kbuilding.h"
#include "view/jobinfo/SpriteJobInfoTripFinished.h"

namespace {

std::string upper(std::string st) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(st.begin(), st.end(), st.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return st;
}

// Adds ways to bring up the panel for a ship that rests, carries cargo or explores. The returned
// panel pointers do not own the panel, so they are good only until the screen changes.
class SpriteJobInfoBuildFinishedTest : public KnarrPanelTest {
protected:
    SpriteJobInfoBuildFinished* show(Ship& ship) {
        ScreenMan::current->switchToShip(ship, false);
        return panel<SpriteJobInfoBuildFinished>();
    }
    // A finished Knarr on its way to a city 100 m off with 1,000 Lumber.
    SpriteJobInfoBuildFinished* showShipping() {
        sail(*knarr, cityAt(100), 1000);
        return show(*knarr);
    }
    // The ship as a record says it explores for that kind, restored as loading does.
    std::unique_ptr<Ship> exploring(const std::string& stExploring, double meters) {
        SaveObject record = knarr->getObjectSave();
        // The record starts as a copy of the Knarr's own state, and these two fields turn it into
        // an exploration with the given distance left. The result is a second ship, separate from
        // knarr.
        record["stExploring"] = stExploring;
        record["metersAway"] = meters;
        auto ship = Ship::createFromObject(record);
        // The player's list holds a bare pointer while the caller owns the ship, so a test must
        // erase the entry before its unique_ptr goes out of scope.
        Player::inst().rgship.push_back(ship.get());
        return ship;
    }

};

struct Resting {
    const char* name;
    // Points at the static pointer, not at the ship kind itself, so the kind is looked up when the
    // test runs and not when the parameter list is built. A kind set up in between is therefore
    // seen.
    Kship** kind;
    bool fShipGoods;
};

void PrintTo(const Resting& resting, std::ostream* os) { *os << resting.name; }

// The base is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RestingShips : public SpriteJobInfoBuildFinishedTest, public testing::WithParamInterface<Resting> {};

}  // namespace

TEST_F(SpriteJobInfoBuildFinishedTest, AnOrdinaryBuildingShowsOnlyItsName) {
    const auto kind = makeTestKind({{&Kresource::Stone, 10}});
    Building building(*kind, 0, false);
    building.autoComplete(1, true);
    SpriteJobInfoBuildFinished panel(hud.context, &building, 500);
    ASSERT_TRUE(panel.labelName());
    EXPECT_EQ(panel.labelName()->text(), building.getNameFull());
    // A count of one child proves that nothing else was added, including parts that have no
    // accessor to ask.
    EXPECT_EQ(panel.numChildren(), 1);
    EXPECT_FALSE(panel.coinbar());
}

TEST_P(RestingShips, ARestingShipOffersShipGoodsUnlessItOnlyExplores) {
    const Resting& c = GetParam();
    ASSERT_NE(*c.kind, nullptr);
    auto ship = finished(**c.kind);
    auto* shown = show(*ship);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->buttonExplore());
    EXPECT_EQ(shown->buttonExplore()->caption(), upper(LS("ship.explore")));
    EXPECT_EQ(shown->buttonShipGoods() != nullptr, c.fShipGoods);
    const double W = hud.world.stage().stageWidth();
    // Buttons are compared by their centres because their widths may differ with the caption. Two
    // buttons stand at one and two thirds of the stage width, a single one at half.
    const auto centre = [](const plat::Button& button) { return button.x() + button.width() / 2; };
    if (c.fShipGoods) {
        EXPECT_NEAR(centre(*shown->buttonShipGoods()), W * 2 / 3, 1e-6);
        EXPECT_NEAR(centre(*shown->buttonExplore()), W / 3, 1e-6);
    } else {
        EXPECT_NEAR(centre(*shown->buttonExplore()), W / 2, 1e-6) << "alone, Explore stands in the middle";
    }
    EXPECT_FALSE(shown->buttonCancel());
    EXPECT_FALSE(shown->fillbar());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RestingShips,
                         testing::Values(Resting{"Knarr", &Kship::Knarr, true}, Resting{"Steamship", &Kship::Steamship, true},
                                         Resting{"Battleship", &Kship::Battleship, false}),
                         [](const testing::TestParamInfo<Resting>& param) { return std::string(param.param.name); });

TEST_F(SpriteJobInfoBuildFinishedTest, ShipGoodsOpensTheGoodsDialogInsideThePanelAndLeavingDropsThePlan) {
    auto* shown = show(*knarr);
    ASSERT_TRUE(shown && shown->buttonShipGoods());
    tap(*shown->buttonShipGoods());
    auto dlg = std::dynamic_pointer_cast<DlgShipGoods>(shown->dlgOpen());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->parent(), shown) << "a child of the panel, not a pop-up";
    EXPECT_NEAR(dlg->dyPanel(), shown->dyBottom(), 1e-6);
    // The stock is set before the resource is picked, so that Set Max has something to offer.
    // Submitting only plans the 500: the stock still reads 500 at the end, since it is sailing
    // that takes cargo.
    lumber().setValue(500);
    dlg->chooseCity(cityAt(100));
    dlg->onKresourcePicked(lumber());
    auto* chooser = topDialog<DlgChooseValue>();
    ASSERT_TRUE(chooser);
    tap(*chooser->buttonSetMax());
    tap(*chooser->buttonSubmit());
    ASSERT_EQ(knarr->getRgCargo().size(), 1u);
    // Leaving the ship's screen takes the dialog with it, and the plan with the dialog.
    ScreenMan::current->switchToBuildFinished(*knarr, false);
    EXPECT_TRUE(knarr->getRgCargo().empty());
    EXPECT_TRUE(knarr->fResting());
    EXPECT_EQ(lumber().getValue(), 500) << "nothing was taken";
}

TEST_F(SpriteJobInfoBuildFinishedTest, ExploreOpensTheExplorationDialogInsideThePanel) {
    auto* shown = show(*knarr);
    ASSERT_TRUE(shown);
    tap(*shown->buttonExplore());
    auto dlg = std::dynamic_pointer_cast<DlgExplore>(shown->dlgOpen());
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->parent(), shown);
    EXPECT_TRUE(knarr->fResting());
}

TEST_F(SpriteJobInfoBuildFinishedTest, ACargoTripShowsTheTravelCrewCargoAndPaymentAndFollowsTheShip) {
    auto* shown = showShipping();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->buttonShipGoods());
    EXPECT_FALSE(shown->buttonExplore());
    ASSERT_TRUE(shown->buttonCancel() && shown->fillbar() && shown->labelInfo());
    // An exploration label belongs to a search, not to a cargo trip, so it must be absent here.
    EXPECT_FALSE(shown->labelExplore());
    EXPECT_FALSE(shown->labelFuel()) << "a Knarr burns no fuel";
    // The bar measures the trip in metres: its maximum is the 100 m to the city and its value the
    // distance covered, 0 at departure.
    EXPECT_DOUBLE_EQ(shown->fillbar()->valueMax(), 100);
    EXPECT_DOUBLE_EQ(shown->fillbar()->valueCurrent(), 0);
    EXPECT_NEAR(shown->fillbar()->y() + shown->fillbar()->getHeight(), shown->dyBottom(), 1e-6) << "the bar sits on the bottom";
    EXPECT_EQ(shown->labelInfo()->text(), "0 / 1");
    ASSERT_TRUE(shown->barCargo() && shown->labelPayment());
    EXPECT_DOUBLE_EQ(shown->barCargo()->valueCurrent(), 1000);
    EXPECT_DOUBLE_EQ(shown->barCargo()->valueMax(), knarr->getMaxCargo());
    EXPECT_EQ(shown->labelPayment()->text(), LS("ship.payment", "9,000"));

    const double xShipBefore = shown->imageShip()->x();
    tick(10);
    EXPECT_DOUBLE_EQ(shown->fillbar()->valueCurrent(), 10) << "one metre a second";
    EXPECT_GT(shown->imageShip()->x(), xShipBefore) << "the ship rides with the fill";
    // Hiring goes through only if it can be paid for, hence the money first. The label then goes
    // from 0 / 1 to 1 / 1 on the same panel, without a new switch.
    fund(1e6, 5);
    ASSERT_TRUE(knarr->addWorker(false, &sailor()));
    EXPECT_EQ(shown->labelInfo()->text(), "1 / 1");
}

TEST_F(SpriteJobInfoBuildFinishedTest, AShipThatBurnsFuelShowsTheFuelHeld) {
    auto steamship = finished(*Kship::Steamship);
    Kresource* fuel = steamship->kresourceFuel();
    ASSERT_NE(fuel, nullptr);
    // Stocked before sailing. The label still reads 1,000 after departure, so it shows what is
    // held.
    fuel->setValue(1000);
    sail(*steamship, cityAt(100), 10);
    auto* shown = show(*steamship);
    ASSERT_TRUE(shown && shown->labelFuel());
    ASSERT_TRUE(shown->labelFuel()->textfieldValue());
    EXPECT_EQ(shown->labelFuel()->textfieldValue()->text(), "1,000");
}

TEST_F(SpriteJobInfoBuildFinishedTest, CancelAsksFirstThenReturnsTheCargoAndShowsTheResting) {
    // No comes first and leaves the ship sailing, so the end of that round cancels the trip
    // directly; otherwise the second round could not set sail from rest. The lumber is set back to
    // 1,000 at the start of both rounds.
    for (const bool fYes : {false, true}) {
        SCOPED_TRACE(fYes ? "yes" : "no");
        lumber().setValue(1000);
        auto* shown = showShipping();
        ASSERT_TRUE(shown && shown->buttonCancel());
        EXPECT_EQ(lumber().getValue(), 0) << "sailing took the cargo";
        tap(*shown->buttonCancel());
        auto* question = topDialog<DlgYesNo>();
        ASSERT_TRUE(question);
        tap(fYes ? *question->buttonYes() : *question->buttonNo());
        EXPECT_EQ(knarr->fResting(), fYes);
        EXPECT_EQ(lumber().getValue(), fYes ? 1000 : 0);
        // Fetched anew because after Yes a panel for the resting ship has taken the place of the
        // one tapped.
        auto* after = panel<SpriteJobInfoBuildFinished>();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->buttonExplore() != nullptr, fYes) << "the resting ship shows";
        if (!fYes) knarr->cancelTrip();
    }
}

TEST_F(SpriteJobInfoBuildFinishedTest, AnArrivalHandsOverToTheTripFinishedPanelWithoutATap) {
    auto* shown = showShipping();
    ASSERT_TRUE(shown);
    // 100 m at one metre a second: the last of these ticks is the arrival.
    tick(100);
    EXPECT_TRUE(knarr->fTripFinished());
    EXPECT_EQ(panelType(), "SpriteJobInfoTripFinished");
}

TEST_F(SpriteJobInfoBuildFinishedTest, AnExplorationSearchesWithDotsThatCycleUntilItArrives) {
    auto ship = exploring("City", 5);
    auto* shown = show(*ship);
    ASSERT_TRUE(shown && shown->labelExplore());
    EXPECT_FALSE(shown->barCargo()) << "no cargo on an exploration";
    EXPECT_FALSE(shown->labelPayment());
    const std::string st = LS("explore.searching.city");
    std::vector<std::string> seen{shown->labelExplore()->text()};
    // Kept by itself because it is read once more after the trip finished panel has taken over.
    const auto label = shown->labelExplore();
    for (int i = 0; i < 4; ++i) {
        tick();
        seen.push_back(label->text());
    }
    // After n ticks the label has n mod 3 + 1 dots: 2, 3, 1, 2. The three dots it opens with stand
    // outside that count.
    EXPECT_EQ(seen, (std::vector<std::string>{st + "...", st + "..", st + "...", st + ".", st + ".."}));
    // The fifth tick covers the last of the 5 m. Unlike a cargo trip, which waits with its sale,
    // the exploration leaves the ship resting at once.
    tick();
    EXPECT_TRUE(ship->fResting()) << "5 m at 1 m/s: arrived, and the find consumed";
    EXPECT_EQ(panelType(), "SpriteJobInfoTripFinished");
    tick(2);
    EXPECT_EQ(label->text(), st + "..") << "the dots stop when the trip completes";
    // Takes the bare pointer out of the player's list before the ship is destroyed at the end of
    // the test.
    std::erase(Player::inst().rgship, ship.get());
}

TEST_F(SpriteJobInfoBuildFinishedTest, AShipShownAfterItArrivedHandsOverAtTheNextTickWithNoCancel) {
    // The trip runs to its end with no panel for it on screen, so nothing was there to hand over
    // at the moment of arrival. The panel shown later has to notice this at its own next tick.
    sail(*knarr, cityAt(5), 10);
    tick(5);
    ASSERT_TRUE(knarr->fTripFinished());
    ScreenMan::current->switchToBuildFinished(*knarr, false);
    auto* shown = panel<SpriteJobInfoBuildFinished>();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->buttonCancel()) << "an arrived trip cannot be called off";
    tick();
    EXPECT_EQ(panelType(), "SpriteJobInfoTripFinished");
}

TEST_F(SpriteJobInfoBuildFinishedTest, ATripThatArrivesWhileCancelIsAskedIsNotCancelled) {
    auto* shown = showShipping();
    ASSERT_TRUE(shown && shown->buttonCancel());
    tap(*shown->buttonCancel());
    auto* question = topDialog<DlgYesNo>();
    ASSERT_TRUE(question);
    // The question stays open while the ship arrives, so Yes answers a trip that is already over.
    // The handler must look at the ship's state at the time of the answer, or it would throw away
    // the 1,000 in cargo whose sale is due.
    tick(100);
    ASSERT_TRUE(knarr->fTripFinished());
    tap(*question->buttonYes());
    EXPECT_TRUE(knarr->fTripFinished()) << "the sale still waits";
    EXPECT_DOUBLE_EQ(knarr->getCargoTotal(), 1000);
}

TEST_F(SpriteJobInfoBuildFinishedTest, SailingFromTheGoodsDialogShowsTheTripWithItsCargo) {
    auto* shown = show(*knarr);
    ASSERT_TRUE(shown && shown->buttonShipGoods());
    tap(*shown->buttonShipGoods());
    auto dlg = std::dynamic_pointer_cast<DlgShipGoods>(shown->dlgOpen());
    ASSERT_TRUE(dlg);
    lumber().setValue(200);
    dlg->chooseCity(cityAt(100));
    dlg->onKresourcePicked(lumber());
    auto* chooser = topDialog<DlgChooseValue>();
    ASSERT_TRUE(chooser);
    tap(*chooser->buttonSetMax());
    tap(*chooser->buttonSubmit());
    ASSERT_TRUE(dlg->buttonSail());
    tap(*dlg->buttonSail());
    // Sailing also closes the goods dialog, which drops a plan when it is left. By then the cargo
    // belongs to a trip, so it must survive: all 200 are still aboard.
    EXPECT_TRUE(knarr->fShipping());
    EXPECT_DOUBLE_EQ(knarr->getCargoTotal(), 200) << "the panel's rebuild drops no cargo under way";
    auto* travel = panel<SpriteJobInfoBuildFinished>();
    ASSERT_TRUE(travel && travel->fillbar());
    tick();
    EXPECT_FALSE(knarr->fTripFinished());
    EXPECT_DOUBLE_EQ(travel->fillbar()->valueCurrent(), 1);
}

TEST_F(SpriteJobInfoBuildFinishedTest, ATapOnACargoTripsDestinationShowsTheCitysPricesForAWhile) {
    auto* shown = showShipping();
    ASSERT_TRUE(shown && shown->destination());
    const plat::Rect bounds = shown->destination()->getGlobalBounds();
    // The tap is given as a point in stage coordinates, the middle of the destination's global
    // bounds, instead of as an event sent to the object.
    const plat::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    hud.world.engine->tap(centre);
    ASSERT_EQ(shown->spritesPrices().size(), 1u);
    EXPECT_NE(plat::inspect::describe(*shown->spritesPrices().front()).find("SpriteCityValues"), std::string::npos);
    run(1);
    hud.world.engine->tap(centre);
    EXPECT_EQ(shown->spritesPrices().size(), 2u) << "every tap a new copy";
    // With T as shown time plus fade, the first copy is now T + 0.5 seconds old and gone, while
    // the second, tapped a second later, is T - 0.5 old and still there. Another 1.5 seconds takes
    // the second to T + 1.
    run(SpriteJobInfoBuildFinished::secondsPricesShown + SpriteJobInfoBuildFinished::secondsPricesFade - 0.5);
    EXPECT_EQ(shown->spritesPrices().size(), 1u) << "the first has faded away";
    run(1.5);
    EXPECT_TRUE(shown->spritesPrices().empty());
}

TEST_F(SpriteJobInfoBuildFinishedTest, AnExplorationsDestinationTakesNoTap) {
    auto ship = exploring("City", 50);
    auto* shown = show(*ship);
    ASSERT_TRUE(shown && shown->destination());
    EXPECT_FALSE(shown->destination()->touchable());
    std::erase(Player::inst().rgship, ship.get());
}

TEST_F(SpriteJobInfoBuildFinishedTest, TheInnAddsItsCoinBarUnderItsName) {
    ASSERT_NE(Kbuilding::Inn, nullptr);
    AssetStore store;
    // The static pointer refers to a local store, so it must be cleared before the test returns.
    // The inner block ends the panel while the store is still in place.
    SpriteTopbar::assetman = &store;
    Building inn(*Kbuilding::Inn, 0, false);
    inn.autoComplete(1, true);
    {
        SpriteJobInfoBuildFinished shown(hud.context, &inn, 500);
        // EXPECT with an if, not ASSERT: a fatal failure would return at once and leave the static
        // pointer aimed at a store that no longer exists.
        EXPECT_TRUE(shown.coinbar());
        if (shown.coinbar()) {
            EXPECT_GT(shown.coinbar()->y(), shown.labelName()->y());
        }
        EXPECT_FALSE(shown.buttonExplore()) << "no ship part";
        shown.dispose();
    }
    SpriteTopbar::assetman = nullptr;
}
