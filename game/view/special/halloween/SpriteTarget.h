#pragma once
#include <memory>

#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class Juggler;
class Texture;
}  // namespace plat

// The Vampire's heart: two discs of the "circle" picture, the grey ring under the inner disc, each
// drawn at the diameter it scores at. Its position is its centre; from its home it wanders without
// end, one leg in ClickModifierStake::secondsLeg to a point of the wander circle at a random
// angle. It takes no touches.
class SpriteTarget : public plat::Sprite {
public:
    // r: the heart's size factor; home in the touch area's units. Hidden until shown.
    static std::shared_ptr<SpriteTarget> create(double r, plat::Point home, std::shared_ptr<plat::Texture> textureCircle,
                                                plat::Juggler& juggler);

    SpriteTarget(double r, plat::Point home, plat::Juggler& juggler);

    double r() const { return _r; }
    // The inner disc's and the ring's diameters, in the touch area's units.
    double getWidthInside() const;
    double getWidthOutside() const;
    std::string typeName() const override { return "SpriteTarget"; }

private:
    void build(std::shared_ptr<plat::Texture> textureCircle);
    void addDisc(const std::shared_ptr<plat::Texture>& textureCircle, const char* name, double diameter, plat::Color tint);
    void wander();

    double _r;
    plat::Point _home;
    plat::Juggler& _juggler;
};
