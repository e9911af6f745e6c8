#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/core/Event.h"
#include "platform/display/Geometry.h"

namespace plat {

enum class TouchPhase { Began, Moved, Ended };

// One finger (or the mouse) at one moment. Positions are in stage units. The target is the object
// that was under the finger when it went down; it keeps every later phase of the same touch.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point global;
    Point previousGlobal;
    // Seconds on the engine's clock.
    double timestamp = 0.0;
    DisplayObject* target = nullptr;

    Point locationIn(const DisplayObject& space) const { return space.globalToLocal(global); }
    // How far the touch moved since its last phase, in `space`'s units.
    Point movementIn(const DisplayObject& space) const {
        Point now = space.globalToLocal(global), before = space.globalToLocal(previousGlobal);
        return {now.x - before.x, now.y - before.y};
    }
};

// events::kTouch: dispatched to the touch's target and bubbling up to the stage.
class TouchEvent : public Event {
public:
    explicit TouchEvent(Touch touch) : Event(events::kTouch, true), touch_(touch) {}

    const Touch& touch() const { return touch_; }
    TouchPhase phase() const { return touch_.phase; }
    // The touch when its target is `object` or lies inside it, else nullptr.
    const Touch* getTouch(const DisplayObject& object) const {
        return object.isAncestorOf(touch_.target) ? &touch_ : nullptr;
    }
    const Touch* getTouch(const DisplayObject& object, TouchPhase phase) const {
        return touch_.phase == phase ? getTouch(object) : nullptr;
    }

private:
    Touch touch_;
};

}  // namespace plat
