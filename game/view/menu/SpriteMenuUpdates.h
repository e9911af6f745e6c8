#pragma once
#include "view/menu/SpriteMenuBackground.h"

// The updates inbox: what waits to be collected. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuUpdates : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    std::string typeName() const override { return "SpriteMenuUpdates"; }
};
