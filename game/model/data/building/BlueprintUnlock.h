#pragma once
#include <optional>
#include <vector>

#include "data/BuildableLevel.h"
#include "data/commands/CommandResult.h"

// Spending a blueprint: it lifts the blueprint lock of one building level. Which level is drawn
// when the blueprint dialog opens, and spent when the player touches the blueprint.
namespace BlueprintUnlock {

// The levels a blueprint may unlock now, at most one per kind in catalogue order: each kind's
// lowest blueprint-locked level that is neither secret nor waiting for a prerequisite; failing
// that, the lowest blueprint-locked level of each kind whatever its prerequisites; failing that,
// the Mysterium's first level while it is blueprint-locked. The Mysterium joins only last.
std::vector<BuildableLevel> rgcandidate();
// One of the candidates, each as likely; none when every level is unlocked.
std::optional<BuildableLevel> getRandomLocked();
// Blueprint-locked levels of the kinds registered now.
int cLocked();

// Spends one of the player's blueprints on the level and lifts its lock, and saves both in the
// same save, written out at once: a game killed at any moment has either both or neither. Refused, changing nothing,
// without a blueprint or when the level is no longer locked.
CommandResult<> spend(const BuildableLevel& level);

}  // namespace BlueprintUnlock
