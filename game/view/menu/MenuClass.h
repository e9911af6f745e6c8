#pragma once
#include <functional>
#include <memory>
#include <typeindex>

class AssetStore;
class SpriteMenuBackground;
struct ScreenContext;

// A kind of bottom menu: which class it is, and how a HUD makes its one instance for its context.
struct MenuClass {
    std::type_index type;
    std::function<std::shared_ptr<SpriteMenuBackground>(AssetStore&, const std::shared_ptr<ScreenContext>&)> make;

    template <class Menu>
    static MenuClass of() {
        return {typeid(Menu), [](AssetStore& assetman, const std::shared_ptr<ScreenContext>& context) {
                    return std::make_shared<Menu>(assetman, context);
                }};
    }
    bool operator==(const MenuClass& other) const { return type == other.type; }
};
