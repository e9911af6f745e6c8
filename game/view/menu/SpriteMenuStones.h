#pragma once
#include <utility>
#include <vector>

#include "view/menu/SpriteMenuBackground.h"

class Kstone;

// The stones menu: the player's stones, and the gem shop. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuStones : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    // Shows those stones; none shows the gem shop list.
    void linkToStones(std::vector<const Kstone*> rgkstone) { linkedStones = std::move(rgkstone); }
    std::vector<const Kstone*> linkedStones;
    std::string typeName() const override { return "SpriteMenuStones"; }
};
