#pragma once
#include <functional>
#include <memory>
#include <typeindex>

class AssetStore;
class SpriteMenuBackground;

// A kind of bottom menu: which class it is, and how the HUD makes its one instance.
struct MenuClass {
    std::type_index type;
    std::function<std::shared_ptr<SpriteMenuBackground>(AssetStore&)> make;

    template <class Menu>
    static MenuClass of() {
        return {typeid(Menu), [](AssetStore& assetman) { return std::make_shared<Menu>(assetman); }};
    }
    bool operator==(const MenuClass& other) const { return type == other.type; }
};
