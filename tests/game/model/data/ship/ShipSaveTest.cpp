/*
 * Writes a small fleet to a save, wipes the player and reads the save back, checking that trips,
 * cargo, crews and searches go on where they stopped. ShipSaveTest works on the player section
 * alone: setUpFleet makes the state, getObjectSave turns it into a SaveObject, and reload takes
 * that through text, Player::checkObject and loadFromObject. ShipStoreTest goes through SaveHelper
 * and a store in a temporary directory, where a record that cannot be accepted has to end in a
 * Load Error with the stored copy unchanged. Player, City and SaveHelper keep static state, so
 * ships held by a test are dropped before the player is wiped or the store is opened again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "ShipFixture.h"
#include "app/AppConfig.h"
#include "data/stones/Kstone.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "support/ExpectClose.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"

namespace {

class ShipSaveTest : public ShipTest {
protected:
    void TearDown() override {
        SaveHelper::clearForTests();
        // A static flag, so a value left by one test would reach the next.
        City::fInvalidIdStatic = false;
        ShipTest::TearDown();
    }

    // A Knarr on its way to a found city with Lumber, two stones and a sailor aboard; a Galley
    // under construction with Lumber paid and a builder; the found city at 2,000 m.
    void setUpFleet() {
        fund(1000, 10);
        City& city = cityAt(2000);
        knarr = finished(*Kship::Knarr);
        // The trip has to start before the sailor is added, because a resting ship takes none.
        sail(*knarr, city, 700);
        Player::inst().addStone(KstoneOther::Sailing, 2);
        ASSERT_TRUE(knarr->useSailingStone());
        ASSERT_TRUE(knarr->useSailingStone());
        ASSERT_TRUE(knarr->addWorker());
        // One tick puts some distance on the trip, so that the saved metersCurrent is not zero.
        tick();
        galley = std::make_unique<Ship>(*Kship::Galley);
        // Set after the Knarr has sailed: its 700 are already out of the stock, and this amount is
        // there for the Galley's construction.
        lumber().setValue(5000);
        galley->addBuildProgress(4000, false, &lumber());
        ASSERT_TRUE(galley->addWorker(true));
    }

    // As a restart: the ships and cities are gone and the section is read back from its text.
    void reload(const SaveObject& section) {
        // The test owns these two ships, so they go before the player is cleared. References to
        // them are dead after this call; use loaded() instead.
        knarr.reset();
        galley.reset();
        Player::inst().clear();
        fund(1000, 10);
        // Through text and back, as a stored save would travel, so a value that the text cannot
        // carry shows up here.
        const SaveObject parsed = SaveObject::parse(section.dump());
        // checkObject returns an empty text when it accepts the section. A failed ASSERT leaves
        // only this helper: the calling test runs on with a cleared player.
        ASSERT_EQ(Player::checkObject(parsed), "");
        Player::inst().loadFromObject(parsed);
    }

    // The index is the position in rgship. A missing ship or an object of another type throws,
    // which fails the test instead of reading a wrong object.
    static Ship& loaded(std::size_t i) { return dynamic_cast<Ship&>(*Player::inst().rgship.at(i)); }

    std::unique_ptr<Ship> knarr;
    std::unique_ptr<Ship> galley;
};

TEST_F(ShipSaveTest, ShipsAndCitiesComeBackFromThePlayerSectionAsTheyWereSaved) {
    setUpFleet();
    const SaveObject saved = Player::inst().getObjectSave();
    ASSERT_EQ(saved.at("ships").size(), 2u);
    ASSERT_EQ(saved.at("city").size(), Player::inst().rgcity.size());

    reload(saved);
    // A finished level keeps no record of what was paid for it; from the first load on, every
    // record comes back as it was written.
    const SaveObject again = Player::inst().getObjectSave();
    // The Galley is still under construction, so its record can be compared whole. The Knarr's
    // level is finished, so its record is compared key by key below.
    EXPECT_EQ(again.at("ships").at("1"), saved.at("ships").at("1"));
    EXPECT_EQ(again.at("city"), saved.at("city"));
    for (const char* key : {"kship", "cSailingStoneUsed", "metersCurrent", "cityTravel", "cargo"})
        EXPECT_EQ(again.at("ships").at("0").at(key), saved.at("ships").at("0").at(key)) << key;

    ASSERT_EQ(Player::inst().rgship.size(), 2u);
    Ship& ship = loaded(0);
    EXPECT_EQ(&ship.kship(), Kship::Knarr);
    EXPECT_TRUE(ship.fShipping());
    // Compares addresses: the saved id has to lead to the newly loaded city object, which is the
    // last one in the list.
    EXPECT_EQ(ship.getCityTravel(), Player::inst().rgcity.back().get());
    EXPECT_CLOSE(ship.getCargoTotal(), 700);
    EXPECT_EQ(ship.cSailingStoneUsed(), 2);
    EXPECT_EQ(ship.getCWorker(), 1u);
    const double meters = ship.getMetersCurrentTravel();
    // A Knarr makes 1 metre a second and each stone multiplies that by ten, so two stones give 100
    // for the single tick. The sailor's work is added on top and is not multiplied.
    EXPECT_CLOSE(meters, 100 + sailor().dworkSec());
    tick();
    EXPECT_GT(ship.getMetersCurrentTravel(), meters) << "the restored trip ticks on";

    Ship& built = loaded(1);
    EXPECT_FALSE(built.fPhaseFinished());
    EXPECT_EQ(built.getKworker(), &Kworker::Builder);
    EXPECT_EQ(built.getCWorker(), 1u);

    // This record was written by loaded ships, so a further round trip must not change it at all,
    // the finished Knarr's record included.
    const SaveObject beforeThird = Player::inst().getObjectSave();
    reload(beforeThird);
    EXPECT_EQ(Player::inst().getObjectSave().at("ships"), beforeThird.at("ships"));
}

TEST_F(ShipSaveTest, OlderRecordsFillTheirGapsWithDefaults) {
    SaveObject section = Player::inst().getObjectSave();
    // The record has neither dtickExplore nor cSailingStoneUsed, only the flag fUsedSailingStone,
    // so both values have to be filled in while loading.
    section["ships"] = {{"0",
                         {{"kbuildable", "Battleship"},
                          {"kship", "Battleship"},
                          {"ibuildPhase", 0},
                          {"fPhaseFinished", true},
                          {"fAttrbCollected", true},
                          {"stExploring", "Treasure"},
                          {"metersAway", 4000},
                          {"metersCurrent", 10},
                          {"fUsedSailingStone", true}}}};
    reload(section);
    Ship& ship = loaded(0);
    ASSERT_TRUE(ship.fExploring());
    // 3 * 3600 * 1000 milliseconds.
    EXPECT_CLOSE(ship.getExploredata()->dtickExplore, 10'800'000) << "three hours";
    EXPECT_EQ(ship.cSailingStoneUsed(), 1) << "the flag alone counts as one stone";
    // One stone makes the speed ten times what the ship does by itself.
    EXPECT_NEAR(ship.getMps(), 30, 1e-9);
    const std::size_t cMap = Player::inst().rgmap.size();
    // The record names no map, so the one handed back is worked out from metersAway: 4000 * 10 =
    // 40000.
    ship.cancelTrip();
    ASSERT_EQ(Player::inst().rgmap.size(), cMap + 1);
    EXPECT_CLOSE(Player::inst().rgmap.back()->metersAway(), 40000) << "a Battleship's map trip is a tenth as long";
}

TEST_F(ShipSaveTest, AnExploringShipComesBackOnTheSameTripAndFollowsItsMapAfterwards) {
    knarr = finished(*Kship::Knarr);
    // 9000 milliseconds are nine seconds, which at the Knarr's 1 metre a second makes the trip 9
    // metres long. Three ticks are played before the save and six after it.
    knarr->setExplore(9000, ExploreData::stMine);
    galley = finished(*Kship::Galley);
    Player::inst().addMapMeters(12'000);
    galley->setExplore(1000, ExploreData::stTreasure, Player::inst().rgmap.back().get());
    tick(3);
    const SaveObject saved = Player::inst().getObjectSave();
    reload(saved);
    const SaveObject again = Player::inst().getObjectSave().at("ships");
    for (const char* id : {"0", "1"})
        for (const char* key : {"stExploring", "metersAway", "metersCurrent", "dtickExplore", "mapTreasure"})
            EXPECT_EQ(again.at(id).value(key, SaveObject()), saved.at("ships").at(id).value(key, SaveObject())) << id << " " << key;
    Ship& mine = loaded(0);
    ASSERT_TRUE(mine.fExploring());
    EXPECT_EQ(mine.getExploredata()->stExplore(), "Mine");
    EXPECT_CLOSE(mine.getExploredata()->dtickExplore, 9000);
    EXPECT_CLOSE(mine.getMetersTotalTravel(), 9);
    EXPECT_CLOSE(mine.getMetersCurrentTravel(), 3);
    tick(6);
    EXPECT_TRUE(mine.fTripFinished()) << "the restored trip runs on";
    Ship& treasure = loaded(1);
    ASSERT_TRUE(treasure.fExploringTreasure());
    // While a ship follows a map, the map is out of the player's list; cancelling puts it back
    // with its full 12,000 metres, whatever part was already sailed.
    EXPECT_TRUE(Player::inst().rgmap.empty());
    treasure.cancelTrip();
    ASSERT_EQ(Player::inst().rgmap.size(), 1u);
    EXPECT_CLOSE(Player::inst().rgmap.back()->metersAway(), 12'000) << "the map comes back whole";
}

TEST_F(ShipSaveTest, ACargoThatOnlyARenumberedCityBuysSailsThereAndOtherwiseComesBack) {
    setUpFleet();
    SaveObject section = Player::inst().getObjectSave();
    // Two cities share the id the Knarr sails to; the first read buys no Lumber.
    SaveObject& cities = section["city"];
    // setUpFleet adds the Knarr's destination last, so the highest key is that city.
    const std::string last = std::to_string(cities.size() - 1);
    SaveObject first = cities.at(last);
    first["rgresval"] = SaveObject::array({{{"kresource", "Stone"}, {"value", 3}}});
    SaveObject second = cities.at(last);
    cities = {{"0", first}, {"1", second}};
    reload(section);
    Ship& ship = loaded(0);
    ASSERT_TRUE(ship.fShipping());
    // Both records carry the id the ship sails to. The first does not buy Lumber, so the trip has
    // to settle on the second.
    EXPECT_EQ(ship.getCityTravel(), Player::inst().rgcity.at(1).get());
    // One of the two cities was given another id on loading, so ids are unique again.
    EXPECT_NE(ship.getCityTravel()->id(), Player::inst().rgcity.at(0)->id());

    // Now neither city buys Lumber, and no destination is left for the cargo.
    cities = {{"0", first}, {"1", first}};
    // Empties the stock so that the 700 found below can only be the returned cargo.
    lumber().setValue(0);
    reload(section);
    EXPECT_TRUE(loaded(0).fResting());
    EXPECT_CLOSE(lumber().getValue(), 700) << "the cargo came back";
    ASSERT_FALSE(told->messages.empty());
    EXPECT_NE(told->messages.back().find("couldn't find the City"), std::string::npos);
    EXPECT_NE(told->messages.back().find(AppConfig::current().supportAddress), std::string::npos);
}

struct BadShipCase {
    const char* name;
    // Field of the Knarr's record that is replaced, or added if the record does not have it.
    std::string key;
    SaveObject value;
    friend std::ostream& operator<<(std::ostream& os, const BadShipCase& c) { return os << c.name; }
};

class ShipStoreTest : public ShipSaveTest {
protected:
    void SetUp() override {
        ShipSaveTest::SetUp();
        // Day 20000 in milliseconds, at 86,400,000 a day; set before the store is opened.
        TimeHelper::setDateServer(20000 * 86'400'000.0);
        boot();
    }
    // Opens the same file each time, so a second call within a test acts as a restart that finds
    // what was saved before.
    void boot() {
        connectGuestSaves(tempDir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }

    testsupport::TempDir tempDir;
};

TEST_F(ShipStoreTest, AnUnsoundShipRecordGoesToLoadErrorAndTheStoredCopyIsKept) {
    setUpFleet();
    SaveHelper::save();
    // The stored copy is read right below, so the save has to be written out first.
    SaveHelper::flush();
    const SaveObject good = *SaveHelper::getObjectSave();
    // Each row breaks a single field and leaves the rest as it was saved, so a refusal can be
    // traced to that field. The last two add a search to a ship that already sails with cargo.
    const std::vector<BadShipCase> cases{
        {"a negative sailor count", sailor().stname(), -1},
        {"a sailor count past the worker limit", sailor().stname(), 1e9},
        {"metres that are not a number", "metersCurrent", std::numeric_limits<double>::quiet_NaN()},
        {"metres written as null", "metersCurrent", nullptr},
        {"a kind no table has", "kship", "Longship"},
        {"a level the kind lacks", "ibuildPhase", 40},
        {"a destination no city has", "cityTravel", 12345},
        {"more stones than the scene offers", "cSailingStoneUsed", 7},
        {"cargo of a negative amount", "cargo", {{"Lumber", -5}}},
        {"cargo as a list", "cargo", SaveObject::array()},
        {"a search for nothing", "stExploring", ""},
        {"a search on a cargo trip", "stExploring", "City"},
    };
    for (const BadShipCase& c : cases) {
        SCOPED_TRACE(c);
        knarr.reset();
        galley.reset();
        boot();
        SaveObject bad = good;
        bad["Player"]["ships"]["0"][c.key] = c.value;
        // Emptied for each row, so that front() below is this row's message and not an earlier
        // one.
        told->open.clear();
        SaveHelper::load(bad);
        EXPECT_TRUE(SaveHelper::fSaveLocked()) << "nothing more is saved over the stored copy";
        ASSERT_FALSE(told->open.empty());
        EXPECT_EQ(told->open.front().title, "Load Error");
        EXPECT_NE(told->open.front().text.find("ships"), std::string::npos) << told->open.front().text;
        EXPECT_EQ(*SaveHelper::getObjectSave(), good);
    }
}

// A save of a later new-game-plus round holds ships at that round's levels, which a fresh start
// makes only while it reads the save.
TEST_F(ShipStoreTest, AShipAtALaterRoundsLevelLoadsIntoAFreshStart) {
    setUpFleet();
    SaveHelper::save();
    SaveHelper::flush();
    SaveObject later = *SaveHelper::getObjectSave();
    later["Player"]["iNewGamePlus"] = 2;
    // With three levels a round this is level 6, the first of round 2, which the base table with
    // its levels 0 to 2 does not have.
    later["Player"]["ships"]["0"]["ibuildPhase"] = 2 * Kship::cLevelsPerCycle;
    knarr.reset();
    galley.reset();
    boot();
    told->open.clear();
    SaveHelper::load(later);
    EXPECT_FALSE(SaveHelper::fSaveLocked());
    // The text after << is evaluated only when the check fails, and then the list has a first
    // entry to read.
    EXPECT_TRUE(told->open.empty()) << told->open.front().text;
    EXPECT_EQ(loaded(0).level(), 2 * Kship::cLevelsPerCycle);

    // Level 9 is the first of round 3, while the save still says round 2.
    later["Player"]["ships"]["0"]["ibuildPhase"] = 3 * Kship::cLevelsPerCycle;
    boot();
    told->open.clear();
    SaveHelper::load(later);
    EXPECT_TRUE(SaveHelper::fSaveLocked()) << "a level past the saved round is still refused";
}

TEST_F(ShipStoreTest, ABrokenCityListIsRefusedLikeABrokenShip) {
    SaveHelper::save();
    SaveHelper::flush();
    const SaveObject good = *SaveHelper::getObjectSave();
    // A list in place of numbered records, a kind of city that does not exist, a negative id and
    // an incomplete deal. No fleet is set up here, so the ships cannot be the reason for a
    // refusal.
    for (const SaveObject& cities : {SaveObject(SaveObject::array()), SaveObject{{"0", {{"kcity", "Atlantis"}}}},
                                     SaveObject{{"0", {{"kcity", "Basic"}, {"id", -3}, {"metersAway", 5},
                                                       {"rgresval", SaveObject::array()}}}},
                                     // A generated deal is rebuilt from its seed, which this one lacks.
                                     SaveObject{{"0", {{"kcity", "Basic"}, {"id", 3}, {"metersAway", 5},
                                                       {"rgresval", SaveObject::array()},
                                                       {"citydeal", {{"stid", ""}, {"multiplier", 1}}}}}}}) {
        SCOPED_TRACE(cities.dump());
        boot();
        SaveObject bad = good;
        bad["Player"]["city"] = cities;
        told->open.clear();
        SaveHelper::load(bad);
        ASSERT_FALSE(told->open.empty());
        EXPECT_EQ(told->open.front().title, "Load Error");
        EXPECT_EQ(*SaveHelper::getObjectSave(), good);
    }
}

}  // namespace
