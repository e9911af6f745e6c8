#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/menu/SpriteMenuBackground.h"

class City;
class ListCity;

// The cities menu: every city found, nearest first, with its distance, its prices and its deal; a
// row opens the city's scene. While callbackCity is set the menu picks a city instead: its rows
// carry a check button that hands the city on, once. Closing the shown menu in any other way
// drops the callback uncalled.
class SpriteMenuCities : public SpriteMenuBackground {
public:
    // Set while the menu picks a city.
    static inline std::function<void(City&)> callbackCity;

    SpriteMenuCities(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);
    void reinit() override;
    void close() override;
    const std::shared_ptr<ListCity>& listCity() const { return _listCity; }
    std::string typeName() const override { return "SpriteMenuCities"; }

private:
    std::shared_ptr<ListCity> _listCity;
    bool _fTabbarBuilt = false;
};
