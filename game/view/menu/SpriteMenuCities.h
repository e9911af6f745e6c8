#pragma once
#include <functional>

#include "view/menu/SpriteMenuBackground.h"

class City;

// The cities menu: the cities founded and found. Its contents come with the menu's own
// work; until then it is the empty panel.
class SpriteMenuCities : public SpriteMenuBackground {
public:
    using SpriteMenuBackground::SpriteMenuBackground;
    // Set while the menu picks a city: its rows then show a check button that hands the city on.
    static inline std::function<void(City&)> callbackCity;
    std::string typeName() const override { return "SpriteMenuCities"; }
};
