#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

class AssetStore;
class Building;
class Kship;
class ListShip;
struct ScreenContext;
class Ship;
class SpriteBuildingDescription;
namespace plat {
class Button;
}

// One ship or free place of the ships menu: Back, its single slot tile and the description of
// its level, where it is built, upgraded or used. The tile reports itself as soon as it is
// drawn, so the description follows every choice without a tap. The list and the description
// are made once and reused.
class SpriteShipDataSingle : public plat::Sprite {
public:
    // Made for the context of the menu that shows it; its description switches that context's scenes.
    SpriteShipDataSingle(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kship& kship, Ship* ship,
                         double width, std::function<void()> functionOnBack, std::function<void()> functionOnClose);
    ~SpriteShipDataSingle() override;

    void update(Kship& kship, Ship* ship);

    Kship& kship() const { return *_kship; }
    Ship* ship() const { return _ship; }
    const std::shared_ptr<plat::Button>& buttonBack() const { return _buttonBack; }
    const std::shared_ptr<ListShip>& listShip() const { return _listShip; }
    // Null until the first choice.
    const std::shared_ptr<SpriteBuildingDescription>& description() const { return _description; }
    std::string typeName() const override { return "SpriteShipDataSingle"; }

private:
    void showDescription(int level, Building* building);

    AssetStore& _assetman;
    // Held weakly: the context's HUD holds the menu that holds the page.
    std::weak_ptr<ScreenContext> _context;
    Kship* _kship;
    Ship* _ship;
    double _width;
    std::function<void()> _functionOnBack;
    std::function<void()> _functionOnClose;
    std::shared_ptr<plat::Button> _buttonBack;
    std::shared_ptr<ListShip> _listShip;
    std::shared_ptr<SpriteBuildingDescription> _description;
};
