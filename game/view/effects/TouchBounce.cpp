/*
 * Listens for touches on one object and answers a tap with two tweens in a row. The listener
 * checks the tap and calls bounce(), which adds the squash to the juggler; its completion runs the
 * callback and adds the tween back to rest. A shared flag spans both tweens and blocks new taps
 * until the second one ends.
 */
#include "view/effects/TouchBounce.h"

#include "assets/AssetHost.h"
#include "assets/Ksound.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"

TouchBounce::TouchBounce(std::shared_ptr<plat::DisplayObject> dob, std::function<void()> callbackTouch)
    : _dob(dob), _callbackTouch(std::move(callbackTouch)) {
    enable();
}

// A bounce already under way still runs to its end, callback included.
void TouchBounce::disable() { _listenTouch.reset(); }

void TouchBounce::enable() {
    auto dob = _dob.lock();
    if (!dob || _listenTouch.isActive() || dob->hasEventListener(plat::events::kTouch)) return;
    _listenTouch = plat::ScopedListener(*dob, plat::events::kTouch, [this](plat::Event& event) {
        auto target = _dob.lock();
        if (!target || *_fBouncing) return;
        const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*target, plat::TouchPhase::Ended);
        // The finger must also lift over the object; a touch that slid off it does nothing.
        if (!touch || !target->hitTest(touch->locationIn(*target))) return;
        bounce();
    });
}

void TouchBounce::bounce() {
    auto dob = _dob.lock();
    plat::Juggler* juggler = AssetHost::juggler();
    // Checked before the flag is raised: without a juggler no tween would clear it, and later taps
    // would be ignored.
    if (!dob || !juggler) return;
    *_fBouncing = true;
    Ksound::Backpack.play();
    // The resting scale and position are read before anything moves, so the second tween can
    // return to them exactly. At y 50 and height 100 the object sinks to 70 and comes back to 50.
    const double scaleY = dob->scaleY(), dy = 0.2 * dob->height(), y = dob->y();
    auto squash = std::make_shared<plat::Tween>(dob, 0.6);
    squash->animate(plat::TweenProperty::ScaleY, 0.8).animate(plat::TweenProperty::Y, y + dy);
    std::weak_ptr<plat::DisplayObject> weak = dob;
    // Captures copies and a weak pointer instead of this, so it still works after the TouchBounce
    // is gone. The callback runs even if the object has vanished; the way back does not.
    squash->onComplete([weak, juggler, scaleY, y, fBouncing = _fBouncing, callback = _callbackTouch] {
        if (callback) callback();
        auto shown = weak.lock();
        if (!shown) return;
        auto back = std::make_shared<plat::Tween>(shown, 0.3, plat::transitions::easeOutBounce);
        back->animate(plat::TweenProperty::ScaleY, scaleY).animate(plat::TweenProperty::Y, y);
        back->onComplete([fBouncing] { *fBouncing = false; });
        juggler->add(back);
    });
    juggler->add(squash);
}
