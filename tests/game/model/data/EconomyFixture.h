#pragma once
#include <gtest/gtest.h>

#include <string>

#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"
#include "data/worker/Kworker.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/Kspecialevent.h"
#include "support/RecordedNotices.h"

// The economy's kind tables are static and shared by every test: each test starts from a new
// game on a fresh one-second timer, with the pools refilling first as at start-up, the shared
// draw from its start (a chest's loot is the same whichever tests ran before) and what the
// player was told recorded afresh.
class EconomyTest : public ::testing::Test {
protected:
    static constexpr double kSeedDraw = 1;

    void SetUp() override { newGame(); }
    void TearDown() override {
        newGame();
        RecordedNotices::uninstall();
    }

    static void newGame() {
        TimerGlobalSeconds::resetForTests();
        DelayedSeconds::resetForTests();
        Kspecialevent::current = nullptr;
        Kspecialevent::fOverrideInit = false;
        Player::inst().clear(true, 0);
        Player::inst().setCDivisor(0);
        Player::inst().fNewLevelSystem = true;
        NewGamePlus::iNewNewGamePlus = 0;
        KartifactTime::Beads.reset();
        KartifactPower::Sapphire.reset();
        for (Kability* kability : Kability::rg()) kability->lock();
        ClickHelper::rgLevelCheck.reset();
        AutoClicker::fClickFrame = false;
        for (Kresource* k : Kresource::rgTotal()) {
            k->reset(true);
            // A complete reset keeps the total used; a new game of the tests starts without one.
            SaveObject clean{{"value", 0}, {"valueTotalHarvested", 0}, {"valueTotalUsed", 0}, {"fMystery", k->fMystery()}};
            k->loadDataFromObject(clean);
        }
        for (KresourceConfined* pool : pools()) {
            pool->pauseRegen();
            pool->unpauseRegen();
        }
        KresourceConfined::init();
        for (KgenStat* stat : KgenStat::rg()) stat->reset(true);
        Kworker::reset();
        Rndm::shared().setSeed(kSeedDraw);
        Rndm::shared().reset();
        told = RecordedNotices::install();
        SaveHelper::clearForTests();
    }

    static std::vector<KresourceConfined*> pools() {
        return {&KresourceConfined::Wool, &KresourceConfined::Stamina, &KresourceConfined::CasinoStamina,
                &KresourceConfined::ShipStamina, &KresourceConfined::InnCoin};
    }

    static void tick(int c = 1) {
        for (int i = 0; i < c; ++i) TimerGlobalSeconds::advanceTime(1);
    }

    // Coin and population for the workers a test needs.
    static void fund(double coin, double population) {
        KresourceRefined::Coin.setValue(coin);
        KgenStat::Population.addValueTotal(population);
    }

    static Kresource& coin() { return KresourceRefined::Coin; }
    static KgenStat& population() { return KgenStat::Population; }
    static WorkerType& miner() { return Kworker::Miner.workerType(); }

    // The bottom notices' texts.
    static std::vector<std::string> notices() { return told->bottomTexts(); }

    static inline std::shared_ptr<RecordedNotices> told;
};
