#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "special/halloween/ClickModifier.h"

namespace plat {
class Image;
class Juggler;
class Texture;
class Tween;
}  // namespace plat

// A critical-hit target on the monster: the "target" picture, grown in over 0.3 s, with a yellow
// timer ring that empties clockwise from twelve o'clock in 43 steps over its life; then it shrinks
// away. A touch that ends on it hands the point to the callback, in the touch area's units and
// moved to where the damage popup floats, and bursts it; the touch goes on to the touch area as a
// tap on the monster.
class SpriteCrit : public plat::Sprite {
public:
    using CallbackHit = std::function<void(TapPoint)>;

    static constexpr int cRingStep = 43;
    static constexpr double secondsGrow = 0.3;
    static constexpr double secondsBurst = 0.5;

    // Made for the touch area it sits in; the caller places and adds it.
    static std::shared_ptr<SpriteCrit> create(const std::shared_ptr<plat::DisplayObjectContainer>& touchArea,
                                              double secondsLife, CallbackHit callbackHit,
                                              std::shared_ptr<plat::Texture> textureTarget, plat::Juggler& juggler);
    ~SpriteCrit() override;

    // The last ring step drawn (0 at first); the ring is gone once its life is over.
    int ringStep() const { return _ringStep; }
    bool fRingShown() const { return _ring != nullptr; }
    // Whether it still takes touches: not once hit, nor after its life.
    bool fLive() const { return _fLive; }
    std::string typeName() const override { return "SpriteCrit"; }

    SpriteCrit(std::weak_ptr<plat::DisplayObjectContainer> touchArea, double secondsLife, CallbackHit callbackHit,
               plat::Juggler& juggler);

private:
    void build(std::shared_ptr<plat::Texture> textureTarget);
    void onFrame(double secondsElapsed);
    void drawRing(int step);
    void endLife();
    void onTouch(plat::Event& event);
    void burst();

    std::weak_ptr<plat::DisplayObjectContainer> _touchArea;
    double _secondsLife;
    CallbackHit _callbackHit;
    plat::Juggler& _juggler;
    std::shared_ptr<plat::Image> _target;
    std::shared_ptr<plat::Image> _ring;
    std::shared_ptr<plat::Tween> _clock;
    int _ringStep = 0;
    bool _fLive = true;
    plat::ScopedListener _listenTouch;
};
