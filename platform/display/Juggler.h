#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

namespace plat {

// Options of Juggler::tween, for the common one-line tween.
struct TweenOptions {
    Transition transition = transitions::linear;
    double delay = 0;
    int repeatCount = 1;  // 0: for ever
    double repeatDelay = 0;
    bool reverse = false;
    std::function<void()> onStart{}, onUpdate{}, onRepeat{}, onComplete{};
};

// Holds animatables and moves them forward together; the engine advances its juggler once a frame
// by the clock's elapsed time. Objects added while the juggler advances wait for the next step;
// objects removed while it advances are not advanced any more. Finished ones are dropped.
class Juggler : public Animatable {
public:
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Ends (without callbacks) every tween moving `target`, and every delayed call bound to it.
    void removeTweens(const DisplayObject* target);
    bool containsTweens(const DisplayObject* target) const;
    void purge();

    std::shared_ptr<Tween> tween(const std::shared_ptr<DisplayObject>& target, double duration,
                                 std::initializer_list<std::pair<TweenProperty, double>> endValues,
                                 TweenOptions options = {});
    std::shared_ptr<DelayedCall> delayCall(double delay, std::function<void()> call);
    template <class F, class... Args>
    std::shared_ptr<DelayedCall> delayCall(double delay, F&& f, Args&&... args) {
        auto call = DelayedCall::withArguments(delay, std::forward<F>(f), std::forward<Args>(args)...);
        add(call);
        return call;
    }
    // Every `interval` seconds, `repeatCount` times (0: for ever).
    std::shared_ptr<DelayedCall> repeatCall(double interval, std::function<void()> call, int repeatCount = 0);

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    // Objects still running.
    std::size_t size() const;

private:
    void compact();

    std::vector<std::shared_ptr<Animatable>> objects_;
    double elapsed_ = 0;
    int advancing_ = 0;
};

}  // namespace plat
