#pragma once
#include "view/menu/SpriteMenuBackground.h"

// The mines menu: the mines found and their workers. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuMine : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    std::string typeName() const override { return "SpriteMenuMine"; }
};
