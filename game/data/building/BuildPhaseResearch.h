#pragma once
#include "data/building/BuildPhase.h"

// The Library's research level. Its results, timers and quotes come with the research; until
// then it is a level like any other that is never busy.
class BuildPhaseResearch : public BuildPhase {
public:
    using BuildPhase::BuildPhase;
    static void initRgAttrBResearch() {}
};
