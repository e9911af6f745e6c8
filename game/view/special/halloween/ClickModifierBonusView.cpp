/*
 * Builds and takes down what a boss's bonus view stands on: its layer, listeners, steering, frame
 * work and repeated hit. A set-up first clears the one before, then waits for the pictures and
 * calls begin; the modifier's start and end events are passed on to the derived view. The token in
 * _setupNow stands for the current set-up and is what a late picture callback is checked against.
 */
#include "view/special/halloween/ClickModifierBonusView.h"

#include <utility>

#include "helpers/PlatHelper.h"
#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/Touch.h"
#include "special/halloween/ClickModifierTimedBonus.h"
#include "view/special/halloween/ModifierPictures.h"

// Calls the work once a frame until stopped.
class ClickModifierBonusView::Frames : public plat::Animatable {
public:
    explicit Frames(std::function<void(double)> work) : _work(std::move(work)) {}
    void advanceTime(double seconds) override {
        // The flag keeps stopped work from running even if the juggler still calls this object.
        if (!_fStopped) _work(seconds);
    }
    bool isFinished() const override { return _fStopped; }
    void stop() { _fStopped = true; }

private:
    std::function<void(double)> _work;
    bool _fStopped = false;
};

ClickModifierBonusView::ClickModifierBonusView(ClickModifierTimedBonus& clickmod, const ClickModifierScene& scene,
                                               ModifierPictures& pictures, std::string nameLayer, bool fOverTouchArea)
    : _clickmod(clickmod), _scene(scene), _pictures(pictures), _nameLayer(std::move(nameLayer)), _fOverTouchArea(fOverTouchArea) {}

// The member's pieces are gone with it; the base's timers and listeners go here.
ClickModifierBonusView::~ClickModifierBonusView() {
    // destroy() is not called here because it calls drop(), which is pure virtual once the derived
    // part has been destroyed. A derived view that needs its drop() must have it run before this
    // point.
    _setupNow.reset();
    _rglisten.clear();
    stopSteering();
    stopHitRepeat();
    stopFrames();
    if (_layer) _layer->removeFromParent(true);
}

void ClickModifierBonusView::setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    // Must come before the fields are filled, since it resets them all.
    destroy();
    _screen = std::static_pointer_cast<plat::DisplayObjectContainer>(screen.shared_from_this());
    _touchArea = touchArea;
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName(_nameLayer);
    _layer->setTouchable(false);
    // A negative index means on top; an area at index 3 puts the layer at 4.
    const int iArea = _fOverTouchArea && touchArea ? screen.getChildIndex(touchArea.get()) : -1;
    if (iArea >= 0) screen.addChildAt(_layer, iArea + 1);
    else screen.addChild(_layer);
    // The game is laid out in stage units, whatever the scale of the screen it stands on.
    if (_layer->stage() && screen.scaleX() > 0 && screen.scaleY() > 0) {
        // Undoes the screen's offset and scale: on a screen at scale 0.5 the layer gets scale 2,
        // so 100 units in it measure 100 on the stage. The test above keeps a zero scale out of
        // the division.
        const plat::Point origin = screen.globalToLocal({0, 0});
        _layer->setPosition(origin.x, origin.y);
        _layer->setScaleX(1 / screen.scaleX());
        _layer->setScaleY(1 / screen.scaleY());
    }
    _rglisten.emplace_back(_clickmod.events(), ClickModifierTimedBonus::eventBonusStart, [this](plat::Event&) { onBonusStart(); });
    _rglisten.emplace_back(_clickmod.events(), ClickModifierTimedBonus::eventBonusEnd, [this](plat::Event&) { onBonusEnd(); });
    // The callback holds the token weakly. Since it also dies with the view, the lock fails before
    // a view that is gone could be touched.
    _setupNow = std::make_shared<int>(0);
    _pictures.whenIn([this, setup = std::weak_ptr<int>(_setupNow)] {
        if (setup.lock()) begin();
    });
}

void ClickModifierBonusView::destroy() {
    _setupNow.reset();
    _rglisten.clear();
    stopSteering();
    stopHitRepeat();
    stopFrames();
    // Runs while the layer, screen and touch area are still held, so the derived view can reach
    // them to take its pieces off.
    drop();
    if (_layer) _layer->removeFromParent(true);
    _layer.reset();
    _touchArea.reset();
    _screen.reset();
}

void ClickModifierBonusView::steer(std::function<void(double dx)> byDrag, std::function<void(double x)> toPointer) {
    stopSteering();
    plat::Stage* stage = _layer ? _layer->stage() : nullptr;
    if (!stage) return;
    if (PlatHelper::fMobile()) {
        _rgsteer.emplace_back(*stage, plat::events::kTouch, [byDrag = std::move(byDrag)](plat::Event& e) {
            const plat::Touch& touch = static_cast<plat::TouchEvent&>(e).touch();
            // Both positions must be above 0: from 100 to 120 steers by 20, from 0 to 120 not at
            // all.
            if (touch.global.x > 0 && touch.previousGlobal.x > 0) byDrag(touch.global.x - touch.previousGlobal.x);
        });
        return;
    }
    _rgsteer.emplace_back(*stage, plat::events::kTouch,
                          [toPointer](plat::Event& e) { toPointer(static_cast<plat::TouchEvent&>(e).touch().global.x); });
    _rgsteer.emplace_back(*stage, plat::events::kHover, [toPointer](plat::Event& e) {
        if (const auto* at = e.dataAs<plat::Point>()) toPointer(at->x);
    });
}

void ClickModifierBonusView::stopSteering() { _rgsteer.clear(); }

void ClickModifierBonusView::startFrames(std::function<void(double seconds)> work) {
    // One piece of frame work at a time: new work replaces the old.
    stopFrames();
    _frames = std::make_shared<Frames>(std::move(work));
    _scene.juggler.add(_frames);
}

void ClickModifierBonusView::stopFrames() {
    if (!_frames) return;
    _frames->stop();
    _scene.juggler.remove(_frames.get());
    _frames.reset();
}

void ClickModifierBonusView::startHitRepeat() {
    // A second start keeps the timer that is running, so the hits are not doubled.
    if (!_repeatHit)
        _repeatHit = _scene.juggler.repeatCall(ClickModifierTimedBonus::secondsHitRepeat, [this] { _clickmod.playHitBonus(); });
}

void ClickModifierBonusView::stopHitRepeat() {
    if (!_repeatHit) return;
    _scene.juggler.remove(_repeatHit.get());
    _repeatHit.reset();
}
