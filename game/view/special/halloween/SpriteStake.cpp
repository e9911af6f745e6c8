/*
 * Runs a stake from standing, through a drag, to flight and removal. While it stands, a juggler
 * call will remove it; a touch cancels that call, and letting go starts a FrameClock that advances
 * the flight. The flight ends by crossing the heart's line, losing the heart or leaving the stage.
 * Touches, home and heart are all measured in the parent's coordinates, so the stake and the heart
 * must share a parent.
 */
#include "view/special/halloween/SpriteStake.h"

#include <cmath>

#include "assets/AssetScale.h"
#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/input/Touch.h"
#include "special/halloween/ClickModifierStake.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/SpriteTarget.h"

namespace {

double unit(double length) { return length / AssetScale::scale(); }

StakePoint stakePoint(plat::Point point) { return {point.x, point.y}; }

// The start lies on a circle around home: angle 0 gives home.x + radius at the same y, and a
// quarter turn gives home.y + radius.
plat::Point standAt(double angle, plat::Point home) {
    const double radius = unit(ClickModifierStake::radiusStand);
    return {home.x + radius * std::cos(angle), home.y + radius * std::sin(angle)};
}

}  // namespace

// Flies the stake on once a frame while the sprite lives and follows it.
class SpriteStake::FrameClock : public plat::Animatable {
public:
    explicit FrameClock(std::weak_ptr<SpriteStake> stake) : _stake(std::move(stake)) {}
    void advanceTime(double seconds) override {
        if (auto stake = _stake.lock()) stake->onFrame(seconds);
    }
    bool isFinished() const override { return _fStopped || _stake.expired(); }
    void stop() { _fStopped = true; }

private:
    std::weak_ptr<SpriteStake> _stake;
    bool _fStopped = false;
};

std::shared_ptr<SpriteStake> SpriteStake::create(double angle, std::shared_ptr<const std::weak_ptr<SpriteTarget>> heart,
                                                 plat::Point home, double speed, std::shared_ptr<plat::Texture> textureStake,
                                                 CallbackCrossed callbackCrossed, plat::Juggler& juggler) {
    auto stake = std::make_shared<SpriteStake>(angle, std::move(heart), home, speed, std::move(callbackCrossed), juggler);
    stake->build(std::move(textureStake));
    return stake;
}

SpriteStake::SpriteStake(double angle, std::shared_ptr<const std::weak_ptr<SpriteTarget>> heart, plat::Point home,
                         double speed,
                         CallbackCrossed callbackCrossed, plat::Juggler& juggler)
    : _heart(std::move(heart)),
      _speed(speed),
      _callbackCrossed(std::move(callbackCrossed)),
      _juggler(juggler),
      _flight(stakePoint(standAt(angle, home)), stakePoint(home)) {
    setName("stake");
}

// The clock is only marked finished here, not taken off the juggler; its weak pointer keeps it
// from reaching the sprite.
SpriteStake::~SpriteStake() {
    if (_clock) _clock->stop();
    if (_callRemove) _callRemove->cancel();
}

void SpriteStake::build(std::shared_ptr<plat::Texture> textureStake) {
    _picture = std::make_shared<plat::Sprite>();
    _picture->setName("picture");
    auto image = std::make_shared<plat::Image>(std::move(textureStake));
    image->setScale(scalePicture * image->scaleX());
    // Pivoted at its bottom centre, the stake's point.
    image->setPosition(-image->width() / 2, -image->height());
    _picture->addChild(image);
    addChild(_picture);
    show();
    removeLater(ClickModifierStake::secondsStand);
    _listenTouch = plat::ScopedListener(*this, plat::events::kTouch, [this](plat::Event& event) { onTouch(event); });
}

void SpriteStake::onTouch(plat::Event& event) {
    const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*this);
    const auto* area = parent();
    // Once it flies, the stake can't be caught again.
    if (!touch || !area || _flight.fFlying()) return;
    // Measured in the parent, because the sprite's own coordinates would move along with it.
    const plat::Point at = touch->locationIn(*area);
    switch (touch->phase) {
    case plat::TouchPhase::Began:
        // A stake in hand must not vanish when its standing time runs out.
        if (_callRemove) _callRemove->cancel();
        _callRemove.reset();
        _fDragged = true;
        _startDrag = at;
        break;
    case plat::TouchPhase::Moved:
        if (!_fDragged) return;
        {
            // The pull shifts only the picture; the sprite's position stays the flight's point.
            // unit(1) passes the size of one layout unit in display units.
            const StakePoint pull = _flight.drag(stakePoint(_startDrag), stakePoint(at), unit(1));
            _pull = {pull.x, pull.y};
        }
        show();
        break;
    case plat::TouchPhase::Ended:
        // A tap that never moved also releases the stake, with the start and end of the drag at
        // the same point.
        if (_fDragged) release(at);
        break;
    }
}

// Listener and touchability go first, so a stake is released only once. The pull is cleared before
// show(), which brings the picture back onto the sprite's position.
void SpriteStake::release(plat::Point touch) {
    _fDragged = false;
    _listenTouch.reset();
    setTouchable(false);
    _flight.release(stakePoint(_startDrag), stakePoint(touch));
    _pull = {};
    show();
    // The clock is made only now, as a standing stake has nothing to do per frame.
    _clock = std::make_shared<FrameClock>(std::static_pointer_cast<SpriteStake>(shared_from_this()));
    _juggler.add(_clock);
}

void SpriteStake::onFrame(double seconds) {
    // The weak pointer is itself shared, so the owner can put a new heart in it and the stake
    // follows that one from the next frame.
    const auto target = _heart->lock();
    // With no heart on screen the stake goes without calling _callbackCrossed.
    if (!target || !target->parent()) {
        _clock->stop();
        removeFromParent(true);
        return;
    }
    const std::optional<StakePoint> crossing = _flight.advance(seconds, StakePoint{target->x(), target->y()}, _speed);
    show();
    if (crossing) {
        // Stopped before the callback, so a crossing is reported once. The clock's locked pointer
        // keeps the stake alive even if the callback takes it off the screen.
        _clock->stop();
        // Multiplying by the asset scale undoes unit(): offsets of 3 and 4 are 5 display units,
        // reported as 10 at scale 2.
        _callbackCrossed(std::hypot(crossing->x - target->x(), crossing->y - target->y()) * AssetScale::scale());
        removeLater(ClickModifierStake::secondsStopped);
        return;
    }
    // Reached only without a crossing, so a stake that crosses the line in the same frame still
    // counts.
    if (fOffStage()) {
        _clock->stop();
        removeFromParent(true);
    }
}

void SpriteStake::show() {
    setPosition(_flight.point().x, _flight.point().y);
    _picture->setRotation(_flight.rotation());
    _picture->setPosition(_pull.x, _pull.y);
}

bool SpriteStake::fOffStage() const {
    // The stage's bounds are global, while the position is the parent's, so it is converted first.
    // At asset scale 2 the margin of 200 is 100 display units.
    const plat::Point point = parent() ? parent()->localToGlobal({x(), y()}) : plat::Point{x(), y()};
    const double margin = unit(marginStage);
    return point.x < -margin || point.y < -margin || point.x > StageHelper::stageWidth() + margin ||
           point.y > StageHelper::stageHeight() + margin;
}

// Overwrites _callRemove without cancelling it, so an earlier call must be done with: onTouch()
// cancels the standing one before any flight starts.
void SpriteStake::removeLater(double seconds) {
    std::weak_ptr<SpriteStake> weak = std::static_pointer_cast<SpriteStake>(shared_from_this());
    _callRemove = _juggler.delayCall(seconds, [weak] {
        if (auto stake = weak.lock()) stake->removeFromParent(true);
    });
}
