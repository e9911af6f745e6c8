#pragma once
#include <functional>
#include <utility>

#include "view/menu/SpriteMenuBackground.h"

// The treasure menu: chests and maps. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuTreasure : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    // Opens the maps tab as a picker that calls back with the chosen map.
    void selectMapsMenu(std::function<void()> callback) { callbackChooseMap = std::move(callback); }
    std::function<void()> callbackChooseMap;
    std::string typeName() const override { return "SpriteMenuTreasure"; }
};
