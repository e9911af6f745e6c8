#pragma once
#include <memory>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/NewGamePlus.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"

// A new game on the dialogs' stage with the catalogue wired, as the debug panel and the New Game+
// stone meet it; afterwards the tables go back to their true values at new game plus 0.
class CheatTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Kbuilding::init();
    }
    void TearDown() override {
        closeOpenDialogs();
        // The routine unhides kinds and lifts locks in the static tables.
        for (Kbuildable* kbuildable : Kbuildable::rg()) {
            kbuildable->setHidden(kbuildable->fHiddenOriginal());
            for (const auto& phase : kbuildable->getRgbuildPhase()) phase->resetValues();
        }
        Player& player = Player::inst();
        player.setFDivideNGP(true);
        NewGamePlus::multiplyOnLoad(player.getDivisorNGP(), true);
        player.setFDivideNGP(false);
        NewGamePlus::initNewGamePlus(0);
        WidgetTest::TearDown();
    }

    // A finished ship of the kind, held by the player.
    static Ship& finishedShip(Kship& kship) {
        auto ship = std::make_unique<Ship>(kship, 0);
        ship->autoComplete(1, true);
        Ship& held = *ship;
        Player::inst().keepBuilding(std::move(ship));
        return held;
    }
};
