#pragma once
#include <memory>
#include <vector>

#include "view/WidgetWorld.h"
#include "assets/AssetStore.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"
#include "view/menu/ItemRendererKbuildable.h"
#include "view/menu/ListKbuildableCat.h"

// The build menu's world: a new game with the wired catalogue, its new-game-plus level and the
// list's shared level put back afterwards, and buildings the test places.
class BuildListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ItemRendererVH::resetStandardSize();
        Kbuilding::init();
        Kship::init();
    }
    void TearDown() override {
        Player::inst().rgbuilding.clear();
        buildings.clear();
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        NewGamePlus::iNewGamePlus = 0;
        NewGamePlus::iNewNewGamePlus = 0;
        ListKbuildableCat::iNGP = 0;
        ListKbuildableCat::tutstep.reset();
        TutorialArrow::resetForTests();
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }
    Building& owned(Kbuildable& kind, int level = 0) {
        buildings.push_back(std::make_unique<Building>(kind, level));
        buildings.back()->autoComplete(1, true);
        return *buildings.back();
    }
    // New game plus reached up to level n, with its copies.
    static void reachNewGamePlus(int n) {
        for (int i = 1; i <= n; ++i) Kbuildable::updateNewGamePlus(i);
        NewGamePlus::iNewGamePlus = n;
    }

    AssetStore assetman;
    std::vector<std::unique_ptr<Building>> buildings;
};
