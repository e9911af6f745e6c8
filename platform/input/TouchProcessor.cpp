/*
 * Keeps an entry for each touch that is down, with its target and last position, and sends the
 * target a TouchEvent for each phase. began makes the entry, moved updates it and ended removes
 * it. The entry shares ownership of the target, so the object outlives its removal from the stage,
 * but once disposed it gets no more events.
 */
#include "platform/input/TouchProcessor.h"

#include "platform/display/Stage.h"
#include "platform/input/WheelEvent.h"

namespace plat {

DisplayObject* TouchProcessor::hitTest(Point stagePosition) const { return stage_.hitTest(stagePosition); }

void TouchProcessor::deliver(const std::shared_ptr<DisplayObject>& target, const Touch& touch) {
    if (!target || target->isDisposed()) return;
    TouchEvent event(touch);
    target->dispatchEvent(event);
}

void TouchProcessor::began(int id, Point at, double timestamp) {
    // An id that is already down is ended first, so the old target gets its Ended phase before the
    // entry is replaced.
    if (isDown(id)) ended(id, at, timestamp);
    DisplayObject* hit = hitTest(at);
    std::shared_ptr<DisplayObject> target = hit ? hit->weak_from_this().lock() : nullptr;
    // Stored even when nothing was hit: the id counts as down, and its later phases are delivered
    // to no one.
    active_[id] = Active{target, at};
    deliver(target, Touch{id, TouchPhase::Began, at, at, timestamp, target.get()});
}

void TouchProcessor::moved(int id, Point at, double timestamp) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Point before = it->second.last;
    it->second.last = at;
    // A copy, since a handler may end this touch and erase the entry during the dispatch.
    auto target = it->second.target;
    deliver(target, Touch{id, TouchPhase::Moved, at, before, timestamp, target.get()});
}

void TouchProcessor::hovered(Point at) { stage_.dispatchEventWith(events::kHover, false, at); }

void TouchProcessor::ended(int id, Point at, double timestamp) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Active finished = std::move(it->second);
    // Erased before delivery, so a handler sees the touch as up and may start the same id again.
    active_.erase(it);
    deliver(finished.target, Touch{id, TouchPhase::Ended, at, finished.last, timestamp, finished.target.get()});
}

void TouchProcessor::tap(Point at, double timestamp, int id) {
    began(id, at, timestamp);
    ended(id, at, timestamp);
}

void TouchProcessor::wheel(Point at, double notches) {
    DisplayObject* hit = hitTest(at);
    std::shared_ptr<DisplayObject> target = hit ? hit->weak_from_this().lock() : nullptr;
    if (!target) return;
    WheelEvent event(at, notches);
    target->dispatchEvent(event);
}

void TouchProcessor::cancelAll(double timestamp) {
    while (!active_.empty()) {
        // Looked up afresh each time, because ended erases the entry and handlers may change the
        // map.
        auto it = active_.begin();
        ended(it->first, it->second.last, timestamp);
    }
}

}  // namespace plat
