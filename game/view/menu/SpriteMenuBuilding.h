#pragma once
#include "view/menu/SpriteMenuBackground.h"

class Kbuildable;

// The build menu: the kinds that can be built, by category. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuBuilding : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    // Shows the level list of that kind, at that level.
    void linkToBuild(const Kbuildable* kbuildable, int level) {
        linkedBuildable = kbuildable;
        linkedLevel = level;
    }
    const Kbuildable* linkedBuildable = nullptr;
    int linkedLevel = 0;
    std::string typeName() const override { return "SpriteMenuBuilding"; }
};
