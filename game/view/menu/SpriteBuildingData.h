#pragma once
#include <functional>

#include "platform/display/Sprite.h"

class AssetStore;
class Kbuildable;

// The page of one buildable kind: Back, the kind's levels and the chosen level's description.
// Its lists and description come with the panel's own work; until then it is an empty page.
class SpriteBuildingData : public plat::Sprite {
public:
    SpriteBuildingData(AssetStore& assetman, const Kbuildable* kbuildable, double width, std::function<void()> functionBack,
                       std::function<void()> functionClose, int level = 0)
        : _kbuildable(kbuildable), _level(level), _functionBack(std::move(functionBack)),
          _functionClose(std::move(functionClose)) {
        (void)assetman;
        (void)width;
    }
    // Shows another kind with that level selected.
    void update(const Kbuildable* kbuildable, int level = 0) {
        _kbuildable = kbuildable;
        _level = level;
    }
    const Kbuildable* kbuildable() const { return _kbuildable; }
    int level() const { return _level; }
    std::string typeName() const override { return "SpriteBuildingData"; }

private:
    const Kbuildable* _kbuildable;
    int _level;
    std::function<void()> _functionBack;
    std::function<void()> _functionClose;
};
