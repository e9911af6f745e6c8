#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

class AssetStore;
class Building;
class Kbuildable;
class ListBuildingLevel;
class ListShip;
struct ScreenContext;
class SpriteBuildingDescription;
namespace plat {
class Button;
}

// The page of one buildable kind: Back, the kind's levels (a ship kind's slots) on the left and
// the chosen level's description on the right. The lists choose a level themselves once filled,
// so the description always follows the list.
class SpriteBuildingData : public plat::Sprite {
public:
    // Made for the context of the menu that shows it; its description switches that context's scenes.
    SpriteBuildingData(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, const Kbuildable* kbuildable,
                       double width, std::function<void()> functionBack, std::function<void()> functionClose, int level = 0);
    ~SpriteBuildingData() override;
    // Shows another kind with that level selected.
    void update(const Kbuildable* kbuildable, int level = 0);
    const Kbuildable* kbuildable() const { return _kbuildable; }
    int level() const { return _level; }
    const std::shared_ptr<plat::Button>& buttonBack() const { return _buttonBack; }
    // Each is null until first needed.
    const std::shared_ptr<ListBuildingLevel>& listLevel() const { return _listLevel; }
    const std::shared_ptr<ListShip>& listShip() const { return _listShip; }
    const std::shared_ptr<SpriteBuildingDescription>& description() const { return _description; }
    std::string typeName() const override { return "SpriteBuildingData"; }

private:
    void showList(int level);
    void showDescription(int level, Building* building = nullptr);
    Kbuildable& kind() const;

    AssetStore& _assetman;
    // Held weakly: the context's HUD holds the menu that holds the page.
    std::weak_ptr<ScreenContext> _context;
    const Kbuildable* _kbuildable;
    double _width;
    int _level;
    std::function<void()> _functionBack;
    std::function<void()> _functionClose;
    std::shared_ptr<plat::Button> _buttonBack;
    std::shared_ptr<ListBuildingLevel> _listLevel;
    std::shared_ptr<ListShip> _listShip;
    std::shared_ptr<SpriteBuildingDescription> _description;
};
