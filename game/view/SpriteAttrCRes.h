#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

class AttrCRes;
class Building;
class Kresource;
class SpriteFillbar;

namespace plat {
class Image;
class TextField;
}  // namespace plat

// One resource cost on a line: the icon and the amount over the row background. For a building
// under construction a bar shows what it has received of the cost and the label reads
// "received / needed"; with a watched resource a bar shows how much of the cost the player holds
// and a check or cross says whether it is all there. Both follow their model.
class SpriteAttrCRes : public plat::Sprite {
public:
    // barWidth -1: as wide as the background; any other width also sets the background's.
    SpriteAttrCRes(AttrCRes& attrc, Building* building = nullptr, double iconScale = 1.2, double iconOffset = 0,
                   double barWidth = -1, Kresource* kresourceWatched = nullptr, std::function<void()> callbackChange = {});

    double dyHeight() const;
    bool fCheck() const { return _fCheck; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    const std::shared_ptr<SpriteFillbar>& bar() const { return _bar; }
    const std::shared_ptr<plat::Image>& mark() const { return _mark; }
    // Stops watching the resource.
    void dispose() override;
    std::string typeName() const override { return "SpriteAttrCRes"; }

private:
    void updateBuilding();
    void updateWatched();

    AttrCRes& _attrc;
    Building* _building;
    Kresource* _kresourceWatched;
    std::function<void()> _callbackChange;
    std::shared_ptr<plat::Image> _background;
    std::shared_ptr<SpriteFillbar> _bar;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::Image> _mark;
    bool _fCheck = false;
    plat::ScopedListener _listenBuilding;
    plat::ScopedListener _listenWatched;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
