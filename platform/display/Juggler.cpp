/*
 * Steps a list of animatables in the order they were added, tolerating callbacks that change the
 * list meanwhile. While a step runs, removal only empties slots, so indices stay put; compact()
 * erases empty and finished slots once the outermost step ends. Queries therefore skip both kinds
 * of slot.
 */
#include "platform/display/Juggler.h"

#include <algorithm>
#include <exception>

namespace plat {

namespace {
// A null target would match delayed calls that have no owner, so both callers rule it out first.
bool isTweenOf(const Animatable& object, const DisplayObject* target) {
    if (auto* tween = dynamic_cast<const Tween*>(&object)) return tween->target() == target;
    if (auto* call = dynamic_cast<const DelayedCall*>(&object)) return call->owner() == target;
    return false;
}
}  // namespace

void Juggler::add(std::shared_ptr<Animatable> object) {
    // Adding the juggler to itself would make advanceTime() recurse without end.
    if (!object || object.get() == this || contains(object.get())) return;
    objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    for (auto& slot : objects_)
        if (slot.get() == object) slot.reset();
    if (!advancing_) compact();
}

bool Juggler::contains(const Animatable* object) const {
    return object && std::any_of(objects_.begin(), objects_.end(), [&](const auto& slot) {
               return slot.get() == object && !slot->isFinished();
           });
}

void Juggler::removeTweens(const DisplayObject* target) {
    if (!target) return;
    for (auto& slot : objects_) {
        if (!slot || !isTweenOf(*slot, target)) continue;
        // Others may still hold the object, as tween() and delayCall() hand it out, so it is
        // cancelled as well as dropped.
        if (auto* tween = dynamic_cast<Tween*>(slot.get())) tween->cancel();
        if (auto* call = dynamic_cast<DelayedCall*>(slot.get())) call->cancel();
        slot.reset();
    }
    if (!advancing_) compact();
}

bool Juggler::containsTweens(const DisplayObject* target) const {
    return target && std::any_of(objects_.begin(), objects_.end(), [&](const auto& slot) {
               return slot && !slot->isFinished() && isTweenOf(*slot, target);
           });
}

void Juggler::purge() {
    // Unlike removeTweens(), this cancels nothing: an object held elsewhere stays unfinished and
    // can be added again.
    for (auto& slot : objects_) slot.reset();
    if (!advancing_) compact();
}

std::shared_ptr<Tween> Juggler::tween(const std::shared_ptr<DisplayObject>& target, double duration,
                                      std::initializer_list<std::pair<TweenProperty, double>> endValues,
                                      TweenOptions options) {
    auto tween = std::make_shared<Tween>(target, duration, std::move(options.transition));
    for (const auto& [property, value] : endValues) tween->animate(property, value);
    tween->setDelay(options.delay)
        .setRepeatCount(options.repeatCount)
        .setRepeatDelay(options.repeatDelay)
        .setReverse(options.reverse)
        .onStart(std::move(options.onStart))
        .onUpdate(std::move(options.onUpdate))
        .onRepeat(std::move(options.onRepeat))
        .onComplete(std::move(options.onComplete));
    add(tween);
    return tween;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(double delay, std::function<void()> call) {
    auto delayed = std::make_shared<DelayedCall>(delay, std::move(call));
    add(delayed);
    return delayed;
}

std::shared_ptr<DelayedCall> Juggler::repeatCall(double interval, std::function<void()> call, int repeatCount) {
    auto delayed = std::make_shared<DelayedCall>(interval, std::move(call));
    delayed->setRepeatCount(repeatCount);
    add(delayed);
    return delayed;
}

void Juggler::advanceTime(double seconds) {
    if (seconds < 0) return;
    elapsed_ += seconds;
    // A count rather than a flag: a callback may advance this juggler again, and the inner call
    // must not compact the list the outer loop is indexing.
    ++advancing_;
    // One object's error keeps no other from its step; the first is passed on once all have run.
    std::exception_ptr failure;
    // Fixed before the loop: with 3 objects, one added by a callback lands at index 3 and waits
    // for the next step.
    std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        // This copy keeps the object alive if its own callback removes it, and stays valid if an
        // add reallocates the vector.
        std::shared_ptr<Animatable> object = objects_[i];
        if (!object || object->isFinished()) continue;
        try {
            object->advanceTime(seconds);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    --advancing_;
    if (!advancing_) compact();
    // Rethrown last, so the count is restored and the list compacted even when an object fails.
    if (failure) std::rethrow_exception(failure);
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& slot) { return slot && !slot->isFinished(); }));
}

void Juggler::compact() {
    std::erase_if(objects_, [](const auto& slot) { return !slot || slot->isFinished(); });
}

}  // namespace plat
