#pragma once
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/menu/SpriteMenuBackground.h"

class ListShip2;

// The ships menu: the grid of every ship kind's slots, whose picked slot opens the ship's panel in
// its place. Each opening shows the grid afresh.
class SpriteMenuShip2 : public SpriteMenuBackground {
public:
    SpriteMenuShip2(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    const std::shared_ptr<ListShip2>& listShips() const { return _listShips; }
    std::string typeName() const override { return "SpriteMenuShip2"; }

private:
    std::shared_ptr<ListShip2> _listShips;
    plat::ScopedListener _listenAdded;
};
