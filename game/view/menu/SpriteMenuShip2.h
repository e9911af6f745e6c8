#pragma once
#include "view/menu/SpriteMenuBackground.h"

// The ships menu: building, sailing and loading ships. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuShip2 : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    std::string typeName() const override { return "SpriteMenuShip2"; }
};
