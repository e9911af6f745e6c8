#pragma once
#include "PlayerFixture.h"

#include <vector>

#include "data/NewGamePlus.h"
#include "data/building/AttrCRes.h"
#include "data/building/Kbuilding.h"
#include "data/ship/BuildPhaseShip.h"

// A new game whose catalogue is wired at start-up, before any level is copied; afterwards the
// tables go back to their true values, as a complete erase leaves them.
class NewGamePlusFixture : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Kbuilding::init();
        noteTables();
    }
    void TearDown() override {
        Player& player = Player::inst();
        player.setFDivideNGP(true);
        NewGamePlus::multiplyOnLoad(player.getDivisorNGP(), true);
        player.setFDivideNGP(false);
        NewGamePlus::initNewGamePlus(0);
        restoreTables();
        PlayerTest::TearDown();
    }

private:
    // Dividing and multiplying back leaves a rounding trace, so the numbers the tables held at
    // the start are put back as they were.
    struct CostAsFound {
        AttrCRes* cost;
        double value, valueOriginal;
    };
    struct ShipLevelAsFound {
        BuildPhaseShip* level;
        double mpsDefault, valueResourceMax, valueFueldUsedPerSec;
    };

    void noteTables() {
        _rgcost.clear();
        _rgshipLevel.clear();
        for (Kbuildable* kind : Kbuildable::rg()) {
            for (const auto& phase : kind->getRgbuildPhase()) {
                for (AttrCRes* cost : phase->getRgAttrCRes())
                    _rgcost.push_back({cost, cost->value(), cost->valueOriginal()});
                if (auto* level = dynamic_cast<BuildPhaseShip*>(phase.get()))
                    _rgshipLevel.push_back({level, level->mpsDefault, level->valueResourceMax, level->valueFueldUsedPerSec});
            }
        }
    }
    void restoreTables() {
        for (const CostAsFound& c : _rgcost) {
            c.cost->setValue(c.value);
            c.cost->setValueOriginal(c.valueOriginal);
        }
        for (const ShipLevelAsFound& s : _rgshipLevel) {
            s.level->mpsDefault = s.mpsDefault;
            s.level->valueResourceMax = s.valueResourceMax;
            s.level->valueFueldUsedPerSec = s.valueFueldUsedPerSec;
        }
    }

    std::vector<CostAsFound> _rgcost;
    std::vector<ShipLevelAsFound> _rgshipLevel;
};
