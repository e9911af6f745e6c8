#pragma once

// The Library's research levels. Their quotes table comes with the research.
class BuildPhaseResearch {
public:
    static void initRgAttrBResearch() {}
};
