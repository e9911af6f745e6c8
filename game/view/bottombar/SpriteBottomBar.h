#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace plat {
class Button;
}

// The bar at the bottom of the HUD with one button per menu option, in bar order. Its pictures
// and badges come with the bar's own work; until then each option is a standard button with its
// name, and the bar reports itself built on the next frame.
class SpriteBottomBar : public plat::Sprite {
public:
    // The base game's options in bar order.
    static const std::vector<std::string>& rgoption();

    static std::shared_ptr<SpriteBottomBar> create(std::function<void(const std::string&)> functionButtonClick,
                                                   std::function<void()> callback);
    explicit SpriteBottomBar(std::function<void(const std::string&)> functionButtonClick);
    // The bar's height, 412/S.
    double dyHeight() const;
    const std::vector<std::shared_ptr<plat::Button>>& rgbutton() const { return _rgbutton; }
    std::string typeName() const override { return "SpriteBottomBar"; }

private:
    std::vector<std::shared_ptr<plat::Button>> _rgbutton;
};
