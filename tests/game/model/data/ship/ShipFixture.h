#pragma once
#include <string>
#include <vector>
#include "data/PlayerFixture.h"

#include <memory>

#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NotMan.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"

// A new game with ships that stand finished at home and cities at chosen distances that buy
// Lumber for 9.
class ShipTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        markCheevosLoaded();
        Kbuildable::rg();
        KartifactPower::SeaHeart.reset();
    }
    void TearDown() override {
        KartifactPower::SeaHeart.reset();
        // A plunder raises a kind's build limit, which outlives the player.
        for (Kship* kship : Kship::rg()) kship->resetMaxCanBuild();
        PlayerTest::TearDown();
    }

    static std::unique_ptr<Ship> finished(Kship& kind, int level = 0) {
        auto ship = std::make_unique<Ship>(kind, level);
        ship->autoComplete(1, true);
        return ship;
    }

    // A found city that far away buying the kinds, each at 9 coin.
    static City& cityAt(double meters, const std::vector<std::string>& kinds = {"Lumber"}) {
        SaveObject record = City(Kcity::Basic, meters).getObjectSave();
        record["id"] = City::idCurrent;
        record["rgresval"] = SaveObject::array();
        for (const std::string& kind : kinds) record["rgresval"].push_back({{"kresource", kind}, {"value", 9}});
        Player::inst().rgcity.push_back(City::createFromObject(record));
        return *Player::inst().rgcity.back();
    }

    static WorkerType& sailor() { return Kworker::Sailor.workerType(); }
    static Kresource& lumber() { return KresourceSupply::Lumber; }
    static Kresource& coin() { return KresourceRefined::Coin; }

    // Loads and sails; the trip must start.
    static void sail(Ship& ship, City& city, double lumberLoaded) {
        lumber().setValue(std::max(lumber().getValue(), lumberLoaded));
        ship.addCargo(lumber(), lumberLoaded);
        ASSERT_TRUE(ship.setSail(city).fDone);
    }
};
