#pragma once
#include "BenefitFixture.h"

#include <memory>
#include <utility>
#include <vector>

#include "data/KresourceSupply.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"

// A new game with the catalogue wired, no Lumber and room for plenty. The buildings a test places
// go before the catalogue's levels are put back.
class BuildingFixture : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        Kbuilding::init();
        // What an earlier test kept in a level (a deposit, a stock) goes, as in a new game.
        Kbuildable::resetBuildPhase(true);
        markCheevosLoaded();
        KresourceSupply::Lumber.setValue(0);
        KresourceSupply::Lumber.addValueSupply(1e9);
    }
    void TearDown() override {
        Player::inst().rgbuilding.clear();
        buildings.clear();
        Kbuildable::resetBuildPhase(true);
        BenefitTest::TearDown();
    }

    // A new game again, its achievement list loaded.
    void fresh() {
        BenefitTest::fresh();
        markCheevosLoaded();
    }

    Building& place(Kbuildable& kind, int level = 0) {
        buildings.push_back(std::make_unique<Building>(kind, level));
        return *buildings.back();
    }

    std::vector<std::unique_ptr<Building>> buildings;
};
