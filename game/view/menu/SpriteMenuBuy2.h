#pragma once
#include "view/menu/SpriteMenuBackground.h"

// The shop: gem bags and items. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuBuy2 : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    std::string typeName() const override { return "SpriteMenuBuy2"; }
};
