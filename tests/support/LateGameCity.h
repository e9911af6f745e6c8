#pragma once
// A late-game city: every building kind placed at every level, the stackable ones stacked,
// copies of three new-game-plus levels under construction, an upgrade under way, a mine of every
// kind, some part dug, and 100 workers: refiners in every refinery, miners in the mines and
// builders on the copies. The player is at the third
// new-game-plus level with one sold, and holds stones, used counts, level bonuses, daily stones
// and maps. Shared by the benchmarks and the save tests.
#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/MapTreasure.h"
#include "data/building/Building.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/TimerGlobalSeconds.h"

namespace late_game {

constexpr int kPlusLevels = 3;
constexpr int kWorkers = 100;

inline std::vector<std::unique_ptr<Building>>& city() {
    static std::vector<std::unique_ptr<Building>> buildings;
    return buildings;
}

inline void stock(double value) {
    for (Kresource* k : Kresource::rgTotal()) k->setValue(value);
    KresourceSupply::Lumber.addValueSupply(value);
    KresourceConfined::Wool.setValueCanHarvestTotal(value);
    KresourceConfined::Wool.setValueCanHarvest(value);
}

// Back to a new game at new-game-plus level 0.
inline void tearDownCity() {
    Player::inst().rgbuilding.clear();
    city().clear();
    Player::inst().clear();
    NewGamePlus::iNewGamePlus = 0;
}

// What the player holds besides the city.
inline void setUpHoldings() {
    Player& player = Player::inst();
    NewGamePlus::iNewGamePlus = kPlusLevels;
    player.cHighestNGP = kPlusLevels;
    player.setINGPSold(1);
    player.setCDivisor(1);
    // As play gets there: the levels below the highest have their blueprints.
    Kbuildable::unlockBlueprintsNGP();
    const std::pair<Kstone*, double> stones[] = {{&KstoneOther::Gem, 1234},      {&KstoneOther::Sailing, 5},
                                                 {&KstoneOther::City, 3},        {&KstoneOther::Mine, 11},
                                                 {&KstoneTime::Common, 2},       {&KstonePower::RarePower, 4},
                                                 {&KstoneOther::NewGameBuild, 1}};
    for (const auto& [kstone, count] : stones) player.addStone(*kstone, count, false);
    player.addStoneUsed(KstoneOther::Gem, 50, false);
    player.addStoneUsed(KstoneOther::Mine, 7, false);
    for (int i = 0; i < 12; ++i) {
        player.rglevelbonus.push_back(std::make_unique<LevelBonus>(i % 4 == 0 ? -1 : 10 + i));
        if (i % 3 != 0) player.rglevelbonus.back()->generateSeed();
    }
    player.rgdailyreward.push_back(std::make_unique<DailyReward>(4, 0, true));
    for (int level = 1; level <= 3; ++level) player.rgdailyreward.push_back(std::make_unique<DailyReward>(level));
    for (int i = 1; i <= 5; ++i) player.addMapMeters(1000.0 * i);
    player.setMultiplierBuilding(4096);
    player.setMultiplierMining(2048);
    player.setMultiplierRefining(512);
    player.setMultiplierXP(3);
    player.setMultiplierXPNew(40);
    player.percentShipFaster = 1.5;
    player.cmpsShipFaster = 12;
    player.meterNearestCity = 21000;
    player.iLibraryCompleted = 1;
    player.fWorkersConverted = true;
    player.cResetBonus = 2;
    player.seedResetBonus = 98765;
    player.stSpent = "9.99";
    player.stCode = "SPRING,";
    player.kresourceRefine = &KresourceRefined::Oil;
    player.leaderinfo = std::make_shared<LeaderInfo>();
    player.leaderinfo->username = "Builder of Cities";
    player.leaderinfo->scoreIdLog = "score-17";
}

// Builds the city from a new game with every resource at stockValue.
inline void setUpCity(double stockValue = 1e300) {
    TimerGlobalSeconds::resetForTests();
    tearDownCity();
    Player::inst().clearOut();
    Kbuilding::init();
    Kship::init();
    Kbuildable::removeNewGamePlus(0);
    Kbuildable::resetBuildPhase(true);
    for (int n = 1; n <= kPlusLevels; ++n) Kbuildable::updateNewGamePlus(n);
    KgenStat::Population.reset(true);
    KgenStat::Population.addValueTotal(10000);
    Player::inst().kresourceBrickworks = &Kresource::Marble;
    stock(stockValue);

    std::vector<Building*> refineries;
    std::vector<Building*> sites;
    for (Kbuildable* kind : Kbuildable::rg()) {
        if (!kind->fBuildingKind()) continue;
        for (int level = 0; level < kind->levelMax; ++level) {
            city().push_back(std::make_unique<Building>(*kind, level));
            Building& building = *city().back();
            if (kind->iPlus() == kPlusLevels) {
                if (building.fWorkableCurrent() && building.fCanAdd()) sites.push_back(&building);
                continue;
            }
            building.autoComplete(kind->fStackable() ? 3 : 1, true);
            if (kind->kbuildcat == &Kbuildcat::Refining) refineries.push_back(&building);
        }
    }
    // A farm at its first level taken on to the next, half paid.
    city().push_back(std::make_unique<Building>(*Kbuilding::fromNameBuilding("Farm"), 0));
    Building& upgraded = *city().back();
    upgraded.autoComplete(1, true);
    upgraded.upgrade();
    upgraded.addBuildProgress(upgraded.getValueResLeft() / 2, false, nullptr, false);
    // Found in play, so each one moves the next find further away.
    std::vector<Mine*> mines;
    double cresources = 5000;
    for (Kmine* kmine : Kmine::rg()) {
        auto mine = std::make_unique<Mine>(*kmine, cresources);
        mine->setCurrentResources(cresources * 0.6);
        mines.push_back(mine.get());
        Player::inst().keepMine(std::move(mine));
        cresources *= 7;
    }
    for (int i = 0; i < kWorkers; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Workable* job = sites[n % sites.size()];
        if (i % 4 == 0 && !refineries.empty()) job = refineries[n / 4 % refineries.size()];
        else if (i % 10 == 1) job = mines[n / 10 % mines.size()];
        job->addWorker(true);
    }
    setUpHoldings();
}

// A player section as far as it must come back from a load. The order of keys inside a record is
// the writer's matter, not part of what it holds; a finished level's paid amounts are written but
// never read back.
inline nlohmann::json comparable(const SaveObject& section) {
    nlohmann::json json = nlohmann::json::parse(section.dump());
    if (!json.contains("buildings")) return json;
    for (auto& [index, record] : json["buildings"].items()) {
        if (record.find("fPhaseFinished") == record.end() || record["fPhaseFinished"] != true) continue;
        for (const Kresource* kresource : Kresource::rgTotal()) record.erase(kresource->getName());
    }
    return json;
}

}  // namespace late_game
