/*
 * Shows a short-lived target with a ring that runs out with its time, and ends it in one of two
 * ways. build() starts the growth and a clock tween; the clock redraws the ring through onFrame
 * and calls endLife when the time is up. A touch that ends on the target instead reports a point
 * in the touch area's coordinates and calls burst. Both endings clear _fLive and drop the listener
 * at once, though the sprite leaves the display a little later.
 */
#include "view/special/halloween/SpriteCrit.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <SDL.h>

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "view/effects/ImageExplode.h"

namespace {

// Layout units at asset scale 1.
constexpr double sizeTarget = 180;
constexpr double radiusRing = 50;
// Where the damage popup of a critical floats, from the point hit.
constexpr double dxPopup = -120;
// Positive y points down, so the popup starts below and to the left of the point hit.
constexpr double dyPopup = 500;
constexpr plat::Color colorRing = 0xFFF700;
constexpr double alphaRing = 0.6;

double easeInOutBack(double t) {
    // Joins two half-size curves at 0.5: t = 0.25 gives half of easeInBack(0.5), t = 0.75 gives
    // 0.5 plus half of easeOutBack(0.5). It dips below 0 near the start and passes 1 near the end.
    return t < 0.5 ? plat::transitions::easeInBack(2 * t) / 2 : 0.5 + plat::transitions::easeOutBack(2 * t - 1) / 2;
}

double unit(double length) { return length / AssetScale::scale(); }

}  // namespace

std::shared_ptr<SpriteCrit> SpriteCrit::create(const std::shared_ptr<plat::DisplayObjectContainer>& touchArea,
                                               double secondsLife, CallbackHit callbackHit,
                                               std::shared_ptr<plat::Texture> textureTarget, plat::Juggler& juggler) {
    auto crit = std::make_shared<SpriteCrit>(touchArea, secondsLife, std::move(callbackHit), juggler);
    // build() needs shared_from_this(), so it runs after make_shared and not in the constructor.
    crit->build(std::move(textureTarget));
    return crit;
}

SpriteCrit::SpriteCrit(std::weak_ptr<plat::DisplayObjectContainer> touchArea, double secondsLife,
                       CallbackHit callbackHit, plat::Juggler& juggler)
    : _touchArea(std::move(touchArea)), _secondsLife(secondsLife), _callbackHit(std::move(callbackHit)), _juggler(juggler) {
    setName("crit");
}

SpriteCrit::~SpriteCrit() {
    // The juggler shares ownership of the clock, so dropping the member alone would leave it
    // running.
    if (_clock) _clock->cancel();
}

void SpriteCrit::build(std::shared_ptr<plat::Texture> textureTarget) {
    _target = std::make_shared<plat::Image>(std::move(textureTarget));
    _target->setName("target");
    const double size = unit(sizeTarget);
    // width() already contains the present scale, hence the factor: a picture 90 wide at scale 0.5
    // needs 180 / 90 * 0.5 = 1. A picture without width keeps its scale, which avoids a division
    // by zero.
    if (_target->width() > 0) _target->setScale(size / _target->width() * _target->scaleX());
    // Centres the target on the sprite's origin, so that it grows and shrinks about its middle.
    _target->setPosition(-size / 2, -size / 2);
    addChild(_target);
    drawRing(0);

    setScale(0);
    auto self = std::static_pointer_cast<SpriteCrit>(shared_from_this());
    _juggler.tween(self, secondsGrow, {{plat::TweenProperty::Scale, 1}}, {.transition = easeInOutBack});

    std::weak_ptr<SpriteCrit> weak = self;
    _clock = std::make_shared<plat::Tween>(_secondsLife);
    // Animates a plain number from 0 to the lifetime, so the setter receives the seconds elapsed.
    _clock->animate([] { return 0.0; },
                    [weak](double seconds) {
                        if (auto crit = weak.lock()) crit->onFrame(seconds);
                    },
                    _secondsLife);
    _clock->onComplete([weak] {
        if (auto crit = weak.lock()) crit->endLife();
    });
    _juggler.add(_clock);
    _listenTouch = plat::ScopedListener(*this, plat::events::kTouch, [this](plat::Event& event) { onTouch(event); });
}

void SpriteCrit::onFrame(double secondsElapsed) {
    // Half-way through the life the step is half of cRingStep; at the end it equals cRingStep and
    // no rim point is left.
    const int step = static_cast<int>(std::lround(cRingStep * secondsElapsed / _secondsLife));
    // Each drawing makes a new surface and texture, so it is redone only when the step changes.
    if (step != _ringStep && _ring) drawRing(step);
}

// A fan from the centre through the circle's points from the step on to the last, and back.
void SpriteCrit::drawRing(int step) {
    _ringStep = step;
    if (_ring) _ring->removeFromParent(true);
    _ring.reset();
    const double radius = unit(radiusRing);
    // Leaves a margin around the circle: a radius of 50 gives a side of 102 and a centre at 51.
    const int side = static_cast<int>(std::ceil(2 * radius)) + 2;
    const double centre = side / 2.0;
    std::vector<plat::Point> fan{{centre, centre}};
    for (int i = step; i < cRingStep; ++i) {
        // Step 0 is at the top and the angle runs clockwise, as y points down, so the ring is
        // eaten away clockwise from the top.
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / cRingStep;
        fan.push_back({centre + radius * std::cos(angle), centre + radius * std::sin(angle)});
    }
    auto source = plat::TextureSource::blank(side, side);
    // The centre and a single rim point enclose no area, so the surface then stays blank.
    if (fan.size() > 2) plat::fillPolygon(source->surface(), fan, colorRing, colorRing);
    source->pixelsChanged();
    _ring = std::make_shared<plat::Image>(plat::Texture::fromSource(source));
    _ring->setName("ring");
    _ring->setPosition(-centre, -centre);
    _ring->setAlpha(alphaRing);
    // Lies over the target, so touches have to pass through it.
    _ring->setTouchable(false);
    addChild(_ring);
}

// The target was not hit in time: it shrinks away and _callbackHit is not called. Touches are
// refused before the shrinking starts, so a late one cannot count.
void SpriteCrit::endLife() {
    _fLive = false;
    _listenTouch.reset();
    setTouchable(false);
    if (_ring) _ring->removeFromParent(true);
    _ring.reset();
    _clock.reset();
    std::weak_ptr<SpriteCrit> weak = std::static_pointer_cast<SpriteCrit>(shared_from_this());
    _juggler.tween(shared_from_this(), secondsGrow, {{plat::TweenProperty::Scale, 0}},
                   {.transition = easeInOutBack, .onComplete = [weak] {
                        if (auto crit = weak.lock()) crit->removeFromParent(true);
                    }});
}

void SpriteCrit::onTouch(plat::Event& event) {
    const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*this, plat::TouchPhase::Ended);
    const auto touchArea = _touchArea.lock();
    if (!touch || !_fLive || !touchArea) return;
    const plat::Point point = touch->locationIn(*touchArea);
    // At asset scale 1 a hit at (300, 200) reports (180, 700).
    _callbackHit(TapPoint{point.x + unit(dxPopup), point.y + unit(dyPopup)});
    burst();
}

void SpriteCrit::burst() {
    _fLive = false;
    _listenTouch.reset();
    setTouchable(false);
    // Without this the clock would later call endLife on a target that has already burst.
    if (_clock) _clock->cancel();
    _clock.reset();
    // Stops a growth still under way, so the scale read for the explosion below is the one on
    // screen.
    _juggler.removeTweens(this);
    auto parent = this->parent();
    if (parent && _target) {
        auto explode = ImageExplode::create(*_target, 2, 2, secondsBurst);
        // Finds the picture's corner in the parent's units: a crit at x 400 and scale 0.5 with its
        // target at -90 gives 355.
        explode->setPosition(x() + _target->x() * scaleX(), y() + _target->y() * scaleY());
        explode->setScale(scaleX());
        // Added to the parent and not to this sprite, which is hidden just below and would hide
        // the pieces too.
        parent->addChild(explode);
    }
    // Taken away after this touch has passed on: the touch area knows it by its target, which
    // must still be inside it.
    setVisible(false);
    std::weak_ptr<SpriteCrit> weak = std::static_pointer_cast<SpriteCrit>(shared_from_this());
    _juggler.delayCall(0, [weak] {
        if (auto crit = weak.lock()) crit->removeFromParent(true);
    });
}
