#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ListVH.h"

class Building;
class Kbuildable;
namespace plat {
class ToggleGroup;
}

// The levels of one kind as a column of radio tiles, each showing the player's building at that
// level when there is one. Once filled it selects a tile itself: the default level, or a level
// whose building is still under construction, which wins; each selection calls back with the
// level, or with the building when the tile shows one. Locked levels cannot be tapped.
class ListBuildingLevel : public ListVH {
public:
    using FunctionChooseLevel = std::function<void(int level)>;
    using FunctionChooseBuilding = std::function<void(Building& building)>;

    ListBuildingLevel(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kbuildable,
                      double height, double width, FunctionChooseLevel functionChooseBuilding,
                      FunctionChooseBuilding functionChoosePlayerBuilding, int iitemDefault = 0);
    ~ListBuildingLevel() override;

    void updateKbuildable(Kbuildable& kbuildable, int iitemDefault = 0);
    void initData() override;
    Kbuildable& kbuildable() const { return *_kbuildable; }
    const std::shared_ptr<plat::ToggleGroup>& toggleGroup() const { return _toggleGroup; }
    std::string typeName() const override { return "ListBuildingLevel"; }

private:
    // Draws the rows now, the one to select among them.
    void showSelection();

    Kbuildable* _kbuildable;
    int _iitemDefault;
    FunctionChooseLevel _functionChooseBuilding;
    FunctionChooseBuilding _functionChoosePlayerBuilding;
    std::shared_ptr<plat::ToggleGroup> _toggleGroup;
    plat::ScopedListener _listenSelect, _listenAdded, _listenRemoved;
};
