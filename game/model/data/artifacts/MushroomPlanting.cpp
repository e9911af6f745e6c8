/*
 * Spends one Magic Mushroom use to finish the current phase of an unfinished building, making
 * every check before anything changes.
 */
#include "data/artifacts/MushroomPlanting.h"

#include "app/LangH.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "helpers/SaveHelper.h"

Building* MushroomPlanting::plantable(Workable* workable) {
    // The cast gives null for a null job and for one that is not a building, so both count as
    // nothing to plant.
    auto* building = dynamic_cast<Building*>(workable);
    return building && !building->fPhaseFinished() ? building : nullptr;
}

CommandResult<> MushroomPlanting::plant(Workable* workable) {
    Building* building = plantable(workable);
    if (!building) return CommandResult<>::refused(stNothingToPlant);
    KartifactPower& mushrooms = KartifactPower::MagicMushroom;
    if (!mushrooms.fCollected()) return CommandResult<>::refused(LS("mushroom.refused.no_use"));
    {
        // The use and the finished level reach the save together.
        Kartifact::GrantBatch batch;
        if (!mushrooms.useItem().fDone) return CommandResult<>::refused(LS("mushroom.refused.no_use"));
        // Adds the phase's whole requirement, whatever is already done: a phase needing 100 with
        // 40 in place still gets 100.
        building->addBuildProgress(building->getPhaseCurrent().getTotalResourcesRequired(), true, nullptr, false);
    }
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}
