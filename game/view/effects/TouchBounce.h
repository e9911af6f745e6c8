#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace plat {
class DisplayObject;
}

// Makes a tapped object squash and bounce back: a tap that ends on it plays the backpack sound,
// squashes it to 80 % height while it sinks by a fifth of its height over 0.6 s, calls back, and
// bounces it back over 0.3 s. Taps during a bounce are ignored.
class TouchBounce {
public:
    TouchBounce(std::shared_ptr<plat::DisplayObject> dob, std::function<void()> callbackTouch);
    TouchBounce(const TouchBounce&) = delete;
    TouchBounce& operator=(const TouchBounce&) = delete;
    // Stops listening for taps.
    void disable();
    // Listens again, unless the object already has a touch listener of someone else.
    void enable();
    bool fBouncing() const { return *_fBouncing; }

private:
    void bounce();

    std::weak_ptr<plat::DisplayObject> _dob;
    std::function<void()> _callbackTouch;
    plat::ScopedListener _listenTouch;
    // Shared with the running tweens, which may outlive this object.
    std::shared_ptr<bool> _fBouncing = std::make_shared<bool>(false);
};
