#include "data/artifacts/MushroomPlanting.h"

#include "data/artifacts/KartifactPower.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "helpers/SaveHelper.h"

Building* MushroomPlanting::plantable(Workable* workable) {
    auto* building = dynamic_cast<Building*>(workable);
    return building && !building->fPhaseFinished() ? building : nullptr;
}

MushroomPlanting::Result MushroomPlanting::plant(Workable* workable) {
    Building* building = plantable(workable);
    if (!building) return Result::NothingToPlant;
    KartifactPower& mushrooms = KartifactPower::MagicMushroom;
    if (!mushrooms.fCollected()) return Result::NoUseLeft;
    {
        // The use and the finished level reach the save together.
        Kartifact::GrantBatch batch;
        if (!mushrooms.useItem()) return Result::NoUseLeft;
        building->addBuildProgress(building->getPhaseCurrent().getTotalResourcesRequired(), true, nullptr, false);
    }
    SaveHelper::save();
    SaveHelper::flush();
    return Result::Planted;
}
