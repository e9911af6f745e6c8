/*
 * Checks the build menu's rules before changing anything, then hands the work to placeBuilding or
 * the building itself. A refusal carries the text to show, and the first rule broken decides which
 * text that is.
 */
#include "data/commands/BuildCommands.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/PlaceBuilding.h"
#include "data/ship/Kship.h"
#include "helpers/DebugMode.h"

namespace {

// The first reason the phase is locked, or "" when it is open to build.
std::string lockRefusal(const BuildPhase* buildphase) {
    // A missing phase counts as open, as does everything while the debug switch is on.
    if (!buildphase || DebugMode::fDisableBuildingLock()) return {};
    const std::vector<std::string> rgst = buildphase->rgstLocked();
    return rgst.empty() ? std::string() : rgst.front();
}

bool fResearchRunning(const Kbuildable& kbuildable, int level) {
    const Building* building = Player::inst().findBuilding(kbuildable, level);
    return building && building->getBuildPhaseCurrent() && building->getBuildPhaseCurrent()->fBusy();
}

}  // namespace

CommandResult<Building*> BuildCommands::build(Kbuildable& kbuildable, int level) {
    using Result = CommandResult<Building*>;
    const bool fShip = dynamic_cast<const Kship*>(&kbuildable) != nullptr;
    // Set before the checks, so the lock and the count are looked up for level 0 too.
    if (fShip) level = 0;
    if (std::string refusal = lockRefusal(kbuildable.getBuildPhaseAt(level)); !refusal.empty())
        return Result::refused(std::move(refusal));
    // Counts completed buildings only, and applies to kinds that allow more than one: with a limit
    // of 3, two complete pass and three are refused.
    if (kbuildable.maxCanBuild > 1 && Player::inst().findCBuildingComplete(kbuildable, level) >= kbuildable.maxCanBuild)
        return Result::refused(LS("buildingdesc.max_built"));
    if (!fShip && fResearchRunning(kbuildable, level)) return Result::refused(LS("buildingdesc.research_running"));
    return Result::done(&placeBuilding(kbuildable, level));
}

CommandResult<> BuildCommands::upgrade(Building& building) {
    if (!building.fPhaseFinished()) return CommandResult<>::refused(LS("building.refused.unfinished"));
    // Tested before getBuildPhaseNext, so the highest level gets its own refusal and not a lock
    // text.
    if (!building.fCanUpgrade()) return CommandResult<>::refused(LS("buildingdesc.max_level"));
    if (std::string refusal = lockRefusal(building.getBuildPhaseNext()); !refusal.empty())
        return CommandResult<>::refused(std::move(refusal));
    // A ship's upgrade cancels its trip first, bringing its cargo or map back.
    building.upgrade();
    return CommandResult<>::done();
}

CommandResult<> BuildCommands::cancelUpgrade(Building& building) {
    // Level 0 is the first construction, with no earlier level to return to.
    if (building.getKbuildable().fBuildingKind() || building.level() <= 0 || building.fPhaseFinished())
        return CommandResult<>::refused(LS("building.refused.no_upgrade"));
    building.cancelUpgrade();
    return CommandResult<>::done();
}
