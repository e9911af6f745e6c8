/*
 * Shows a round target made of two tinted copies of one circle picture and keeps it moving around
 * its home. create() builds the discs and starts wander(), whose tween calls wander() again at its
 * end, so the legs form an endless chain on the juggler. The sprite's position is the centre of
 * both discs, which is the point others can measure distances from.
 */
#include "view/special/halloween/SpriteTarget.h"

#include <cmath>
#include <numbers>

#include "assets/AssetScale.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "special/halloween/ClickModifierStake.h"

namespace {

constexpr plat::Color tintRing = 0x999999;

double unit(double length) { return length / AssetScale::scale(); }

}  // namespace

std::shared_ptr<SpriteTarget> SpriteTarget::create(double r, plat::Point home, std::shared_ptr<plat::Texture> textureCircle,
                                                   plat::Juggler& juggler) {
    auto target = std::make_shared<SpriteTarget>(r, home, juggler);
    target->build(std::move(textureCircle));
    return target;
}

// Starts hidden and stays so until setVisible(true) is called, though it already wanders
// meanwhile.
SpriteTarget::SpriteTarget(double r, plat::Point home, plat::Juggler& juggler)
    : _r(r), _home(home), _juggler(juggler) {
    setName("heart");
    setTouchable(false);
    setVisible(false);
    setPosition(home.x, home.y);
}

// Both widths take the same factor _r, so the ring keeps its proportion to the disc at any size.
double SpriteTarget::getWidthInside() const { return unit(ClickModifierStake::diameterInside * _r); }
double SpriteTarget::getWidthOutside() const { return unit(ClickModifierStake::diameterOutside * _r); }

// The ring goes in before the disc, which lies over its middle. wander() needs shared_from_this(),
// so this can't run in the constructor.
void SpriteTarget::build(std::shared_ptr<plat::Texture> textureCircle) {
    addDisc(textureCircle, "ring", getWidthOutside(), tintRing);
    addDisc(textureCircle, "disc", getWidthInside(), plat::colors::kWhite);
    wander();
}

void SpriteTarget::addDisc(const std::shared_ptr<plat::Texture>& textureCircle, const char* name, double diameter,
                           plat::Color tint) {
    auto disc = std::make_shared<plat::Image>(textureCircle);
    disc->setName(name);
    disc->setColor(tint);
    if (disc->width() > 0) disc->setScale(diameter / disc->width() * disc->scaleX());
    // Centres the disc on the sprite's origin: a diameter of 80 places its top left at -40, -40.
    disc->setPosition(-diameter / 2, -diameter / 2);
    disc->setTouchable(false);
    addChild(disc);
}

// Each leg ends at a random point on a circle around home, not around the present place, so the
// target can't drift away. The first leg is one radius long; later ones run from 0 to two radii in
// the same time, so the pace varies.
void SpriteTarget::wander() {
    const double angle = plat::CosmeticRandom::unit() * 2 * std::numbers::pi;
    const double radius = unit(ClickModifierStake::radiusWander);
    std::weak_ptr<SpriteTarget> weak = std::static_pointer_cast<SpriteTarget>(shared_from_this());
    _juggler.tween(shared_from_this(), ClickModifierStake::secondsLeg,
                   {{plat::TweenProperty::X, _home.x + radius * std::cos(angle)},
                    {plat::TweenProperty::Y, _home.y + radius * std::sin(angle)}},
                   {.onComplete = [weak] {
                        // The chain ends here once the target no longer exists.
                        if (auto target = weak.lock()) target->wander();
                    }});
}
