/*
 * Plays cargo trips from loading to sale and checks distance, fuel, wages, crew and stock along
 * the way. A trip follows a fixed order: addCargo notes what is to go aboard, setSail takes it
 * from the stock, ticks move the ship and pay the sailors, arrival sends them home, and sellCargo
 * pays out and puts the ship to rest. A cancel, an upgrade or the loss of the city ends a trip
 * early and returns the cargo. updateSinceSave covers time away in one call, and two tests run the
 * same trip both ways and compare the results. Stock, coin and population are static, so tests set
 * them or note their value before measuring a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ShipFixture.h"
#include "app/CatchUpOwners.h"
#include "app/LangH.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/stones/Kstone.h"
#include "helpers/EventStrings.h"
#include "helpers/TimeHelper.h"
#include "support/ExpectClose.h"

namespace {

TEST_F(ShipTest, ACargoTripSailsTickByTickPaysItsSailorAndArrivesOnTheTickThatReachesItsLength) {
    auto ship = finished(*Kship::Clipper);
    City& city = cityAt(500);
    fund(1000, 10);
    // Made before sailing, so it hears the start as its first event; the arrival is therefore
    // heard[1].
    PlayerTest::HubRecorder hub({"explore_dist", "ship_start_sail"});
    sail(*ship, city, 800);
    EXPECT_CLOSE(lumber().getValue(), 0) << "sailing takes the cargo from the stock";
    ASSERT_TRUE(ship->addWorker());
    const double popUsed = KgenStat::Population.getValueUsed();
    const double wage = sailor().dcoinPerSecond();
    const double perSecond = ship->getMps() + sailor().dworkSec();
    ASSERT_DOUBLE_EQ(ship->getMps(), 3);
    // The trip ends on the first tick that reaches the length, so a part of a second counts as a
    // whole one. By itself the Clipper would need 500 / 3 = 166.67, so 167 ticks.
    const int seconds = static_cast<int>(std::ceil(500 / perSecond));

    tick(seconds - 1);
    EXPECT_FALSE(ship->fTripFinished());
    EXPECT_NEAR(ship->getMetersCurrentTravel(), (seconds - 1) * perSecond, 1e-9);
    tick();
    EXPECT_TRUE(ship->fTripFinished());
    // The last tick may carry the ship past the city, but the distance is cut to the trip's
    // length.
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 500);
    // The wage is paid for the tick of arrival as well.
    EXPECT_NEAR(coin().getValue(), 1000 - seconds * wage, 1e-9);
    EXPECT_EQ(ship->getCWorker(), 0u) << "the sailors come home at arrival";
    // The crew's size is remembered after the sailors have left.
    EXPECT_EQ(ship->cWorkerPrev(), 1);
    EXPECT_NEAR(KgenStat::Population.getValueUsed(), popUsed - sailor().dpop(), 1e-9);
    ASSERT_EQ(hub.heard.size(), 2u);
    EXPECT_EQ(hub.heard[1].name, "explore_dist");
    EXPECT_CLOSE(hub.heard[1].data.value, 500);
    EXPECT_TRUE(ship->fNeedsCollected());
    EXPECT_FALSE(ship->addWorker()) << "a ship waiting to be collected takes no sailor";

    tick(3);
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 500) << "the trip tick ended with the trip";
    // 800 Lumber at the 9 coin that cityAt sets, which makes 7200.
    EXPECT_CLOSE(ship->getCoinPayout(), 800 * 9);
    const double before = coin().getValue();
    ship->sellCargo();
    EXPECT_CLOSE(coin().getValue(), before + 7200);
    EXPECT_TRUE(ship->fResting());
    EXPECT_FALSE(ship->fNeedsCollected());
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 0);
}

TEST_F(ShipTest, ASailorLeftUnpaidLeavesAndTheShipGoesOnAtItsOwnSpeed) {
    auto ship = finished(*Kship::Clipper);
    City& city = cityAt(1000);
    sail(*ship, city, 10);
    // Coin for exactly three seconds of wages.
    fund(3 * sailor().dcoinPerSecond(), 10);
    ASSERT_TRUE(ship->addWorker());
    EXPECT_FALSE(ship->addWorker()) << "a Clipper takes one sailor only";
    tick(5);
    EXPECT_EQ(ship->getCWorker(), 0u);
    // The ship sails all five seconds at 3 metres, while the sailor adds work only for the three
    // seconds that were paid.
    EXPECT_NEAR(ship->getMetersCurrentTravel(), 5 * 3 + 3 * sailor().dworkSec(), 1e-9);
}

TEST_F(ShipTest, WithoutFuelAShipMovesOnlyByTapsAndTellsOnceUntilFuelBurnsAgain) {
    auto ship = finished(*Kship::Steamship);
    City& city = cityAt(10000);
    sail(*ship, city, 10);
    const std::string notice = LS("ship.error.fuel", Kresource::Coal.getNameDisplay(), ship->getNameFull());
    // Counts exact copies of the notice, so other messages at the bottom do not disturb the
    // number.
    auto cNotices = [&] {
        const auto texts = told->bottomTexts();
        return std::count(texts.begin(), texts.end(), notice);
    };
    // Less than the 0.1 that one second burns. A tick needs the fuel for its whole second, so the
    // ship stays where it is and the remainder is kept.
    Kresource::Coal.setValue(0.05);
    tick(3);
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 0);
    // Three ticks without fuel, but one notice: it is not repeated while the shortage lasts.
    EXPECT_EQ(cNotices(), 1);
    ship->addProgress(ship->getMeterPerClick(), true);
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 1.25) << "a tap is a quarter of the level's speed";
    // Enough for two seconds with 0.05 left over. Two ticks at 5 metres add 10 to the 1.25 from
    // the tap.
    Kresource::Coal.setValue(0.25);
    tick(2);
    EXPECT_NEAR(Kresource::Coal.getValue(), 0.05, 1e-12);
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 11.25);
    tick();
    // Burning fuel makes the notice due again, so the next dry tick shows it a second time.
    EXPECT_EQ(cNotices(), 2) << "shown again after fuel had been burnt";
}

TEST_F(ShipTest, SpeedTakesBonusesTheHeartOfTheSeaAndSailingStonesButTapsDoNot) {
    auto ship = finished(*Kship::Knarr);
    City& city = cityAt(100);
    sail(*ship, city, 10);
    EXPECT_CLOSE(ship->getMps(), 1);
    KartifactPower::SeaHeart.setCollected();
    // The Heart adds a tenth to the speed.
    EXPECT_NEAR(ship->getMps(), 1.1, 1e-12);
    EXPECT_FALSE(ship->useSailingStone()) << "no stone to spend";
    // One more than a trip can use, so the limit checked below is not just a matter of running out
    // of stones.
    Player::inst().addStone(KstoneOther::Sailing, 4);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ship->useSailingStone());
    EXPECT_TRUE(ship->fMaxSailingStoneUsed());
    // Each stone multiplies by ten: 1.1 becomes 11, 110 and then 1100.
    EXPECT_NEAR(ship->getMps(), 1100, 1e-9);
    // A tap is a quarter of the level's own 1 metre a second; neither the Heart nor the stones
    // count.
    EXPECT_CLOSE(ship->getMeterPerClick(), 0.25);

    // A tap past the length waits for the next tick to end the trip.
    ship->addProgress(200, true);
    // A tap does not cut the distance to the length. The tick does that when it ends the trip.
    EXPECT_GT(ship->getMetersCurrentTravel(), 100);
    EXPECT_FALSE(ship->fTripFinished());
    tick();
    EXPECT_TRUE(ship->fTripFinished());
    EXPECT_FALSE(ship->fUsedSailingStone()) << "the stones end with the trip";
    // The Heart's tenth stays, while the stones' factor is gone.
    EXPECT_NEAR(ship->getMps(), 1.1, 1e-12);
}

TEST_F(ShipTest, CargoIsCutToTheStockAndTheRoomLeftAndTheBattleshipHasNoHold) {
    auto knarr = finished(*Kship::Knarr);
    // Stock and request are both above the Knarr's 3000, so the hold is what sets the limit.
    Kresource::Clay.setValue(5000);
    knarr->addCargo(Kresource::Clay, 5000);
    EXPECT_CLOSE(knarr->getCargoTotal(), 3000);
    knarr->resetShipGoodsData();
    knarr->addCargo(Kresource::Stone, 100);
    EXPECT_TRUE(knarr->getRgCargo().empty()) << "nothing of a resource the player lacks";
    knarr->addCargo(Kresource::Clay, 1000);
    knarr->addCargo(Kresource::Clay, 500);
    ASSERT_EQ(knarr->getRgCargo().size(), 1u);
    // A second load of the same resource is added to its entry instead of opening another.
    EXPECT_CLOSE(knarr->getRgCargo().front().value, 1500);

    auto battleship = finished(*Kship::Battleship);
    battleship->addCargo(Kresource::Clay, 100);
    EXPECT_TRUE(battleship->getRgCargo().empty());
}

TEST_F(ShipTest, SailingWithLessThanLoadedTellsWhatWasShortAndWithNothingDoesNotStart) {
    auto ship = finished(*Kship::Clipper);
    // The city buys all three resources, so a missing price cannot be what stops either ship.
    City& city = cityAt(500, {"Lumber", "Clay", "Stone"});
    lumber().setValue(800);
    Kresource::Clay.setValue(50);
    ship->addCargo(lumber(), 800);
    ship->addCargo(Kresource::Clay, 50);
    // Loading leaves the stock alone, so it can shrink before the ship sails. Sailing takes what
    // is left: 300 of the 800 Lumber and no Clay.
    lumber().setValue(300);
    Kresource::Clay.setValue(0);
    ASSERT_TRUE(ship->setSail(city).fDone);
    // The two messages differ: a resource that is partly there is told with its amount, one that
    // is gone by name alone.
    EXPECT_EQ(told->messages, (std::vector<std::string>{LS("ship.less_resources", "300", lumber().getNameDisplay()),
                                                        LS("ship.lack_resources", Kresource::Clay.getNameDisplay())}));
    EXPECT_CLOSE(ship->getCargoTotal(), 300);

    auto idle = finished(*Kship::Knarr);
    Kresource::Stone.setValue(10);
    idle->addCargo(Kresource::Stone, 10);
    Kresource::Stone.setValue(0);
    // With no cargo left at all, the trip is refused and the planned load is emptied.
    EXPECT_FALSE(idle->setSail(city).fDone);
    EXPECT_EQ(told->messages.back(), LS("ship.no_resources"));
    EXPECT_TRUE(idle->getRgCargo().empty());
    EXPECT_TRUE(idle->fResting());
}

// A cargo the city has no price for could never be sold there: the trip does not start.
TEST_F(ShipTest, SailingToACityThatDoesNotBuyACargoKindIsRefusedAndTakesNothing) {
    auto ship = finished(*Kship::Clipper);
    City& city = cityAt(5000);
    lumber().setValue(100);
    Kresource::Clay.setValue(50);
    ship->addCargo(lumber(), 100);
    ship->addCargo(Kresource::Clay, 50);
    // One resource without a price refuses the whole trip, although the Lumber alone could be sold
    // there.
    EXPECT_FALSE(ship->setSail(city).fDone);
    EXPECT_EQ(told->messages.back(), LS("ship.city_not_buying", Kresource::Clay.getNameDisplay()));
    EXPECT_TRUE(ship->fResting());
    EXPECT_CLOSE(lumber().getValue(), 100);
    EXPECT_CLOSE(Kresource::Clay.getValue(), 50);
    // 100 Lumber at 9 coin; the 50 Clay add nothing.
    EXPECT_CLOSE(ship->getCoinPayout(&city), 900) << "the pay counts only what the city buys";
}

TEST_F(ShipTest, CancellingATripGivesTheCargoBackReleasesTheSailorsAndStopsTheTick) {
    auto ship = finished(*Kship::Galley);
    City& city = cityAt(5000);
    fund(1000, 10);
    // The helper raises the stock to exactly 1500 and loads all of it, so the stock is empty at
    // sea and the amount after the cancel is the returned cargo.
    sail(*ship, city, 1500);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ship->addWorker());
    tick(4);
    // Read just before the cancel, so that the difference is the three sailors alone.
    const double popUsed = KgenStat::Population.getValueUsed();
    ship->cancelTrip();
    EXPECT_CLOSE(lumber().getValue(), 1500);
    EXPECT_TRUE(ship->fResting());
    EXPECT_TRUE(ship->getRgCargo().empty());
    EXPECT_EQ(ship->getCWorker(), 0u);
    EXPECT_NEAR(KgenStat::Population.getValueUsed(), popUsed - 3 * sailor().dpop(), 1e-9);
    const double coinAfter = coin().getValue();
    // Further ticks must neither move the ship nor pay anyone. Had the trip kept its tick,
    // distance or coin would change here.
    tick(3);
    EXPECT_CLOSE(ship->getMetersCurrentTravel(), 0);
    EXPECT_CLOSE(coin().getValue(), coinAfter);
}

TEST_F(ShipTest, ACityThatGoesCancelsTheTripsBoundThere) {
    auto ship = finished(*Kship::Knarr);
    City& city = cityAt(900);
    sail(*ship, city, 200);
    // The player owns the city, so the reference must not be used after this call.
    Player::inst().removeCity(city);
    EXPECT_TRUE(ship->fResting());
    EXPECT_CLOSE(lumber().getValue(), 200);
}

TEST_F(ShipTest, AnUpgradeCancelsTheTripAndCancellingTheUpgradeRefundsWhatWasPaid) {
    auto ship = finished(*Kship::Knarr);
    City& city = cityAt(900);
    sail(*ship, city, 200);
    ASSERT_TRUE(ship->fCanUpgrade());
    // The upgrade moves to level 1 at once and unfinished, so the ship cannot stay at sea; the
    // trip is cancelled as if by hand.
    ship->upgrade();
    EXPECT_TRUE(ship->fResting());
    EXPECT_CLOSE(lumber().getValue(), 200) << "the cargo came back";
    EXPECT_EQ(ship->level(), 1);
    EXPECT_FALSE(ship->fPhaseFinished());
    EXPECT_EQ(ship->getKworker(), &Kworker::Builder);

    Kresource::Iron.setValue(3000);
    const double paid = ship->addBuildProgress(2000, false, &Kresource::Iron);
    // Shows that some Iron really was spent; otherwise the refund check would pass with an
    // untouched stock.
    ASSERT_GT(paid, 0);
    ASSERT_LT(Kresource::Iron.getValue(), 3000);
    ship->cancelUpgrade();
    EXPECT_CLOSE(Kresource::Iron.getValue(), 3000);
    EXPECT_EQ(ship->level(), 0);
    EXPECT_TRUE(ship->fPhaseFinished());
    // The kind of worker follows the phase: builders while a level is under construction, sailors
    // once it is finished.
    EXPECT_EQ(ship->getKworker(), &Kworker::Sailor);
}

TEST_F(ShipTest, SailorsJoinOnlyATripUnderWayAndUpToTheCrew) {
    auto ship = finished(*Kship::Steamship);
    // With coin in hand, a refusal below comes from the ship's state or its crew limit, not from
    // unpayable wages.
    fund(1000, 10);
    EXPECT_FALSE(ship->addWorker()) << "a resting ship takes no sailor";
    EXPECT_EQ(told->bottomTexts().back(), LS("ship.error.full"));
    City& city = cityAt(10000);
    sail(*ship, city, 10);
    EXPECT_TRUE(ship->addWorker());
    EXPECT_TRUE(ship->addWorker());
    // A Steamship of level 0 has room for two.
    EXPECT_FALSE(ship->addWorker());
    EXPECT_EQ(ship->getStPop(), "2 / 2");
}

struct CatchUpCase {
    const char* name;
    double meters, coal, secondsAway;
    // After the catch-up.
    double metersCurrent, coalLeft;
    // Whether the trip ended within the time away.
    bool fArrived;
};

void PrintTo(const CatchUpCase& c, std::ostream* os) { *os << c.name; }

// Offline, a ship's own travel runs for all the seconds away as far as its fuel goes, and the fuel
// taken is what those seconds burnt: never nothing when the stock falls short of the whole time.
TEST_F(ShipTest, CaughtUpOfflineAShipTravelsAsFarAsItsFuelLastsAndBurnsWhatItUsed) {
    // The ship makes 5 metres and burns 0.1 Coal a second. For 500 metres it needs 100 seconds and
    // 10 Coal, leaving 90. Over 10,000 metres, 100 Coal last 1000 seconds and carry it 5000
    // metres. In 600 seconds it makes 3000 metres on 60 Coal, leaving 40.
    for (const CatchUpCase& c : {CatchUpCase{"arrives before the fuel ends", 500, 100, 3600, 500, 90, true},
                                 CatchUpCase{"fuel ends before arrival", 10000, 100, 3600, 5000, 0, false},
                                 CatchUpCase{"back before the fuel ends", 10000, 100, 600, 3000, 40, false}}) {
        SCOPED_TRACE(testing::PrintToString(c));
        auto ship = finished(*Kship::Steamship);
        City& city = cityAt(c.meters);
        sail(*ship, city, 10);
        Kresource::Coal.setValue(c.coal);
        // The first argument is the seconds for which workers are paid, the second the whole time
        // away. There are no sailors here, so the first is zero.
        ship->updateSinceSave(0, c.secondsAway);
        EXPECT_NEAR(ship->getMetersCurrentTravel(), c.metersCurrent, 1e-6);
        EXPECT_NEAR(Kresource::Coal.getValue(), c.coalLeft, 1e-9);
        EXPECT_EQ(ship->fTripFinished(), c.fArrived);
        if (c.fArrived) {
            EXPECT_TRUE(told->bottoms.empty()) << "no arrival notice for a catch-up";
        }
    }
}

TEST_F(ShipTest, ATripCaughtUpOfflineEndsWhereTheSameTripSailedTickByTickEnds) {
    struct Run {
        double meters, coal;
        bool fArrived;
    };
    // Both ways start from the same state: a new ship, a new city and 50 Coal, which is enough for
    // 500 seconds.
    auto run = [](bool fOffline, int seconds) {
        auto ship = finished(*Kship::Steamship);
        City& city = cityAt(400);
        sail(*ship, city, 10);
        Kresource::Coal.setValue(50);
        if (fOffline) ship->updateSinceSave(0, seconds);
        else tick(seconds);
        return Run{ship->getMetersCurrentTravel(), Kresource::Coal.getValue(), ship->fTripFinished()};
    };
    // At 5 metres a second, 400 metres take 80 seconds: one run stops before arrival, one exactly
    // at it and one long after. The last two both burn 8 Coal, as nothing is burnt once the ship
    // has arrived.
    for (int seconds : {30, 80, 500}) {
        SCOPED_TRACE(seconds);
        const Run online = run(false, seconds);
        const Run offline = run(true, seconds);
        EXPECT_NEAR(offline.meters, online.meters, 1e-6);
        EXPECT_NEAR(offline.coal, online.coal, 1e-9);
        EXPECT_EQ(offline.fArrived, online.fArrived);
    }
}

// With sailors aboard the ship arrives sooner, so it burns less: offline it burns what the same
// seconds played burn, give or take the one second a tick rounds up to.
TEST_F(ShipTest, ATripWithSailorsCaughtUpOfflineBurnsThePlayedSecondsFuelAndPaysTheirWages) {
    struct Run {
        double meters, coal, coin;
        bool fArrived;
    };
    auto run = [this](bool fOffline, int seconds) {
        auto ship = finished(*Kship::Steamship);
        City& city = cityAt(400);
        // Sets the coin back to 1000 for each run, so the amounts left can be compared directly.
        fund(1000, 10);
        sail(*ship, city, 10);
        EXPECT_TRUE(ship->addWorker() && ship->addWorker());
        Kresource::Coal.setValue(50);
        // Both arguments are equal because the sailors are paid for the whole time away.
        if (fOffline) ship->updateSinceSave(seconds, seconds);
        else tick(seconds);
        return Run{ship->getMetersCurrentTravel(), Kresource::Coal.getValue(), coin().getValue(), ship->fTripFinished()};
    };
    // This ship never sails; it only supplies the amounts for one second that serve as tolerances
    // below.
    auto ship = finished(*Kship::Steamship);
    const double fuelOneSecond = ship->getFuelPerSecond();
    const double wagesOneSecond = 2 * sailor().dcoinPerSecond();
    const double metersOneSecond = ship->getMps() + 2 * sailor().dworkSec();
    // Takes the measuring ship off the player's list, so it has no part in the runs' ticks.
    std::erase(Player::inst().rgship, ship.get());
    for (int seconds : {10, 40, 500}) {
        SCOPED_TRACE(seconds);
        const Run online = run(false, seconds);
        const Run offline = run(true, seconds);
        // Played, the trip ends on a whole tick, while offline it may end within a second, so the
        // two may differ by one second's distance, fuel and wages.
        EXPECT_NEAR(offline.meters, online.meters, metersOneSecond + 1e-9);
        EXPECT_NEAR(offline.coal, online.coal, fuelOneSecond + 1e-9);
        EXPECT_NEAR(offline.coin, online.coin, wagesOneSecond + 1e-9);
        EXPECT_EQ(offline.fArrived, online.fArrived);
    }
}

TEST_F(ShipTest, SailorsCaughtUpOfflineWorkOnlyWhileCoinPaysThem) {
    auto ship = finished(*Kship::Knarr);
    City& city = cityAt(100000);
    fund(1000, 10);
    sail(*ship, city, 10);
    ASSERT_TRUE(ship->addWorker());
    ship->updateSinceSave(50, 3600);
    // The ship sails the full hour at 1 metre a second, and the sailor adds work for the 50 paid
    // seconds only. The city is far enough away that the trip does not end first.
    EXPECT_NEAR(ship->getMetersCurrentTravel(), 3600 * 1 + 50 * sailor().dworkSec(), 1e-6);
    EXPECT_NEAR(coin().getValue(), 1000 - 50 * sailor().dcoinPerSecond(), 1e-9);
    // Unlike in play, where an unpaid sailor leaves the ship.
    EXPECT_EQ(ship->getCWorker(), 1u) << "no sailor is released offline";
    EXPECT_EQ(told->returnRows.size(), 1u);
}

TEST_F(ShipTest, ArrivalTimeCountsTheSailorsWhileCoinLastsAndTheShipAloneAfter) {
    // The coin's reach over the player's jobs, as the game links it at start-up.
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    auto ship = finished(*Kship::Clipper);
    City& city = cityAt(1000);
    sail(*ship, city, 10);
    // Without sailors, the distance left divided by the Clipper's own 3 metres a second.
    EXPECT_NEAR(ship->getSecondsArrive(), 1000.0 / 3, 1e-9);
    fund(100 * sailor().dcoinPerSecond(), 10);
    ASSERT_TRUE(ship->addWorker());
    const double coinSeconds = 100;
    const double withSailor = 3 + sailor().dworkSec();
    // Two stretches: 100 seconds at the joint speed until the coin is gone, then the rest of the
    // 1000 metres at 3 metres a second.
    EXPECT_NEAR(ship->getSecondsArrive(), coinSeconds + (1000 - coinSeconds * withSailor) / 3, 1e-6);
    // The limit of 1e9 lies far beyond the trip, so the joint speed holds to the end.
    EXPECT_NEAR(ship->getSecondsJobLasts(1e9), 1000 / withSailor, 1e-9);
    // The hooks are static and would otherwise stay in force for the tests that follow.
    TimeHelper::setHooks({});
}

}  // namespace
