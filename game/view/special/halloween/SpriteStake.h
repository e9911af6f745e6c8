#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "special/halloween/ClickModifierStakeFlight.h"

class SpriteTarget;

namespace plat {
class DelayedCall;
class Image;
class Juggler;
class Texture;
}  // namespace plat

// One of the Vampire's stakes in the fight's touch area: the stake picture with its glow, whose
// point is the sprite's position. It stands pointing at the heart's home until a touch drags it
// back (ClickModifierStakeFlight) or ClickModifierStake::secondsStand pass; released, it flies
// once a frame until it crosses the heart's line, which it reports with the distance from the
// heart's centre in layout units, and rests there ClickModifierStake::secondsStopped; one that
// leaves the stage by more than 200 misses. The touch that lets it go goes on to the touch area
// as a tap on the monster. It flies at the heart its view holds now, and goes when there is none.
class SpriteStake : public plat::Sprite {
public:
    using CallbackCrossed = std::function<void(double distance)>;

    // The picture's scale, and how far off the stage a stake flies before it is taken away.
    static constexpr double scalePicture = 0.7;
    static constexpr double marginStage = 200;

    // Stands at angle (radians) around the heart's home, at speed factor speed; the caller adds it
    // to the touch area the heart stands in.
    static std::shared_ptr<SpriteStake> create(double angle, std::shared_ptr<const std::weak_ptr<SpriteTarget>> heart,
                                               plat::Point home, double speed, std::shared_ptr<plat::Texture> textureStake,
                                               CallbackCrossed callbackCrossed, plat::Juggler& juggler);

    SpriteStake(double angle, std::shared_ptr<const std::weak_ptr<SpriteTarget>> heart, plat::Point home, double speed,
                CallbackCrossed callbackCrossed, plat::Juggler& juggler);
    ~SpriteStake() override;

    const ClickModifierStakeFlight& flight() const { return _flight; }
    bool fDragged() const { return _fDragged; }
    std::string typeName() const override { return "SpriteStake"; }

private:
    class FrameClock;

    void build(std::shared_ptr<plat::Texture> textureStake);
    void onTouch(plat::Event& event);
    void release(plat::Point touch);
    void onFrame(double seconds);
    void show();
    bool fOffStage() const;
    void removeLater(double seconds);

    std::shared_ptr<const std::weak_ptr<SpriteTarget>> _heart;
    double _speed;
    CallbackCrossed _callbackCrossed;
    plat::Juggler& _juggler;
    ClickModifierStakeFlight _flight;
    std::shared_ptr<plat::Sprite> _picture;
    plat::Point _pull;
    bool _fDragged = false;
    plat::Point _startDrag;
    std::shared_ptr<plat::DelayedCall> _callRemove;
    std::shared_ptr<FrameClock> _clock;
    plat::ScopedListener _listenTouch;
};
