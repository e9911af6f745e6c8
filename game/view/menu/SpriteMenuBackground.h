#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class Texture;
}

// The base of the bottom menus: a panel standing on the bottom bar. The menus' lists come with the
// menus themselves; until then an option's menu is its empty panel, named after the option.
class SpriteMenuBackground : public plat::Sprite {
public:
    // texture: the menu panel picture ("Bg_Menu"); none leaves the panel out.
    SpriteMenuBackground(const std::string& stoption, const std::shared_ptr<plat::Texture>& texture, double dyHeight);
    const std::string& stoption() const { return _stoption; }
    std::string typeName() const override { return "SpriteMenuBackground"; }

private:
    std::string _stoption;
};
