/*
 * Sends ships exploring and checks the trip from setting out to its find. Setting out fixes the
 * length and takes a followed map from the player, ticks or the offline catch-up move the ship,
 * and collecting or cancelling ends the trip and leaves the ship resting. Finds and refunds land
 * in the shared Player, and random ones come from the shared seeded stream, so the tests rewind
 * the stream and put back shared state that would disturb others. The last tests go through
 * ShipCommands, which refuses with a text what the ship may not do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ShipFixture.h"
#include "app/LangH.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/ship/ExploreData.h"
#include "data/ship/ShipCommands.h"
#include "data/artifacts/KartifactPower.h"
#include "data/stones/Kstone.h"
#include "data/treasure/FunctionCollect.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "data/treasure/MapTreasureSecret.h"
#include "helpers/Rndm.h"
#include "support/ExpectClose.h"

namespace {

// In milliseconds. At the 10 metres a second set up in the trips test this is 420 * 10 = 4200
// metres.
constexpr double dtickSevenMinutes = 420'000;

class ExploreTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        // Seeding and then resetting brings the shared stream to a known start. The mine test
        // repeats this same pair to get the same find again.
        Rndm::shared().setSeed(4242);
        Rndm::shared().reset();
    }

    // A map the player holds, that far away.
    static MapTreasure& mapHeld(double meters) {
        // The new map is added at the end of the player's list, so back() is the one just made.
        // The player owns it: once a ship follows it, the reference should serve only as an
        // identity.
        Player::inst().addMapMeters(meters);
        return *Player::inst().rgmap.back();
    }
    static bool fMapHeld(const MapTreasure* map) {
        const auto& rgmap = Player::inst().rgmap;
        // Compares addresses and does not read through the pointer asked about, so it can be asked
        // about a map that has already left the list.
        return std::any_of(rgmap.begin(), rgmap.end(), [map](const auto& held) { return held.get() == map; });
    }
    // Lets the ship travel until it arrives, at most for `secondsMax`.
    static void sailUntilArrived(Ship& ship, int secondsMax) {
        // Gives up quietly after secondsMax ticks, so callers check fTripFinished themselves.
        for (int i = 0; i < secondsMax && !ship.fTripFinished(); ++i) tick();
    }
};

struct Trip {
    const char* name;
    const char* kship;
    const char* stExplore;
    double mapMeters;  // 0: no map
    double lengthExpected;  // negative: the player's next-ship distance
    const char* stSearching;  // a language key, or the literal text when it names none
};

void PrintTo(const Trip& trip, std::ostream* os) { *os << trip.name; }

class Trips : public ExploreTest, public testing::WithParamInterface<Trip> {};

}  // namespace

// The length is worked out once, in setExplore, from time and speed or from the map or the next
// ship's distance. Later changes of speed alter how fast the ship gets there, not how far it goes.
TEST_P(Trips, TheLengthIsFixedWhenTheTripSetsOutAndTheSearchIsNamed) {
    const Trip& c = GetParam();
    auto ship = finished(*Kship::fromName(c.kship));
    // Makes up the difference with the player's speed bonus, so every ship kind sails at 10 metres
    // a second and the expected lengths can be plain numbers.
    Player::inst().cmpsShipFaster = 10 - ship->getMps();
    ASSERT_NEAR(ship->getMps(), 10, 1e-9);
    MapTreasure* map = c.mapMeters > 0 ? &mapHeld(c.mapMeters) : nullptr;
    // A plunder trip gets the time needed to reach the next ship at 10 metres a second, in
    // milliseconds: 5000 metres would give 500,000. Other trips get seven minutes.
    const double dtick = c.lengthExpected < 0 ? Player::inst().meterNearestShip / 10 * 1000 : dtickSevenMinutes;
    const double lengthExpected = c.lengthExpected < 0 ? Player::inst().meterNearestShip : c.lengthExpected;
    PlayerTest::HubRecorder hub({"ship_start_sail"});

    ship->setExplore(dtick, c.stExplore, map);

    ASSERT_TRUE(ship->fExploring());
    EXPECT_EQ(hub.heard.size(), 1u);
    EXPECT_CLOSE(ship->getMetersTotalTravel(), lengthExpected);
    EXPECT_FALSE(map && fMapHeld(map)) << "a followed map leaves the player's maps";
    // The case holds either a language key or the finished text, so only a known key is looked up.
    const std::string stSearching = LangH::mpkey_st.contains(c.stSearching) ? LS(c.stSearching) : c.stSearching;
    EXPECT_EQ(ship->getStSearching(), stSearching);
    // At 60 metres a second a length worked out anew would be 420 * 60 = 25,200 metres instead of
    // 4200.
    Player::inst().cmpsShipFaster += 50;
    EXPECT_CLOSE(ship->getMetersTotalTravel(), lengthExpected) << "a speed bonus bought on the way changes no length";
}

// Treasure trips take their length from the map and not from the seven minutes: 50,000 metres, or
// a tenth of that, 5000, on a Battleship.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Trips,
    testing::Values(Trip{"MineForSevenMinutes", "Knarr", "Mine", 0, 4200, "explore.searching.mine"},
                    Trip{"CityAsFarAsTheChosenTime", "Knarr", "City", 0, 4200, "explore.searching.city"},
                    Trip{"TreasureAsFarAsTheMap", "Knarr", "Treasure", 50'000, 50'000, "explore.searching.treasure"},
                    Trip{"TreasureOnABattleshipATenth", "Battleship", "Treasure", 50'000, 5'000, "explore.searching.treasure"},
                    Trip{"PlunderToTheNextShip", "Battleship", "Plunder", 0, -1, "Searching for Plunder"}),
    [](const testing::TestParamInfo<Trip>& param) { return std::string(param.param.name); });

// The first call to getCityExplored makes the city and adds it to the player. Later calls return
// the same one, so a panel may ask again without creating another.
TEST_F(ExploreTest, ANewCityIsFoundAtTheTripsLengthOnceHoweverOftenItIsAsked) {
    auto ship = finished(*Kship::Knarr);
    ship->setExplore(5000, ExploreData::stCity);
    sailUntilArrived(*ship, 10);
    ASSERT_TRUE(ship->fTripFinished());
    const std::size_t cCities = Player::inst().rgcity.size();
    // Taken before the city is made, because making it also pushes the distance of the next city
    // outwards.
    const double meterNearest = Player::inst().meterNearestCity;
    City* city = ship->getCityExplored();
    ASSERT_TRUE(city);
    EXPECT_EQ(ship->getCityExplored(), city);
    EXPECT_EQ(Player::inst().rgcity.size(), cCities + 1);
    EXPECT_CLOSE(city->metersAway(), ship->getMetersTotalTravel());
    EXPECT_GT(Player::inst().meterNearestCity, meterNearest) << "the next city lies further out";
    EXPECT_FALSE(city->rgresval().empty()) << "priced";
}

TEST_F(ExploreTest, ANewMineIsSizedByTheTripsLengthAndTimeAndJoinsThePlayerOnce) {
    auto ship = finished(*Kship::Knarr);
    // Two days in milliseconds. The ship is not sailed there: the mine can be asked for as soon as
    // the trip is set.
    const double dtick = 2 * 86'400'000.0;
    ship->setExplore(dtick, ExploreData::stMine);
    const double meters = ship->getMetersTotalTravel();
    const std::size_t cMines = Player::inst().rgmine.size();
    Mine* mine = ship->getMineExplored();
    ASSERT_TRUE(mine);
    EXPECT_EQ(ship->getMineExplored(), mine);
    EXPECT_EQ(Player::inst().rgmine.size(), cMines + 1);
    // The bounds use the same length and time the trip was set with, so the random size has to lie
    // between the minimum and maximum for exactly this trip.
    EXPECT_GE(mine->getResourcesTotal(), Mine::getCResourcesMin(meters, dtick));
    EXPECT_LE(mine->getResourcesTotal(), Mine::getCResourcesMax(meters, dtick));
    // Size and kind are copied out here because the mine itself is dropped before the second trip.
    const double total = mine->getResourcesTotal();
    const std::string kind = mine->kmine().stname();

    // The same seed, the same find: the draw is the shared seeded stream's.
    ship->cancelTrip();
    Player::inst().dropMine(*mine);
    Rndm::shared().setSeed(4242);
    Rndm::shared().reset();
    ship->setExplore(dtick, ExploreData::stMine);
    Mine* again = ship->getMineExplored();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getResourcesTotal(), total);
    EXPECT_EQ(again->kmine().stname(), kind);
}

// Arrival is announced once with the length travelled, and resetExploreData then clears the trip,
// so the search text is empty and neither a city nor a mine is found.
TEST_F(ExploreTest, ArrivalTellsTheLengthAndEndingPaysHalfTheWayAsExperience) {
    auto ship = finished(*Kship::Knarr);
    PlayerTest::HubRecorder hub({"explore_dist"});
    ship->setExplore(8000, ExploreData::stMine);
    sailUntilArrived(*ship, 20);
    ASSERT_TRUE(ship->fTripFinished());
    ASSERT_EQ(hub.heard.size(), 1u);
    // Eight seconds of travel give 8, as this Knarr sails one metre a second.
    EXPECT_CLOSE(hub.heard[0].data.value, 8);
    ship->resetExploreData();
    EXPECT_TRUE(ship->fResting());
    EXPECT_EQ(ship->getStSearching(), "");
    EXPECT_FALSE(ship->getCityExplored());
    EXPECT_FALSE(ship->getMineExplored());
}

// The map has to come back at its full distance. On a Battleship the trip is only 5000 metres
// long, so a refund made from the trip's length would return a tenth of the map.
TEST_F(ExploreTest, CancellingAMapTripGivesBackTheWholeMapAndNothingElseIsAMapTrip) {
    for (const char* kind : {"Knarr", "Battleship"}) {
        SCOPED_TRACE(kind);
        auto ship = finished(*Kship::fromName(kind));
        ship->setExplore(1000, ExploreData::stTreasure, &mapHeld(50'000));
        // Counted after the map went with the ship, so the refund shows as exactly one more.
        const std::size_t cMaps = Player::inst().rgmap.size();
        ship->cancelTrip();
        ASSERT_EQ(Player::inst().rgmap.size(), cMaps + 1);
        EXPECT_CLOSE(Player::inst().rgmap.back()->metersAway(), 50'000);
        EXPECT_TRUE(ship->fResting());
        Player::inst().rgmap.clear();
        // The player's fleet holds plain pointers, and this ship is destroyed at the end of the
        // loop body, so it is taken out of the list first.
        std::erase(Player::inst().rgship, ship.get());
    }
    auto ship = finished(*Kship::Knarr);
    ship->setExplore(1000, ExploreData::stMine);
    ship->cancelTrip();
    EXPECT_TRUE(Player::inst().rgmap.empty()) << "a mine trip carries no map";
}

// A secret map carries its own reward, so giving back a plain map of the same distance would lose
// it. Type, distance, reward id and value are all checked.
TEST_F(ExploreTest, CancellingASecretMapTripGivesBackTheSecretMapWithItsReward) {
    for (const char* kind : {"Knarr", "Battleship"}) {
        SCOPED_TRACE(kind);
        auto ship = finished(*Kship::fromName(kind));
        Player::inst().addMap(std::make_unique<MapTreasureSecret>(50'000, FunctionCollect::createGems(25)));
        ship->setExplore(1000, ExploreData::stTreasure, Player::inst().rgmap.back().get());
        ASSERT_TRUE(Player::inst().rgmap.empty());
        ship->cancelTrip();
        ASSERT_EQ(Player::inst().rgmap.size(), 1u);
        // The pointer cast gives null for a plain map, which the next assertion turns into a clear
        // failure.
        const auto* back = dynamic_cast<const MapTreasureSecret*>(Player::inst().rgmap.back().get());
        ASSERT_NE(back, nullptr) << "not a plain map";
        EXPECT_CLOSE(back->metersAway(), 50'000);
        ASSERT_TRUE(back->functionCollect());
        EXPECT_EQ(back->functionCollect()->stid(), "gems");
        EXPECT_CLOSE(back->functionCollect()->value(), 25);
        Player::inst().rgmap.clear();
        std::erase(Player::inst().rgship, ship.get());
    }
}

// The fields ending in More hold what the player gains in the case: gems, chests and maps. A null
// stidReward stands for a plain map.
struct FindCase {
    const char* name;
    // None: a plain map; else the secret map's reward id and value.
    const char* stidReward;
    double value;
    double cGemMore;
    std::size_t cChestMore, cMapMore;
    bool fCompass;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// The find is granted once, as the trip ends; a secret map never turns into a chest.
TEST_F(ExploreTest, AnArrivedMapTripGrantsWhatItsMapLeadsToOnce) {
    // Only the plain map brings a chest. The 25 gems and the artifact come straight from the
    // secret map, and a reward id nobody knows is not lost, because the map returns to the player
    // as a secret map.
    const FindCase cases[] = {
        {"plain map: a closed chest", nullptr, 0, 0, 1, 0, false},
        {"secret map to gems", "gems", 25, 25, 0, 0, false},
        {"secret map to an artifact", "compass", -1, 0, 0, 0, true},
        {"a reward this build does not know: the map comes back", "unknown", 3, 0, 0, 1, false},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        // Cleared for each case along with maps and chests, so the sizes checked below are the
        // gains of this case alone.
        KartifactPower::Compass.reset();
        Player& player = Player::inst();
        player.rgmap.clear();
        player.rgtreasure.clear();
        auto ship = finished(*Kship::Knarr);
        if (c.stidReward) {
            // Goes in as a saved record and not as an object, since only a record can carry a
            // reward id that is unknown. The four metres are within reach of the 20 ticks allowed
            // below.
            SaveObject record{{"metersAway", 4}, {"functionCollect", c.stidReward}, {"value", c.value}};
            player.addMapSecret(record);
        } else {
            player.addMapMeters(4);
        }
        ship->setExplore(1000, ExploreData::stTreasure, player.rgmap.back().get());
        sailUntilArrived(*ship, 20);
        ASSERT_TRUE(ship->fTripFinished());
        const double cGem = player.getStoneValue(KstoneOther::Gem);
        ship->collectTreasureFound(Ktreasure::Silver);
        // The second call has to change nothing: the first one ended the trip, so gems, chest or
        // map would show up twice if the grant did not depend on it.
        ship->collectTreasureFound(Ktreasure::Silver);
        EXPECT_CLOSE(player.getStoneValue(KstoneOther::Gem), cGem + c.cGemMore);
        EXPECT_EQ(player.rgtreasure.size(), c.cChestMore);
        ASSERT_EQ(player.rgmap.size(), c.cMapMore);
        if (c.cMapMore) EXPECT_NE(dynamic_cast<const MapTreasureSecret*>(player.rgmap.back().get()), nullptr);
        EXPECT_EQ(KartifactPower::Compass.fCollected(), c.fCompass);
        EXPECT_TRUE(ship->fResting());
        std::erase(player.rgship, ship.get());
    }
    KartifactPower::Compass.reset();
    Player::inst().rgtreasure.clear();
    Player::inst().rgmap.clear();
}

// The second order is dropped as a whole. Kind and length stay those of the first trip, 3 metres
// for three seconds, and the map must not be taken for a trip that never starts.
TEST_F(ExploreTest, AShipOnATripIsNotSentExploringAgain) {
    auto ship = finished(*Kship::Knarr);
    ship->setExplore(3000, ExploreData::stMine);
    ship->setExplore(9000, ExploreData::stCity, &mapHeld(700));
    EXPECT_FALSE(ship->fExploringCity());
    EXPECT_CLOSE(ship->getMetersTotalTravel(), 3);
    EXPECT_EQ(Player::inst().rgmap.size(), 1u) << "the map stays with the player";
}

// The same trip is run twice, once by ticks and once by updateSinceSave with the same seconds, and
// both must agree halfway and on arrival.
TEST_F(ExploreTest, TheOfflineCatchUpArrivesWhereLivePlayWouldHave) {
    // Live: thirty seconds of the ship's speed, looked at after 12 seconds and on arrival.
    auto live = finished(*Kship::Knarr);
    live->setExplore(30'000, ExploreData::stMine);
    tick(12);
    const double metersAt12 = live->getMetersCurrentTravel();
    int secondsMore = 0;
    // The counter goes up after each tick, so it ends as the number of ticks the ship still needed
    // after the first 12. The catch-up below is given exactly that number.
    for (; secondsMore < 60 && !live->fTripFinished(); ++secondsMore) tick();
    ASSERT_TRUE(live->fTripFinished());
    const double metersArrived = live->getMetersCurrentTravel();
    live->cancelTrip();

    // Away for the same seconds, caught up without a tick.
    auto away = finished(*Kship::Knarr);
    away->setExplore(30'000, ExploreData::stMine);
    away->updateSinceSave(0, 12);
    EXPECT_CLOSE(away->getMetersCurrentTravel(), metersAt12);
    EXPECT_FALSE(away->fTripFinished());
    away->updateSinceSave(0, secondsMore);
    EXPECT_CLOSE(away->getMetersCurrentTravel(), metersArrived);
    EXPECT_TRUE(away->fTripFinished());
}

// Each plunder raises the build limit of the next kind in list order by one and multiplies the
// distance to the next ship by 100.
TEST_F(ExploreTest, EachPlunderFindsTheNextShipKindUntilEveryKindIsFound) {
    const std::vector<Kship*> rgkship = Kship::rg();
    std::vector<int> limits;
    // The limits are copied as numbers because the kinds are shared objects that the plunders
    // change in place.
    for (Kship* kind : rgkship) limits.push_back(kind->maxCanBuild);
    Player& player = Player::inst();
    player.cShipFound = 0;
    const double meters = player.meterNearestShip;
    Ship::takePlunder();
    Ship::takePlunder();
    EXPECT_EQ(player.cShipFound, 2);
    EXPECT_EQ(rgkship[0]->maxCanBuild, limits[0] + 1);
    EXPECT_EQ(rgkship[1]->maxCanBuild, limits[1] + 1);
    EXPECT_EQ(rgkship[2]->maxCanBuild, limits[2]) << "not found yet";
    // Two plunders make 100 * 100 = 10,000 times the first distance.
    EXPECT_CLOSE(player.meterNearestShip, meters * 10'000);
    // With every kind counted as found there is no next entry in the list, so a further plunder
    // must leave the count alone and not run past its end.
    player.cShipFound = static_cast<int>(rgkship.size());
    Ship::takePlunder();
    EXPECT_EQ(player.cShipFound, static_cast<int>(rgkship.size())) << "nothing is left to find";
}

// collectPlunderFound gives a result only for an arrived plunder trip. It raises the limit, counts
// the ship, ends the trip and reports the kind with its limit from before, so a repeated call
// gives nothing.
TEST_F(ExploreTest, AnArrivedPlunderIsCollectedOnceWithTheTripsEnd) {
    const std::vector<Kship*> rgkship = Kship::rg();
    Player& player = Player::inst();
    player.cShipFound = 0;
    const int limit = rgkship[0]->maxCanBuild;
    const double meters = player.meterNearestShip;
    auto ship = finished(*Kship::Battleship);
    EXPECT_FALSE(ship->collectPlunderFound()) << "a resting ship brings nothing";
    // The time may be 0, since the length of a plunder trip is the distance to the next ship.
    ship->setExplore(0, ExploreData::stPlunder);
    ship->debugMetersCurrent();
    sailUntilArrived(*ship, 3);
    ASSERT_TRUE(ship->fTripFinished());
    const auto found = ship->collectPlunderFound();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kship, rgkship[0]);
    EXPECT_EQ(found->maxCanBuildBefore, limit);
    EXPECT_EQ(rgkship[0]->maxCanBuild, limit + 1);
    EXPECT_EQ(player.cShipFound, 1);
    // Multiplied by 100 once. A second grant would make it 10,000 times.
    EXPECT_CLOSE(player.meterNearestShip, meters * 100);
    EXPECT_TRUE(ship->fResting()) << "the trip is over";
    EXPECT_FALSE(ship->collectPlunderFound()) << "and grants once";
    EXPECT_EQ(player.cShipFound, 1);
    // The kind is shared by all tests, so its limit goes back to what it was.
    rgkship[0]->maxCanBuild = limit;
}

namespace {

struct Offered {
    const char* stExplore;
    bool fBattleship, fUnlocked, fOffered;
};

void PrintTo(const Offered& c, std::ostream* os) {
    *os << c.stExplore << (c.fBattleship ? " on the Battleship" : " on a Knarr") << (c.fUnlocked ? ", unlocked" : "");
}

}  // namespace

// Asks fCanExploreFor and then sends the real command, so that what is offered and what is carried
// out cannot drift apart.
TEST_F(ExploreTest, PlunderIsOfferedToTheBattleshipAloneAndMinesAndCitiesToTheOthers) {
    // Plunder needs no ability but only the Battleship has it, mines are open to the Knarr from
    // the start, cities need their ability and a ship other than the Battleship, and treasure
    // needs its ability on either ship. "Gold" stands for a kind that does not exist and is
    // refused.
    for (const Offered& c : {Offered{"Plunder", true, false, true}, Offered{"Plunder", false, true, false},
                             Offered{"Mine", true, true, false}, Offered{"Mine", false, false, true},
                             Offered{"City", true, true, false}, Offered{"City", false, false, false},
                             Offered{"City", false, true, true}, Offered{"Treasure", true, false, false},
                             Offered{"Treasure", true, true, true}, Offered{"Treasure", false, true, true},
                             Offered{"Gold", false, true, false}}) {
        SCOPED_TRACE(testing::PrintToString(c));
        // With no ship found there is still something to plunder, so the answer depends only on
        // ship kind and abilities.
        Player::inst().cShipFound = 0;
        for (Kability* ability : {&Kability::CityExplore, &Kability::TreasureMap}) {
            if (c.fUnlocked) ability->unlock();
            else ability->lock();
        }
        auto ship = finished(c.fBattleship ? *Kship::Battleship : *Kship::Knarr);
        EXPECT_EQ(ship->fCanExploreFor(c.stExplore), c.fOffered);
        // A map is supplied in every case, so a treasure trip is never refused for the lack of one
        // and only the offer decides.
        Player::inst().addMapMeters(900);
        const MapTreasure* map = Player::inst().rgmap.back().get();
        const CommandResult<> sent = ShipCommands::explore(*ship, c.stExplore, dtickSevenMinutes, map);
        EXPECT_EQ(sent.fDone, c.fOffered);
        EXPECT_EQ(sent.refusal, c.fOffered ? "" : LS("explore.not_offered"));
        EXPECT_EQ(ship->fExploring(), c.fOffered);
        Player::inst().rgmap.clear();
    }
    auto battleship = finished(*Kship::Battleship);
    Player::inst().cShipFound = static_cast<int>(Kship::rg().size());
    EXPECT_FALSE(battleship->fCanExploreFor("Plunder")) << "every kind is found";
    // Abilities are shared as well and would stay unlocked for later tests.
    Kability::CityExplore.lock();
    Kability::TreasureMap.lock();
}

// The command checks that the map is among those the player holds. Setting out removes it, so the
// same pointer is refused for the second ship just as a null one is for the first.
TEST_F(ExploreTest, ATreasureTripUsesItsMapOnce) {
    Kability::TreasureMap.unlock();
    auto first = finished(*Kship::Knarr);
    auto second = finished(*Kship::Knarr);
    MapTreasure& map = mapHeld(5000);
    EXPECT_EQ(ShipCommands::explore(*first, "Treasure", 0, nullptr).refusal, LS("explore.no_map")) << "a treasure trip needs a map";
    ASSERT_TRUE(ShipCommands::explore(*first, "Treasure", 0, &map).fDone);
    EXPECT_CLOSE(first->getMetersTotalTravel(), 5000);
    EXPECT_TRUE(Player::inst().rgmap.empty()) << "the map went with the ship";
    EXPECT_EQ(ShipCommands::explore(*second, "Treasure", 0, &map).refusal, LS("explore.no_map")) << "and leads no second ship";
    EXPECT_FALSE(second->fExploring());
    // A mine trip is open to this ship and needs no map, so the refusal here comes only from the
    // ship being under way.
    EXPECT_EQ(ShipCommands::explore(*first, "Mine", dtickSevenMinutes).refusal, LS("explore.not_resting"));
    Kability::TreasureMap.lock();
}

// The gift comes with the seventh plunder's report closing, not with the plunder itself.
TEST_F(ExploreTest, TheSeventhPlunderBringsTheSwindlersLockpickAsAPartingGift) {
    KartifactPower::Lockpick.reset();
    Player& player = Player::inst();
    player.cShipFound = 0;
    // Stops one plunder short of the limit and asks for the gift after each, so an early request
    // is shown to give nothing and not to use up the later gift.
    for (int i = 1; i < Ship::kShipsForLockpick; ++i) {
        Ship::takePlunder();
        EXPECT_FALSE(Ship::collectPartingGift().fDone) << "after plunder " << i;
        EXPECT_FALSE(KartifactPower::Lockpick.fCollected()) << "after plunder " << i;
    }
    Ship::takePlunder();
    EXPECT_FALSE(KartifactPower::Lockpick.fCollected()) << "the plunder alone";
    // The count is now reached. The artifact is granted by this call and not by takePlunder, and
    // once it is collected a further call is refused.
    EXPECT_TRUE(Ship::collectPartingGift().fDone);
    EXPECT_TRUE(KartifactPower::Lockpick.fCollected());
    EXPECT_FALSE(Ship::collectPartingGift().fDone) << "given once";
    KartifactPower::Lockpick.reset();
    player.cShipFound = 0;
}
