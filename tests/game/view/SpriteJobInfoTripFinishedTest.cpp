/*
 * Sails ships to the end of a trip and checks what the finished-trip panel shows, what the player
 * is granted and when the ship rests again. A cargo trip runs on the fixture's knarr through sail
 * and tick, while an exploration is restored from a record so that the test can choose its
 * outcome. switchToShip then opens the panel, and panel and topDialog fetch what came up as the
 * expected type. Cards hang inside the panel, while pop-ups go through PopupManMine. The player
 * and other singletons are shared between tests, so exploring ships are taken out of rgship before
 * their unique_ptr frees them.
 */
#include "view/jobinfo/SpriteJobInfoTripFinished.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ShipPanelFixture.h"
#include "data/artifacts/KartifactPower.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/treasure/Ktreasure.h"
#include "view/SpriteCityValues.h"
#include "view/SpriteWorkerChooser.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/dialog/DlgPlunderFound.h"
#include "view/dialog/DlgSellGoods.h"
#include "view/dialog/DlgTreasureFound.h"
#include "view/effects/LootFloat.h"

namespace {

// The test owns the ship that arrivedExploring returns. rgship holds a raw pointer to it, so that
// pointer has to be erased before the unique_ptr goes out of scope.
class SpriteJobInfoTripFinishedTest : public KnarrPanelTest {
protected:
    // An exploration of that kind restored from a record, 3 m long, then arrived.
    std::unique_ptr<Ship> arrivedExploring(const std::string& stExploring) {
        // The knarr's own save supplies the rest of the record, so just the kind of exploration
        // and the distance need to be set.
        SaveObject record = knarr->getObjectSave();
        record["stExploring"] = stExploring;
        record["metersAway"] = 3;
        auto ship = Ship::createFromObject(record);
        Player::inst().rgship.push_back(ship.get());
        // Three ticks cover the 3 m left. The trip ends here but has not been opened, so its
        // outcome is still to be told when the test calls switchToShip.
        tick(3);
        // EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(ship->fTripFinished());
        return ship;
    }

};

// One row of the parameterised test: stExploring goes into the ship's record, and name labels the
// test.
struct Outcome {
    const char* name;
    const char* stExploring;
    const char* dialog;  // the pop-up that tells it, or "" when the panel shows a card
};

// GoogleTest finds this function by argument lookup and prints the row's name with a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* os) { *os << outcome.name; }

// Joins the fixture to the table of outcomes, so that a TEST_P body can use both the panel helpers
// and GetParam.
class Explorations : public SpriteJobInfoTripFinishedTest, public testing::WithParamInterface<Outcome> {};

}  // namespace

// The sale is a card in the panel and is settled by its Collect button, so the trip has to stay
// finished when the panel is opened again before that.
TEST_F(SpriteJobInfoTripFinishedTest, ACargoTripShowsOnlyItsSaleUntilCollected) {
    sail(*knarr, cityAt(5), 100);
    tick(5);
    ASSERT_TRUE(knarr->fTripFinished());
    // The second round opens the same ship again without collecting, and must find the same sale
    // and still no pop-up.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ScreenMan::current->switchToShip(*knarr, false);
        auto* shown = panel<SpriteJobInfoTripFinished>();
        ASSERT_TRUE(shown);
        ASSERT_TRUE(shown->dlgShown());
        EXPECT_EQ(shown->dlgShown()->typeName(), "DlgSellGoods");
        // The parent tells a card from a pop-up: this dialog hangs in the panel itself, which is
        // why PopupManMine counts 0 below.
        EXPECT_EQ(shown->dlgShown()->parent(), shown) << "inside the panel";
        EXPECT_FALSE(hud.hud->spriteWorkerChooser()->visible()) << "no crew for an ended trip, no arrows over the sale";
        EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0);
        EXPECT_TRUE(knarr->fTripFinished()) << "leaving without collecting keeps the sale";
    }
    // Fetched again, since the pointer in the loop was local to one visit and the button tapped
    // must belong to the panel now on show.
    auto* shown = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(shown);
    auto* sale = dynamic_cast<DlgSellGoods*>(shown->dlgShown().get());
    ASSERT_TRUE(sale);
    tap(*sale->buttonCollect());
    // Lets 4 seconds pass, so that what the tap started can play out before the notice is looked
    // for.
    run(4);
    auto* notice = topDialog<Dlg>();
    ASSERT_TRUE(notice) << "Lumber at 9 can still drop";
    EXPECT_EQ(notice->typeName(), "DlgCityDowngrade");
    tapOkay(*notice);
    EXPECT_TRUE(knarr->fResting());
    EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished") << "back to the resting ship";
}

// The city is granted when the panel opens, not when its Okay is tapped, so opening the ship a
// second time must not raise the counter again.
TEST_F(SpriteJobInfoTripFinishedTest, AFoundCityCountsOnceAndIsConsumedAsItsCardShows) {
    auto ship = arrivedExploring("City");
    // Taken before the panel opens, so the checks measure a difference and do not depend on what
    // the player already has.
    const double cBefore = Player::inst().cCityDiscovered;
    const std::size_t cCities = Player::inst().rgcity.size();
    ScreenMan::current->switchToShip(*ship, false);
    auto* shown = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(shown && shown->city());
    // The city lies where the trip ended, at the 3 m set in the record.
    EXPECT_DOUBLE_EQ(shown->city()->metersAway(), 3);
    EXPECT_EQ(Player::inst().rgcity.size(), cCities + 1);
    EXPECT_DOUBLE_EQ(Player::inst().cCityDiscovered, cBefore + 1);
    EXPECT_TRUE(ship->fResting()) << "consumed at once";
    // Leaving before "Okay" and coming back shows the resting ship, and counts nothing more.
    ScreenMan::current->switchToShip(*ship, false);
    EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished");
    EXPECT_DOUBLE_EQ(Player::inst().cCityDiscovered, cBefore + 1);
    std::erase(Player::inst().rgship, ship.get());
}

// Opening the panel is enough to put the ship to rest, whichever way the outcome is told. The
// branch separates outcomes told by a dialog from those shown as a card.
TEST_P(Explorations, EachOutcomeIsToldOnceAndLeavesTheShipResting) {
    const Outcome& c = GetParam();
    auto ship = arrivedExploring(c.stExploring);
    ScreenMan::current->switchToShip(*ship, false);
    auto* shown = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ship->fResting());
    // Reads the first character, which is the terminator when no dialog is named; such a row
    // expects a card inside the panel and no pop-up.
    if (*c.dialog) {
        EXPECT_FALSE(shown->dlgShown()) << "no card, only the dialog";
        auto* top = topDialog<Dlg>();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->typeName(), c.dialog);
        auto* okay = dynamic_cast<DlgOkay*>(top);
        ASSERT_TRUE(okay);
        // Closing the dialog brings up the resting ship's panel by itself, without another
        // switchToShip.
        tap(*okay->buttonOkay());
        EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished");
    } else {
        ASSERT_TRUE(shown->dlgShown());
        EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0);
    }
    std::erase(Player::inst().rgship, ship.get());
}

// The lambda makes the row's name the last part of the test's name, so names have to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, Explorations,
                         testing::Values(Outcome{"Plunder", "Plunder", "DlgPlunderFound"},
                                         Outcome{"Mine", "Stone", ""}),
                         [](const testing::TestParamInfo<Outcome>& param) { return std::string(param.param.name); });

// The seventh plunder's report gives the Battleship as it opens and the Lockpick only as it closes.
TEST_F(SpriteJobInfoTripFinishedTest, TheSeventhPlunderGivesTheLockpickAsItsReportCloses) {
    Player& player = Player::inst();
    // The artifact and the Battleship's limit outlive the test, so the artifact starts uncollected
    // here and both are put back at the end.
    KartifactPower::Lockpick.reset();
    // One find short of the threshold, so the next plunder takes cShipFound from kShipsForLockpick
    // - 1 to kShipsForLockpick.
    player.cShipFound = Ship::kShipsForLockpick - 1;
    const int battleships = Kship::Battleship->maxCanBuild;
    auto ship = arrivedExploring("Plunder");
    ScreenMan::current->switchToShip(*ship, false);
    auto* report = topDialog<DlgPlunderFound>();
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->found());
    EXPECT_EQ(report->found()->kship, Kship::Battleship);
    EXPECT_EQ(player.cShipFound, Ship::kShipsForLockpick);
    EXPECT_EQ(Kship::Battleship->maxCanBuild, battleships + 1);
    // The counter has already reached the threshold here, so this shows that the artifact waits
    // for the Okay and not for the count.
    EXPECT_FALSE(KartifactPower::Lockpick.fCollected()) << "not while the report is read";
    tap(*report->buttonOkay());
    EXPECT_TRUE(KartifactPower::Lockpick.fCollected());
    EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished");
    KartifactPower::Lockpick.reset();
    Kship::Battleship->maxCanBuild = battleships;
    player.cShipFound = 0;
    std::erase(Player::inst().rgship, ship.get());
}

// The tap on the map and its burn are played in the real game (ShipExploreEndToEndTest).
TEST_F(SpriteJobInfoTripFinishedTest, AMapWhosePictureCannotComeShowsItsFindAtOnceGrantedOnce) {
    // No picture comes, whatever an earlier test left in the shared picture sets.
    struct NoPictures {
        // The callback is dropped, so the picture neither arrives nor reports a failure, and the
        // find has to appear after a wait of its own.
        NoPictures() { LootFloat::pictureSource = [](AssetBlock&, int, LootFloat::DobCallback) {}; }
        // Runs however the test is left, so an ASSERT that returns early does not leave the silent
        // source to later tests.
        ~NoPictures() { LootFloat::pictureSource = {}; }
    } noPictures;
    Player& player = Player::inst();
    // Emptied so that the size alone tells how many chests the find has granted.
    player.rgtreasure.clear();
    auto ship = arrivedExploring("Treasure");
    ScreenMan::current->switchToShip(*ship, false);
    EXPECT_TRUE(ship->fTripFinished()) << "nothing before the map's picture had its time";
    // Moves the clock in steps of 0.1 for at most 200 rounds, 20 seconds in all, and stops once
    // the dialog is up, so the test does not depend on the exact wait.
    for (int i = 0; i < 200 && !topDialog<DlgTreasureFound>(); ++i) run(0.1);
    auto* found = topDialog<DlgTreasureFound>();
    ASSERT_TRUE(found) << "the find shows without its map";
    EXPECT_FALSE(found->fSecret());
    ASSERT_TRUE(found->buttonOkay()) << "with its Okay";
    EXPECT_FALSE(found->buttonMap());
    ASSERT_EQ(player.rgtreasure.size(), 1u) << "the chest is the player's";
    EXPECT_EQ(player.rgtreasure[0]->getcLockCurrent(), 3);
    EXPECT_TRUE(ship->fResting()) << "and the trip has ended";
    // Called directly, as there is no map button to tap. The find is already granted, so the count
    // has to stay at 1.
    found->onTouchMap();
    EXPECT_EQ(player.rgtreasure.size(), 1u) << "once";
    // The ship is resting by now, so there is no finished trip left to collect from, and this
    // dialog gets no Okay either.
    const auto again = DlgTreasureFound::show(*ship, Ktreasure::Silver);
    again->onTouchMap();
    EXPECT_EQ(player.rgtreasure.size(), 1u) << "a second dialog over the collected find grants nothing";
    EXPECT_FALSE(again->buttonOkay());
    tap(*found->buttonOkay());
    EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished");
    player.rgtreasure.clear();
    std::erase(player.rgship, ship.get());
}

// A price change puts a new price block on the card while the old one is still fading there, so
// for a while both are its children.
TEST_F(SpriteJobInfoTripFinishedTest, NewPricesOfAFoundCityShowOnItsCardWhileItIsShown) {
    auto ship = arrivedExploring("City");
    ScreenMan::current->switchToShip(*ship, false);
    auto* shown = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(shown && shown->city() && shown->spriteValues());
    const auto before = shown->spriteValues();
    City& city = *shown->city();
    city.changeSellValues();
    const auto after = shown->spriteValues();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "a new price block";
    EXPECT_EQ(after->parent(), shown->dlgShown().get());
    EXPECT_NEAR(after->y(), before->y(), 1e-6) << "in the old one's place";
    EXPECT_NEAR(after->height(), before->height(), 1e-6) << "in the old one's room";
    // The old prices fade out entry by entry, then the new ones fade in.
    EXPECT_EQ(before->parent(), shown->dlgShown().get());
    for (const auto& entry : after->entries()) EXPECT_DOUBLE_EQ(entry->alpha(), 0);
    // Entries start secondsStep apart and each takes secondsFade, so count * step + fade reaches
    // past the end of the last one. With 4 entries that is four steps and one fade; the extra 0.1
    // in run keeps rounding from deciding.
    const double secondsOut = static_cast<double>(before->entries().size()) * SpriteCityValues::secondsStep +
                              SpriteCityValues::secondsFade;
    run(secondsOut + 0.1);
    EXPECT_EQ(before->parent(), nullptr) << "the old one has gone";
    run(static_cast<double>(after->entries().size()) * SpriteCityValues::secondsStep + SpriteCityValues::secondsFade + 0.1);
    for (const auto& entry : after->entries()) EXPECT_NEAR(entry->alpha(), 1, 1e-6);
    // Keeps a handle on the panel, so that shown can still be asked after the HUD has let it go.
    const auto keep = hud.hud->spriteJob();
    hud.hud->addSpriteJob(nullptr, false);
    city.changeSellValues();
    EXPECT_EQ(shown->spriteValues(), after) << "a panel gone follows nothing";
    std::erase(Player::inst().rgship, ship.get());
}

// The outcome picks the scene behind the panel: a sale shows the city traded with and a find shows
// itself, while treasure and plunder, told by dialogs, keep the ship's own scene.
TEST_F(SpriteJobInfoTripFinishedTest, EachOutcomeStandsOverWhatTheTripReachedNeverOverTheShipAtSea) {
    City& market = cityAt(5);
    sail(*knarr, market, 100);
    tick(5);
    ASSERT_TRUE(knarr->fTripFinished());
    ScreenMan::current->switchToShip(*knarr, false);
    const auto* cityShown = dynamic_cast<const SpriteBackgroundCity*>(SpriteScreenBack::inst()->spriteMain().get());
    ASSERT_TRUE(cityShown) << "a sale over the city bought from";
    // Addresses are compared, so it has to be this very city and not one that looks the same.
    EXPECT_EQ(cityShown->city(), &market);
    ASSERT_TRUE(panel<SpriteJobInfoTripFinished>());

    auto cityTrip = arrivedExploring("City");
    ScreenMan::current->switchToShip(*cityTrip, false);
    const auto* found = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(found && found->city());
    // Read again, since the switch has put another scene in place of the one seen before.
    cityShown = dynamic_cast<const SpriteBackgroundCity*>(SpriteScreenBack::inst()->spriteMain().get());
    ASSERT_TRUE(cityShown) << "a found city over itself";
    EXPECT_EQ(cityShown->city(), found->city());

    auto mineTrip = arrivedExploring("Mine");
    ScreenMan::current->switchToShip(*mineTrip, false);
    found = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(found && found->mine());
    const auto* mineShown = dynamic_cast<const SpriteBackgroundMine*>(SpriteScreenBack::inst()->spriteMain().get());
    ASSERT_TRUE(mineShown) << "a found mine over itself";
    EXPECT_EQ(&mineShown->mine(), found->mine());
    EXPECT_FALSE(mineShown->spriteMine()->touchable()) << "to be looked at, not tapped";
    const double left = found->mine()->getResourcesCurrent();
    // Calls the handler past the touchable flag, so this checks that a tap itself mines nothing
    // here.
    mineShown->spriteClickable()->onTap();
    EXPECT_EQ(found->mine()->getResourcesCurrent(), left);

    // Holds both ships beyond their round of the loop; a unique_ptr local to the loop would free a
    // ship that rgship still points to.
    std::vector<std::unique_ptr<Ship>> trips;
    for (const char* stExploring : {"Treasure", "Plunder"}) {
        SCOPED_TRACE(stExploring);
        trips.push_back(arrivedExploring(stExploring));
        ScreenMan::current->switchToShip(*trips.back(), false);
        EXPECT_TRUE(dynamic_cast<const SpriteBackgroundBuildFinished*>(SpriteScreenBack::inst()->spriteMain().get()))
            << "its dialog over the ship's own scene";
        // Closes the dialog and lets time pass, so that what one outcome started can finish before
        // the next ship is opened.
        closeOpenDialogs();
        run(2.5);
    }
    // The scenes go before the ships they show.
    hud.hud->addSpriteJob(nullptr, false);
    SpriteScreenBack::inst()->reset();
    for (Ship* ship : {mineTrip.get(), cityTrip.get(), trips[0].get(), trips[1].get()}) std::erase(Player::inst().rgship, ship);
}

TEST_F(SpriteJobInfoTripFinishedTest, EachFindIsThePlayersOnceItsCardShowsAndIsAnnounced) {
    // Made before the first switch, because a find is announced while its panel opens. The mine is
    // opened first, so its event is expected at index 0.
    PlayerTest::HubRecorder hub({"city_find", "mine_find"});
    const std::size_t cMines = Player::inst().rgmine.size();
    auto mineTrip = arrivedExploring("Mine");
    ScreenMan::current->switchToShip(*mineTrip, false);
    auto* shown = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(shown && shown->mine());
    EXPECT_EQ(Player::inst().rgmine.size(), cMines + 1);
    EXPECT_TRUE(Player::inst().fIsMine(*shown->mine()));

    auto cityTrip = arrivedExploring("City");
    ScreenMan::current->switchToShip(*cityTrip, false);
    shown = panel<SpriteJobInfoTripFinished>();
    ASSERT_TRUE(shown && shown->city());
    ASSERT_EQ(hub.heard.size(), 2u);
    EXPECT_EQ(hub.heard[0].name, "mine_find");
    EXPECT_EQ(hub.heard[1].name, "city_find");
    const std::string& kind = shown->city()->kcity().stname;
    // The event carries the number of cities of this kind as its count and the number of cities
    // discovered as its value, both as they stand after the find.
    EXPECT_DOUBLE_EQ(hub.heard[1].data.count, Player::inst().getCountKcity(&kind));
    EXPECT_DOUBLE_EQ(hub.heard[1].data.value, Player::inst().cCityDiscovered);

    const int cFound = Player::inst().cShipFound;
    // The finds so far are the index of the next kind: with 0 found, the plunder raises the limit
    // of rg()[0] by one. Read before the trip opens, since opening it moves the counter.
    const int limit = Kship::rg().at(static_cast<std::size_t>(cFound))->maxCanBuild;
    auto plunderTrip = arrivedExploring("Plunder");
    ScreenMan::current->switchToShip(*plunderTrip, false);
    EXPECT_EQ(Player::inst().cShipFound, cFound + 1);
    EXPECT_EQ(Kship::rg().at(static_cast<std::size_t>(cFound))->maxCanBuild, limit + 1) << "the next kind may be built once more";
    closeOpenDialogs();
    hud.hud->addSpriteJob(nullptr, false);
    for (Ship* ship : {mineTrip.get(), cityTrip.get(), plunderTrip.get()}) std::erase(Player::inst().rgship, ship);
}
