#pragma once
#include "platform/core/Event.h"
#include "platform/display/Geometry.h"

namespace plat {

// events::kWheel: the mouse wheel turned over the object it is dispatched to (the one under the
// pointer), bubbling up to the stage. `notches` is positive when the wheel turns towards the user,
// which scrolls a page down; a fine-grained wheel gives fractions.
class WheelEvent : public Event {
public:
    WheelEvent(Point global, double notches) : Event(events::kWheel, true), global_(global), notches_(notches) {}

    // Where the pointer is, in stage units.
    Point global() const { return global_; }
    double notches() const { return notches_; }

private:
    Point global_;
    double notches_;
};

}  // namespace plat
