#pragma once
#include "view/menu/SpriteMenuBackground.h"

// The workers menu: hiring and placing workers. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuWorkers : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    std::string typeName() const override { return "SpriteMenuWorkers"; }
};
