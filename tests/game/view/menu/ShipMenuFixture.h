#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ShippedLanguage.h"
#include "BuildingPageFixture.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "view/helpers/CalloutH.h"
#include "platform/display/TextField.h"

enum class ShipState { Building, Resting, Exploring, Arrived };

// The build pages' world with ships: the ship kinds' first levels seen as opened (a test opens
// them afresh itself), their slot counts and locks put back afterwards, and ships the test makes
// in the state it needs. Exploring ships come from a save record, as explorations are only
// started by their own dialog.
class ShipMenuTest : public BuildingPageTest {
protected:
    using State = ShipState;

    void SetUp() override {
        BuildingPageTest::SetUp();
        ASSERT_EQ(language.load(), "");
        Kbuildable::rg();
        for (Kship* kship : Kship::rg()) {
            BuildPhase& phase = *kship->getBuildPhaseAt(0);
            saved[kship] = {phase.fBlueprintLockedOriginal(), phase.fBlueprintLocked(), phase.fBlueprintUnlockedSeen,
                            phase.fBuildingUnlockedSeen, kship->fHidden(), kship->maxCanBuild,
                            phase.rgbuildablelevel()};
            phase.fBlueprintUnlockedSeen = phase.fBuildingUnlockedSeen = true;
        }
    }
    void TearDown() override {
        CalloutH::destroyCallouts();
        ships.clear();
        for (const auto& [kship, before] : saved) {
            BuildPhase& phase = *kship->getBuildPhaseAt(0);
            phase.setFBlueprintLocked(before.fBlueprintLockedOriginal);
            phase.setBlueprintLockedNow(before.fBlueprintLocked);
            phase.rgbuildablelevel() = before.rgbuildablelevel;
            phase.fBlueprintUnlockedSeen = before.fBlueprintSeen;
            phase.fBuildingUnlockedSeen = before.fBuildingSeen;
            kship->setHidden(before.fHidden);
            kship->maxCanBuild = before.maxCanBuild;
        }
        BuildingPageTest::TearDown();
    }

    // A ship of the player's in that state; an exploration has metersLeft to go at the ship's own
    // speed, with fuel for all of it.
    Ship& makeShip(Kship& kship, State state, double metersLeft = 600) {
        fund(1e9, 100);
        auto ship = std::make_unique<Ship>(kship);
        if (state != State::Building) ship->autoComplete(1, true);
        if (state == State::Exploring || state == State::Arrived) {
            SaveObject record = ship->getObjectSave();
            const double metersAway = metersLeft + 400;
            record["stExploring"] = "Elves";
            record["metersAway"] = metersAway;
            record["metersCurrent"] = state == State::Arrived ? metersAway : metersAway - metersLeft;
            ship = Ship::createFromObject(record);
            Player::inst().rgship.push_back(ship.get());
            if (Kresource* fuel = ship->kresourceFuel()) fuel->setValue(1e12);
            if (state == State::Arrived) ship->finishTrip(false);
        }
        ships.push_back(std::move(ship));
        return *ships.back();
    }
    // The metres a ship of the kind covers by its own speed in that many seconds.
    static double metersFor(const Kship& kship, double seconds) {
        return seconds * kship.getBuildPhaseShipAt(0)->mpsDefault;
    }
    void tapOn(const plat::DisplayObject& dob, double fraction = 0.5) {
        const plat::Rect bounds = dob.getBounds(&hud.world.stage());
        hud.world.engine->tap({bounds.x + fraction * bounds.width, bounds.y + fraction * bounds.height});
    }
    static bool shown(const std::shared_ptr<plat::DisplayObject>& dob) { return dob && dob->visible(); }
    static std::string text(const std::shared_ptr<plat::TextField>& field) { return field ? field->text() : ""; }

    struct Saved {
        bool fBlueprintLockedOriginal, fBlueprintLocked, fBlueprintSeen, fBuildingSeen, fHidden;
        int maxCanBuild;
        std::vector<BuildableLevel> rgbuildablelevel;
    };
    ShippedLanguage language;
    std::map<Kship*, Saved> saved;
    std::vector<std::unique_ptr<Ship>> ships;
};
