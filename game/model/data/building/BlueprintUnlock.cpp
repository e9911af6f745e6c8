/*
 * Finds building levels that are still blueprint-locked and spends a blueprint to open one.
 * rgcandidate tries three searches in turn, getRandomLocked draws from its result, and spend tests
 * the level again because the draw may be long past. The locks live in the BuildPhase objects, so
 * each call reads their present state.
 */
#include "data/building/BlueprintUnlock.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "helpers/SaveHelper.h"
#include "platform/core/RandomSource.h"

namespace {

// The kind's lowest blueprint-locked level that passes the test.
template <class Test>
std::optional<BuildableLevel> lowestLocked(const Kbuildable& kind, Test test) {
    // A locked level that fails the test is passed over and the search goes on: if levels 1 and 3
    // are locked and 1 fails, 3 is returned.
    const auto& phases = kind.getRgbuildPhase();
    for (std::size_t i = 0; i < phases.size(); ++i)
        if (phases[i]->fBlueprintLocked() && test(*phases[i])) return BuildableLevel(&kind, static_cast<int>(i));
    return std::nullopt;
}

template <class Test>
std::vector<BuildableLevel> eachKind(Test test) {
    std::vector<BuildableLevel> list;
    for (const Kbuildable* kind : Kbuildable::rg()) {
        if (kind == Kbuilding::Mysterium) continue;
        if (auto level = lowestLocked(*kind, test)) list.push_back(*level);
    }
    return list;
}

}  // namespace

namespace BlueprintUnlock {

std::vector<BuildableLevel> rgcandidate() {
    // fLockedBuilding is also true for a secret level, so this one test rules out both secrets and
    // missing prerequisites.
    std::vector<BuildableLevel> list = eachKind([](const BuildPhase& phase) { return !phase.fLockedBuilding(); });
    if (list.empty()) list = eachKind([](const BuildPhase& phase) { return !phase.fSecret(); });
    if (list.empty() && Kbuilding::Mysterium) {
        // Only the blueprint lock is asked about here, not secrecy or prerequisites.
        const BuildPhase* first = Kbuilding::Mysterium->getBuildPhaseAt(0);
        if (first && first->fBlueprintLocked()) list.emplace_back(Kbuilding::Mysterium, 0);
    }
    return list;
}

std::optional<BuildableLevel> getRandomLocked() {
    const std::vector<BuildableLevel> list = rgcandidate();
    if (list.empty()) return std::nullopt;
    // The remainder needs a list that is not empty, hence the return above.
    return list[static_cast<std::size_t>(plat::RandomSource::next() % list.size())];
}

int cLocked() {
    // Secret levels count as well, so this can be above zero while rgcandidate finds nothing.
    int c = 0;
    for (const Kbuildable* kind : Kbuildable::rg())
        for (const auto& phase : kind->getRgbuildPhase()) c += phase->fBlueprintLocked() ? 1 : 0;
    return c;
}

CommandResult<> spend(const BuildableLevel& level) {
    BuildPhase* phase = level.kbuildable ? level.kbuildable->getBuildPhaseAt(level.level) : nullptr;
    if (!phase || !phase->fBlueprintLocked()) return CommandResult<>::refused(LS("blueprint.refused.not_locked"));
    // Taking the blueprint comes after the lock test, so a refusal costs nothing, and no step
    // after it can refuse.
    if (!Player::inst().removeBlueprint()) return CommandResult<>::refused(LS("blueprint.refused.none"));
    // The initial lock stays set, which lets fShowBlueprintUnlocked announce the level.
    phase->setBlueprintLockedNow(false);
    // The blueprint count and the level's lock are both in the player's section: one save
    // writes them together, and the store has them before the player sees the level.
    SaveHelper::save(true);
    SaveHelper::flush();
    return CommandResult<>::done();
}

}  // namespace BlueprintUnlock
