#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view/menu/MenuClass.h"

namespace plat {
class DisplayObject;
class Texture;
}  // namespace plat

// One option of a bottom bar: its name (buttons are found by it), its picture in the "menu" atlas
// or a picture of its own, the menu it opens in the base game, whether it carries a count badge,
// and content that replaces its picture.
class Koptionbottom {
public:
    static Koptionbottom Build, Ships, Mines, Treasure, Cities, Workers, Updates, Cart;
    // The base game's options in bar order.
    static const std::vector<Koptionbottom*>& rgoption();

    Koptionbottom(std::string stname, std::optional<std::string> sttexture, std::optional<MenuClass> classMenu = {},
                  std::shared_ptr<plat::Texture> texture = {}, bool fSpriteNotify = false,
                  std::shared_ptr<plat::DisplayObject> dobDefault = {});
    Koptionbottom(const Koptionbottom&) = delete;
    Koptionbottom& operator=(const Koptionbottom&) = delete;

    std::string stname;
    std::optional<std::string> sttexture;
    std::optional<MenuClass> classMenu;
    std::shared_ptr<plat::Texture> texture;
    bool fSpriteNotify;
    std::shared_ptr<plat::DisplayObject> dobDefault;
};
