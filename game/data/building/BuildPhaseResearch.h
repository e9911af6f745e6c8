#pragma once
#include "data/building/BuildPhaseKept.h"

// The Library's research level, filed as "Research " and the new-game-plus level of its copy.
// Its results, timers and quotes come with the research; until then it is a level like any
// other that is never busy, and keeps the research a save held for it.
class BuildPhaseResearch : public BuildPhaseKept {
public:
    template <class... Args>
    explicit BuildPhaseResearch(int iPlus, Args&&... args)
        : BuildPhaseKept(StateKey{"Research ", 0, 1}, iPlus, std::forward<Args>(args)...) {}
    static void initRgAttrBResearch() {}

    std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const override {
        return std::make_unique<BuildPhaseResearch>(n, rgattrBPlus(n), rgattrCPlus(n), fBlueprintLockedOriginal(),
                                                    std::vector<BuildableLevel>{}, keyOverride(), false,
                                                    std::string(static_cast<std::size_t>(n), '+'));
    }
};
