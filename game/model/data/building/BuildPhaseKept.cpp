/*
 * Files a kept level's record under its computed key and builds its new-game-plus copies.
 */
#include "data/building/BuildPhaseKept.h"

// Index 2 with stride 3 files plus level 1 under 5.
std::string BuildPhaseKept::getStringKey() const { return _key.prefix + std::to_string(_key.index + _key.stride * _iPlus); }

std::unique_ptr<BuildPhase> BuildPhaseKept::makeBuildPhasePlus(int n) const {
    // Without a stride a copy would share this level's key.
    if (_key.stride == 0) return BuildPhase::makeBuildPhasePlus(n);
    return std::make_unique<BuildPhaseKept>(_key, n, rgattrBPlus(n), rgattrCPlus(n), fBlueprintLockedOriginal(),
                                            std::vector<BuildableLevel>{}, keyOverride(), false,
                                            std::string(static_cast<std::size_t>(n), '+'));
}
